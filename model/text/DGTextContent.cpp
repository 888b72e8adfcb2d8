// The content of a text block: RTF as the master copy, the plain text
// taken from it, and formats applied to the whole content through the
// hidden measuring control.
#include <cstdlib>
#include <new>
#include <string_view>

#include "model/text/DGText.h"
#include "model/text/edit/TextRichEdit.h"

namespace {

// A change mask of every field replays a whole format (reading, undo,
// replacing the content), which is no choice of the user's.
constexpr unsigned kEveryField = 0xFFFFFF00;

bool IsRtf(const std::wstring& text) {
  static constexpr std::wstring_view kStart = L"{\\rtf";
  if (text.size() < kStart.size()) return false;
  // No letter outside ASCII lowers to one of these, so ASCII folding is
  // the whole comparison without case.
  for (size_t i = 0; i < kStart.size(); ++i) {
    const wchar_t c = text[i];
    if ((c >= L'A' && c <= L'Z' ? c + (L'a' - L'A') : c) != kStart[i]) return false;
  }
  return true;
}

bool IsAscii(std::string_view bytes) {
  unsigned char any = 0;
  for (const char byte : bytes) any |= static_cast<unsigned char>(byte);
  return any < 0x80;
}

}  // namespace

void DGText::TakePlainTextFromRtf(std::string_view utf8) {
  // RTF as the program writes it is ASCII: its bytes as read are the very
  // bytes the reader takes, so the wide copy need not be made bytes again.
  const std::string_view bytes = utf8.substr(0, utf8.find('\0'));
  if (IsRtf(m_rtf) && IsAscii(bytes)) {
    m_plainText = TmpEdit().WindowTextOfRtf(bytes);
    return;
  }
  TakePlainTextFromRtf();
}

void DGText::TakePlainTextFromRtf() {
  TextRichEdit& edit = TmpEdit();
  // Reading the text alone builds no formatted content in the control.
  if (IsRtf(m_rtf)) {
    m_plainText = edit.GetPlainTextOfRtf(m_rtf);
    return;
  }
  // The control keeps nothing of a block once its text is read, even when
  // reading fails half-way (out of memory).
  struct Emptied {
    TextRichEdit& edit;
    ~Emptied() {
      try {
        edit.SetWindowText(L"");
      } catch (const std::bad_alloc&) {
      }
    }
  } emptied{edit};
  // Text that is no RTF at all (damaged or hand-written files) is shown as
  // it stands rather than lost.
  edit.SetWindowText(m_rtf);
  m_plainText = edit.GetWindowText();
}

void DGText::CreateTextFromRTF(const std::wstring& rtf) {
  m_rtf = rtf;
  if (IsEditing())
    RichEdit().SetRTF(m_rtf);
  else
    TakePlainTextFromRtf();
  AddTextFlag(kFlagDirty);
  GetCacheRichEditRect();
  UpdateOutline();
}

void DGText::CreateTextFromPlainText(const std::wstring& text) {
  SetPlainContent(text);
  GetCacheRichEditRect();
  UpdateOutline();
}

void DGText::CreateTextFromPlainText(const std::wstring& text, const TextFormat& format) {
  m_textFormat.AssignMask(format, kEveryField);
  SetPlainContent(text);
  UpdateFieldDependents();
  KeepLargestCharSize();
  GetCacheRichEditRect();
  UpdateOutline();
}

void DGText::FillFromPlainText(const std::wstring& text) {
  SetPlainContent(text);
  LoadAsMeasured();
}

void DGText::SetPlainContent(const std::wstring& text) {
  constexpr unsigned kEveryFieldQuiet = 0xFFFFFF12;
  TextRichEdit& edit = TmpEdit();
  edit.SetWindowText(L"");
  m_rtf.clear();
  edit.SetDefaultTextFormat(m_textFormat);
  edit.SetWindowText(text);
  edit.SetSel(0, -1);
  SetTextFormat(m_textFormat, kEveryFieldQuiet);
  edit.GetRTF(m_rtf, true);
  m_plainText = edit.GetWindowText();
  AddTextFlag(kFlagDirty);
}

void DGText::TextFormatChanged(const TextFormat& format, unsigned changeMask) {
  TextRichEdit& edit = ActiveEdit();
  edit.ApplyTextFormat(format, changeMask);
  // A part of the edited text keeps the block's own format, but for the
  // face name, which the block takes either way.
  const bool whole = !IsEditing() || edit.IsSelEmpty() == 1 || edit.IsSelAll() == 1;
  constexpr unsigned kAlwaysStored = TextFormat::kChangeFaceName | TextFormat::kChangeVAlign;
  if (whole) {
    m_textFormat.AssignMask(format, changeMask);
  } else {
    const auto charSet = m_textFormat.m_font.lfCharSet;
    m_textFormat.AssignMask(format, changeMask & kAlwaysStored);
    m_textFormat.m_font.lfCharSet = charSet;
  }
  if ((changeMask & TextFormat::kChangeVAlign) && IsEditing()) SetVAlignment(format.m_vAlign);
  if (changeMask & kChangeClearMask)
    m_textFormat.ClearFormatMask();
  else if (!(changeMask & (kChangeQuiet | kChangeNoRecord)) && changeMask < kEveryField)
    m_textFormat.SetFormatMask(m_textFormat.GetFormatMask() | TextFormat::SetFlagsOfChange(changeMask));
}

void DGText::SetTextFormat(const TextFormat& format, unsigned changeMask) {
  if (IsEditing())
    SetEditedTextFormat(format, changeMask);
  else
    SetStoredTextFormat(format, changeMask);
  AddTextFlag(kFlagDirty);
}

void DGText::SetEditedTextFormat(const TextFormat& format, unsigned changeMask) {
  TextRichEdit& editor = RichEdit();
  long start = 0, end = 0;
  editor.GetSel(start, end);
  // A caret formats the whole text and comes back at its place.
  const bool caret = start == end;
  if (caret) editor.SetSel(0, -1);
  TextFormatChanged(format, changeMask & ~kChangeOutline);
  TakeRtfFromEditor();
  if (caret) editor.SetSel(end, end);
  if (editor.GetTextLength() == 0) {
    editor.SetDefaultTextFormat(m_textFormat);
    OnChangeRichedit();
  }
}

void DGText::SetStoredTextFormat(const TextFormat& format, unsigned changeMask) {
  if (m_rtf.empty()) {
    TextFormatChanged(format, changeMask);
  } else {
    TextRichEdit& edit = TmpEdit();
    edit.SetRTF(m_rtf);
    edit.SetSel(0, -1);
    TextFormatChanged(format, changeMask);
    edit.GetRTF(m_rtf, true);
  }
  if (changeMask & kChangeOutline) {
    GetCacheRichEditRect();
    UpdateOutline();
  }
  if (!(changeMask & (kChangeQuiet | kChangeNoDependents))) UpdateFieldDependents();
  KeepLargestCharSize();
}

void DGText::SetHAlignment(int align) {
  if (IsEditing()) {
    RichEdit().SetHorizontalAlign(align);
    TakeRtfFromEditor();
    return;
  }
  TextRichEdit& edit = TmpEdit();
  edit.SetRTF(m_rtf);
  edit.SetSel(0, -1);
  edit.SetHorizontalAlign(align);
  edit.GetRTF(m_rtf, true);
  CreateTextMetaFile();
}
