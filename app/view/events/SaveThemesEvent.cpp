/*
 * Gives the event type for saving themes its single definition.
 */
#include "app/view/events/SaveThemesEvent.h"

wxDEFINE_EVENT(EVT_SAVE_THEMES, wxCommandEvent);
