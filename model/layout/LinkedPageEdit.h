#pragma once
// Copy to a linked page, once the selection's copy is pasted on the new
// page: the copy is centred there, and a copied branch and its original
// link to each other. A copied mind-map branch becomes a map of its own
// under the source page's theme; a copied org-chart department keeps its
// shapes as they are.
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGDocument;
class DGItem;
class DGPage;

namespace LinkedPageEdit {

// The middle of the page, counted in page tiles when the page spans more
// than one.
Gdiplus::PointF Centre(const DGPage& page);

// Places the pasted copy of `original` (of `source`) on the linked page
// and links the two; returns the new map's central topic, which the view
// selects, null for other copies.
DGItem* PlaceCopy(DGDocument& document, DGPage& source, DGItem& original, DGPage& linked, DGItem& pasted);

}  // namespace LinkedPageEdit
