/*
 * Defines the EVT_CONTEXT_CATEGORY event type, which travels as a wxCommandEvent.
 */
#include "app/view/ContextCategoryEvent.h"

wxDEFINE_EVENT(EVT_CONTEXT_CATEGORY, wxCommandEvent);
