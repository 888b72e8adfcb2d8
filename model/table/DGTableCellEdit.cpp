// A table cell's text changes that change its table: the table fits the
// cell to the new text or format and resizes below it, and editing goes
// through the table's editor with the table's navigation point inside the
// edited cell.
#include <algorithm>

#include "model/core/ScaleAnchor.h"
#include "model/document/support/CDPI.h"
#include "model/document/support/DGUnits.h"
#include "model/render/DGView.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/tools/operation/DGOpeAssist.h"

void DGTable::FollowCellsHeight(float dh, bool asOperation) {
  if (dh == 0) return;
  if (!asOperation) {
    ResizeItem(0, dh, ScaleAnchor::kTopMiddle);
    return;
  }
  // Recording nothing of its own: the step open around the text change,
  // if any, holds the table as it was.
  DGOpeAssist::StartOperator(this, eMsgSize, true, 0);
  ResizeItem(0, dh, ScaleAnchor::kTopMiddle);
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
}

void DGTableCell::SetCellRtf2(const std::wstring& rtf) {
  SetCellRtf(rtf);
  if (!m_table) return;
  m_table->FollowCellsHeight(m_table->SizeCellWidth(this, GetRect().Width), true);
}

void DGTableCell::StartCellEdit(bool show) {
  if (m_table) {
    // Keyboard moves continue from inside the edited cell.
    const Gdiplus::RectF box = GetRect();
    Gdiplus::PointF nav = m_table->GetNavPoint();
    if (nav.X < box.X + 1 || nav.X > box.GetRight() - 1) nav.X = box.X + 1;
    if (nav.Y < box.Y + 1 || nav.Y > box.GetBottom() - 1) nav.Y = box.Y + 1;
    m_table->SetNavPoint(nav);
  }
  DGTextCell::StartCellEdit(show);
  // The view hears of what is typed, which it makes undo steps of.
  if (m_table) m_table->GetEditor().SetParentView(m_table->GetDGView());
}

void DGTableCell::OnCellChangeRichEdit() {
  if (!m_table || !IsEditing()) return;
  const float s = GetDPI().GetDevScale();
  const float innerWidth = (GetRect().Width - m_margins.left - m_margins.right) * s;
  const int measured = GetTotalHeightOnAllLines(RoundHalfAway(innerWidth), false);
  const int height = RoundHalfAway(static_cast<float>(measured) / s);
  if (height != GetTextHeight()) {
    SetTextHeight(height);
    if (const float grown = m_table->CellAutoSuite(this); grown != 0) {
      m_table->FollowCellsHeight(grown, true);
      if (DGView* view = m_table->GetDGView())
        view->ViewInvalidateShapes(DGOpeAssist::GetUnionDirtyRect(), true, true, false);
    }
  }
  UpdateRichEditPos();
}

void DGTableCell::SetCellTextFormat(const TextFormat& format, unsigned mask) {
  DGTextCell::SetCellTextFormat(format, mask);
  if (!m_table) return;
  if (IsEditing()) {
    // The empty editor took the format for what is typed next, whose line
    // height may differ.
    if (m_table->GetEditor().GetTextLength() == 0) OnCellChangeRichEdit();
  } else if (!(mask & kKeepSize)) {
    m_table->FollowCellsHeight(m_table->SizeCellWidth(this, GetRect().Width), true);
  }
  SetDirty();
}

void DGTableCell::SetPlainText(const std::wstring& text) {
  if (!m_table) return;
  DGTextCell::SetPlainText(text);
  m_table->FollowCellsHeight(m_table->SizeCellWidth(this, GetRect().Width), false);
}

void DGTableCell::SetHorizontalAlign(int align) {
  GetCellTextFormat().m_hAlign = align;
  if (m_table && IsEditing()) SetTextAlignH(align, false);
  SetDirty();
}

void DGTableCell::UpdateRichEditPos() {
  if (m_table && IsEditing()) PlaceEditor(m_table->GetEditor());
}
