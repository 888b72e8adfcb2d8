#pragma once
// Asks a drawing view to write its document's automatic backup. The main
// frame's autosave pass posts it to every drawing view; a view that closes
// before it arrives never sees it.
#include <wx/event.h>

wxDECLARE_EVENT(EVT_WRITE_BACKUP, wxCommandEvent);
