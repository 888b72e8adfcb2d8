// Keyboard moves over a table: the selection grown or shrunk a row or
// column at a time, and Tab and the arrows leading from the edited cell
// to the next one along its row or column.
#include <algorithm>

#include "model/table/DGTable.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using table_axis::Far;
using table_axis::kSameEdge;
using table_axis::Near;

namespace {

// The boxes straddling the line along the axis.
bool Straddles(const RectF& box, TableAxis axis, float line) { return Near(box, axis) < line && Far(box, axis) > line; }

}  // namespace

// The anchor decides between growing and shrinking: a side that reaches past the anchor opposite
// to the direction is pulled back, otherwise the selection grows in that direction. An unknown
// direction changes nothing but still returns true.
bool DGTable::ExpandSelection(int direction, DGTableCell* anchor) {
  std::vector<DGTableCell*> selected;
  GetSelectedCells(selected, false);
  if (!anchor || selected.empty()) return false;
  RectF s = selected.front()->GetRect();
  if (selected.size() > 1) {
    const auto [x, width] = SelectionSpan(TableAxis::kColumns);
    const auto [y, height] = SelectionSpan(TableAxis::kRows);
    s = {x, y, width, height};
  }
  // Inset by one unit, so that SelectCells does not pick up neighbours that only touch the
  // selection.
  RectF r(s.X + 1, s.Y + 1, s.Width - 2, s.Height - 2);
  const RectF a = anchor->GetRect();
  // The edge of the selected cells straddling the line that the shrinking
  // side moves back to.
  const auto edge = [&selected](TableAxis axis, float line, bool greatestNear) {
    float found = greatestNear ? -kNoUpperLimit : kNoUpperLimit;
    for (const DGTableCell* cell : selected)
      if (Straddles(cell->GetRect(), axis, line))
        found =
            greatestNear ? std::max(found, Near(cell->GetRect(), axis)) : std::min(found, Far(cell->GetRect(), axis));
    return found;
  };
  switch (direction) {
    case kLeft:
      // With the anchor at 0 to 100 and the selection at 0 to 200, r ends at 199, past the anchor.
      // The cell straddling 199 starts at 100, so r shrinks to 1 to 99 and the right column drops
      // out. Without such an overhang, r starts one unit left of the selection and so touches the
      // next column.
      if (r.GetRight() > a.GetRight())
        r.Width = edge(TableAxis::kColumns, r.GetRight(), true) - 1 - r.X;
      else
        r = {s.X - 1, r.Y, s.Width, r.Height};
      break;
    case kRight:
      // The mirror case: with the anchor starting at 100 and the selection at 0 to 200, the cell
      // straddling 1 ends at 100, so r becomes 101 to 199.
      if (r.X < a.X) {
        const float right = r.GetRight();
        r.X = edge(TableAxis::kColumns, r.X, false) + 1;
        r.Width = right - r.X;
      } else {
        // r.X already lies one unit inside, so the full width puts the right edge one unit beyond
        // the selection, into the next column.
        r.Width = s.Width;
      }
      break;
    case kUp:
      if (r.GetBottom() > a.GetBottom())
        r.Height = edge(TableAxis::kRows, r.GetBottom(), true) - 1 - r.Y;
      else
        r = {s.X + 1, s.Y - 1, s.Width - 2, s.Height};
      break;
    case kDown:
      if (r.Y < a.Y) {
        const float bottom = r.GetBottom();
        r.Y = edge(TableAxis::kRows, r.Y, false) + 1;
        r.Height = bottom - r.Y;
      } else {
        r.Height = s.Height;
      }
      break;
    default:
      return true;
  }
  // The rectangle was built from cell boxes and is already in table coordinates, hence no
  // conversion.
  SelectCells(r, false);
  return true;
}

DGTableCell* DGTable::GetNextCell(bool backward, bool alongRow) const {
  std::vector<DGTableCell*> candidates;
  GetSelectedCells(candidates, false);
  if (candidates.empty()) return nullptr;
  DGTableCell* c = candidates.front();
  // A move starts only from a single cell being edited; otherwise the first selected cell itself
  // is the answer.
  if (candidates.size() > 1 || !c->IsEditing()) return c;
  // Along a row the cells beside c share the navigation point's row; the
  // other axis walks columns the same way.
  const TableAxis along = alongRow ? TableAxis::kColumns : TableAxis::kRows;
  const TableAxis across = alongRow ? TableAxis::kRows : TableAxis::kColumns;
  // The line runs through the navigation point and not through c's box, so a walk across a cell
  // spanning several rows stays in the row it came from.
  const PointF nav = m_navPoint;
  const float line = alongRow ? nav.Y : nav.X;
  const RectF box = c->GetRect();
  DGTableCell* best = nullptr;
  for (const auto& cell : m_cells) {
    const RectF other = cell->GetRect();
    if (!Straddles(other, across, line)) continue;
    if (!backward && Near(other, along) > Far(box, along) - kSameEdge &&
        (!best || Near(other, along) < Near(best->GetRect(), along)))
      best = cell.get();
    if (backward && Far(other, along) < Near(box, along) + kSameEdge &&
        (!best || Near(other, along) > Near(best->GetRect(), along)))
      best = cell.get();
  }
  if (best) return best;
  // The next (previous) row begins at the least (greatest) near edge past
  // the navigation point.
  bool found = false;
  // With rows at 0, 20 and 40, each 20 high, a point at 10 leads forward to 20. A point at 50
  // leads backward to 20 too, the greatest start among the rows ending at or before it.
  float next = 0;
  for (const auto& cell : m_cells) {
    const RectF other = cell->GetRect();
    if (!backward && Near(other, across) >= line && (!found || Near(other, across) < next)) {
      next = Near(other, across);
      found = true;
    }
    if (backward && Far(other, across) <= line && (!found || Near(other, across) > next)) {
      next = Near(other, across);
      found = true;
    }
  }
  const float size = alongRow ? GetHeight() : GetWidth();
  // With no row left in that direction the move stays on c.
  if (!found || (!backward && next == size)) return c;
  // best is still null here. Forward takes the first cell of the new row, backward its last.
  for (const auto& cell : m_cells) {
    const RectF other = cell->GetRect();
    if (!table_axis::SameEdge(Near(other, across), next)) continue;
    if (!best || (backward ? Near(other, along) > Near(best->GetRect(), along)
                           : Near(other, along) < Near(best->GetRect(), along)))
      best = cell.get();
  }
  return best ? best : c;
}

// This form goes by the top edges of the boxes and ignores the navigation point: first the nearest
// cell to the right with the same top, then the leftmost cell of the next lower top. At the end of
// the table it returns c.
DGTableCell* DGTable::GetNextCell() const {
  std::vector<DGTableCell*> candidates;
  GetSelectedCells(candidates, false);
  if (candidates.empty()) return nullptr;
  DGTableCell* c = candidates.front();
  if (candidates.size() > 1 || !c->IsEditing()) return c;
  const RectF box = c->GetRect();
  DGTableCell* best = nullptr;
  for (const auto& cell : m_cells) {
    const RectF other = cell->GetRect();
    if (table_axis::SameEdge(other.Y, box.Y) && other.X > box.GetRight() - kSameEdge &&
        (!best || other.X < best->GetRect().X))
      best = cell.get();
  }
  if (best) return best;
  bool found = false;
  float next = 0;
  for (const auto& cell : m_cells)
    if (const float top = cell->GetRect().Y; top > box.Y + kSameEdge && (!found || top < next)) {
      next = top;
      found = true;
    }
  if (!found) return c;
  for (const auto& cell : m_cells)
    if (table_axis::SameEdge(cell->GetRect().Y, next) && (!best || cell->GetRect().X < best->GetRect().X))
      best = cell.get();
  // Not null, since next was taken from the top of one of these cells.
  return best;
}
