#pragma once
// Named stopwatches that add up repeated timings, for diagnostics.
#include <cstdint>
#include <map>
#include <string>

class PerformanceTimer {
 public:
  struct TimerData {
    int64_t start = 0;
    int64_t stop = 0;
    int32_t count = 0;
    int64_t accumulated = 0;
  };

  static void Start(std::string name);
  static void Stop(std::string name);
  // Milliseconds of the last timing.
  static double GetDuration(std::string name);
  static double GetTotalDuration(std::string name);
  static double GetAverageDuration(std::string name);
  static int GetCount(std::string name);
  // Zeroes an existing record; the record stays.
  static void Reset(std::string name);
  // A report of every record in name order.
  static std::string AllToString();

 private:
  static void InitFrequency();
  static double TicksToMilliseconds(int64_t ticks);
  static const TimerData* Find(const std::string& name);

  static bool s_inited;
  static int64_t frequency;
  static std::map<std::string, TimerData> dataMap;
};
