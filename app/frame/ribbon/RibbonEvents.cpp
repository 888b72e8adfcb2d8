/*
 * Defines the event types that RibbonEvents.h declares, once for the program.
 */
#include "app/frame/ribbon/RibbonEvents.h"

wxDEFINE_EVENT(EVT_RIBBON_BEFORE_SHOW_ITEM_MENU, wxCommandEvent);
wxDEFINE_EVENT(EVT_RIBBON_HIGHLIGHT_ITEM, wxCommandEvent);
wxDEFINE_EVENT(EVT_RIBBON_ITEM_CONTEXT_MENU, wxCommandEvent);
