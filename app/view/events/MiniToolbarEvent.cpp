/*
 * Defines the mini toolbar event; its span does not own the commands, so their array must outlive
 * it.
 */
#include "app/view/events/MiniToolbarEvent.h"

#include <utility>

wxDEFINE_EVENT(EVT_MINI_TOOLBAR, MiniToolbarEvent);

MiniToolbarEvent::MiniToolbarEvent(std::span<const int> commands, wxPoint screen, std::function<void()> showMenu)
    : wxEvent(wxID_ANY, EVT_MINI_TOOLBAR), m_commands(commands), m_screen(screen), m_showMenu(std::move(showMenu)) {}
