#pragma once
// What the drawing view tells its top-level window when a text command with
// nothing selected changed the document's default text format: the main
// frame draws the quick-style gallery anew from the changed theme.
#include <wx/event.h>

wxDECLARE_EVENT(EVT_DEFAULT_TEXT_FORMAT, wxCommandEvent);
