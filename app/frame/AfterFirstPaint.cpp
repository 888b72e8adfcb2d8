#include "app/frame/AfterFirstPaint.h"

#include <wx/toplevel.h>
#include <wx/window.h>

#include <utility>

AfterFirstPaint::AfterFirstPaint(wxTopLevelWindow& frame) : m_frame(frame) { wxEvtHandler::AddFilter(this); }

AfterFirstPaint::~AfterFirstPaint() {
  if (!m_painted) wxEvtHandler::RemoveFilter(this);
}

void AfterFirstPaint::Add(std::function<void()> job) {
  if (m_painted)
    Run(std::move(job));
  else
    m_jobs.push_back(std::move(job));
}

// Paint events do not travel up to the frame, so every paint is looked at
// until one of the frame's own windows (not the splash over it) paints.
int AfterFirstPaint::FilterEvent(wxEvent& event) {
  if (event.GetEventType() != wxEVT_PAINT) return Event_Skip;
  auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
  if (!window || wxGetTopLevelParent(window) != &m_frame) return Event_Skip;
  m_painted = true;
  wxEvtHandler::RemoveFilter(this);
  for (std::function<void()>& job : m_jobs) Run(std::move(job));
  m_jobs.clear();
  return Event_Skip;
}

// Queued on the frame, so that the paint under way ends first and the
// frame's end drops what has not run.
void AfterFirstPaint::Run(std::function<void()> job) { m_frame.CallAfter(std::move(job)); }
