/*
 * Gives EVT_ZOOM_CONTROLS its one definition, carried by a plain wxCommandEvent.
 */
#include "app/view/ZoomControlsEvent.h"

wxDEFINE_EVENT(EVT_ZOOM_CONTROLS, wxCommandEvent);
