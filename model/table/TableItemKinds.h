#pragma once
// Adds the table to the kinds a page makes by name
// (model/document/page/ItemKinds.h).
void RegisterTableItemKinds();
