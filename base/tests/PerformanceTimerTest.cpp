/*
 * Tests named timers whose figures add up over pairs of Start and Stop. Records are found by name
 * alone and outlast a test, so the tests use different names, and the report is searched for the
 * expected parts instead of being compared whole.
 */
#include "base/PerformanceTimer.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace {

void SleepFor(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

TEST(PerformanceTimer, RepeatedTimingsAddUp) {
  PerformanceTimer::Start("twice");
  SleepFor(5);
  PerformanceTimer::Stop("twice");
  // Read before the next Start, because GetDuration covers the latest timing only.
  const double first = PerformanceTimer::GetDuration("twice");
  PerformanceTimer::Start("twice");
  SleepFor(5);
  PerformanceTimer::Stop("twice");
  const double second = PerformanceTimer::GetDuration("twice");

  EXPECT_EQ(PerformanceTimer::GetCount("twice"), 2);
  EXPECT_GE(first, 5.0);
  EXPECT_GE(second, 5.0);
  EXPECT_NEAR(PerformanceTimer::GetTotalDuration("twice"), first + second, 1e-6);
  EXPECT_NEAR(PerformanceTimer::GetAverageDuration("twice"), (first + second) / 2, 1e-3);
}

TEST(PerformanceTimer, ResetKeepsTheRecordWithZeroes) {
  PerformanceTimer::Start("reset");
  PerformanceTimer::Stop("reset");
  PerformanceTimer::Reset("reset");
  EXPECT_EQ(PerformanceTimer::GetCount("reset"), 0);
  EXPECT_EQ(PerformanceTimer::GetAverageDuration("reset"), 0.0);
  EXPECT_EQ(PerformanceTimer::GetTotalDuration("reset"), 0.0);
  // A name without a record must be harmless to reset and read as zero.
  PerformanceTimer::Reset("never-started");
  EXPECT_EQ(PerformanceTimer::GetDuration("never-started"), 0.0);
}

TEST(PerformanceTimer, ReportListsRecordsInNameOrderWithGbkLabels) {
  // "b" is started first, so finding "a" ahead of it shows sorting by name and not by first use.
  PerformanceTimer::Start("b");
  PerformanceTimer::Stop("b");
  PerformanceTimer::Start("a");
  PerformanceTimer::Stop("a");
  // Measured times vary from run to run; after the reset the figures are 0 and the text can be
  // matched exactly.
  PerformanceTimer::Reset("a");
  const std::string report = PerformanceTimer::AllToString();
  const std::string itemA = "\xBC\xC6\xCA\xB1\xCF\xEE a:\r\n\t";
  const size_t a = report.find(itemA);
  ASSERT_NE(a, std::string::npos);
  EXPECT_LT(a, report.find("\xBC\xC6\xCA\xB1\xCF\xEE b:\r\n\t"));
  EXPECT_NE(report.find(itemA + "\xD7\xDC\xB9\xB2\xCA\xB1\xBC\xE4=0ms\r\n\t\xBC\xC6\xCA\xB1\xB4\xCE\xCA\xFD=0\r\n\t"
                                "\xC6\xBD\xBE\xF9\xCA\xB1\xBC\xE4=0ms\r\n\n"),
            std::string::npos);
}

}  // namespace
