#pragma once
// The page's active layer as the layer list changes it, apart from any
// window: one step of the document, so that undo brings the layer that
// was active back.
class DGDocument;
class DGLayer;
class DGPage;

namespace LayerEdit {

// False, with no step, for the layer already active and for a layer that
// is not on the page.
bool MakeActive(DGDocument& document, DGPage& page, DGLayer& layer);

}  // namespace LayerEdit
