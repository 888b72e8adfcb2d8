#pragma once
// A ribbon window that works out its default font and colours once for
// every window of its kind. wxRibbon's art draws with fonts and colours of
// its own; it asks for the window's only because each of the many device
// contexts it makes to measure and paint its panels, buttons and tabs takes
// them over. GTK answers each such request by styling the window's widget
// anew, and those answers were half the cost of showing the ribbon. The
// answer is the same for every window of a kind (its widget in its normal
// state), so the first one is kept.
#include <wx/window.h>

template <typename RibbonWindow>
class WithKeptAttributes : public RibbonWindow {
 public:
  using RibbonWindow::RibbonWindow;

  wxVisualAttributes GetDefaultAttributes() const override {
    static const wxVisualAttributes kFirstAnswer = RibbonWindow::GetDefaultAttributes();
    return kFirstAnswer;
  }
};
