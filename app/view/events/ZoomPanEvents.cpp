/*
 * Defines the three event types that drive the pan-and-zoom overview.
 */
#include "app/view/events/ZoomPanEvents.h"

wxDEFINE_EVENT(EVT_ZOOM_PAN_REPAINT, wxCommandEvent);
wxDEFINE_EVENT(EVT_ZOOM_PAN_RESIZE, wxCommandEvent);
wxDEFINE_EVENT(EVT_ZOOM_PAN_VIEW_ACTIVATED, wxCommandEvent);
