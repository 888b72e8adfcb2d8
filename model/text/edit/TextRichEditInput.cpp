// Keys and clicks reaching the editor through the window that shows it. The
// parent view hears keys first: typing opens its undo steps, and a view
// may use a navigation key itself.
#include "model/render/DGView.h"
#include "model/text/edit/TextRichEdit.h"

namespace {

// Keys the view may take before the editor sees them.
bool IsViewKey(unsigned key) {
  switch (key) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_DELETE:
    case VK_SHIFT:
    case VK_CONTROL:
      return true;
    default:
      return false;
  }
}

}  // namespace

void TextRichEdit::OnChar(unsigned ch, unsigned repeat, unsigned flags) {
  if (m_parentView) m_parentView->OnChar(ch, repeat, flags);
  CHSpellEdit::OnChar(ch, repeat, flags);
}

void TextRichEdit::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  if (m_parentView && IsViewKey(key)) {
    m_parentView->OnKeyDown(key);
    if (m_parentView->TakeKeyHandled()) return;
  }
  if (m_parentView && key == VK_BACK) {
    std::wstring rtf;
    GetRTF(rtf, true);
    m_parentView->SetPreBackspaceRtf(rtf);
  }
  CHSpellEdit::OnKeyDown(key, repeat, flags);
}

void TextRichEdit::OnKeyUp(unsigned key) {
  if (m_parentView && (key == VK_SHIFT || key == VK_CONTROL)) m_parentView->OnKeyUp(key);
}

void TextRichEdit::OnLButtonDown(Gdiplus::Point point, bool extend) {
  const long at = CharFromPos(point);
  if (!extend) {
    m_anchor = at;
  } else {
    long end = 0;
    GetSel(m_anchor, end);
  }
  SetSel(m_anchor, at);
  if (MarksShown()) RepaintSpellingErrors();
}

void TextRichEdit::OnMouseDrag(Gdiplus::Point point) { SetSel(m_anchor, CharFromPos(point)); }
