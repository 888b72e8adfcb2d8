// A table cell's measures: its least size, the height its text needs at
// a width, where the editor stands over it, and the table's editors that
// serve it.
#include <algorithm>
#include <cmath>

#include "model/document/support/CDPI.h"
#include "model/document/support/DGUnits.h"
#include "model/render/DGText_Align.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/text/edit/TextRichEdit.h"

using Gdiplus::RectF;

namespace {

// The least room a cell leaves for its text's width.
constexpr float kLeastTextWidth = 25;
// The editor is a little wider than the text, so that the caret at a
// line's end stays inside it.
constexpr float kEditorExtraWidth = 4;
// The text that gives a format's line height, and the width it is laid
// out in.
constexpr wchar_t kOneLine[] = L"a";
constexpr int kOneLineWidth = 2000;

}  // namespace

// Nothing is clamped here: margins wider or higher than the box give a negative width or height.
RectF DGTableCell::InnerRect() const {
  const RectF box = GetRect();
  return {box.X + m_margins.left, box.Y + m_margins.top, box.Width - m_margins.left - m_margins.right,
          box.Height - m_margins.top - m_margins.bottom};
}

Gdiplus::SizeF DGTableCell::GetMinSize() {
  // A text height of 0 stands for not measured. Measuring overwrites the work editor's text and
  // stores the result, so later calls skip it.
  if (GetTextHeight() == 0) SetTextHeight(GetDefaultLineHeight());
  return {m_margins.left + m_margins.right + kLeastTextWidth,
          m_margins.top + static_cast<float>(GetTextHeight()) + m_margins.bottom};
}

float DGTableCell::GetNoTextMinHeight() {
  return m_margins.top + m_margins.bottom + static_cast<float>(GetDefaultLineHeight());
}

// The new width is stored even when the result is false. The needed height is only reported: the
// box keeps its old height, and the caller has to apply the new one.
bool DGTableCell::SizeCellWidth(float width, float& height) {
  height = GetRect().Height;
  RectF box = GetRect();
  box.Width = width;
  SetRect(box);
  if (!m_table) return false;
  TextRichEdit& work = m_table->GetWorkEditor();
  if (!GetCellRtf().empty()) {
    work.SetRTF(GetCellRtf());
    // RTF can hold formatting but no characters, so a cell with stored RTF may still end in the
    // one-line case below.
    if (work.GetTextLength() > 0) {
      const float s = GetDPI().GetDevScale();
      // The editor measures in device pixels, the cell in units. With width 106, left and right
      // margins of 3 and a scale of 1.5, the text wraps at 150 pixels, and a measured 45 pixels
      // are stored as 30.
      const float innerWidth = (width - m_margins.left - m_margins.right) * s;
      const int measured = GetTotalHeightOnAllLines(RoundHalfAway(innerWidth), true);
      SetTextHeight(RoundHalfAway(static_cast<float>(measured) / s));
      height = m_margins.top + static_cast<float>(GetTextHeight()) + m_margins.bottom;
      return true;
    }
  }
  // Stored before GetMinSize, which would otherwise add the margins to the height of an earlier
  // text.
  SetTextHeight(GetDefaultLineHeight());
  height = GetMinSize().Height;
  return false;
}

bool DGTableCell::ContainPoint(Gdiplus::PointF point) const {
  const RectF box = GetRect();
  // The near edges count as inside, the far ones do not: in a cell 100 wide with a right margin of
  // 3, X = 96.9 is inside and 97 is outside.
  return point.X >= m_margins.left && point.X < box.Width - m_margins.right && point.Y >= m_margins.top &&
         point.Y < box.Height - m_margins.bottom;
}

CRect DGTableCell::GetRichEditRect(bool global) {
  if (GetTextHeight() < 1) SetTextHeight(GetDefaultLineHeight());
  const RectF inner = InnerRect();
  const int h = GetTextHeight();
  CRect r;
  r.left = RoundHalfAway(inner.X);
  r.right = r.left + RoundHalfAway(inner.Width + kEditorExtraWidth);
  switch (GetCellTextFormat().m_vAlign) {
    case DGText_Align_Top:
      r.top = RoundHalfAway(inner.Y);
      break;
    case DGText_Align_Bottom:
      r.top = RoundHalfAway(inner.Y + inner.Height - static_cast<float>(h));
      break;
    default:
      // With the inner box at Y 10, 40 high, and a text height of 15, h / 2 is 7 and the top is 10
      // + 20 - 7 = 23. A text higher than the box starts above it.
      r.top = RoundHalfAway(inner.Y + inner.Height * 0.5f - static_cast<float>(h / 2));
      break;
  }
  // Taken from the rounded top, so the editor is exactly h high wherever the cell stands.
  r.bottom = r.top + h;
  if (global && m_table) {
    const Gdiplus::Point offset = OwnerOffset(inner);
    r.left += offset.X;
    r.right += offset.X;
    r.top += offset.Y;
    r.bottom += offset.Y;
  }
  return r;
}

int DGTableCell::GetTotalHeightOnAllLines(int width, bool work) {
  if (!m_table) return 0;
  TextRichEdit& editor = work ? m_table->GetWorkEditor() : m_table->GetEditor();
  // One line is measured in the work editor, so an empty editor in use for typing is not
  // disturbed.
  if (editor.GetTextLength() == 0) return GetDefaultLineHeight();
  const double wrap = width > 0 ? width : GetDPI().ScaledScreenWidth();
  return static_cast<int>(std::lround(editor.FormatRangeHeight(wrap)));
}

int DGTableCell::GetDefaultLineHeight() {
  if (!m_table) return 0;
  TextRichEdit& work = m_table->GetWorkEditor();
  // Replaces whatever the work editor held and leaves this text in it, so a caller measuring its
  // own text must load it after this call.
  work.SetWindowText(kOneLine);
  work.SetDefaultTextFormat(GetCellTextFormat());
  work.SetSel(0, 0);
  return static_cast<int>(std::lround(work.FormatRangeHeight(kOneLineWidth)));
}

TextRichEdit& DGTableCell::GetRichEditCtrl() { return m_table ? m_table->GetEditor() : DGTextCell::GetRichEditCtrl(); }

// Unlike GetRichEditCtrl, which falls back to the text cell's editor, this gives null without a
// table, so callers must check.
TextRichEdit* DGTableCell::GetRichEdit(bool work) {
  if (!m_table) return nullptr;
  return work ? &m_table->GetWorkEditor() : &m_table->GetEditor();
}
