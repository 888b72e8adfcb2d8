// Working-day arithmetic and the time scale of a chart.
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "model/gantt/DGGantt.h"
#include "model/gantt/tests/GanttTestSupport.h"

namespace {

using gantt_test::Day;

// 5 January 2024 was a Friday.
const double kFri = Day(2024, 1, 5);
const double kSat = kFri + 1, kSun = kFri + 2, kMon = kFri + 3, kTue = kFri + 4, kWed = kFri + 5, kThu = kFri + 6;
constexpr double kHour = 1.0 / 24;
// Index 0 is Sunday, so these are the first five entries, and Friday and Saturday are free.
constexpr std::array<bool, 7> kSundayToThursday = {true, true, true, true, true, false, false};
constexpr std::array<bool, 7> kNoWorkingDay = {};

enum class Walk { kValidDate, kOffset, kNextValidDay, kInputDate };

// The amount is a duration or an offset in working days and is used by the first two walks only;
// the table gives 0 for the others. Rows without workDays run on Monday to Friday.
struct DateCase {
  const char* name;
  Walk walk;
  double date;
  double amount;
  double expected;
  std::array<bool, 7> workDays = {false, true, true, true, true, true, false};
};

double Walked(const DGGantt& chart, const DateCase& c) {
  switch (c.walk) {
    case Walk::kValidDate:
      return chart.GetValidDate(c.date, c.amount);
    case Walk::kOffset:
      return chart.OffsetStartDate(c.date, c.amount);
    case Walk::kNextValidDay:
      return chart.GetNextValidDay(c.date);
    case Walk::kInputDate:
      return chart.CalcValidInputDate(c.date);
  }
  // Reached only by a value outside the enum; NaN then fails the EXPECT_NEAR.
  return NAN;
}

// A finish is the midnight after the last day worked, so one day from Friday ends as Saturday
// begins, while a start moved by a day goes on to the next working day, Monday. Two days from
// Friday take Friday and Monday and end at Tuesday's midnight.
TEST(GanttDates, WorkingDayTable) {
  // Long spans go by whole weeks: 5000 days are 1000 weeks, ending on the Saturday two days short
  // of 7000, and 2000 days back are 400 weeks or 2800 days. Day -1 is a Friday, so two days of
  // work end on day 3, a Tuesday. With no working day at all the walks must still come to an end,
  // here after 8 days.
  const DateCase cases[] = {
      {"a day from Friday ends at Saturday's midnight", Walk::kValidDate, kFri, 1, kSat},
      {"two days from Friday skip the weekend", Walk::kValidDate, kFri, 2, kTue},
      {"a day and a half from Friday", Walk::kValidDate, kFri, 1.5, kMon + 0.5},
      {"a start on Saturday passes the weekend first", Walk::kValidDate, kSat, 2, kWed},
      {"a duration shorter than the first day's rest", Walk::kValidDate, kWed + 0.5, 0.25, kWed + 0.75},
      {"ten days span two weeks", Walk::kValidDate, kMon, 10, kMon + 12},
      {"a thousand weeks of work", Walk::kValidDate, kMon, 5000, kMon + 7000 - 2},
      {"no duration keeps the date", Walk::kValidDate, kSat + 0.3, 0, kSat + 0.3},
      {"a negative duration goes back over working days", Walk::kValidDate, kWed, -2, kMon},
      {"Sunday to Thursday: two days from Thursday", Walk::kValidDate, kThu, 2, kMon + 7, kSundayToThursday},
      {"Friday moved by a day starts on Monday", Walk::kOffset, kFri, 1, kMon},
      {"Monday moved back a day starts on Friday", Walk::kOffset, kMon, -1, kFri},
      {"Wednesday moved back a day starts on Tuesday", Walk::kOffset, kWed, -1, kTue},
      {"a quarter day back inside the day", Walk::kOffset, kWed + 0.5, -0.25, kWed + 0.25},
      {"two thousand days back", Walk::kOffset, kMon, -2000, kMon - 2800},
      {"Saturday's next working day is Monday", Walk::kNextValidDay, kSat + 10 * kHour, 0, kMon + 10 * kHour},
      {"a working day is its own next working day", Walk::kNextValidDay, kTue + 0.2, 0, kTue + 0.2},
      {"a Sunday afternoon typed is Friday", Walk::kInputDate, kSun + 15 * kHour, 0, kFri},
      {"a Wednesday typed is its midnight", Walk::kInputDate, kWed + 0.7, 0, kWed},
      {"1850: Tuesday 1 January plus a day", Walk::kValidDate, Day(1850, 1, 1), 1, Day(1850, 1, 2)},
      {"the day before the epoch was a Friday", Walk::kValidDate, -1, 2, 3},
      {"past the calendar's last Friday", Walk::kValidDate, Day(9999, 12, 31), 2, Day(9999, 12, 31) + 4},
      {"no working day: the next working day stays", Walk::kNextValidDay, kSat, 0, kSat, kNoWorkingDay},
      {"no working day: a duration stops after a week", Walk::kValidDate, kMon, 3, kMon + 8, kNoWorkingDay},
      {"no working day: an offset back stops after a week", Walk::kOffset, kMon, -3, kMon - 8, kNoWorkingDay},
  };
  for (const DateCase& c : cases) {
    // A new chart for each row, so one row's working days do not reach the next.
    DGGantt chart;
    chart.WorkDays = c.workDays;
    EXPECT_NEAR(Walked(chart, c), c.expected, 1e-6) << c.name;
  }
}

// Weekdays of day numbers of every size, negative ones and those too large
// for whole days to be told apart among them, against the weekday counted
// from Saturday 30 December 1899 in floating point.
TEST(GanttDates, WeekdaysOfDayNumbersOfEverySize) {
  DGGantt chart;
  for (int weekday = 0; weekday < 7; ++weekday) {
    // With one weekday working at a time, IsWorkDay must hold for exactly that weekday, which
    // reads the weekday out of a yes or no answer.
    chart.WorkDays.fill(false);
    chart.WorkDays[static_cast<size_t>(weekday)] = true;
    for (const double date : {0.0, -0.5, -1.0, -6.9, -7.0, 1e6 + 0.25, -1e9, 4503599627370495.0, 4503599627370496.0,
                              -4503599627370497.0, 9007199254740993.0, 1e18, -1e300}) {
      // Floor comes first so that -0.5 belongs to day -1: -1 + 6 gives 5, Friday. fmod keeps the
      // sign of its first argument, so day -7 gives -1, which the next line lifts to 6, Saturday.
      double expected = std::fmod(std::floor(date) + 6, 7);
      if (expected < 0) expected += 7;
      EXPECT_EQ(chart.IsWorkDay(date), expected == weekday) << date << " on weekday " << weekday;
    }
  }
}

TEST(GanttDates, DurationsCountWorkingTime) {
  DGGantt chart;
  EXPECT_DOUBLE_EQ(chart.GetDuration(kMon, kMon + 7), 5);
  EXPECT_DOUBLE_EQ(chart.GetDuration(kMon + 7, kMon), -5);
  // Free time counts when both ends lie in the same free day: 12 of Sunday's 24 hours make 0.5.
  EXPECT_NEAR(chart.GetDuration(kSun + 8 * kHour, kSun + 20 * kHour), 0.5, 1e-6) << "inside one free day";
  EXPECT_NEAR(chart.GetDuration(kFri + 0.5, kMon + 0.25), 0.75, 1e-6);
  EXPECT_DOUBLE_EQ(chart.GetDuration(kMon, kMon + 7 * 1000), 5000);
}

// Whatever the start, a whole duration worked from a working day's
// midnight counts back to itself.
TEST(GanttDates, FinishesCountBackToTheirDuration) {
  std::mt19937 random(7);
  for (const auto& days : {std::array<bool, 7>{false, true, true, true, true, true, false}, kSundayToThursday,
                           std::array<bool, 7>{false, false, false, true, false, false, false}}) {
    DGGantt chart;
    chart.WorkDays = days;
    for (int i = 0; i < 300; ++i) {
      // Starts are drawn from 200 days before kMon to 199 after it and then moved to a working
      // day, since the count back is checked from working days only.
      const double start = chart.GetNextValidDay(kMon + static_cast<double>(random() % 400) - 200);
      const double duration = static_cast<double>(random() % 60);
      EXPECT_DOUBLE_EQ(chart.GetDuration(start, chart.GetValidDate(start, duration)), duration)
          << "start " << start << " duration " << duration;
      EXPECT_TRUE(chart.IsWorkDay(chart.OffsetStartDate(start, duration)));
    }
  }
}

TEST(GanttDates, ClockTimesInsideTheWorkingHours) {
  DGGantt chart;
  DGGanttTask task;
  task.Bar.Width = 40;
  task.Finish = kThu;
  // A finish at midnight belongs to the day before and is shown as the end of that day's working
  // hours: Thursday at 0:00 becomes Wednesday at 16:00.
  EXPECT_NEAR(chart.GetFinishDateRV(&task), kWed + 16 * kHour, 1e-6);
  task.Finish = kThu + 0.5;
  EXPECT_NEAR(chart.GetFinishDateRV(&task), kThu + 12 * kHour, 1e-6);
  task.Bar.Width = 0;
  EXPECT_EQ(chart.GetFinishDateRV(&task), kThu + 0.5) << "a milestone shows its finish";
  // A start at midnight is shown as the opening hour, 8:00; a start with a time of its own stays.
  EXPECT_NEAR(chart.GetStartDateRV(kThu), kThu + 8 * kHour, 1e-6);
  EXPECT_EQ(chart.GetStartDateRV(kThu + 0.25), kThu + 0.25);
}

TEST(GanttDates, DurationsShownThroughTheFormat) {
  struct Case {
    const char* format;
    double stored;
    double shown;
  };
  // Hours are shown for an eight-hour working day: 1.5 days are 12 hours, or 0.5 of a clock day,
  // and in the mixed format 2.5 days are 2 days and 4 hours. A format in days leaves the value
  // alone.
  for (const Case& c :
       {Case{"[dd]\" d.\"", 2.5, 2.5}, Case{"[hh]\" h\"", 1.5, 0.5}, Case{"d h:mm", 2.5, 2 + 4 * kHour}}) {
    DGGantt chart;
    chart.DurationFormat = c.format;
    EXPECT_NEAR(chart.GetShowDuration(c.stored), c.shown, 1e-6) << c.format;
  }
  DGGantt chart;
  chart.DurationFormat = "[hh]";
  EXPECT_DOUBLE_EQ(chart.GetDurationVal(4), 12) << "four hours of an eight-hour day";
  // Equal start and finish times leave a day of no length, which cannot serve as a divisor; the
  // value comes back unchanged.
  chart.StartTime = chart.FinishTime = 600;
  EXPECT_DOUBLE_EQ(chart.GetDurationVal(4), 4) << "a day without whole hours";
}

TEST(GanttDates, TimeScaleTiers) {
  DGGantt chart;
  EXPECT_TRUE(chart.SetGanttDate(41233, 41290, DGGantt::kMonth, DGGantt::kDay, 480, 960, true));
  // Both ends count: 41290 - 41233 + 1 is 58. The major tier begins at the start date itself, 20
  // November 2012, and then at the first of each month.
  EXPECT_EQ(chart.MinorCell, 58);
  EXPECT_EQ(chart.MajorCell, 3);
  EXPECT_EQ(chart.MajorDates, (std::vector<double>{41233, Day(2012, 12, 1), Day(2013, 1, 1)}));
  chart.CellWidth = 30;
  EXPECT_FALSE(chart.SetGanttDate(41233, 41290, DGGantt::kMonth, DGGantt::kDay, 480, 960, true));
  EXPECT_EQ(chart.CellWidth, 30) << "nothing changed, the width stays";

  struct Quarter {
    double start;
    double second;
  };
  // The first major cell ends at the next calendar quarter, wherever in its quarter the scale
  // starts.
  for (const Quarter& q : {Quarter{Day(2024, 3, 15), Day(2024, 4, 1)}, Quarter{Day(2024, 1, 10), Day(2024, 4, 1)},
                           Quarter{Day(2012, 11, 20), Day(2013, 1, 1)}}) {
    ASSERT_TRUE(chart.SetGanttDate(q.start, q.start + 200, DGGantt::kQuarter, DGGantt::kMonth, 480, 960, true));
    ASSERT_GE(chart.MajorDates.size(), 2u);
    EXPECT_EQ(chart.MajorDates[1], q.second) << q.start;
  }
  EXPECT_EQ(chart.CellWidth, 110);
  ASSERT_TRUE(chart.SetGanttDate(kWed, kWed + 30, DGGantt::kWeek, DGGantt::kDay, 480, 960, true));
  EXPECT_EQ(chart.MajorDates.at(1), kWed + 4) << "the following Sunday";
  ASSERT_TRUE(chart.SetGanttDate(kMon, kMon + 2, DGGantt::kDay, DGGantt::kHour, 480, 1020, true));
  // Three days of working hours from 8:00 to 17:00 make 3 * 9 = 27 cells. With the end at 17:30, 3
  // * 9.5 = 28.5 is cut to 28.
  EXPECT_EQ(chart.MinorCell, 27);
  ASSERT_TRUE(chart.SetGanttDate(kMon, kMon + 2, DGGantt::kDay, DGGantt::kHour, 480, 1050, true));
  EXPECT_EQ(chart.MinorCell, 28);
  // Dates and hours given the wrong way round are exchanged, and the dates lose their time of day.
  ASSERT_TRUE(chart.SetGanttDate(kMon + 7.75, kMon + 0.5, DGGantt::kMonth, DGGantt::kDay, 960, 480, true));
  EXPECT_EQ(chart.StartDate, kMon);
  EXPECT_EQ(chart.FinishDate, kMon + 7);
  EXPECT_EQ(chart.StartTime, 480);
}

TEST(GanttDates, AbsurdRangesAreBroughtInsideTheCalendar) {
  DGGantt chart;
  ASSERT_TRUE(chart.SetGanttDate(-1e12, 1e12, DGGantt::kYear, DGGantt::kDay, -5, 99999, false));
  EXPECT_EQ(chart.StartDate, Day(100, 1, 1));
  EXPECT_LE(chart.MinorCell, 36525);
  EXPECT_EQ(chart.MinorDates.size(), static_cast<size_t>(chart.MinorCell));
  EXPECT_EQ(chart.FinishTime, 1440);
  // The finish is held at the calendar's last day, which leaves the seven months from June to
  // December as minor cells.
  ASSERT_TRUE(chart.SetGanttDate(Day(9999, 6, 1), 1e300, DGGantt::kQuarter, DGGantt::kMonth, 480, 960, false));
  EXPECT_EQ(chart.FinishDate, Day(9999, 12, 31));
  EXPECT_EQ(chart.MinorCell, 7);
}

TEST(GanttDates, WorkingDaysChangeOnlyWhenDifferent) {
  DGGantt chart;
  const bool same[7] = {false, true, true, true, true, true, false};
  // The result tells whether anything changed; a new chart already works Monday to Friday.
  EXPECT_FALSE(chart.SetWorkingDays(same));
  const bool all[7] = {true, true, true, true, true, true, true};
  EXPECT_TRUE(chart.SetWorkingDays(all));
  EXPECT_TRUE(chart.IsWorkDay(kSun));
}

}  // namespace
