// Dragging a bar, its finish or its progress end: while the mouse moves
// only the geometry follows (no snap); at the release the dragged place is
// snapped to the scale's unit and a working day and becomes dates through
// the scheduling operations. Also the whole chart resized, and the time
// scale rolled by a unit or to a task.
#include <algorithm>
#include <cmath>

#include "model/document/format/OleDateTime.h"
#include "model/gantt/DGGantt.h"

namespace {

constexpr float kQuarterHour = 0.25f;
constexpr float kThreeQuarters = 0.75f;

// A fraction snapped to 0, one half or 1.
float SnapHalf(float q) {
  if (q < kQuarterHour) return 0;
  if (q > kThreeQuarters) return 1;
  return 0.5f;
}

// A date of the hour scale snapped to half an hour: its day (the next one
// when the working hours run out) and the working hours into that day.
struct HourPlace {
  double day;
  float hours;
};

HourPlace SnapToHalfHours(double date, int hoursPerDay) {
  const double day = std::trunc(date);
  const float worked = static_cast<float>(date - day) * static_cast<float>(hoursPerDay);
  const float hours = std::floor(worked) + SnapHalf(worked - std::floor(worked));
  if (hours >= static_cast<float>(hoursPerDay)) return {day + 1, 0};
  return {day, hours};
}

// The same date in the month `months` later (earlier when negative), the
// day held to the target month's last day.
double AddMonths(double date, int months) {
  const OleDateTime day(date);
  if (!day.IsValid()) return date;
  const int index = day.Year() * 12 + (day.Month() - 1) + months;
  const int year = index / 12, month = index % 12 + 1;
  const OleDateTime moved(year, month, std::min(day.Day(), OleDateTime::DaysInMonth(year, month)), 0, 0, 0);
  return moved.IsValid() ? moved.Value() + (date - std::trunc(date)) : date;
}

}  // namespace

int DGGantt::WorkingHoursPerDay() const { return (FinishTime / 60 + (FinishTime % 60 != 0 ? 1 : 0)) - StartTime / 60; }

double DGGantt::DateAtChartX(float x) const {
  const double span = FinishDate - StartDate + 1;
  const float width = GetTimeWidth();
  return width != 0 ? StartDate + x * span / width : StartDate;
}

double DGGantt::SnappedEnd(float x) const {
  const double f = DateAtChartX(x);
  const double g = std::trunc(f);
  const float q = static_cast<float>(f - g);
  // Back to the midnight after the nearest earlier working day, stopping
  // after a week without one.
  const auto afterWorkingDay = [this](double day) {
    for (int step = 0; step < 7 && !IsWorkDay(day); ++step) day -= 1;
    return day + 1;
  };
  if (MinorUnit == kHour) {
    const int k = WorkingHoursPerDay();
    const HourPlace place = SnapToHalfHours(f, k);
    // A finish at midnight ends the day before.
    const double looked = place.hours >= 0.5f ? place.day : place.day - 1;
    if (!IsWorkDay(looked)) return afterWorkingDay(looked);
    return k > 0 ? place.day + place.hours / static_cast<float>(k) : place.day;
  }
  const double date = g + SnapHalf(q);
  if (IsWorkDay(date - 0.1)) return date;
  if (MinorUnit == kDay) return afterWorkingDay(std::trunc(date - 0.1));
  double r = date;
  for (int step = 0; step < 7 && !IsWorkDay(r - 0.1); ++step) r -= 1;
  return r;
}

double DGGantt::SnappedStart(float x) const {
  const double f = DateAtChartX(x);
  const double g = std::trunc(f);
  const float q = static_cast<float>(f - g);
  const auto backToWorkingDay = [this](double date) {
    for (int step = 0; step < 7 && !IsWorkDay(date); ++step) date -= 1;
    return date;
  };
  if (MinorUnit == kHour) {
    const int k = WorkingHoursPerDay();
    const HourPlace place = SnapToHalfHours(f, k);
    if (k <= 0) return place.day;
    if (IsWorkDay(place.day)) return place.day + place.hours / static_cast<float>(k);
    // The beginning of the last working hour of the working day before.
    return backToWorkingDay(place.day) + static_cast<double>(k - 1) / k;
  }
  if (MinorUnit == kDay) return backToWorkingDay(g + SnapHalf(q));
  return backToWorkingDay(q > 0.5f ? g + 1 : g);
}

void DGGantt::SizeTaskBar(int id, float length, bool progressEnd, bool snap) {
  DGGanttTask* task = GetTaskByID(id);
  if (!task) return;
  float e = task->Bar.X + std::max(length, 0.0f);
  e = std::min(e, progressEnd ? task->Bar.X + task->Bar.Width : GetTimeWidth());
  if (!snap) {
    if (progressEnd)
      task->PercentX = e - task->Bar.X;
    else
      task->Bar.Width = e - task->Bar.X;
    return;
  }
  const double r = std::max(SnappedEnd(e), task->Start);
  if (progressEnd)
    SetTaskProgress(task, r);
  else
    SetTaskEDate(task, r);
}

void DGGantt::MoveTaskBar(int id, float x, bool snap) {
  DGGanttTask* task = GetTaskByID(id);
  if (!task) return;
  x = std::clamp(x, 0.0f, std::max(0.0f, GetTimeWidth() - task->Bar.Width));
  const float dx = x - task->RestBarX;
  std::vector<DGGanttTask*> moved = SelectedTasks();
  if (moved.empty()) moved.push_back(task);
  if (!snap) {
    for (DGGanttTask* each : moved) each->Bar.X = each->RestBarX + dx;
    return;
  }
  const double days = GetDuration(task->Start, SnappedStart(x));
  // Each selected task moves by the same working days, and once only.
  for (DGGanttTask* each : moved) {
    each->Bar.X = each->RestBarX;
    SetTaskSDate(each, OffsetStartDate(each->Start, days), true);
  }
  EndTaskDrag();
}

void DGGantt::ScaleOffset(float dw, float dh, unsigned anchor) {
  const float table = GetWidth() - GetTimeWidth();
  const float oldHeight = GetHeight();
  const float titleShare = oldHeight != 0 ? TitleHeight / oldHeight : 0;
  std::vector<float> rowShares;
  for (const auto& task : Tasks) rowShares.push_back(oldHeight != 0 ? task->Height / oldHeight : 0);
  DGItem::ScaleOffset(dw, dh, anchor);
  // The table keeps its width; the time scale takes the change.
  if (MinorCell > 0) CellWidth = (GetWidth() - table) / static_cast<float>(MinorCell);
  UpdateGantt(false, false);
  const float height = GetHeight();
  if (!(std::fabs(height - oldHeight) > 0.5f)) return;
  TitleHeight = titleShare * height;
  float y = TitleHeight;
  for (size_t i = 0; i < Tasks.size(); ++i) {
    Tasks[i]->Height = rowShares[i] * height;
    Tasks[i]->UpdateSizeH(y);
    y += Tasks[i]->Height;
  }
}

void DGGantt::RollWithUnit(bool back) {
  const int sign = back ? -1 : 1;
  double start = StartDate;
  switch (MinorUnit) {
    case kWeek:
      start += 7 * sign;
      break;
    case kMonth:
      start = AddMonths(StartDate, sign);
      break;
    case kQuarter:
      start = AddMonths(StartDate, 3 * sign);
      break;
    case kYear:
      start = AddMonths(StartDate, 12 * sign);
      break;
    default:
      start += sign;
      break;
  }
  SetGanttDate(start, start + (FinishDate - StartDate), static_cast<eDateUnit>(MajorUnit),
               static_cast<eDateUnit>(MinorUnit), StartTime, FinishTime, false);
  UpdateGantt(false, false);
}

void DGGantt::RollWithTask(DGGanttTask* task, bool back) {
  if (!task) {
    const std::vector<DGGanttTask*> selected = SelectedTasks();
    if (selected.empty()) return;
    task = selected.front();
  }
  double margin = 1;
  switch (MinorUnit) {
    case kYear:
      margin = 90;
      break;
    case kQuarter:
      margin = 30;
      break;
    case kMonth:
      margin = 10;
      break;
    case kWeek:
      margin = 3;
      break;
    default:
      break;
  }
  const double length = FinishDate - StartDate;
  const double start = back ? task->Start - margin : task->Finish + margin - length;
  SetGanttDate(start, start + length, static_cast<eDateUnit>(MajorUnit), static_cast<eDateUnit>(MinorUnit), StartTime,
               FinishTime, false);
  UpdateGantt(false, false);
}
