/*
 * Holds the one definition behind the header's zoom controls event.
 */
#include "app/view/events/ZoomControlsEvent.h"

wxDEFINE_EVENT(EVT_ZOOM_CONTROLS, wxCommandEvent);
