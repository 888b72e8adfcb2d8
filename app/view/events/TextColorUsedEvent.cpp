/*
 * Holds the one definition of the used text colour event type.
 */
#include "app/view/events/TextColorUsedEvent.h"

wxDEFINE_EVENT(EVT_TEXT_COLOR_USED, wxCommandEvent);
