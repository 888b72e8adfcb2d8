// Editing a text block in the shared editor: the session from StartEdit to
// EndEdit, the editor following the content while the user types, the
// clipboard and character commands, alignment, and find and replace. The
// editor has no window of its own here: the program's view shows it where
// its placement says and routes keys, the mouse and input methods to it.
#include <algorithm>
#include <cwctype>
#include <string_view>

#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/CDPI.h"
#include "model/document/support/DGUnits.h"
#include "model/render/DGTimerHost.h"
#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"
#include "model/text/DGText.h"
#include "model/text/edit/TextFormattedDraw.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "platform/gdiplus/emf/Metafile.h"

namespace {

// The owner's selection mark while one of its blocks is edited.
constexpr unsigned kSelEditing = 0x8;
// White text would vanish on the white editor: it shows grey there.
constexpr std::wstring_view kWhiteEntry = L"\\red255\\green255\\blue255;";
// The three parts differ, and only this exact entry is turned back to white, so an even grey such
// as 190, 190, 190 in the text survives the edit.
constexpr std::wstring_view kGreyEntry = L"\\red190\\green191\\blue192;";

void ReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // cannot loop for ever.
  for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Text of nothing but white space comes out empty, which EndEdit relies on to recognise a blank
// block.
void TrimTrailingSpace(std::wstring& text) {
  while (!text.empty() && std::iswspace(text.back())) text.pop_back();
}

// A COLORREF has red in its lowest byte and ARGB has blue there, so the parts are taken out one by
// one: 0x0000FF becomes 0xFFFF0000.
Gdiplus::ARGB Opaque(COLORREF color) {
  return Gdiplus::Color::MakeARGB(0xFF, color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// The smallest rectangle holding both, grown by margin on every side.
CRect Around(const CRect& a, const CRect& b, int margin) {
  return {std::min(a.left, b.left) - margin, std::min(a.top, b.top) - margin, std::max(a.right, b.right) + margin,
          std::max(a.bottom, b.bottom) + margin};
}

// A page rectangle in the view's client pixels.
CRect ToClient(const DGView& view, CRect r) {
  // The conversion works in place; r was passed by value, so the caller's rectangle stays in page
  // units.
  view.PageToClient(r);
  return r;
}

}  // namespace

// True from a StartEdit that selects everything until PlaceEditor or EndEdit. One flag is enough,
// because one editor serves all blocks.
bool DGText::s_placeEditor = false;

void DGText::InitText() {
  if (s_bTextInit) return;
  InitSharedControls(TextFormat());
  // Both controls keep 50 twips of room each side of the text.
  for (TextRichEdit* edit : {s_richedit.get(), s_tmpEdit.get()}) {
    // Selected first so that the indents below cover the whole content.
    edit->SetSel(0, -1);
    edit->SetOffsetIndent(0);
    edit->SetStartIndent(50);
    edit->SetRightIndent(50);
  }
}

// Unlike the other overload this one does not test s_bTextInit, so the format given here is passed
// on in any case.
void DGText::InitText(const TextFormat& format) { InitSharedControls(format); }

// Null when the owner, its page or the page's view is missing, so callers test the result before
// using it.
DGView* DGText::GetView() const {
  const DGPage* page = m_owner ? m_owner->GetPage() : nullptr;
  return page ? page->GetView() : nullptr;
}

// The control that holds the content now: the shared editor during an edit, otherwise the
// temporary one, into which the RTF must be loaded first.
TextRichEdit& DGText::ActiveEdit() { return IsEditing() ? RichEdit() : TmpEdit(); }

// During an edit the stored copies lag behind the editor, so the editor is asked. Otherwise both
// copies count, since RTF can be present without a single character of text.
bool DGText::IsTextEmpty() const {
  if (IsEditing()) return s_richedit->GetTextLength() == 0;
  return m_rtf.empty() || m_plainText.empty();
}

void DGText::TakeRtfFromEditor() {
  RichEdit().GetRTF(m_rtf, true);
  ReplaceAll(m_rtf, kGreyEntry, kWhiteEntry);
}

void DGText::MoveEditor(DGView& view) {
  const CRect r = ToClient(view, GetEditRect());
  TextRichEdit& editor = RichEdit();
  editor.MoveWindow(r.left, r.top, r.Width(), r.Height());
  editor.ShowWindow(true);
}

// Opens the session: marks the block as edited, ties the shared editor to the view, loads the text
// and sets the zoom. With selectAll the placing is put off through s_placeEditor, otherwise it
// happens at once.
void DGText::StartEdit(bool selectAll) {
  TextRichEdit& editor = RichEdit();
  // Set before anything else, as IsTextEmpty and ActiveEdit choose between stored content and the
  // editor by this state.
  AddTextFlag(kFlagEditing | kFlagEditStart);
  editor.SetSpellCheckLock(false);
  DGView* view = GetView();
  if (view) {
    if (DGTimerHost* timers = view->GetTimerHost())
      timers->SetTimer(CHSpellEdit::kCheckTimer, CHSpellEdit::kCheckInterval);
    editor.SetParentView(view);
    view->ClearEditingState();
    view->ViewEventsProc(DGView::kEventEditStarted, -1);
  }
  if (!m_rtf.empty()) {
    // Only the editor's copy turns grey: the block keeps its colours.
    std::wstring shown = m_rtf;
    ReplaceAll(shown, kWhiteEntry, kGreyEntry);
    editor.SetRTF(shown);
  } else {
    // An empty block has no RTF to bring its format along, so the format is set as the default.
    // Clearing the window removes what the editor last showed.
    editor.SetDefaultTextFormat(m_textFormat);
    editor.SetWindowText(L"");
  }
  const DGPage* page = m_owner ? m_owner->GetPage() : nullptr;
  // Never below 1: on a page zoomed out to 0.5 the editor still works at 1, while at 2 it follows
  // with 2.
  editor.SetZoom(std::max(1.f, page ? page->GetZoomFactor() : 1.f));
  if (selectAll) {
    editor.SetSel(0, -1);
    s_placeEditor = true;
  } else {
    PlaceEditor();
  }
  if (m_owner) m_owner->AddSelFlag(kSelEditing, false);
}

// Measures first, because MoveEditor reads the rectangle that measuring brings up to date.
void DGText::PlaceEditor() {
  s_placeEditor = false;
  TextRichEdit& editor = RichEdit();
  GetCacheRichEditRect();
  if (DGView* view = GetView()) MoveEditor(*view);
  RemoveTextFlag(kFlagEditStart);
  editor.SetFocus();
  // The caret goes to the end only when nothing is selected; a selection made by StartEdit stays.
  if (editor.IsSelEmpty() == 1) editor.SetSel(editor.GetTextLength(), editor.GetTextLength());
}

// Brings the text back into the block, lays it out and releases the editor. The content is taken
// before the editing flag goes, and the layout comes after, so that it works from the stored
// copies.
void DGText::EndEdit() {
  if (!IsEditing()) return;
  TextRichEdit& editor = RichEdit();
  const std::wstring old = m_plainText;
  m_plainText = editor.GetWindowText();
  const bool fieldShown = !m_textField.IsNoFormula() || !m_textField.ResultStringU8().empty();
  // Text changed by hand no longer matches the field's shown result, so the result is emptied,
  // unless the field is guarded.
  if (m_plainText != old && fieldShown && !m_textField.IsGuard()) m_textField.SetResultStringForceU8("");
  TakeRtfFromEditor();
  RemoveTextFlag(kFlagEditing | kFlagEditStart);
  s_placeEditor = false;
  editor.SetSpellCheckLock(true);
  DGView* view = GetView();
  if (view)
    if (DGTimerHost* timers = view->GetTimerHost()) timers->KillTimer(CHSpellEdit::kCheckTimer);
  // Trimmed after the comparison above, so even a trailing blank typed by the user counts as a
  // change. Only the plain text is trimmed; the RTF is dropped if nothing else remains.
  TrimTrailingSpace(m_plainText);
  if (m_plainText.empty()) m_rtf.clear();
  KeepLargestCharSize();
  RebuildRichEditData();
  // An emptied block measures as one never typed into, not as the
  // editor's line: leaving it unchanged leaves its place unchanged.
  if (m_rtf.empty()) {
    GetCacheRichEditRect();
    UpdateOutline();
  }
  // Formulas that ask whether the text is empty are evaluated again now that the final text is
  // known.
  m_textField.ForEachDependent([](FValue* reader) {
    if (reader->GetFormulaU8().find("ISEMPTY") != std::string::npos) EvaluateCell(*reader);
  });
  if (m_owner) m_owner->RemoveSelFlag(kSelEditing, false);
  if (view) view->ViewEventsProc(DGView::kEventEditEnded, m_nTextID);
  // The editor is hidden and untied from the view because the next block will use the same one.
  editor.ShowWindow(false);
  editor.SetParentView(nullptr);
}

// Follows the typing. If the measured size is unchanged the editor stays where it is; if it
// changed, the editor moves, and formulas that read this text are evaluated before the last
// placing.
void DGText::OnChangeRichedit() {
  // Read before measuring, which replaces it.
  const CRect old = GetEditRect();
  const CRect now = GetCacheRichEditRect();
  UpdateOutline();
  DGView* view = GetView();
  if (!view || (now.Width() == old.Width() && now.Height() == old.Height())) return;
  if (m_textField.GetDependents().empty()) {
    MoveEditor(*view);
    view->ViewInvalidate(DGView::kRepaintOverlay, false, false);
    return;
  }
  // The stored RTF is brought level with the editor before the formulas are evaluated.
  if (IsEditing()) TakeRtfFromEditor();
  std::vector<FValue*> readers = m_textField.GetDependents();
  const Gdiplus::RectF dirty = DGOpeAssist::UpdateFormulaValue(m_owner, readers, eMsgTextEdit, false);
  // Measured again, since evaluating the formulas may have changed the owner's size.
  GetCacheRichEditRect();
  UpdateOutline();
  MoveEditor(*view);
  view->ViewInvalidateShapes(dirty, true, true, false);
}

void DGText::UpdateFieldDependents() {
  std::vector<FValue*> readers = m_textField.GetDependents();
  if (readers.empty()) return;
  const Gdiplus::RectF dirty = DGOpeAssist::UpdateFormulaValue(m_owner, readers, eMsgTextEdit, false);
  DGView* view = GetView();
  // An empty rectangle means there is nothing to repaint.
  if (view && dirty.Width > 0 && dirty.Height > 0) view->ViewInvalidateShapes(dirty, true, true, false);
}

// The first key on a selected block opens the edit with everything selected, so the character
// replaces the old text. A repeat of 0 opens the edit without typing. Once editing, keys do not
// come through here.
void DGText::OnChar(unsigned ch, unsigned repeat, unsigned flags) {
  if (IsEditing()) return;
  StartEdit(true);
  if (repeat != 0) RichEdit().OnChar(ch, repeat, flags);
}

void DGText::Copy() { RichEdit().Copy(); }
void DGText::Cut() { RichEdit().Cut(); }
void DGText::Paste() { RichEdit().Paste(); }

void DGText::Delete() {
  // The shared editor may hold another block's leftovers, so nothing is cleared unless this block
  // is being edited.
  if (IsEditing()) RichEdit().Clear();
}

void DGText::SelectAll() {
  RichEdit().SetSel(0, -1);
  RichEdit().OnSelectAll();
}

void DGText::AppendSymbolText(const std::wstring& fontName, int ch) {
  RichEdit().InsertSymbol(fontName, ch);
  AddTextFlag(kFlagDirty);
}

// With whole set, or outside an edit, the answer is the block's stored format. During an edit the
// selection's attributes are laid over it.
void DGText::GetEditTextFormat(TextFormat& out, bool whole) {
  out = m_textFormat;
  if (whole || !IsEditing() || IsTextEmpty()) return;
  const TextRichEdit& editor = RichEdit();
  // An attribute that varies over the selection reads as set.
  out.m_font.lfWeight = editor.IsBold() != 0 ? FW_BOLD : FW_NORMAL;
  out.m_font.lfItalic = editor.IsItalic() != 0;
  out.m_font.lfUnderline = editor.IsUnderlined() != 0;
  out.m_font.lfStrikeOut = editor.IsStrikeout() != 0;
  out.m_fontOffset = editor.IsSubScript() != 0 ? -1 : (editor.IsSuperScript() != 0 ? 1 : 0);
  out.m_bullet = editor.IsBulleted() != 0 ? 1 : 0;
  out.SetFaceName(editor.GetFontName());
  const int twips = editor.GetFontSize();
  // Twips to points, 20 to one: 240 gives 12. A negative answer gives 0.
  out.m_font.lfHeight = twips < 0 ? 0 : twips / 20;
  // Only an alignment shared by the whole selection is taken; with mixed ones the block's own,
  // copied at the start, remains.
  if (editor.IsLeft() == 1)
    out.m_hAlign = DGText_Align_Left;
  else if (editor.IsRight() == 1)
    out.m_hAlign = DGText_Align_Right;
  else if (editor.IsCentered() == 1)
    out.m_hAlign = DGText_Align_Center;
  else if (editor.IsJustified() == 1)
    out.m_hAlign = DGText_Align_Justify;
  out.m_color = DGColor(Gdiplus::Color(Opaque(editor.GetColor())));
  out.m_backColor = Opaque(editor.GetCharBkClr());
  out.m_para.dyLineSpacing = editor.GetLineSpacing();
  out.m_para.dySpaceBefore = editor.GetSpaceBefore();
  out.m_para.dySpaceAfter = editor.GetSpaceAfter();
}

// Works out the edit rectangle in device pixels and stores it in page units. With the block's top
// at 100, height 60 and text height 20, the text spans 100 to 120 for top, 120 to 140 for middle
// and 140 to 160 for bottom.
void DGText::SetVAlignment(int align) {
  m_textFormat.m_vAlign = align;
  const float dpi = GetDPI().GetDevScale();
  const Gdiplus::PointF topLeft = GetTopLeftPt();
  const float x0 = topLeft.X * dpi;
  const float y0 = topLeft.Y * dpi;
  const float w = m_width.ResultFloat() * dpi;
  const float h = m_height.ResultFloat() * dpi;
  // Kept from before the change: it gives the text height here and the area to repaint at the end.
  const CRect old = GetEditRect();
  const int t = RoundHalfAway(old.Height() * dpi);
  CRect r;
  r.left = RoundHalfAway(x0);
  r.right = r.left + RoundHalfAway(w);
  switch (align) {
    case DGText_Align_Top:
      r.top = static_cast<int>(y0);
      r.bottom = r.top + t;
      break;
    case DGText_Align_Middle:
      r.top = RoundHalfAway(y0 + h / 2 - t / 2);
      r.bottom = RoundHalfAway(y0 + h / 2 + t / 2);
      break;
    default:
      r.bottom = static_cast<int>(y0 + h);
      r.top = r.bottom - t;
      break;
  }
  r.NormalizeRect();
  // The side insets are in device pixels, so they come before the division by the device scale.
  r.left += 4;
  r.right -= 2;
  m_editLeft = RoundHalfAway(r.left / dpi);
  m_editTop = RoundHalfAway(r.top / dpi);
  m_editRight = RoundHalfAway(r.right / dpi);
  m_editBottom = RoundHalfAway(r.bottom / dpi);
  DGView* view = GetView();
  // The stored rectangle is updated in any case; only an open editor has to be moved and
  // repainted.
  if (!IsEditing() || !view) return;
  MoveEditor(*view);
  // Covers the old and the new place, so the area the editor has left is repainted as well.
  const CRect both = Around(ToClient(*view, old), ToClient(*view, GetEditRect()), 20);
  if (DGViewHost* host = view->GetHost()) host->InvalidateRect(&both, false);
}

// Replaces every match, case included, and after each one stores the RTF and updates the formulas.
void DGText::ReplaceTextStr(const std::wstring& find, const std::wstring& replacement) {
  // An empty search text has no length to step over, so it is turned away along with an empty
  // block.
  if (find.empty() || m_rtf.empty()) return;
  TextRichEdit& edit = ActiveEdit();
  if (!IsEditing()) edit.SetRTF(m_rtf);
  for (long from = 0;;) {
    const long at = edit.FindText(FR_DOWN | FR_MATCHCASE, from, -1, find);
    if (at < 0) break;
    edit.SetSel(at, at + static_cast<long>(find.size()));
    edit.ReplaceSel(replacement);
    // Continues behind the replacement: changing "a" to "aa" would otherwise find its own result
    // again without end.
    from = at + static_cast<long>(replacement.size());
    AddTextFlag(kFlagDirty);
    edit.GetRTF(m_rtf, true);
    // The plain text stays the RTF's text.
    if (!IsEditing()) m_plainText = edit.GetWindowText();
    DGOpeAssist::UpdateFormulaValue(m_owner, m_textField, eMsgSize, false);
  }
}

Gdiplus::Size DGText::GetExtendModeTextSize() {
  TextRichEdit& editor = RichEdit();
  // An empty editor has no line to measure, so a fixed size stands in.
  if (editor.GetTextLength() == 0) return {20, 16};
  // The narrowest width at which no line wraps is the widest line's.
  std::wstring rtf;
  // Read into a local string, as the block's own RTF may lag behind the typing and must not take
  // the editor's grey.
  editor.GetRTF(rtf, true);
  int width = 0;
  int height = 0;
  GetRtfBox(rtf, width, height);
  return {width, height};
}

// False both when no picture has been recorded and when its bytes cannot be had.
bool DGText::GetHENMETAFILE(std::vector<uint8_t>& emf) const {
  const Gdiplus::Metafile* picture = GetMetaFile();
  return picture && picture->GetBytes(&emf) == Gdiplus::Ok;
}
