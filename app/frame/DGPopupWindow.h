#pragma once
// The small notice that the main frame shows near the lower right corner of
// the screen when a newer version of the program exists: an icon, a small
// caption, a text and a link. It closes by itself after three seconds, but
// not while the pointer rests on it, so that the link can be reached. Its
// link command opens the product's update page in the browser.
#include <wx/popupwin.h>
#include <wx/timer.h>

#include <string>

class wxHyperlinkCtrl;

class DGPopupWindow : public wxPopupWindow {
 public:
  // The link's command.
  static constexpr int kUpdateLinkCommand = 564;
  static constexpr int kAutoCloseMs = 3000;

  // Lays out the notice with the icon, the text and the link's text; it is
  // not shown yet.
  DGPopupWindow(wxWindow* owner, const wxBitmap& icon, const wxString& caption, const wxString& text,
                const wxString& link);

  // Shows the notice at the lower right corner of the work area of the
  // owner's monitor and starts the closing clock.
  void ShowAtDefaultPosition();
  // Runs a link command: 564 opens the update page. Every command counts as
  // handled.
  bool OnLinkCommand(int command);

  wxHyperlinkCtrl* GetLink() const { return m_link; }
  // The address of the product's update page on the maker's web site.
  static std::string UpdatePageAddress();

 private:
  void OnCloseTimer(wxTimerEvent& event);
  void OnEnter(wxMouseEvent& event);
  void OnLeave(wxMouseEvent& event);

  wxHyperlinkCtrl* m_link;
  wxTimer m_closeTimer;
};
