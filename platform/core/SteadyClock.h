#pragma once
// Stands in for the performance counter: a monotonic count and its frequency.
#include <chrono>
#include <cstdint>

namespace Platform {

inline int64_t PerformanceCounter() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Counts per second of PerformanceCounter.
constexpr int64_t kPerformanceFrequency = 1'000'000'000;

}  // namespace Platform
