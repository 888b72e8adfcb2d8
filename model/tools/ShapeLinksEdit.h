#pragma once
// A shape's hyperlinks and action rows as the drawing view's commands
// change and run them, each one undo step of the shape's document.
#include <vector>

class DGItem;
class DGPage;
struct DGHyperLink;

namespace ShapeLinksEdit {

// The item's hyperlinks replaced by the list; nothing without an item on
// a page.
void SetHyperlinks(DGItem& item, std::vector<DGHyperLink> links);

// Runs the item's action row; its outline follows what the action did,
// and an item of the shown page is filed again in that page's active
// layer (a multiple selection is no member of a layer). Nothing for an
// index without a row.
void RunAction(DGItem& item, int row, DGPage* shownPage);

}  // namespace ShapeLinksEdit
