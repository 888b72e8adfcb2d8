/*
 * Gives EVT_CONTEXT_CATEGORY its one definition; the command event's integers carry the details.
 */
#include "app/view/events/ContextCategoryEvent.h"

wxDEFINE_EVENT(EVT_CONTEXT_CATEGORY, wxCommandEvent);
