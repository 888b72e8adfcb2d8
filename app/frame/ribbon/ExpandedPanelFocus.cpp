#include "app/frame/ribbon/ExpandedPanelFocus.h"

#include <wx/ribbon/panel.h>

namespace {

// The shrunk panel whose opened panel holds the window; null for a window
// in a panel that is not an opened one.
wxRibbonPanel* ShrunkPanelHolding(wxWindow* window) {
  for (; window; window = window->GetParent())
    if (auto* opened = dynamic_cast<wxRibbonPanel*>(window)) return opened->GetExpandedDummy();
  return nullptr;
}

bool HoldsWindow(const wxWindow& ancestor, const wxWindow* window) {
  for (; window; window = window->GetParent())
    if (window == &ancestor) return true;
  return false;
}

// The focus left one of the opened panel's windows: the toolkit's own
// handling is skipped, and the panel closes once the focus has arrived
// somewhere else than in it.
void OnFocusLeft(wxFocusEvent& lost) {
  wxRibbonPanel* shrunk = ShrunkPanelHolding(dynamic_cast<wxWindow*>(lost.GetEventObject()));
  if (!shrunk) return lost.Skip();
  shrunk->CallAfter([shrunk] {
    const wxRibbonPanel* expanded = shrunk->GetExpandedPanel();
    if (expanded && !HoldsWindow(*expanded, wxWindow::FindFocus())) shrunk->HideExpanded();
  });
}

// The parts go back to the shrunk panel when it closes and come again at
// the next opening: each is watched once.
void WatchFocusOf(wxWindow& window) {
  window.Unbind(wxEVT_KILL_FOCUS, &OnFocusLeft);
  window.Bind(wxEVT_KILL_FOCUS, &OnFocusLeft);
  for (wxWindow* child : window.GetChildren()) WatchFocusOf(*child);
}

}  // namespace

void KeepExpandedPanelWhileFocused(wxRibbonPanel& panel) {
  if (wxRibbonPanel* expanded = panel.GetExpandedPanel()) WatchFocusOf(*expanded);
}

void WatchExpandedPanelFocus(wxRibbonPanel& panel) {
  // The toolkit opens the window on the press.
  panel.Bind(wxEVT_LEFT_DOWN, [&panel](wxMouseEvent& press) {
    press.Skip();
    panel.CallAfter([&panel] { KeepExpandedPanelWhileFocused(panel); });
  });
}
