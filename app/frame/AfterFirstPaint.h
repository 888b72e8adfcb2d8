#pragma once
// Start-up work the first shown frame does not need, held until the frame
// has painted once: whichever of its windows paints first (the backstage
// view, the ribbon or a document) tells that the user sees the window.
#include <wx/event.h>
#include <wx/eventfilter.h>

#include <functional>
#include <vector>

class wxTopLevelWindow;

class AfterFirstPaint final : private wxEventFilter {
 public:
  explicit AfterFirstPaint(wxTopLevelWindow& frame);
  ~AfterFirstPaint() override;
  AfterFirstPaint(const AfterFirstPaint&) = delete;
  AfterFirstPaint& operator=(const AfterFirstPaint&) = delete;

  // Runs the job at the first idle time after the frame's first paint, or
  // at the next one when the frame has painted already. A job still waiting
  // when the frame goes does not run.
  void Add(std::function<void()> job);
  bool HasPainted() const { return m_painted; }

 private:
  int FilterEvent(wxEvent& event) override;
  void Run(std::function<void()> job);

  wxTopLevelWindow& m_frame;
  bool m_painted = false;
  std::vector<std::function<void()>> m_jobs;
};
