/*
 * Defines the EVT_DEFAULT_TEXT_FORMAT event type, which travels as a wxCommandEvent.
 */
#include "app/view/DefaultTextFormatEvent.h"

wxDEFINE_EVENT(EVT_DEFAULT_TEXT_FORMAT, wxCommandEvent);
