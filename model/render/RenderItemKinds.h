#pragma once
// Adds the older layout's definitions and style records to the kinds a
// page makes by name (model/document/page/ItemKinds.h).
void RegisterRenderItemKinds();
