#pragma once
// Adds the text path to the kinds a page makes by name
// (model/document/page/ItemKinds.h).
void RegisterTextItemKinds();
