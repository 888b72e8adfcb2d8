/*
 * Gives EVT_FULL_SCREEN_SHOW its one definition; the command event's integer picks the page.
 */
#include "app/view/events/FullScreenShowEvent.h"

wxDEFINE_EVENT(EVT_FULL_SCREEN_SHOW, wxCommandEvent);
