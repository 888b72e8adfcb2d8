#include "base/IntervalTimer.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace {

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// One test: the slots are process-wide and the first calls matter.
TEST(IntervalTimer, AnswersByTheTimeSinceThePreviousCallOfTheSlot) {
  EXPECT_TRUE(IntervalTimer::TimeEnough(5, 100));  // out of range: grows one slot, times nothing
  ASSERT_EQ(IntervalTimer::vecIntervals.size(), 1u);
  EXPECT_FALSE(IntervalTimer::vecIntervals[0].started);
  EXPECT_TRUE(IntervalTimer::TimeEnough(-1, 100));

  EXPECT_TRUE(IntervalTimer::TimeEnough(0, 100));  // starts the slot
  Sleep(10);
  EXPECT_TRUE(IntervalTimer::TimeEnough(0, 100));
  Sleep(150);
  EXPECT_FALSE(IntervalTimer::TimeEnough(0, 100));
}

}  // namespace
