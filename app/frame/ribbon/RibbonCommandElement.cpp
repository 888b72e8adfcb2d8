/*
 * Tells which command a window stands for and searches a window tree for it depth first: a child
 * is tested before its descendants, and the root itself is not.
 */
#include "app/frame/ribbon/RibbonCommandElement.h"

int RibbonCommandIdOf(const wxWindow& window) {
  const auto* element = dynamic_cast<const RibbonCommandElement*>(&window);
  return element ? element->GetCommandId() : window.GetId();
}

wxWindow* FindRibbonElement(wxWindow& root, int commandId) {
  for (wxWindow* child : root.GetChildren()) {
    if (RibbonCommandIdOf(*child) == commandId) return child;
    if (wxWindow* found = FindRibbonElement(*child, commandId)) return found;
  }
  return nullptr;
}
