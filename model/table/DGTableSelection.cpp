// What lies under the mouse on a table, and the selection of its cells by
// row, column, point and rectangle.
#include <algorithm>
#include <limits>

#include "model/document/page/DGPage.h"
#include "model/table/DGTable.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Pixel distances of the hit test: the pick margin, the bands beside the
// table and the borders' grips.
constexpr float kMarginPixels = 12;
constexpr float kGripPixels = 4;
constexpr float kLeftGripPixels = 2;
// A rectangle no larger than this is a click.
constexpr float kClickSize = 1.1920929e-7f;

// The near edges belong to the box and the far edges do not, so a point on the border of two
// neighbours falls in the right or lower one alone.
bool Holds(const RectF& box, PointF p) {
  return p.X >= box.X && p.X < box.GetRight() && p.Y >= box.Y && p.Y < box.GetBottom();
}

bool Overlaps(const RectF& a, const RectF& b) {
  return a.X < b.GetRight() && a.GetRight() > b.X && a.Y < b.GetBottom() && a.GetBottom() > b.Y;
}

}  // namespace

PointF DGTable::LocalPoint(PointF point) const {
  ToLocal(point);
  return point;
}

// Turns screen pixels into table units, so grips keep their size on screen: at zoom 2, 4 pixels
// are 2 units. Without a page the zoom counts as 1.
float DGTable::Pixels(float count) const {
  const DGPage* page = GetPage();
  const float zoom = page ? page->GetDZFactor() : 1;
  return zoom > 0 ? count / zoom : count;
}

DGTableCell* DGTable::CellAtLocal(PointF local) const {
  for (const auto& cell : m_cells)
    if (Holds(cell->GetRect(), local)) return cell.get();
  return nullptr;
}

DGTableCell* DGTable::GetCellAt(PointF point) const { return CellAtLocal(LocalPoint(point)); }

// The tests run from the outside inward and each relies on those before it, so their order
// matters.
unsigned DGTable::GetTableOpeState(PointF point) const {
  if (!GetPage()) return kOpeOutside;
  const float t12 = Pixels(kMarginPixels);
  const float t4 = Pixels(kGripPixels);
  const float t2 = Pixels(kLeftGripPixels);
  const float w = GetWidth();
  const float h = GetHeight();
  const PointF p = LocalPoint(point);
  // Written as a negated conjunction, so a NaN coordinate also ends up outside.
  if (!(p.X >= -t12 && p.Y >= -t12 && p.X < w + t12 && p.Y < h + t12)) return kOpeOutside;
  const bool besideHeight = p.Y > 0 && p.Y < h;
  // Beyond the grip the side band counts only beside the rows; the corners belong to the frame.
  if (p.X <= -t4) return besideHeight ? kOpeRowBandLeft : kOpeFrame;
  if (p.X <= 0) return kOpeFrame;
  if (p.X >= w + t4) return besideHeight ? kOpeRowBandRight : kOpeFrame;
  if (p.X >= w) return kOpeFrame;
  // From here p.X lies strictly between 0 and w, so the column bands need no check for corners.
  if (p.Y <= -t4) return kOpeColumnBandTop;
  if (p.Y <= 0) return kOpeFrame;
  if (p.Y >= h + t4) return kOpeColumnBandBottom;
  if (p.Y >= h) return kOpeFrame;
  const DGTableCell* cell = CellAtLocal(p);
  if (!cell) return kOpeEditText;
  const RectF c = cell->GetRect();
  // In a cell from 0 to 100 at zoom 1, x up to 2 or from 96 on is the column border, and the strip
  // between 2 and 4 selects the cell. Only the rest is tested for row borders.
  if (p.X >= c.GetRight() - t4 || p.X <= c.X + t2) return kOpeColumnBorder;
  if (p.X <= c.X + t4) return kOpeSelectCell;
  if (p.Y <= c.Y + t4 || p.Y > c.GetBottom() - t4) return kOpeRowBorder;
  return kOpeEditText;
}

// Returns the position of the border under the point. lower and upper are offsets from that
// position, not positions themselves.
float DGTable::GetSizeCellPos(PointF point, float& lower, float& upper, bool rowBorder) const {
  const float t4 = Pixels(kGripPixels);
  const float t2 = Pixels(kLeftGripPixels);
  const PointF p = LocalPoint(point);
  const TableAxis axis = rowBorder ? TableAxis::kRows : TableAxis::kColumns;
  const float size = rowBorder ? GetHeight() : GetWidth();
  const float at = rowBorder ? p.Y : p.X;
  const DGTableCell* cell = CellAtLocal(p);
  // The greatest start among cells ending on the line, and the least end
  // among cells starting on it: how far the line can move.
  const auto limits = [&](float line) {
    // With columns 0 to 40 and 40 to 100, the line at 40 yields 0 and 100, which the caller turns
    // into offsets of -40 and 60. If no cell touches the line, the table's own extent stands.
    float greatestStart = 0;
    float leastEnd = size;
    for (const auto& each : m_cells) {
      const RectF box = each->GetRect();
      if (table_axis::SameEdge(table_axis::Far(box, axis), line))
        greatestStart = std::max(greatestStart, table_axis::Near(box, axis));
      if (table_axis::SameEdge(table_axis::Near(box, axis), line))
        leastEnd = std::min(leastEnd, table_axis::Far(box, axis));
    }
    return std::pair{greatestStart, leastEnd};
  };
  if (rowBorder) {
    const bool nearBottom = at >= size - t4;
    float e = nearBottom ? size : 0;
    if (cell) {
      if (at <= cell->GetRect().Y + t4)
        e = cell->GetRect().Y;
      else if (at >= cell->GetRect().GetBottom() - t4)
        e = cell->GetRect().GetBottom();
    }
    const auto [greatestStart, leastEnd] = limits(e);
    // A row border can go down without limit and up only to the start of the row above it. Just
    // the table's top edge is the other way round.
    if (at > t2 || nearBottom) {
      upper = kNoUpperLimit;
      lower = greatestStart - e;
    } else {
      lower = kNoLowerLimit;
      upper = leastEnd - e;
    }
    return e;
  }
  if (at >= size - t4) {
    upper = kNoUpperLimit;
    lower = limits(size).first - size;
    return size;
  }
  if (at <= t2) {
    lower = kNoLowerLimit;
    upper = limits(0).second;
    return 0;
  }
  // Away from both outer edges the column border is held by the columns on either side. The right
  // grip is tried before the left one.
  float e = 0;
  if (cell) {
    if (at >= cell->GetRect().GetRight() - t4)
      e = cell->GetRect().GetRight();
    else if (at <= cell->GetRect().X + t4)
      e = cell->GetRect().X;
  }
  const auto [greatestStart, leastEnd] = limits(e);
  lower = greatestStart - e;
  upper = leastEnd - e;
  return e;
}

// The comparison is strict, so a y exactly on the line between two rows selects neither.
void DGTable::SelectRow(float y) {
  EndEditCell();
  const float local = LocalPoint({0, y}).Y;
  SelectWhere([local](const RectF& box) { return box.Y < local && local < box.GetBottom(); });
}

void DGTable::SelectCol(float x) {
  EndEditCell();
  const float local = LocalPoint({x, 0}).X;
  SelectWhere([local](const RectF& box) { return box.X < local && local < box.GetRight(); });
}

void DGTable::SelectCell(PointF point) {
  EndEditCell();
  const PointF local = LocalPoint(point);
  SelectWhere([local](const RectF& box) { return Holds(box, local); });
}

// With convert only the corner is brought into table coordinates; width and height are used as
// they come.
void DGTable::SelectCells(RectF rect, bool convert) {
  DGTableCell* edited = GetEditingCell();
  if (convert) {
    const PointF corner = LocalPoint({rect.X, rect.Y});
    rect.X = corner.X;
    rect.Y = corner.Y;
  }
  std::vector<DGTableCell*> candidates;
  if (rect.Width <= kClickSize || rect.Height <= kClickSize) {
    if (DGTableCell* cell = CellAtLocal({rect.X, rect.Y})) candidates.push_back(cell);
  } else {
    for (const auto& cell : m_cells)
      if (Overlaps(cell->GetRect(), rect)) candidates.push_back(cell.get());
  }
  // A rectangle that hits no cell leaves the old selection and the editing as they were.
  if (candidates.empty()) return;
  if (candidates.size() >= 2 && edited) EndEditCell();
  // Clears the selected bits but not the editing one, so a click into the cell already being
  // edited can return below without ending the edit.
  ClearSelFlag(true);
  if (candidates.size() == 1 && candidates.front() == edited) return;
  if (candidates.size() == 1) EndEditCell();
  for (DGTableCell* cell : candidates) cell->SetSelected(true);
}

// Tells whether the set of selected indexes changed. The editing index is fetched along with it
// but does not count.
bool DGTable::SelectCellsDiff(RectF rect) {
  const PointF corner = LocalPoint({rect.X, rect.Y});
  rect.X = corner.X;
  rect.Y = corner.Y;
  std::vector<int> before;
  int editing = -1;
  GetSelectIndexs(before, editing);
  SelectWhere([&rect](const RectF& box) { return Overlaps(box, rect); });
  std::vector<DGTableCell*> selected;
  GetSelectedCells(selected, true);
  // A cell being edited is not also marked as selected when it is the only one hit.
  if (selected.size() == 1 && selected.front()->IsEditing()) selected.front()->SetSelected(false);
  std::vector<int> after;
  GetSelectIndexs(after, editing);
  return after != before;
}

void DGTable::ClearSelFlag(bool onlySelected) {
  const unsigned bits = onlySelected ? DGTableCell::kSelected : DGTableCell::kSelected | DGTableCell::kEditing;
  for (const auto& cell : m_cells) cell->SetState(cell->GetState() & ~bits);
}

// The cells lose their flags only when bits include kSelSelected. Editing ends first, so clearing
// just the selected bits is enough afterwards.
void DGTable::RemoveSelFlag(unsigned bits, bool children) {
  DGItem::RemoveSelFlag(bits, children);
  if (!(bits & kSelSelected)) return;
  EndEditCell();
  ClearSelFlag(true);
}
