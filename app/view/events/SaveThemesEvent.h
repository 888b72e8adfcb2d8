#pragma once
// What the drawing view asks its top-level window to do with the themes
// the program offers: write the list of themes where the user's settings
// live. The main frame answers in the event's integer: 1 when the list was
// written, 0 when it was not (the frame has told the user then); an
// unanswered question keeps the -1 it was sent with.
#include <wx/event.h>

wxDECLARE_EVENT(EVT_SAVE_THEMES, wxCommandEvent);
