#pragma once
// The message at the top of the backup-recovery pane: a text drawn over
// the pane's own background, so that it reads as part of the pane, in blue
// Arial of 9 points, from the left and centred in its height; a text too
// long for one line wraps between words.
#include <wx/window.h>

#include <string>

class CPreviewWnd : public wxWindow {
 public:
  CPreviewWnd(wxWindow* parent, wxWindowID id, const std::wstring& text);

  // The display mode the owner chooses; the pane shows its message in mode 4.
  void SetStyleValue(int style) { m_nStyle = style; }
  int GetStyleValue() const { return m_nStyle; }
  void SetText(const std::wstring& text);
  const std::wstring& GetText() const { return m_text; }

 private:
  void OnPaint(wxPaintEvent& event);

  int m_nStyle = 0;
  std::wstring m_text;
};
