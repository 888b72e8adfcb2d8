#pragma once
// What the drawing view tells its top-level window for the status bar,
// besides the zoom: which page of how many is active (EVT_PAGE_INFO: the
// page's number from 1 in GetInt, the page count in GetExtraLong), and
// where the mouse is over the page (EVT_MOUSE_POSITION: the page point in
// the page's own unit), and that a job of the view has started
// (EVT_STATUS_PROGRESS: the progress bar runs until the job's end shows).
// The window words and shows them; a window that does not handle them
// ignores them.
#include <wx/event.h>

class MousePositionEvent : public wxEvent {
 public:
  MousePositionEvent(float x, float y);

  float GetX() const { return m_x; }
  float GetY() const { return m_y; }
  wxEvent* Clone() const override { return new MousePositionEvent(*this); }

 private:
  float m_x;
  float m_y;
};

wxDECLARE_EVENT(EVT_PAGE_INFO, wxCommandEvent);
wxDECLARE_EVENT(EVT_MOUSE_POSITION, MousePositionEvent);
wxDECLARE_EVENT(EVT_STATUS_PROGRESS, wxCommandEvent);
