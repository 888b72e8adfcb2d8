#pragma once
// Adds the routed connector to the kinds a page makes by name
// (model/document/page/ItemKinds.h).
void RegisterConnectItemKinds();
