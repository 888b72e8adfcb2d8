/*
 * Gives EVT_NO_QUICK_STYLE_LINE its one definition, carried by a plain wxCommandEvent.
 */
#include "app/view/events/QuickStyleLineEvent.h"

wxDEFINE_EVENT(EVT_NO_QUICK_STYLE_LINE, wxCommandEvent);
