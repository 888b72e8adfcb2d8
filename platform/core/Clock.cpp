/*
 * Serves the steady clock through one shared object, built thread-safely on the first System()
 * call.
 */
#include "platform/core/Clock.h"

namespace Platform {

namespace {

class SystemClock : public Clock {
 public:
  TimePoint Now() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace

const Clock& Clock::System() {
  static const SystemClock clock;
  return clock;
}

}  // namespace Platform
