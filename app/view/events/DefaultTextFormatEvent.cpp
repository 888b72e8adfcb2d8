/*
 * Gives EVT_DEFAULT_TEXT_FORMAT its one definition, carried by a plain wxCommandEvent.
 */
#include "app/view/events/DefaultTextFormatEvent.h"

wxDEFINE_EVENT(EVT_DEFAULT_TEXT_FORMAT, wxCommandEvent);
