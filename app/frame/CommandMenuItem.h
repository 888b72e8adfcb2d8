#pragma once
// A menu item that runs a command over a window: enabled, and a check item
// checked, as the window answers for the command when the item is made, and
// sent to the window as
// a menu command of the command's id. The toolkit's menu item ids end below
// 0x7FFF and many commands lie above, so the item has an id of its own.
#include <wx/menu.h>
#include <wx/window.h>

wxMenuItem* AppendCommandItem(wxMenu& menu, int command, const wxString& text, wxWindow& window,
                              wxItemKind kind = wxITEM_NORMAL);
// The same as a check item when the window's update handler checks or
// unchecks the command, as a plain item otherwise.
wxMenuItem* AppendCommandItemAsState(wxMenu& menu, int command, const wxString& text, wxWindow& window);
