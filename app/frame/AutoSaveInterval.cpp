/*
 * Limits the auto-save setting to a usable number of seconds and tells when a save is due.
 */
#include "app/frame/AutoSaveInterval.h"

#include <algorithm>
#include <climits>

namespace AutoSave {

unsigned IntervalSeconds(unsigned setting) {
  if (setting > static_cast<unsigned>(INT_MAX)) return 0;
  return std::min(setting, kLongestInterval);
}

bool IsDue(std::chrono::milliseconds elapsed, std::chrono::milliseconds interval) {
  // One millisecond early counts: 59999 meets an interval of 60000.
  return elapsed + std::chrono::milliseconds(1) >= interval;
}

}  // namespace AutoSave
