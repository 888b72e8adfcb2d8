#pragma once
// The mini toolbar: a small window of ribbon controls that shows beside the
// drawing's context menu. A native menu holds the pointer while it is
// open, so the toolbar is a window of its own that stays once the menu has
// closed, chosen or not; its controls are used then. It fades as the
// pointer moves away from it and hides when the pointer is far off, on a
// press anywhere outside it, and when it is shown again.
#include <functional>
#include <memory>

#include <wx/popupwin.h>
#include <wx/timer.h>

class wxMenu;
class wxSizer;

class CDGRibbonFloaty : public wxPopupWindow {
 public:
  // Beyond this distance from the toolbar (pixels) the pointer hides it;
  // nearer it fades from its full opacity at kFadeStart.
  static constexpr int kFadeStart = 16;
  static constexpr int kHideDistance = 160;
  // The gap between the toolbar's bottom edge and the menu's top.
  static constexpr int kMenuGap = 15;

  explicit CDGRibbonFloaty(wxWindow* parent);
  ~CDGRibbonFloaty() override;
  CDGRibbonFloaty(const CDGRibbonFloaty&) = delete;
  CDGRibbonFloaty& operator=(const CDGRibbonFloaty&) = delete;

  // Where the toolbar's controls are made, and where each is added, in
  // rows of kRowLength.
  wxWindow& ControlParent();
  void AddControl(wxWindow* control);
  // Lays the controls out and sizes the window to them.
  void Realize();

  // Shows the toolbar with its top-left corner at (x, y - height - 15) in
  // screen coordinates, then the context menu through showMenu, which
  // returns once the menu has closed; the toolbar stays. A menu that opens
  // upwards (its top above y) takes the toolbar along: 15 pixels above the
  // menu, at its left edge. A menu opened from the keyboard (x or y -1) is
  // shown alone. False without a parent window or when the toolbar cannot
  // be shown.
  bool ShowWithContextMenu(const std::function<void()>& showMenu, int x, int y, wxWindow* parent);

  // Whether the toolbar was shown together with a context menu and has not
  // hidden since.
  bool IsShownWithMenu() const { return m_withMenu && IsShown(); }
  // The opacity (0 to 255) for a pointer at that distance from the
  // toolbar's rectangle; 0 is hidden.
  static int OpacityAt(int distance);
  // Fades or hides the toolbar for the pointer at the screen point.
  void FollowPointer(wxPoint screen);
  // Where the toolkit placed a popup menu that is being shown, in screen
  // coordinates; empty before it has a place.
  static wxRect PopupMenuRect(const wxMenu& menu);

 private:
  static constexpr int kRowLength = 8;
  // How often the pointer is looked at while the toolbar shows.
  static constexpr int kPointerInterval = 50;

  class OutsidePress;
  class MenuOpening;

  // Command events of the controls go on to the window the toolbar
  // belongs to, as they would from the ribbon; a popup window is where
  // they stop otherwise.
  bool TryAfter(wxEvent& event) override;
  void Dismiss();
  // Keeps the toolbar above a menu that opened upwards from y.
  void FollowMenu(const wxMenu& menu, int y);
  void OnPointerTimer(wxTimerEvent& event);

  wxWindow* m_controls = nullptr;
  wxSizer* m_rows = nullptr;
  wxSizer* m_row = nullptr;
  int m_inRow = 0;
  bool m_withMenu = false;
  int m_opacity = 255;
  wxTimer m_pointerTimer;
  std::unique_ptr<OutsidePress> m_outsidePress;
};
