#pragma once
// Adds the shapes, lines, curves and groups to the kinds a page makes by
// name (model/document/page/ItemKinds.h).
void RegisterGeometryItemKinds();
