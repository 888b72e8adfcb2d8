/*
 * Defines the status bar's event types and ties MousePositionEvent to the mouse position type.
 */
#include "app/view/events/StatusInfoEvents.h"

wxDEFINE_EVENT(EVT_PAGE_INFO, wxCommandEvent);
wxDEFINE_EVENT(EVT_MOUSE_POSITION, MousePositionEvent);
wxDEFINE_EVENT(EVT_STATUS_PROGRESS, wxCommandEvent);

MousePositionEvent::MousePositionEvent(float x, float y) : wxEvent(wxID_ANY, EVT_MOUSE_POSITION), m_x(x), m_y(y) {}
