#pragma once
// What the steps on the items of one page, and the document's steps, share
// when they switch states: finding their page again, capturing and
// restoring the selection by IDs, uniting outlines into the area to repaint
// and repainting it.
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGDocument;
class DGItem;
class DGObject;
class DGPage;
class DGView;
class FValue;
class ViewTool;

namespace ItemSteps {

// The first page of the document with the ID; null when none has it or
// the list holds a null entry before it.
DGPage* FindPage(const DGDocument* document, unsigned long pageID);
// The item of the page with the ID; null when the ID names no item there.
DGItem* ItemByID(DGPage& page, unsigned long id);
// The direct child of parent with the ID; null for 0 or when none has it.
DGObject* ChildByID(DGObject& parent, unsigned long id);
// The page of the first item; null without items or for a null first one.
DGPage* PageOf(const std::vector<DGItem*>& items);
// The document of the item's or the page's page; null without one.
DGDocument* DocumentOf(const DGItem* item);
DGDocument* DocumentOf(const DGPage* page);
// The active tool of the view; null without view, tool set or tool.
ViewTool* ActiveTool(DGView* view);
// The selection's box and the active tool's handles follow the selected
// items where they are now, after a change moved them.
void RefreshSelection(DGView* view);
// The items of the view's selection (the members of a multiple selection).
std::vector<DGItem*> SelectedItems(DGView* view);
// The IDs of the view's selection (the members of a multiple selection);
// true when the selection was a multiple one.
bool SelectionIDs(DGView* view, std::vector<unsigned long>& ids);
// Selects the items of the page with the IDs that no collapsed or drilled
// branch hides, telling the tools that undo or redo selects them.
void SelectByIDs(DGPage& page, ViewTool& tool, const std::vector<unsigned long>& ids);
// The cells of the items' formula dependants (their subtrees' included),
// each once, whose owners carry none of the marks: the callers mark what
// counts as inside.
std::vector<FValue*> ReferringCells(const std::vector<DGItem*>& items, unsigned insideMarks);
// The owners of the cells, each once, in order of first appearance.
std::vector<DGItem*> OwnersOf(const std::vector<FValue*>& cells);
// Exchanges the page's tiles (left, right, top, bottom) with the recorded ones.
void SwapTiles(DGPage& page, int (&tiles)[4]);
// Unites the item's painted outline into the area; an empty area takes it.
void UniteOutline(Gdiplus::RectF& area, DGItem* item);
// Repaints the area, or the whole view when it is empty, and empties it.
void Repaint(DGView& view, Gdiplus::RectF& area);
// Repaints the whole view; nothing without one.
void RepaintWholeView(DGView* view);

}  // namespace ItemSteps
