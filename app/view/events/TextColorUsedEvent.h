#pragma once
// What the drawing view tells its top-level window when a font colour
// command applied a colour: the event's integer is the colour (0x00BBGGRR),
// which the main frame keeps among the recent text colours.
#include <wx/event.h>

wxDECLARE_EVENT(EVT_TEXT_COLOR_USED, wxCommandEvent);
