/*
 * Times the gap between successive calls for a slot, each call becoming the start of the next gap;
 * all callers share one static slot list.
 */
#include "base/IntervalTimer.h"

#include "platform/core/SteadyClock.h"

std::vector<IntervalTimer::IntervalData> IntervalTimer::vecIntervals;

bool IntervalTimer::TimeEnough(int slot, int milliseconds) {
  // From an empty list, slot 2 answers true twice untimed and starts on its third call.
  if (slot >= 0 && static_cast<size_t>(slot) >= vecIntervals.size()) vecIntervals.emplace_back();
  if (slot < 0 || static_cast<size_t>(slot) >= vecIntervals.size()) return true;

  IntervalData& data = vecIntervals[static_cast<size_t>(slot)];
  if (!data.started) {
    data.started = true;
    data.last = Platform::PerformanceCounter();
    return true;
  }
  data.current = Platform::PerformanceCounter();
  // Dividing by counts per millisecond avoids overflowing the nanosecond count.
  const int64_t elapsed = (data.current - data.last) / (Platform::kPerformanceFrequency / 1000);
  data.last = data.current;
  return elapsed < milliseconds;
}
