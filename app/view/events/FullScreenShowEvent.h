#pragma once
// What the drawing view tells its top-level window when the user starts
// the full-screen show, or ends it with the same command: the event's
// integer is 1 when the show starts on the document's first page, 0 when
// on the active page. The main frame switches its full-screen mode.
#include <wx/event.h>

wxDECLARE_EVENT(EVT_FULL_SCREEN_SHOW, wxCommandEvent);
