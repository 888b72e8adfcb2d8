#pragma once
// What our own ribbon elements share with the commands they stand for.
// Their command ids may lie beyond the toolkit's range of window ids
// (above 32,767), so an element takes a window id of its own and carries
// its command id beside it: the commands it sends and the hover and click
// events the frame reads name the command id.
#include <wx/window.h>

#include <functional>

class RibbonCommandElement {
 public:
  explicit RibbonCommandElement(int commandId) : m_commandId(commandId) {}
  virtual ~RibbonCommandElement() = default;

  int GetCommandId() const { return m_commandId; }

 private:
  int m_commandId;
};

// The command id of an element of ours, the window id of any other window.
int RibbonCommandIdOf(const wxWindow& window);

// Calls `apply` on every element under `root` that is an `Element` and
// stands for `commandId` (one command can sit in several categories).
template <typename Element>
void ForEachRibbonElement(wxWindow& root, int commandId, const std::function<void(Element&)>& apply) {
  for (wxWindow* child : root.GetChildren()) {
    if (auto* element = dynamic_cast<Element*>(child); element && RibbonCommandIdOf(*child) == commandId)
      apply(*element);
    ForEachRibbonElement(*child, commandId, apply);
  }
}

// The first element under `root` that stands for `commandId`; null for none.
wxWindow* FindRibbonElement(wxWindow& root, int commandId);
