#pragma once
// The time a feature that waits on it asks for (the autosave pass weighs
// the time since its last run), behind an interface so that a test can
// hand the feature a clock it moves on instead of waiting. Features use the
// system's monotonic clock unless given another.
#include <chrono>

namespace Platform {

class Clock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  virtual ~Clock() = default;
  // Monotonic: never earlier than an answer before it.
  virtual TimePoint Now() const = 0;

  // The system's monotonic clock.
  static const Clock& System();
};

}  // namespace Platform
