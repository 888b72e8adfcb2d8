#pragma once
// What the drawing view tells its top-level window when a command names its
// help topic (a page file name such as "select.htm", the event's string);
// the main frame shows the topic in its context help pane.
#include <wx/event.h>

wxDECLARE_EVENT(EVT_HELP_TOPIC, wxCommandEvent);
