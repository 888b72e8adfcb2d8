#pragma once
// What the drawing view tells its top-level window when "No line" is given
// with nothing selected: the quick styles lose their lines in the
// document, and the main frame draws the quick-style gallery anew.
#include <wx/event.h>

wxDECLARE_EVENT(EVT_NO_QUICK_STYLE_LINE, wxCommandEvent);
