/*
 * Gives the help topic's command event type its one definition.
 */
#include "app/view/HelpTopicEvent.h"

wxDEFINE_EVENT(EVT_HELP_TOPIC, wxCommandEvent);
