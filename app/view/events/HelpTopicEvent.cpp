/*
 * Gives EVT_HELP_TOPIC its one definition; the command event's string names the topic.
 */
#include "app/view/events/HelpTopicEvent.h"

wxDEFINE_EVENT(EVT_HELP_TOPIC, wxCommandEvent);
