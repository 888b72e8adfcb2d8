#pragma once
// The table commands' edits of a table on a page as the program's commands
// make them, each one undo step of the document: rows and columns inserted,
// deleted, sized and distributed, cells merged and split, statistics rows,
// cell text alignment, borders and margins, and a new table. Each works on
// the table's selected cells and answers the area to repaint; the view
// refreshes its handles and repaints it.
#include <optional>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class ActionManager;
class DGMargins;
class DGPage;
class DGTable;
class TextFormat;

namespace TableEdit {

// A row (column) beside the selected cells, above (left of) them unless
// after; the new cells are left selected.
Gdiplus::RectF InsertRow(DGTable& table, bool after);
Gdiplus::RectF InsertColumn(DGTable& table, bool after);

// The selected cells become one. Nothing, and no step, when they cannot
// be merged.
std::optional<Gdiplus::RectF> Merge(DGTable& table);

// The rows (columns) of the selected cells go. When that would leave no
// cell, the table itself is deleted as a step of its own, which repaints
// the page: nothing is left to repaint then.
std::optional<Gdiplus::RectF> Delete(DGTable& table, bool rows);

// The selected cells' columns (rows) share their width (height) evenly.
Gdiplus::RectF DistributeColumns(DGTable& table);
Gdiplus::RectF DistributeRows(DGTable& table);

// Each selected cell becomes rows by columns cells (counts of at least 1).
// Nothing, and no step, when the table refuses: the split would pass its
// limit on cells (DGTable::GetMostCells).
std::optional<Gdiplus::RectF> Split(DGTable& table, int rows, int columns);

// The selected cells' columns (rows) take the width (height) in page
// units. Nothing, and no step, when the size changes nothing.
std::optional<Gdiplus::RectF> SizeColumns(DGTable& table, float width);
std::optional<Gdiplus::RectF> SizeRows(DGTable& table, float height);

// Shows the statistics row of the kind (DGTable's kStatistics… traits), or
// takes it away when shown. Nothing, and no step, when the table refuses.
std::optional<Gdiplus::RectF> SwitchStatistics(DGTable& table, unsigned kind);

// The format's fields named by the mask go to the target cells' texts. The
// step records their formats and texts, the edited cell's as its editor
// holds it, so that undo also restores an edit's alignment.
Gdiplus::RectF Align(ActionManager& actions, DGTable& table, const TextFormat& format, unsigned mask);

// Whether the borders shown (DGTable::GetBorders) hold all of the bits: a
// border command then clears them rather than setting them.
bool HasBorders(unsigned shown, unsigned bits);

// Sets the border bits on the selected cells, or clears them when all are
// shown already; no bits clear every border.
Gdiplus::RectF SwitchBorders(DGTable& table, unsigned bits);

// The selected cells take the margins.
void SetMargins(DGTable& table, const DGMargins& margins);

// The selected cells lose their texts; the table's area to repaint.
Gdiplus::RectF ClearCells(DGTable& table);

// A new table of rows by columns centred on the point, added to the page
// as one step and selected; the page grows when the table reaches past
// it. Null, and no step, for a count below 1 or a page that makes no
// table.
DGTable* Insert(DGPage& page, Gdiplus::PointF centre, int rows, int columns);

}  // namespace TableEdit
