/*
 * Shows a toolbar window just above a context menu and keeps it up after the menu has closed.
 * ShowWithContextMenu places the window, then runs the menu under a short-lived event filter that
 * moves the toolbar if the menu opens upwards. After that a timer feeds the pointer's position to
 * FollowPointer, and a second filter watches for mouse presses. Both can end in Dismiss, which
 * stops the two watchers and hides the window. Controls are added first and Realize is called
 * after them, because placing the window uses its height.
 */
#include "app/frame/ribbon/CDGRibbonFloaty.h"

#include <gtk/gtk.h>
#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>

// A press of a mouse button in any window that is not the toolbar or one
// of its controls (their drop-downs included) dismisses the toolbar.
class CDGRibbonFloaty::OutsidePress : public wxEventFilter {
 public:
  explicit OutsidePress(CDGRibbonFloaty& floaty) : m_floaty(floaty) { wxEvtHandler::AddFilter(this); }
  ~OutsidePress() override { wxEvtHandler::RemoveFilter(this); }
  OutsidePress(const OutsidePress&) = delete;
  OutsidePress& operator=(const OutsidePress&) = delete;

  int FilterEvent(wxEvent& event) override {
    const wxEventType type = event.GetEventType();
    if (type != wxEVT_LEFT_DOWN && type != wxEVT_RIGHT_DOWN && type != wxEVT_MIDDLE_DOWN) return Event_Skip;
    // Climbs from the pressed window through its parents, so a press in a child of the toolbar, at
    // whatever depth, counts as inside. A press whose source is not a window counts as outside.
    for (const wxObject* object = event.GetEventObject(); object;) {
      const auto* window = wxDynamicCast(object, wxWindow);
      if (!window) break;
      if (window == &m_floaty) return Event_Skip;
      object = window->GetParent();
    }
    // The filter goes with the toolbar's dismissal, not while it filters.
    m_floaty.CallAfter(&CDGRibbonFloaty::Dismiss);
    // Skipping lets the press go on to the window it was meant for.
    return Event_Skip;
  }

 private:
  CDGRibbonFloaty& m_floaty;
};

// The first menu that opens while the context menu is being shown is that
// menu; the toolbar follows it when it opened upwards.
class CDGRibbonFloaty::MenuOpening : public wxEventFilter {
 public:
  MenuOpening(CDGRibbonFloaty& floaty, int y) : m_floaty(floaty), m_y(y) { wxEvtHandler::AddFilter(this); }
  ~MenuOpening() override { wxEvtHandler::RemoveFilter(this); }
  MenuOpening(const MenuOpening&) = delete;
  MenuOpening& operator=(const MenuOpening&) = delete;

  int FilterEvent(wxEvent& event) override {
    if (m_seen || event.GetEventType() != wxEVT_MENU_OPEN) return Event_Skip;
    if (const wxMenu* menu = static_cast<wxMenuEvent&>(event).GetMenu()) {
      // Set before the toolbar moves, so that submenus opened later leave it where it is.
      m_seen = true;
      m_floaty.FollowMenu(*menu, m_y);
    }
    return Event_Skip;
  }

 private:
  CDGRibbonFloaty& m_floaty;
  int m_y;
  bool m_seen = false;
};

CDGRibbonFloaty::CDGRibbonFloaty(wxWindow* parent) : wxPopupWindow(parent, wxBORDER_SIMPLE), m_pointerTimer(this) {
  m_controls = new wxPanel(this);
  m_rows = new wxBoxSizer(wxVERTICAL);
  m_controls->SetSizer(m_rows);
  auto* frame = new wxBoxSizer(wxVERTICAL);
  frame->Add(m_controls, 1, wxEXPAND);
  SetSizer(frame);
  Bind(wxEVT_TIMER, &CDGRibbonFloaty::OnPointerTimer, this);
}

// Defined here because deleting m_outsidePress needs the complete OutsidePress class, which the
// header only declares.
CDGRibbonFloaty::~CDGRibbonFloaty() { m_pointerTimer.Stop(); }

wxWindow& CDGRibbonFloaty::ControlParent() { return *m_controls; }

void CDGRibbonFloaty::AddControl(wxWindow* control) {
  if (!control) return;
  // The first control and every one after a full row start a new row: with eight to a row, the
  // ninth control opens the second.
  if (!m_row || m_inRow == kRowLength) {
    m_row = new wxBoxSizer(wxHORIZONTAL);
    m_rows->Add(m_row, 0, wxALL, 2);
    m_inRow = 0;
  }
  m_row->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
  ++m_inRow;
}

void CDGRibbonFloaty::Realize() {
  m_controls->Layout();
  GetSizer()->Fit(this);
}

bool CDGRibbonFloaty::ShowWithContextMenu(const std::function<void()>& showMenu, int x, int y, wxWindow* parent) {
  if (!parent) return false;
  if (x == -1 || y == -1) {
    showMenu();
    return true;
  }
  // For y = 400 and a toolbar 60 high the top goes to 325, which leaves the gap of 15 above the
  // menu.
  Move(x, y - GetSize().y - kMenuGap);
  // An earlier showing may have ended half faded, so the opacity starts again from full.
  m_opacity = 255;
  if (CanSetTransparent()) SetTransparent(static_cast<wxByte>(m_opacity));
  Show();
  if (!IsShown()) return false;
  m_withMenu = true;
  {
    const MenuOpening opening(*this, y);
    showMenu();
  }
  // The menu is closed: from now on the pointer and presses elsewhere
  // decide how long the toolbar stays.
  if (!IsShown()) return true;
  // Made only after the menu has closed, so that this filter does not take presses in the menu for
  // presses outside.
  m_outsidePress = std::make_unique<OutsidePress>(*this);
  m_pointerTimer.Start(kPointerInterval);
  return true;
}

// Falls linearly between the two limits: at 88 pixels it is 255 * 72 / 144 = 127. The floor of 1
// keeps 0 for the hide distance and beyond, since FollowPointer takes 0 as the order to dismiss.
int CDGRibbonFloaty::OpacityAt(int distance) {
  if (distance <= kFadeStart) return 255;
  if (distance >= kHideDistance) return 0;
  return std::max(1, 255 * (kHideDistance - distance) / (kHideDistance - kFadeStart));
}

void CDGRibbonFloaty::FollowPointer(wxPoint screen) {
  if (!IsShown()) return;
  const wxRect area = GetScreenRect();
  // Each axis gives 0 while the pointer is within the toolbar's span. A pointer 30 pixels to the
  // right and 40 below is 50 away, which gives an opacity of 194.
  const int dx = std::max({area.GetLeft() - screen.x, 0, screen.x - area.GetRight()});
  const int dy = std::max({area.GetTop() - screen.y, 0, screen.y - area.GetBottom()});
  const int opacity = OpacityAt(static_cast<int>(std::lround(std::hypot(dx, dy))));
  if (opacity == 0) return Dismiss();
  if (opacity == m_opacity) return;
  m_opacity = opacity;
  if (CanSetTransparent()) SetTransparent(static_cast<wxByte>(opacity));
}

wxRect CDGRibbonFloaty::PopupMenuRect(const wxMenu& menu) {
  // The toplevel of a menu without a window is not a GtkWindow, hence the type check before its
  // position is asked for.
  GtkWidget* top = menu.m_menu ? gtk_widget_get_toplevel(menu.m_menu) : nullptr;
  if (!top || !GTK_IS_WINDOW(top)) return {};
  int x = 0;
  int y = 0;
  gtk_window_get_position(GTK_WINDOW(top), &x, &y);
  return {x, y, gtk_widget_get_allocated_width(top), gtk_widget_get_allocated_height(top)};
}

void CDGRibbonFloaty::FollowMenu(const wxMenu& menu, int y) {
  const wxRect placed = PopupMenuRect(menu);
  // A top at or below y means that the menu opened downwards and the first placement holds. With y
  // = 700, a menu top at 450 and a toolbar 60 high, the toolbar moves to 375.
  if (placed.IsEmpty() || placed.y >= y) return;
  Move(placed.x, placed.y - GetSize().y - kMenuGap);
}

bool CDGRibbonFloaty::TryAfter(wxEvent& event) {
  if (wxPopupWindow::TryAfter(event)) return true;
  wxWindow* owner = GetParent();
  if (!owner || owner->IsBeingDeleted() || !event.ShouldPropagate()) return false;
  // Uses up one propagation level while the owner handles the event, so an event limited to a
  // number of levels still stops in time.
  wxPropagateOnce once(event, this);
  return owner->GetEventHandler()->ProcessEvent(event);
}

// Destroys the press filter, so it must not be called from within that filter's FilterEvent.
// Calling it again when already hidden changes nothing.
void CDGRibbonFloaty::Dismiss() {
  m_pointerTimer.Stop();
  m_outsidePress.reset();
  m_withMenu = false;
  Hide();
}

void CDGRibbonFloaty::OnPointerTimer(wxTimerEvent& /*event*/) { FollowPointer(wxGetMousePosition()); }
