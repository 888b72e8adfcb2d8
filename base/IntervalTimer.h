#pragma once
// Numbered slots that tell whether less than a given time has passed since
// the slot was last asked, for throttling diagnostics.
#include <cstdint>
#include <vector>

class IntervalTimer {
 public:
  struct IntervalData {
    bool started = false;
    int64_t last = 0;
    int64_t current = 0;
  };

  // True when fewer than `milliseconds` passed since the previous call for
  // the slot; the first call starts the slot and answers true. Each call
  // grows the slot list by one entry at most, and a slot still out of range
  // answers true without timing anything.
  static bool TimeEnough(int slot, int milliseconds);

  static std::vector<IntervalData> vecIntervals;
};
