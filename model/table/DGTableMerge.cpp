// Merging the selected cells into one and splitting cells into equal
// pieces. Merged texts are joined through the table's editors, so that
// the user's clipboard keeps what it held.
#include <algorithm>
#include <string>

#include "model/core/ScaleAnchor.h"
#include "model/table/DGTable.h"
#include "model/text/edit/TextRichEdit.h"

using Gdiplus::RectF;

namespace {

// The least box holding every cell.
RectF BoundingBox(const std::vector<DGTableCell*>& cells, float width, float height) {
  // The minima start at the table's far edges and the maxima at 0, so the first cell inside the
  // table sets them. An empty list would give a negative size; both callers turn away fewer than
  // two cells first.
  float left = width;
  float top = height;
  float right = 0;
  float bottom = 0;
  for (const DGTableCell* cell : cells) {
    const RectF box = cell->GetRect();
    left = std::min(left, box.X);
    top = std::min(top, box.Y);
    right = std::max(right, box.GetRight());
    bottom = std::max(bottom, box.GetBottom());
  }
  return {left, top, right - left, bottom - top};
}

// Strict on all four sides: boxes that merely share an edge do not overlap.
bool OverlapsStrictly(const RectF& a, const RectF& b) {
  return a.X < b.GetRight() && b.X < a.GetRight() && a.Y < b.GetBottom() && b.Y < a.GetBottom();
}

}  // namespace

bool DGTable::CanBeMerged() const {
  std::vector<DGTableCell*> selected;
  GetSelectedCells(selected, false);
  if (selected.size() < 2) return false;
  RectF inner = BoundingBox(selected, GetWidth(), GetHeight());
  // One unit comes off each side, so a neighbour that rounding pushed slightly inward is not
  // counted. A box from 0 to 100 becomes 1 to 99, which a cell starting at 99.6 does not reach.
  inner.Inflate(-1, -1);
  // The selection fills its box when no other cell reaches into it. Three cells of a 2 by 2 block
  // fail here, because the fourth lies inside their box.
  return std::none_of(m_cells.begin(), m_cells.end(), [&](const auto& cell) {
    return !(cell->GetState() & (DGTableCell::kSelected | DGTableCell::kEditing)) &&
           OverlapsStrictly(cell->GetRect(), inner);
  });
}

bool DGTable::MergeCells() {
  std::vector<DGTableCell*> selected;
  GetSelectedCells(selected, false);
  // Only the count is tested here; whether the selection fills its box is CanBeMerged's question
  // and is not asked again.
  if (selected.size() < 2) return false;
  EndEditCell();
  DGTableCell* first = selected.front();
  first->SetRect(BoundingBox(selected, GetWidth(), GetHeight()));
  // The texts joined in list order, each keeping its formats.
  TextRichEdit& joined = GetEditor();
  TextRichEdit& work = GetWorkEditor();
  joined.SetWindowText(L"");
  if (!first->GetCellRtf().empty()) joined.SetRTF(first->GetCellRtf());
  for (size_t i = 1; i < selected.size(); ++i) {
    if (selected[i]->GetCellRtf().empty()) continue;
    work.SetRTF(selected[i]->GetCellRtf());
    work.SetSel(0, -1);
    if (work.IsSelEmpty() == 1) continue;
    const long end = joined.GetTextLength();
    // An empty selection at the end makes the replacement below append instead of overwriting what
    // was joined so far.
    joined.SetSel(end, end);
    joined.ReplaceSelRtf(work.GetSelRtf());
  }
  std::wstring rtf;
  joined.GetRTF(rtf, true);
  joined.SetWindowText(L"");
  first->SetCellRtf(rtf);
  first->SetDirty();
  RemoveCells({selected.begin() + 1, selected.end()});
  if (const float grown = SizeCellWidth(first, first->GetRect().Width); grown != 0)
    ResizeItem(0, grown, ScaleAnchor::kTopMiddle);
  CheckStatistics();
  return true;
}

bool DGTable::SplitCells(int rows, int columns) {
  std::vector<DGTableCell*> selected;
  GetSelectedCells(selected, false);
  if (rows < 1 || columns < 1 || selected.empty()) return false;
  const size_t pieces = static_cast<size_t>(rows) * static_cast<size_t>(columns);
  // Each selected cell stays as its own first piece, so it adds pieces - 1 cells: three cells
  // split 2 by 2 add nine. Tested before anything changes.
  if (m_cells.size() + selected.size() * (pieces - 1) > GetMostCells()) return false;
  EndEditCell();
  for (DGTableCell* cell : selected) {
    // The pieces are collected through the selection after this loop, so the shrunken original has
    // to be part of it.
    cell->SetSelected(true);
    const RectF box = cell->GetRect();
    const float w = box.Width / static_cast<float>(columns);
    const float h = box.Height / static_cast<float>(rows);
    cell->SetRect({box.X, box.Y, w, h});
    // Looked up anew for each cell, since earlier insertions shift the indexes. The new pieces
    // follow their original in the list, row by row.
    int position = GetCellIndex(cell) + 1;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        if (r != 0 || c != 0)
          InserCell(position++,
                    cell->NewCellLike({box.X + static_cast<float>(c) * w, box.Y + static_cast<float>(r) * h, w, h}));
  }
  Gdiplus::SizeF total(0, 0);
  std::vector<DGTableCell*> pieceCells;
  GetSelectedCells(pieceCells, true);
  for (DGTableCell* cell : pieceCells)
    if (cell->GetRect().Width < GetMinCellWidth()) {
      const Gdiplus::SizeF applied = ExtendCellH(cell, GetMinCellWidth() - cell->GetRect().Width);
      total.Width += applied.Width;
      total.Height += applied.Height;
    }
  // Texts are fitted only after all the widening, because ExtendCellH may have changed widths that
  // an earlier fit relied on.
  for (DGTableCell* cell : pieceCells) total.Height += SizeCellWidth(cell, cell->GetRect().Width);
  if (total.Width != 0 || total.Height != 0) ResizeItem(total.Width, total.Height, ScaleAnchor::kTopLeft);
  return true;
}
