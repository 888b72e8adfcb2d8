#pragma once
// Adds the pictures, metafiles and embedded objects to the kinds a page
// makes by name (model/document/page/ItemKinds.h).
void RegisterPictureItemKinds();
