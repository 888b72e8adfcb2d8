/*
 * Keeps the rows of one grid section and answers questions about their geometry in grid pixels.
 * Rows have one fixed height, so a point's row comes from a division, while its column comes from
 * adding up that row's own cell widths, since rows may divide the block differently. The block
 * width is a cached maximum of the row widths: SuitableWidth must run once the rows are filled,
 * because ResizeColumn compares rows with it and IsPtInBlock bounds the block by it.
 */
#include "model/shapesheet/SheetBlock.h"

#include <algorithm>

#include "model/shapesheet/SelectedItem.h"

namespace {

const wchar_t* TitleText(SheetBlock::Block_Type type) {
  switch (type) {
    case SheetBlock::kTransform:
      return L"Shape Transform";
    case SheetBlock::kGeometry:
      return L"Geometry";
    case SheetBlock::kControls:
      return L"Controls";
    case SheetBlock::kConnectionPoints:
      return L"Connection Points";
    case SheetBlock::kProtection:
      return L"Protection";
    case SheetBlock::kMisc:
      return L"Misc";
    case SheetBlock::kShapeLayout:
      return L"Shape Layout";
    case SheetBlock::kTextBlock:
      return L"Text Block";
    case SheetBlock::kCustomProperties:
      return L"Custom Properties";
    case SheetBlock::kActions:
      return L"Actions";
    case SheetBlock::kNumbers:
      return L"Numbers";
    case SheetBlock::kConnectors:
      return L"Connectors";
    case SheetBlock::kHyperlinks:
      return L"Hyperlinks";
    case SheetBlock::kEvent:
      return L"Event";
    case SheetBlock::kVariants:
      return L"Variants";
    case SheetBlock::kGroupProperties:
      return L"Group Properties";
    case SheetBlock::kAlignment:
      return L"Alignment";
    default:
      return nullptr;
  }
}

// Half the width of a column boundary's resize zone.
constexpr int kResizeReach = 8;

}  // namespace

SheetRow* SheetBlock::GetAt(int row) { return row >= 0 && row < GetRowNum() ? &m_rows[row] : nullptr; }

const SheetRow* SheetBlock::GetAt(int row) const { return row >= 0 && row < GetRowNum() ? &m_rows[row] : nullptr; }

// The row gets this block as its parent; SheetItem::RowNamePrefix follows that link to the block's
// type.
SheetRow& SheetBlock::AddRow() { return m_rows.emplace_back(this); }

void SheetBlock::SuitableWidth() {
  m_width = 0;
  for (const SheetRow& row : m_rows) m_width = std::max(m_width, row.GetWidth());
}

const wchar_t* SheetBlock::TitleOf(Block_Type type) { return TitleText(type); }

void SheetBlock::GetTitleName(std::wstring& title) const {
  if (const wchar_t* text = TitleOf(m_type)) title = text;
}

bool SheetBlock::IsPtInBlock(int x, int y) const {
  return x >= m_left && x <= m_left + m_width && y >= m_top && y <= m_top + GetHeight();
}

bool SheetBlock::GetItemAt(int x, int y, SelectedItem& hit, bool exact) {
  hit.Clear();
  int r = (y - m_top) / kRowHeight;
  // The bottom border counts as the last row: with 5 rows from y 5, y 105 gives 5 and drops to 4.
  if (r >= GetRowNum()) --r;
  SheetRow* row = GetAt(r);
  if (!row || x > m_left + row->GetWidth()) return false;
  int edge = m_left;
  int threshold = m_left;
  int i = 0;
  const int last = row->GetColumnNum() - 1;
  for (; i <= last; ++i) {
    SheetItem* cell = row->GetAt(i);
    const int w = cell->GetWidth();
    if (exact) {
      if (x >= edge && x <= edge + w) {
        hit.cell = cell;
        break;
      }
    } else {
      // A first cell from 5 to 105 has its grip at 97 and its limit at 113, so x 98 to 112 resize
      // it; a last cell ending at 785 is resized up to 785 itself.
      const int grip = edge + w - kResizeReach;
      const int limit = grip + (i == last ? kResizeReach + 1 : 2 * kResizeReach);
      if (x >= threshold && x <= grip) {
        hit.cell = cell;
        break;
      }
      if (x > grip && x < limit) {
        hit.cell = cell;
        hit.sizable = true;
        break;
      }
      threshold = grip;
    }
    edge += w;
  }
  // Also reached when no cell matched: a point left of the block can return true with hit.cell as
  // Clear left it and a column one past the last.
  hit.block = this;
  hit.row = r;
  hit.column = i;
  hit.left = edge;
  hit.top = m_top + kRowHeight * r;
  return true;
}

void SheetBlock::ResizeColumn(int delta, int row, int column) {
  const SheetRow* given = GetAt(row);
  if (!given) return;
  int edge = m_left;
  for (int i = 0; i <= column && i < given->GetColumnNum(); ++i) edge += given->GetAt(i)->GetWidth();
  const int widthBefore = m_width;
  for (SheetRow& each : m_rows) {
    int right = m_left;
    for (int i = 0; i < each.GetColumnNum(); ++i) {
      SheetItem* cell = each.GetAt(i);
      right += cell->GetWidth();
      if (right == edge) {
        cell->SetWidth(std::max(0, cell->GetWidth() + delta));
        break;
      }
    }
    // A row already widened above no longer has the old width, so it is not widened twice.
    // Widening column 0 by 30 takes a 780 wide row to 810, and the title, still 780, gets its 30
    // here.
    if (each.GetColumnNum() > 0 && each.GetWidth() == widthBefore) {
      SheetItem* lastCell = each.GetAt(each.GetColumnNum() - 1);
      lastCell->SetWidth(lastCell->GetWidth() + delta);
    }
  }
  SuitableWidth();
}
