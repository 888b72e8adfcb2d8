#pragma once
// What the drawing view tells its top-level window when its active item
// changed (the selection moved to another item or to none). Panes that show
// the active item follow it.
#include <wx/event.h>

wxDECLARE_EVENT(EVT_ACTIVE_ITEM, wxCommandEvent);
