#pragma once
// What the start-up timing programs share: pumping the toolkit's events until
// a window has painted, a bare frame of the toolkit as the reference, and the
// time of a first paint told to the process that started the program.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace first_paint {

using Clock = std::chrono::steady_clock;

// The program's window size, which the bare frame takes too.
inline const wxSize kFrameSize(1200, 800);

inline void PumpUntil(const std::function<bool()>& condition) {
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (!condition() && Clock::now() < deadline) {
    wxYield();
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
  }
}

// The time a window first paints, kept by its paint handler, so that what
// the event loop does after the paint in the same round is not counted. The
// window paints again later, so the handler shares what it keeps.
class FirstPaintTime {
 public:
  explicit FirstPaintTime(wxWindow& window) {
    window.Bind(wxEVT_PAINT, [time = m_time](wxPaintEvent& event) {
      if (!*time) *time = Clock::now();
      event.Skip();
    });
  }
  // Pumps the events until the window has painted; then, the time it did.
  Clock::time_point Wait() const {
    PumpUntil([this] { return m_time->has_value(); });
    return m_time->value_or(Clock::now());
  }

 private:
  std::shared_ptr<std::optional<Clock::time_point>> m_time = std::make_shared<std::optional<Clock::time_point>>();
};

struct ShownFrame {
  wxFrame* frame;
  Clock::time_point paintedAt;
};

// A frame with nothing in it, shown and painted once; the caller destroys
// it.
inline ShownFrame ShowBareFrame() {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "bare", wxDefaultPosition, kFrameSize);
  const FirstPaintTime painted(*frame);
  frame->Show();
  return {frame, painted.Wait()};
}

// The steady clock is the system's monotonic clock, the same in every
// process: the parent that started this one reads the span from it.
inline void ReportPaintTime(Clock::time_point paintedAt) {
  const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(paintedAt.time_since_epoch());
  std::printf("%lld\n", static_cast<long long>(since.count()));
  std::fflush(stdout);
}

}  // namespace first_paint
