#pragma once
// The menu of the page commands, the same under the ribbon's add-page
// button and on the page tabs, made each time it pops up. Its items take
// the texts of their command ids; they are enabled as the window the menu
// pops up over answers for those ids when the menu is made, and reach that
// window as menu commands of those ids.
#include <wx/menu.h>
#include <wx/window.h>

void AppendPageCommands(wxMenu& menu, wxWindow& window);
