// The time scale and the working-day arithmetic of a Gantt chart.
//
// Weekdays come from the day number alone: day 0, 30 December 1899, was a
// Saturday. Every walk over weekdays jumps over whole weeks first (a week
// holds the same number of working days from any weekday), so that an
// absurd duration read from a file costs no more than a short one, and
// stops after a week without a working day, so that a chart without
// working days gives dates instead of hanging.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "model/document/format/OleDateTime.h"
#include "model/gantt/DGGantt.h"

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kSaturday = 6;
// A walk that met no working day in this many steps stops.
constexpr int kStepsWithoutWorkingDay = 8;
// What is left of a walk after its jump over whole weeks takes fewer
// steps than this; the bound holds where a huge count is inexact.
constexpr int kMostStepsAfterJump = 3 * 7;
// The time scale spans at most this many days (a century), so that a
// damaged range cannot ask for millions of cells.
constexpr double kMostScaleDays = 36525;
// Cell widths by the lower tier's unit.
constexpr float kDayCellWidth = 22;
constexpr float kWeekCellWidth = 77;
constexpr float kMonthCellWidth = 110;

double DayOf(double date) { return std::floor(date); }

// Held in single precision, as the chart's fractions are.
float TimeOfDay(double date) { return static_cast<float>(date - std::floor(date)); }

// 0 Sunday to 6 Saturday; -1 for a date that is no number.
// Below this size a day number and the sum with kSaturday are exact both
// as doubles and as integers, so integer division (a multiplication by a
// constant) gives what fmod gives, many times faster; every working-day walk
// asks for weekdays.
constexpr double kExactDayNumbers = 4503599627370496.0;  // 2^52

int WeekdayOf(double date) {
  if (!std::isfinite(date)) return -1;
  const double day = std::floor(date);
  if (std::fabs(day) < kExactDayNumbers) {
    const int64_t w = (static_cast<int64_t>(day) + kSaturday) % kDaysPerWeek;
    return static_cast<int>(w < 0 ? w + kDaysPerWeek : w);
  }
  double w = std::fmod(day + kSaturday, kDaysPerWeek);
  if (w < 0) w += kDaysPerWeek;
  return static_cast<int>(w);
}

int NextWeekday(int d) { return d < 0 ? d : (d + 1) % kDaysPerWeek; }
int PrevWeekday(int d) { return d < 0 ? d : (d + kDaysPerWeek - 1) % kDaysPerWeek; }

// Past the calendar's last year the month begins at no date the scale
// reaches.
double FirstOfMonth(int year, int month) {
  year += (month - 1) / 12;
  month = (month - 1) % 12 + 1;
  const OleDateTime first(year, month, 1, 0, 0, 0);
  return first.IsValid() ? first.Value() : INFINITY;
}

}  // namespace

bool DGGantt::IsWorkDay(double date) const {
  const int d = WeekdayOf(date);
  return d >= 0 && WorkDays[static_cast<size_t>(d)];
}

bool DGGantt::SetWorkingDays(const bool* days) {
  if (std::equal(WorkDays.begin(), WorkDays.end(), days)) return false;
  std::copy(days, days + kDaysPerWeek, WorkDays.begin());
  return true;
}

bool DGGantt::SetGanttDate(double start, double finish, eDateUnit major, eDateUnit minor, int startTime, int finishTime,
                           bool resetCellWidth) {
  if (!MajorDates.empty() && !MinorDates.empty() && start == StartDate && finish == FinishDate && major == MajorUnit &&
      minor == MinorUnit && startTime == StartTime && finishTime == FinishTime)
    return false;
  // The calendar converts the years 100 to 9999; a range outside it, or
  // longer than the scale shows, is brought inside.
  const double first = OleDateTime(100, 1, 1, 0, 0, 0).Value();
  const double last = OleDateTime(9999, 12, 31, 0, 0, 0).Value();
  const auto inCalendar = [&](double date) { return std::isfinite(date) ? std::clamp(DayOf(date), first, last) : 0.0; };
  StartDate = inCalendar(std::min(start, finish));
  FinishDate = std::min(inCalendar(std::max(start, finish)), StartDate + kMostScaleDays - 1);
  StartTime = std::clamp(std::min(startTime, finishTime), 0, static_cast<int>(OleDateTime::kMinutesPerDay));
  FinishTime = std::clamp(std::max(startTime, finishTime), 0, static_cast<int>(OleDateTime::kMinutesPerDay));
  MajorUnit = major;
  MinorUnit = minor;
  MajorDates.clear();
  MinorDates.clear();
  LayOutTier(MajorUnit, MajorCell, MajorDates, true);
  if (resetCellWidth)
    CellWidth = MinorUnit <= kMonth ? kMonthCellWidth : MinorUnit == kWeek ? kWeekCellWidth : kDayCellWidth;
  LayOutTier(MinorUnit, MinorCell, MinorDates, false);
  return true;
}

void DGGantt::LayOutTier(int unit, int& cells, std::vector<double>& dates, bool major) const {
  const OleDateTime startDay(StartDate), finishDay(FinishDate);
  const int ys = startDay.Year(), ms = startDay.Month(), yf = finishDay.Year(), mf = finishDay.Month();
  const double span = FinishDate - StartDate + 1;
  const auto appendFrom = [&](double date, const auto& next) {
    dates.push_back(StartDate);
    for (; date <= FinishDate; date = next(date)) dates.push_back(date);
  };
  switch (unit) {
    case kYear:
      cells = yf - ys + 1;
      dates.push_back(StartDate);
      for (int y = ys + 1; FirstOfMonth(y, 1) <= FinishDate; ++y) dates.push_back(FirstOfMonth(y, 1));
      return;
    case kQuarter: {
      const int months = (yf - ys) * 12 + mf - ms + 1;
      const int inFirst = 3 - (ms - 1) % 3;
      const int beyond = months - inFirst;
      cells = 1 + beyond / 3 + (beyond > 0 && beyond % 3 != 0 ? 1 : 0);
      dates.push_back(StartDate);
      for (int m = ms + inFirst; FirstOfMonth(ys, m) <= FinishDate; m += 3) dates.push_back(FirstOfMonth(ys, m));
      return;
    }
    case kMonth:
      cells = (yf - ys) * 12 + mf - ms + 1;
      dates.push_back(StartDate);
      for (int m = ms + 1; FirstOfMonth(ys, m) <= FinishDate; ++m) dates.push_back(FirstOfMonth(ys, m));
      return;
    case kWeek: {
      const int w = WeekdayOf(StartDate) + 1;
      const double rest = w + span - 8;
      const double weeks = std::trunc(rest / kDaysPerWeek);
      cells = static_cast<int>(weeks) + (rest > kDaysPerWeek * weeks ? 1 : 0) + 1;
      appendFrom(StartDate + 8 - w, [](double d) { return d + kDaysPerWeek; });
      return;
    }
    case kDay:
      cells = static_cast<int>(span);
      appendFrom(StartDate + 1, [](double d) { return d + 1; });
      return;
    default:
      // Hours: the upper tier has no dates of its own; the lower one has a
      // date per day, which the drawing divides into hours.
      if (major) return;
      cells = (FinishTime / 60 - StartTime / 60) * static_cast<int>(span) + (FinishTime % 60 != 0 ? 1 : 0);
      appendFrom(StartDate + 1, [](double d) { return d + 1; });
      return;
  }
}

int DGGantt::WorkingDaysPerWeek() const { return static_cast<int>(std::count(WorkDays.begin(), WorkDays.end(), true)); }

double DGGantt::GetDuration(double from, double to) const {
  const double lo = std::min(from, to), hi = std::max(from, to);
  if (hi < DayOf(lo) + 1) return to - from;
  double sum = IsWorkDay(lo) ? 1 - TimeOfDay(lo) : 0;
  // The working days strictly between the two days: whole weeks, then the
  // days left.
  double between = DayOf(hi) - DayOf(lo) - 1;
  const double weeks = std::floor(between / kDaysPerWeek);
  sum += weeks * WorkingDaysPerWeek();
  between -= weeks * kDaysPerWeek;
  double day = DayOf(lo) + 1;
  for (int i = 0; i < kDaysPerWeek && between > 0; ++i, day += 1, between -= 1) sum += IsWorkDay(day) ? 1 : 0;
  if (const float last = TimeOfDay(hi); last > 0 && IsWorkDay(hi)) sum += last;
  return from > to ? -sum : sum;
}

void DGGantt::WalkForward(double& h, int& d, double count, bool untilWorkingDay) const {
  double counted = 0;
  const int perWeek = WorkingDaysPerWeek();
  if (perWeek > 0 && count - counted > perWeek) {
    const double weeks = std::floor((count - counted - 1) / perWeek);
    h += weeks * kDaysPerWeek;
    counted += weeks * perWeek;
  }
  for (int steps = 0; d >= 0 && steps < kMostStepsAfterJump &&
                      (counted < count || (untilWorkingDay && !WorkDays[static_cast<size_t>(d)]));) {
    if (WorkDays[static_cast<size_t>(d)]) counted += 1;
    h += 1;
    d = NextWeekday(d);
    if (++steps >= kStepsWithoutWorkingDay && counted == 0) return;
  }
}

DGGantt::ForwardWalk DGGantt::StartForwardWalk(double date, double amount) const {
  // The rest of the first day, unless the date is a midnight.
  const float tod = TimeOfDay(date);
  const float e = tod > 0 ? 1 - tod : 0;
  ForwardWalk walk;
  const double rest = amount - e;
  walk.h = date + e;
  walk.d = WeekdayOf(walk.h);
  walk.count = std::trunc(rest);
  walk.part = static_cast<float>(rest - walk.count);
  return walk;
}

double DGGantt::GetValidDate(double date, double duration) const {
  if (duration == 0) return date;
  if (duration < 0) return OffsetStartDate(date, duration);
  ForwardWalk walk = StartForwardWalk(date, duration);
  if (walk.part > 0)
    WalkForward(walk.h, walk.d, walk.count, true);
  else if (walk.count > 0)
    WalkForward(walk.h, walk.d, walk.count, false);
  return walk.h + walk.part;
}

double DGGantt::OffsetStartDate(double date, double offset) const {
  if (offset == 0) return date;
  if (offset > 0) {
    ForwardWalk walk = StartForwardWalk(date, offset);
    WalkForward(walk.h, walk.d, walk.count, true);
    return walk.h + walk.part;
  }
  const float f0 = TimeOfDay(date);
  double g = date - f0;
  int d = WeekdayOf(g);
  const double e = offset + f0;
  const double k = std::trunc(e);
  const float part = static_cast<float>(e - k);
  // The walk goes on while counted is above limit, or the day is free.
  const double limit = part != 0 ? k - 1 : k;
  double counted = 0;
  const int perWeek = WorkingDaysPerWeek();
  if (perWeek > 0 && counted - limit > perWeek) {
    const double weeks = std::floor((counted - limit - 1) / perWeek);
    g -= weeks * kDaysPerWeek;
    counted -= weeks * perWeek;
  }
  for (int steps = 0;
       d >= 0 && steps < kMostStepsAfterJump && (counted > limit || !WorkDays[static_cast<size_t>(d)]);) {
    if (WorkDays[static_cast<size_t>(d)]) counted -= 1;
    d = PrevWeekday(d);
    g -= 1;
    if (++steps >= kStepsWithoutWorkingDay && counted == 0) break;
  }
  return part != 0 ? g + 1 + part : g;
}

double DGGantt::GetNextValidDay(double date) const {
  for (int days = 0; days < kDaysPerWeek; ++days)
    if (IsWorkDay(date + days)) return date + days;
  return date;
}

double DGGantt::CalcValidInputDate(double date) const {
  double m = DayOf(date);
  for (int steps = 0; steps < kStepsWithoutWorkingDay && !IsWorkDay(m); ++steps) m -= 1;
  return m;
}

double DGGantt::GetStartDateRV(double date) const {
  return TimeOfDay(date) > 0 ? date : date + StartTime / OleDateTime::kMinutesPerDay;
}

double DGGantt::ClockTimeOfFinish(double finish) const {
  const float f = TimeOfDay(finish);
  if (f > 0) return DayOf(finish) + (f * (FinishTime - StartTime) + StartTime) / OleDateTime::kMinutesPerDay;
  return finish - 1 + FinishTime / OleDateTime::kMinutesPerDay;
}

double DGGantt::GetFinishDateRV(const DGGanttTask* task) const {
  if (task->Bar.Width < 0.1f) return task->Finish;
  return ClockTimeOfFinish(task->Finish);
}

double DGGantt::GetRealFinDateRV(const DGGanttTask* task) const {
  const DGGanttCell* realFinish = task->GetCellByType(kRealFinishColumn);
  if (!realFinish) return GetFinishDateRV(task);
  const DGGanttCell* realStart = task->GetCellByType(kRealStartColumn);
  const double rs = realStart ? realStart->Value : task->Start;
  if (rs >= realFinish->Value) return 0;
  return ClockTimeOfFinish(realFinish->Value);
}

double DGGantt::GetShowDuration(double duration) const {
  const bool days = DurationFormat.find('d') != std::string::npos;
  const bool hours = DurationFormat.find('h') != std::string::npos;
  const double workingDay = FinishTime - StartTime;
  if (days && hours) return std::trunc(duration) + TimeOfDay(duration) * workingDay / OleDateTime::kMinutesPerDay;
  if (hours) return duration * workingDay / OleDateTime::kMinutesPerDay;
  return duration;
}

double DGGantt::GetDurationVal(double value) const {
  const bool days = DurationFormat.find('d') != std::string::npos;
  const bool hours = DurationFormat.find('h') != std::string::npos;
  if (days && hours) return TimeOfDay(value) > 0 ? value + StartTime / OleDateTime::kMinutesPerDay : value;
  // A working day shorter than an hour has no whole hours to divide by.
  const int workingHours = (FinishTime - StartTime) / 60;
  if (hours && workingHours > 0) return value * 24 / workingHours;
  return value;
}

float DGGantt::DateToX(double date) const {
  const double span = FinishDate - StartDate + 1;
  return static_cast<float>((date - StartDate) * GetTimeWidth() / span);
}
