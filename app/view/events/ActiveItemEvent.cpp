/*
 * Gives EVT_ACTIVE_ITEM its one definition, carried by a plain wxCommandEvent.
 */
#include "app/view/events/ActiveItemEvent.h"

wxDEFINE_EVENT(EVT_ACTIVE_ITEM, wxCommandEvent);
