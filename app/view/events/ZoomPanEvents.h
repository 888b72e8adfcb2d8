#pragma once
// What the drawing view tells its top-level window about the pan-and-zoom
// overview, which the main frame keeps open or not:
// - EVT_ZOOM_PAN_REPAINT: the view's page was drawn anew (zoom, scroll or
//   contents changed); the overview draws again.
// - EVT_ZOOM_PAN_RESIZE: the page's size or orientation changed; the
//   overview's window takes the size GetInt() × GetExtraLong() (its
//   shorter side 110 pixels, ZoomPanGeometry::OverviewSize) and draws again.
// - EVT_ZOOM_PAN_VIEW_ACTIVATED: the view became the active one; the
//   overview forgets the view and rectangle it had and draws again.
// A window without an overview ignores them.
#include <wx/event.h>

wxDECLARE_EVENT(EVT_ZOOM_PAN_REPAINT, wxCommandEvent);
wxDECLARE_EVENT(EVT_ZOOM_PAN_RESIZE, wxCommandEvent);
wxDECLARE_EVENT(EVT_ZOOM_PAN_VIEW_ACTIVATED, wxCommandEvent);
