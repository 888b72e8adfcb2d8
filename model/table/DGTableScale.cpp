// The table resized by its handles, its group or the multiple selection:
// growth is shared in proportion, shrinking takes from the columns (rows)
// that still have room once others reached their least size, and the
// texts are fitted again before the item takes the size that resulted.
#include <algorithm>
#include <cmath>

#include "model/core/ScaleAnchor.h"
#include "model/table/DGTable.h"

using Gdiplus::RectF;
using table_axis::SameEdge;

namespace {

constexpr float kLeastColumnShare = 12.5f;
// A row made of smaller rows needs a little more than their sum.
constexpr float kRowOfRowsExtra = 10;

// The line lengths scaled towards target, pass by pass: each free line
// is scaled by the ratio, and one that reaches its least size keeps it
// and is frozen; the next ratio shares what is left among the free ones.
// Returns the new far edges.
std::vector<float> ShrinkLines(const std::vector<RectF>& lines, const std::vector<float>& least, TableAxis axis,
                               float oldSize, float target) {
  const size_t n = lines.size();
  std::vector<float> nearEdge(n);
  std::vector<float> extent(n);
  std::vector<bool> frozen(n, false);
  for (size_t i = 0; i < n; ++i) {
    nearEdge[i] = table_axis::Near(lines[i], axis);
    extent[i] = table_axis::Extent(lines[i], axis);
  }
  float ratio = target / oldSize;
  // Each pass freezes at least one line or ends, so n + 1 passes suffice.
  for (size_t pass = 0; pass <= n; ++pass) {
    bool froze = false;
    for (size_t i = 0; i < n; ++i) {
      if (!frozen[i]) {
        extent[i] *= ratio;
        if (extent[i] <= least[i]) {
          extent[i] = least[i];
          frozen[i] = true;
          froze = true;
        }
      }
      const float oldFar = table_axis::Far(lines[i], axis);
      for (size_t j = 0; j < n; ++j)
        if (SameEdge(table_axis::Near(lines[j], axis), oldFar)) nearEdge[j] = nearEdge[i] + extent[i];
    }
    const float last = nearEdge[n - 1] + extent[n - 1];
    float free = 0;
    float previous = 0;
    for (size_t i = 0; i < n; ++i) {
      const float far = nearEdge[i] + extent[i];
      if (!frozen[i]) free += far - previous;
      previous = far;
    }
    if (SameEdge(last, target) || !froze || free <= 0) break;
    ratio = (free + target - last) / free;
  }
  std::vector<float> far(n);
  for (size_t i = 0; i < n; ++i) far[i] = nearEdge[i] + extent[i];
  return far;
}

}  // namespace

std::vector<float> DGTable::ShrinkColumns(const std::vector<RectF>& columns, float target) const {
  std::vector<float> least;
  for (const RectF& column : columns) {
    float share = 0;
    float left = column.X;
    for (const RectF& other : columns) {
      if (other.X > column.GetRight() - table_axis::kSameEdge) break;
      if (other.X > left - table_axis::kSameEdge) share += kLeastColumnShare;
      if (other.GetRight() > left + table_axis::kSameEdge &&
          other.GetRight() < column.GetRight() + table_axis::kSameEdge) {
        share += kLeastColumnShare;
        left = other.GetRight();
      }
      if (column.GetRight() - left < 1) break;
    }
    least.push_back(share);
  }
  return ShrinkLines(columns, least, TableAxis::kColumns, GetWidth(), target);
}

std::vector<float> DGTable::ShrinkRows(const std::vector<RectF>& rows, const std::vector<DGTableCell*>& rowCells,
                                       float target) {
  std::vector<float> least;
  for (size_t j = 0; j < rows.size(); ++j) {
    float sum = 0;
    bool added = false;
    float top = rows[j].Y;
    const float bottom = rows[j].GetBottom();
    for (size_t i = 0; i < j; ++i) {
      if (rows[i].Y > bottom - table_axis::kSameEdge) break;
      if (rows[i].Y > top - table_axis::kSameEdge && rows[i].GetBottom() < bottom - table_axis::kSameEdge) {
        sum += least[i];
        added = true;
        top = rows[i].GetBottom();
      }
      if (bottom - top < 1) break;
    }
    least.push_back(added ? sum + kRowOfRowsExtra : rowCells[j]->GetMinSize().Height);
  }
  return ShrinkLines(rows, least, TableAxis::kRows, GetHeight(), target);
}

void DGTable::ScaleLines(TableAxis axis, float ratio) {
  for (const auto& cell : m_cells) {
    RectF box = cell->GetRect();
    // Both edges scaled, so that neighbours stay edge to edge.
    const float near = table_axis::Near(box, axis) * ratio;
    const float far = table_axis::Far(box, axis) * ratio;
    table_axis::SetNear(box, axis, near);
    table_axis::SetExtent(box, axis, far - near);
    cell->SetRect(box);
    if (axis == TableAxis::kRows) cell->SetExpectHeight(box.Height);
  }
}

float DGTable::ScaleWidthBy(float dx) {
  const float w = GetWidth();
  if (dx > 0) {
    ScaleLines(TableAxis::kColumns, (w + dx) / w);
    return dx;
  }
  std::vector<RectF> columns;
  GetDiffRightCellPos(columns, nullptr, false);
  if (columns.empty()) return 0;
  dx = std::max(dx, GetTableMinWidth() - w);
  MoveLines(TableAxis::kColumns, table_axis::FarEdges(columns, TableAxis::kColumns), ShrinkColumns(columns, w + dx));
  return dx;
}

float DGTable::ScaleHeightBy(float dy) {
  const float h = GetHeight();
  if (dy > 0) {
    ScaleLines(TableAxis::kRows, (h + dy) / h);
    return dy;
  }
  std::vector<RectF> rows;
  std::vector<DGTableCell*> rowCells;
  GetDiffBottomCellPos(rows, &rowCells, false);
  if (rows.empty()) return 0;
  dy = std::max(dy, -h);
  std::vector<float> oldHeights;
  for (const auto& cell : m_cells) oldHeights.push_back(cell->GetRect().Height);
  const std::vector<float> bottoms = ShrinkRows(rows, rowCells, h + dy);
  MoveLines(TableAxis::kRows, table_axis::FarEdges(rows, TableAxis::kRows), bottoms);
  // A row kept above its share by its text expects no more than its share.
  for (size_t i = 0; i < m_cells.size(); ++i)
    m_cells[i]->SetExpectHeight(std::max(oldHeights[i] * (h + dy) / h, m_cells[i]->GetRect().Height));
  return bottoms.back() - h;
}

void DGTable::ScaleOffset(float dx, float dy, unsigned anchor) {
  // Nothing to share a size among, or no size to share it from.
  if (m_cells.empty() || !std::isfinite(dx) || !std::isfinite(dy) || !(GetWidth() > 0) || !(GetHeight() > 0)) return;
  const float widthChange = dx != 0 ? ScaleWidthBy(dx) : 0;
  float heightChange = dy != 0 ? ScaleHeightBy(dy) : 0;
  // Texts wrap again at new widths; otherwise they only fit new heights.
  for (const auto& cell : m_cells)
    heightChange += dx != 0 ? SizeCellWidth(cell.get(), cell->GetRect().Width) : CellAutoSuite(cell.get());
  // What the re-wrapped texts add extends downward.
  if (anchor == ScaleAnchor::kRightMiddle) anchor = ScaleAnchor::kTopRight;
  if (anchor == ScaleAnchor::kLeftMiddle) anchor = ScaleAnchor::kTopLeft;
  ResizeItem(widthChange, heightChange, anchor);
}
