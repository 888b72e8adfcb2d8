#pragma once
// What the drawing view asks its top-level window when it opens the context
// menu of a shape or text: the main frame shows its mini toolbar of these
// commands beside the menu, leaves the menu to showMenu (which returns once
// the menu has closed) and marks the question answered. Unanswered, the
// view shows the menu alone.
#include <functional>
#include <span>

#include <wx/event.h>
#include <wx/gdicmn.h>

class MiniToolbarEvent : public wxEvent {
 public:
  MiniToolbarEvent(std::span<const int> commands, wxPoint screen, std::function<void()> showMenu);
  wxEvent* Clone() const override { return new MiniToolbarEvent(*this); }

  std::span<const int> GetCommands() const { return m_commands; }
  // Where the menu opens, in screen coordinates; (-1, -1) for a menu
  // opened from the keyboard.
  wxPoint GetScreenPoint() const { return m_screen; }
  const std::function<void()>& GetShowMenu() const { return m_showMenu; }
  bool answered = false;

 private:
  std::span<const int> m_commands;
  wxPoint m_screen;
  std::function<void()> m_showMenu;
};

wxDECLARE_EVENT(EVT_MINI_TOOLBAR, MiniToolbarEvent);
