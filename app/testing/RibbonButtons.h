#pragma once
// The ribbon's button bar holding the button of a command, searched among a
// window's descendants, as GUI tests find a button to read or to click.
#include <wx/ribbon/buttonbar.h>
#include <wx/window.h>

namespace QuilloGuiTest {

inline wxRibbonButtonBar* BarWithButton(wxWindow& window, int id) {
  if (auto* bar = dynamic_cast<wxRibbonButtonBar*>(&window); bar && bar->GetItemById(id)) return bar;
  for (wxWindow* child : window.GetChildren())
    if (wxRibbonButtonBar* bar = BarWithButton(*child, id)) return bar;
  return nullptr;
}

}  // namespace QuilloGuiTest
