#pragma once
// The menu of the page commands, the same under the ribbon's add-page
// button and on the page tabs. Its items take the texts of their command
// ids; they reach the active document window as menu commands.
#include <wx/menu.h>

void AppendPageCommands(wxMenu& menu);
