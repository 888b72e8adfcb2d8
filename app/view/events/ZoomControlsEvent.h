#pragma once
// What the drawing view tells its top-level window when the zoom of the
// page it shows changed: the position of the status bar's zoom slider
// (1 to 20, GetInt) and the text of the zoom percentage pane ("130%",
// GetString). The window's status bar shows them.
#include <wx/event.h>

wxDECLARE_EVENT(EVT_ZOOM_CONTROLS, wxCommandEvent);
