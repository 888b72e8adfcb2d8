/*
 * Paints a word-wrapped message centred in the window's height. SetText only stores the text and
 * asks for a repaint; OnPaint breaks it into lines anew each time, so the wrapping follows the
 * current width.
 */
#include "app/frame/CPreviewWnd.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include <vector>

namespace {

const wxColour kMessageColour(0x21, 0x5D, 0xC6);
constexpr int kMessagePointSize = 9;

// The text's lines at most width wide, broken between words; a word wider
// than the width stands on a line of its own.
std::vector<wxString> MessageLines(wxDC& dc, const wxString& text, int width) {
  std::vector<wxString> lines;
  wxString line;
  // The '\0' turns off wxSplit's escape character, so a backslash in the text stays.
  for (const wxString& word : wxSplit(text, ' ', '\0')) {
    const wxString longer = line.empty() ? word : line + " " + word;
    // At width 100, with a space of 4, words of 60, 50 and 120 give three lines, since 114 and 174
    // are both too wide.
    if (!line.empty() && dc.GetTextExtent(longer).x > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

CPreviewWnd::CPreviewWnd(wxWindow* parent, wxWindowID id, const std::wstring& text)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxCLIP_SIBLINGS | wxFULL_REPAINT_ON_RESIZE), m_text(text) {
  // wxAutoBufferedPaintDC needs this background style.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CPreviewWnd::OnPaint, this);
}

void CPreviewWnd::SetText(const std::wstring& text) {
  m_text = text;
  Refresh();
}

void CPreviewWnd::OnPaint(wxPaintEvent& /*event*/) {
  wxAutoBufferedPaintDC dc(this);
  const wxSize size = GetClientSize();
  const wxColour background =
      GetParent() ? GetParent()->GetBackgroundColour() : wxSystemSettings::GetColour(wxSYS_COLOUR_3DFACE);
  dc.SetBackground(wxBrush(background));
  dc.Clear();
  if (m_text.empty()) return;
  dc.SetFont(wxFont(wxFontInfo(kMessagePointSize).FaceName("Arial")));
  dc.SetTextForeground(kMessageColour);
  const std::vector<wxString> lines = MessageLines(dc, m_text, size.x);
  const int lineHeight = dc.GetCharHeight();
  // With height 60 and two lines of 14, y starts at 16 and the second line is at 30.
  int y = (size.y - lineHeight * static_cast<int>(lines.size())) / 2;
  for (const wxString& line : lines) {
    dc.DrawText(line, 0, y);
    y += lineHeight;
  }
}
