// A text cell's formats and content: format changes carried onto the whole
// text through the work editor (or onto the selection while editing), the
// format at the caret, and plain text in and out.
#include <utility>

#include "model/core/DGItem.h"
#include "model/render/DGText_Align.h"
#include "model/text/DGTextCell.h"
#include "model/text/edit/TextFormattedDraw.h"
#include "model/text/edit/TextRichEdit.h"

namespace {

// Mask bit 0x2 and whole-format replays record nothing in the format mask.
constexpr unsigned kNoRecord = 0x2;
// Masks are compared with this as numbers: one at or above it counts as a replay of a whole
// format. The quiet mask below is kept out of the record twice, by its size and by its bit 0x2.
constexpr unsigned kEveryCellField = 0xFFFFFF00;
// Every attribute, nothing recorded.
constexpr unsigned kEveryFieldQuiet = 0xFFFFFF02;

// A query of the selection: set, or mixed, counts as set.
bool SetOrMixed(int answer) { return answer != 0; }

// Only an answer of 1 counts, so a selection with mixed alignments falls through to left.
int HorizontalAlignOf(const TextRichEdit& editor) {
  if (editor.IsRight() == 1) return DGText_Align_Right;
  if (editor.IsCentered() == 1) return DGText_Align_Center;
  if (editor.IsJustified() == 1) return DGText_Align_Justify;
  return DGText_Align_Left;
}

// A COLORREF carries no alpha, so full opacity is supplied here.
DGColor OpaqueColor(COLORREF c) { return DGColor(255, GetRValue(c), GetGValue(c), GetBValue(c)); }

}  // namespace

// Takes one of three ways: through the open editor, through the work editor for stored text, or,
// for an empty cell, into the format alone. Each ends dirty, so the next Draw records a new
// picture.
void DGTextCell::SetCellTextFormat(const TextFormat& format, unsigned mask) {
  if (!m_owner) return;
  if (IsEditing()) {
    TextRichEdit& editor = *GetRichEdit(false);
    long start = 0;
    long end = 0;
    editor.GetSel(start, end);
    const bool caret = start == end;
    // A bare caret means the whole cell: everything is selected for the change and the caret is
    // put back afterwards.
    if (caret) editor.SetSel(0, -1);
    TextFormatChanged(format, mask, false);
    editor.GetRTF(m_rtf, true);
    if (caret) editor.SetSel(end, end);
    // With no characters to carry the format, it becomes the editor's default, so that text typed
    // next takes it.
    if (editor.GetTextLength() == 0) editor.SetDefaultTextFormat(m_textFormat);
  } else if (!Rtf().empty()) {
    TextRichEdit& work = *GetRichEdit(true);
    work.SetRTF(m_rtf);
    work.SetSel(0, -1);
    TextFormatChanged(format, mask, true);
    work.GetRTF(m_rtf, true);
    TextFormattedDraw::Instance().SetText(m_rtf);
  } else {
    TextFormatChanged(format, mask, true);
  }
  SetDirty();
}

// The editor gets the whole change, but the cell's own format takes it only when the change covers
// all the text.
void DGTextCell::TextFormatChanged(const TextFormat& format, unsigned mask, bool work) {
  TextRichEdit& editor = *GetRichEdit(work);
  // While editing only a change of the whole text is the cell's format.
  const bool whole = !IsEditing() || editor.IsSelAll() == 1 || editor.IsSelEmpty() == 1;
  editor.ApplyTextFormat(format, mask);
  // Vertical alignment belongs to the cell and not to a run of text, so it is stored before the
  // test for a partial selection, and left out of the mask further down.
  if (mask & TextFormat::kChangeVAlign) SetTextAlignV(format.m_vAlign, work);
  if (!whole) return;
  m_textFormat.AssignMask(format, mask & ~TextFormat::kChangeVAlign);
  if (!(mask & kNoRecord) && mask < kEveryCellField)
    m_textFormat.SetFormatMask(m_textFormat.GetFormatMask() | TextFormat::SetFlagsOfChange(mask));
}

void DGTextCell::SetTextAlignH(int align, bool work) { GetRichEdit(work)->SetHorizontalAlign(align); }

void DGTextCell::SetTextAlignV(int align, bool work) {
  m_textFormat.m_vAlign = align;
  // Only the in-place editor has a position to correct; the work editor is merely a converter.
  if (!IsEditing() || work || !m_owner || !m_owner->GetDGView()) return;
  PlaceEditor(*GetRichEdit(false));
}

// Starts from the cell's own format and, for a cell edited with text in it, overwrites what the
// editor can report about the selection.
void DGTextCell::GetEditTextFormat(TextFormat& out) {
  out = m_textFormat;
  if (!IsEditing() || Rtf().empty()) return;
  const TextRichEdit& editor = *GetRichEdit(false);
  out.m_font.lfWeight = SetOrMixed(editor.IsBold()) ? FW_BOLD : FW_NORMAL;
  out.m_font.lfItalic = SetOrMixed(editor.IsItalic());
  out.m_font.lfUnderline = SetOrMixed(editor.IsUnderlined());
  out.m_font.lfStrikeOut = SetOrMixed(editor.IsStrikeout());
  // Subscript is asked first and wins when both answers are set.
  out.m_fontOffset = SetOrMixed(editor.IsSubScript()) ? -1 : SetOrMixed(editor.IsSuperScript()) ? 1 : 0;
  out.m_bullet = SetOrMixed(editor.IsBulleted()) ? 1 : 0;
  out.SetFaceName(editor.GetFontName());
  const int twips = editor.GetFontSize();
  // A point is 20 twips: 240 gives 12, and 250 also gives 12 because the fraction is dropped.
  out.m_font.lfHeight = twips > 0 ? twips / 20 : 0;
  out.m_hAlign = HorizontalAlignOf(editor);
  out.m_color = OpaqueColor(editor.GetColor());
  out.m_backColor = OpaqueColor(editor.GetCharBkClr()).ToColor().GetValue();
  out.m_para.dyLineSpacing = editor.GetLineSpacing();
  out.m_para.dySpaceBefore = editor.GetSpaceBefore();
  out.m_para.dySpaceAfter = editor.GetSpaceAfter();
}

void DGTextCell::SetPlainText(const std::wstring& text) {
  PlainTextToRtf(text);
  TextFormattedDraw::Instance().SetText(m_rtf);
  CreateCellTextMetaFile(false);
}

void DGTextCell::SetPlainTextDeferred(const std::wstring& text) {
  SetPlainTextDeferred([text] { return text; });
}

// Keeps only the supplier; the text is made at the first call of Rtf(). A later supplier replaces
// one that has not run yet.
void DGTextCell::SetPlainTextDeferred(std::function<std::wstring()> text) {
  m_deferredText = std::move(text);
  SetDirty();
}

const std::wstring& DGTextCell::Rtf() {
  // The supplier is taken out before it runs, so it runs once, and reading the cell from inside it
  // does not start it again.
  if (m_deferredText) PlainTextToRtf(std::exchange(m_deferredText, nullptr)());
  return m_rtf;
}

// Pending text is dropped, or the next Rtf() would overwrite the RTF given here.
void DGTextCell::SetCellRtf(const std::wstring& rtf) {
  m_deferredText = nullptr;
  m_rtf = rtf;
}

TextFormat& DGTextCell::GetCellTextFormat() {
  // Pending text is converted with the format as it stands now, before the caller can change that
  // format through the returned reference.
  Rtf();
  return m_textFormat;
}

void DGTextCell::PlainTextToRtf(const std::wstring& text) {
  m_deferredText = nullptr;
  m_rtf.clear();
  TextRichEdit& work = *GetRichEdit(true);
  work.SetWindowText(text);
  work.SetSel(0, -1);
  // The fresh text takes the cell's existing format, so nothing is recorded as a change.
  TextFormatChanged(m_textFormat, kEveryFieldQuiet, true);
  work.GetRTF(m_rtf, true);
}

// Goes through the work editor, whose previous content is lost.
std::wstring DGTextCell::GetPlainText() {
  if (Rtf().empty()) return {};
  TextRichEdit& work = *GetRichEdit(true);
  work.SetRTF(m_rtf);
  return work.GetWindowText();
}
