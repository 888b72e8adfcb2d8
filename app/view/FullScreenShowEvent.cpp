/*
 * Defines the EVT_FULL_SCREEN_SHOW event type, which travels as a wxCommandEvent.
 */
#include "app/view/FullScreenShowEvent.h"

wxDEFINE_EVENT(EVT_FULL_SCREEN_SHOW, wxCommandEvent);
