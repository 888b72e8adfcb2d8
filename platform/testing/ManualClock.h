#pragma once
// A clock that stands still until the test moves it on, for features that
// would otherwise make a test wait for real time to pass.
#include <chrono>

#include "platform/core/Clock.h"

class ManualClock : public Platform::Clock {
 public:
  TimePoint Now() const override { return m_now; }
  void Advance(std::chrono::steady_clock::duration span) { m_now += span; }

 private:
  TimePoint m_now = std::chrono::steady_clock::now();
};
