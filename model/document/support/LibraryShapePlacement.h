#pragma once
// Shapes of the shipped libraries placed on a page by code, as the diagram
// conversions and the Gantt import do: the program's view answers with the
// shape's item text, the item is rebuilt with fresh IDs, added to the
// page's active layer and finished there. Further copies are clones of the
// first one placed.
#include <string>

class DGItem;
class DGPage;
class DGView;

namespace LibraryShapePlacement {

// The item text of the shape of the library (a path such as
// "Project\timeline"), empty when the program has none; `extra` receives
// what the view adds for the rebuild.
std::string ShapeText(DGView& view, const std::string& library, const std::string& shape, std::string& extra);
// The item rebuilt from that text for the page, not on it yet; null for
// an empty text or one that builds nothing.
DGItem* Build(DGPage& page, const std::string& text, const std::string& extra);
// The rebuilt item appended to the page's active layer and finished there.
void AddToPage(DGPage& page, DGItem& item);
// Both steps; null when the library has no such shape.
DGItem* Place(DGView& view, DGPage& page, const std::string& library, const std::string& shape);
// A copy of a placed item with its children, added to the page in the same
// way.
DGItem* PlaceClone(DGPage& page, DGItem& placed);
// Moves the item, without an undo step, so that its pin lies at the
// middle of the page.
void MovePinToPageCentre(DGPage& page, DGItem& item);

}  // namespace LibraryShapePlacement
