// The look of a table's cells set by position: text alignment, the
// border lines of the selected cells or of the whole table by its outer
// sides and inner lines, and the cells' margins.
#include <algorithm>

#include "model/table/DGTable.h"

using Gdiplus::RectF;

namespace {

constexpr unsigned kSideBits = DGTableCell::kBorderFrame;

// For each of a cell's border bits, the table-wide mask bit that governs
// it where the cell lies.
struct Governing {
  unsigned cellBit;
  unsigned maskBit;
};

std::vector<Governing> GoverningBits(const RectF& box, float width, float height) {
  const float e = table_axis::kSameEdge;
  return {
      {DGTableCell::kBorderLeft, box.X < e ? DGTableCell::kBorderLeft : DGTable::kInnerVertical},
      {DGTableCell::kBorderTop, box.Y < e ? DGTableCell::kBorderTop : DGTable::kInnerHorizontal},
      {DGTableCell::kBorderRight, box.GetRight() > width - e ? DGTableCell::kBorderRight : DGTable::kInnerVertical},
      {DGTableCell::kBorderBottom,
       box.GetBottom() > height - e ? DGTableCell::kBorderBottom : DGTable::kInnerHorizontal},
      {DGTableCell::kBorderDown, DGTableCell::kBorderDown},
      {DGTableCell::kBorderUp, DGTableCell::kBorderUp},
  };
}

unsigned Changed(unsigned word, unsigned bits, bool clear) { return clear ? word & ~bits : word | bits; }

// Whether every cell reads the first cell's value, which value receives;
// true without cells, value then kept.
template <class Read>
bool SameValue(const std::vector<DGTableCell*>& cells, int& value, Read read) {
  if (cells.empty()) return true;
  value = read(*cells.front());
  return std::all_of(cells.begin(), cells.end(), [&](DGTableCell* cell) { return read(*cell) == value; });
}

}  // namespace

void DGTable::SetTextAlignH(int align) {
  for (DGTableCell* cell : TargetCells()) cell->SetHorizontalAlign(align);
}

void DGTable::SetTextAlignV(int align) {
  for (DGTableCell* cell : TargetCells()) {
    cell->SetTextAlignV(align, false);
    cell->SetDirty();
    cell->UpdateRichEditPos();
  }
}

bool DGTable::GetTextAlignH(int& align) const {
  return SameValue(TargetCells(), align, [](DGTableCell& cell) { return cell.GetCellTextFormat().m_hAlign; });
}

bool DGTable::GetTextAlignV(int& align) const {
  return SameValue(TargetCells(), align, [](DGTableCell& cell) { return cell.GetCellTextFormat().m_vAlign; });
}

void DGTable::SetBorders(unsigned mask, bool clear) {
  std::vector<DGTableCell*> selected;
  GetSelectedCells(selected, false);
  for (DGTableCell* cell : selected) {
    if (mask == 0)
      cell->SetCellBorders(0);
    else if (mask == kEveryCellFrame)
      cell->SetCellBorders(clear ? 0 : kSideBits);
    else
      cell->SetCellBorders(Changed(cell->GetCellBorders(), mask, clear));
  }
  if (!selected.empty()) return;
  for (const auto& cell : m_cells) {
    unsigned word = cell->GetCellBorders();
    if (mask == 0) {
      word = 0;
    } else if (mask == kEveryCellFrame) {
      word = Changed(word, kSideBits, clear);
    } else {
      for (const Governing& bit : GoverningBits(cell->GetRect(), GetWidth(), GetHeight()))
        if (mask & bit.maskBit) word = Changed(word, bit.cellBit, clear);
    }
    cell->SetCellBorders(word);
  }
}

unsigned DGTable::GetBorders() const {
  std::vector<DGTableCell*> selected;
  GetSelectedCells(selected, false);
  if (!selected.empty()) {
    unsigned shown = ~0u;
    for (const DGTableCell* cell : selected) shown &= cell->GetCellBorders();
    if (selected.size() == 1 && (shown & kSideBits) == kSideBits) shown |= kEveryCellFrame;
    return shown;
  }
  unsigned shown = 0xFF;
  for (const auto& cell : m_cells)
    for (const Governing& bit : GoverningBits(cell->GetRect(), GetWidth(), GetHeight()))
      if (!(cell->GetCellBorders() & bit.cellBit)) shown &= ~bit.maskBit;
  if ((shown & (kSideBits | kInnerVertical | kInnerHorizontal)) == (kSideBits | kInnerVertical | kInnerHorizontal))
    shown |= kEveryCellFrame;
  return shown;
}

unsigned DGTable::InsideBorders() const {
  if (GetSelectedCellNum() > 0) return 0;
  // Two cells side by side share a row, two stacked ones a column.
  unsigned inner = 0;
  for (const auto& a : m_cells)
    for (const auto& b : m_cells) {
      if (a == b) continue;
      const RectF p = a->GetRect();
      const RectF q = b->GetRect();
      if (p.Y + 1 > q.Y && p.Y + 1 < q.GetBottom()) inner |= kInnerVertical;
      if (p.X + 1 > q.X && p.X + 1 < q.GetRight()) inner |= kInnerHorizontal;
      if (inner == (kInnerVertical | kInnerHorizontal)) return inner;
    }
  return inner;
}

void DGTable::SetMargins(const DGMargins& margins) {
  for (DGTableCell* cell : TargetCells()) cell->SetMargins(margins);
}
