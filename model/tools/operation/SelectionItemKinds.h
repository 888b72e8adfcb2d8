#pragma once
// Adds the multiple selection as a file or a text holds it (a container of
// the items read into it) to the kinds a page makes by name
// (model/document/page/ItemKinds.h).
void RegisterSelectionItemKinds();
