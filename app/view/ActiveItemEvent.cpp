/*
 * Defines the event type EVT_ACTIVE_ITEM, which travels as a wxCommandEvent.
 */
#include "app/view/ActiveItemEvent.h"

wxDEFINE_EVENT(EVT_ACTIVE_ITEM, wxCommandEvent);
