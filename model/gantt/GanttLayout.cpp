/*
 * Turns the dates, sizes and working hours stored in a chart into coordinates, without drawing
 * anything. Frame::Of comes first: it splits the chart's width into table and time area, and
 * ticks, label boxes, bars and links are measured from its tableWidth. Date or hour ticks then
 * serve as the cell edges from which the label boxes are built, while bars and links start from
 * the offsets stored in each task's Bar. Nothing is cached here, so a result has to be computed
 * again once the chart changes.
 */
#include "model/gantt/GanttLayout.h"

#include <algorithm>
#include <cmath>

#include "base/StringConversions.h"
#include "model/document/format/DataFormat.h"
#include "model/document/format/OleDateTime.h"
#include "model/gantt/DGGantt.h"

namespace GanttLayout {

namespace {

// A milestone is drawn as a diamond this wide, centred on its date.
constexpr float kMilestoneSize = 12;
constexpr float kMilestoneHalf = 6;
// A successor starting further right than this past the predecessor's end
// gets the four-point route.
constexpr float kDirectRouteGap = 16;
constexpr float kHyperlinkSquare = 16;
constexpr float kHyperlinkStep = 18;
constexpr float kHyperlinkInset = 2;
constexpr float kIndentStep = 10;

bool AllFinite(std::initializer_list<double> values) {
  for (double value : values)
    if (!std::isfinite(value)) return false;
  return true;
}

}  // namespace

Frame Frame::Of(const DGGantt& chart) {
  Frame frame;
  frame.width = chart.GetWidth();
  frame.height = chart.GetHeight();
  frame.title = chart.TitleHeight;
  frame.tier = std::round(chart.TitleHeight * 0.5f);
  // The time area is sized by its cells and the table gets what remains: 30 cells of 10 in a chart
  // 700 wide give a time area of 300 and a table of 400.
  frame.timeWidth = static_cast<float>(chart.MinorCell) * chart.CellWidth;
  frame.tableWidth = frame.width - frame.timeWidth;
  frame.start = chart.StartDate;
  frame.finish = chart.FinishDate;
  return frame;
}

float Frame::XOfDate(double date) const {
  // The finish day counts as a whole day, hence the 1. With start 100, finish 109, a table of 400
  // and a time width of 300, date 101 lands at 1 * 300 / 10 + 400 = 430, and date 110 at the right
  // edge, 700.
  const double days = finish - start + 1;
  if (days == 0) return NAN;
  return static_cast<float>(std::round((date - start) * timeWidth / days + tableWidth));
}

std::vector<float> DateTicks(const std::vector<double>& dates, const Frame& frame) {
  std::vector<float> ticks;
  // The first date needs no tick, as its cell begins at the left edge of the time area.
  for (size_t i = 1; i < dates.size(); ++i) {
    const float x = frame.XOfDate(dates[i]);
    if (std::isfinite(x)) ticks.push_back(x);
  }
  return ticks;
}

int FirstHour(const DGGantt& chart) { return chart.StartTime / 60; }

// A begun hour counts in full, so that its cell is shown: 1050 minutes give 17 + 1 = 18, while
// 1020 give 17.
int LastHour(const DGGantt& chart) { return chart.FinishTime / 60 + (chart.FinishTime % 60 != 0 ? 1 : 0); }

std::vector<float> HourTicks(const DGGantt& chart, const Frame& frame) {
  std::vector<float> ticks;
  // A scale of no width, or of days without end, would never reach the
  // right edge.
  if (!(chart.CellWidth > 0) || !AllFinite({chart.StartDate, chart.FinishDate, frame.tableWidth, frame.width}))
    return ticks;
  const int first = FirstHour(chart), last = LastHour(chart);
  if (first >= last) return ticks;
  float x = frame.tableWidth;
  for (double day = chart.StartDate; day <= chart.FinishDate; day += 1) {
    for (int hour = first; hour < last; ++hour) {
      x += chart.CellWidth;
      // Only the copy is rounded, while x keeps its fraction, so errors do not add up over many
      // cells: from 0, cells of 10.4 give ticks at 10, 21 and 31.
      if (std::round(x) > frame.width) return ticks;
      ticks.push_back(std::round(x));
    }
  }
  return ticks;
}

HourScale HourLabels(const DGGantt& chart, const Frame& frame, const std::vector<float>& rights) {
  HourScale scale;
  const int first = FirstHour(chart), last = LastHour(chart);
  int hour = first;
  double day = chart.StartDate;
  // The last right edge gets no label of its own, because ScaleLabelsOf appends the chart's edge
  // after the ticks, which may already end there.
  for (size_t i = 0; i + 1 < rights.size(); ++i) {
    const float left = i == 0 ? frame.tableWidth : rights[i - 1];
    scale.labels.push_back({hour, Gdiplus::RectF(left, frame.tier, chart.CellWidth, frame.tier)});
    // With hours 8 to 17, the label 16 is the last of a day; the hour then returns to 8 and the
    // day advances, but not past the finish date.
    if (++hour < last || !(day < chart.FinishDate)) continue;
    hour = first;
    day += 1;
    if (!IsWorkingDay(chart, day))
      scale.shades.emplace_back(left + chart.CellWidth, frame.title, static_cast<float>(last - first) * chart.CellWidth,
                                frame.height - frame.title);
  }
  return scale;
}

ScaleLabels ScaleLabelsOf(const DGGantt& chart, const Frame& frame, std::vector<float> majorTicks,
                          std::vector<float> minorTicks) {
  ScaleLabels scale;
  if (minorTicks.empty()) minorTicks = DateTicks(chart.MinorDates, frame);
  // The chart's edge closes the last cell of each tier: four dates have three ticks, and this
  // fourth edge gives the fourth date its box.
  majorTicks.push_back(frame.width);
  minorTicks.push_back(frame.width);
  const auto LeftOf = [&](const std::vector<float>& rights, size_t i) {
    return i == 0 ? frame.tableWidth : rights[i - 1];
  };
  const std::wstring code = UTF8ToWCS(chart.DateFormat.c_str());
  for (size_t i = 0; i < chart.MajorDates.size() && i < majorTicks.size(); ++i) {
    const float left = LeftOf(majorTicks, i);
    scale.labels.push_back({DataFormat::NumberToString(chart.MajorDates[i], code, Data_Value_Type::Date),
                            Gdiplus::RectF(left, 0, majorTicks[i] - left, frame.tier), false});
  }
  if (chart.MinorUnit == DGGantt::kHour) {
    HourScale hours = HourLabels(chart, frame, minorTicks);
    for (const HourScale::Label& hour : hours.labels)
      scale.labels.push_back({std::to_wstring(hour.hour), hour.box, true});
    scale.shades = std::move(hours.shades);
    return scale;
  }
  for (size_t i = 0; i < chart.MinorDates.size() && i < minorTicks.size(); ++i) {
    const double date = chart.MinorDates[i];
    const float left = LeftOf(minorTicks, i), width = minorTicks[i] - left;
    std::wstring text;
    if (chart.MinorUnit == DGGantt::kDay) {
      const OleDateTime day(date);
      if (day.IsValid()) text = std::to_wstring(day.Day());
      if (!IsWorkingDay(chart, date)) scale.shades.emplace_back(left, frame.title, width, frame.height - frame.title);
    } else {
      text = DataFormat::NumberToString(date, code, Data_Value_Type::Date);
    }
    scale.labels.push_back({text, Gdiplus::RectF(left, frame.tier, width, frame.tier), true});
  }
  return scale;
}

bool IsWorkingDay(const DGGantt& chart, double date) {
  const OleDateTime day(date);
  // DayOfWeek counts from 1 and WorkDays from 0.
  return !day.IsValid() || chart.WorkDays[day.DayOfWeek() - 1];
}

std::optional<PlacedBar> PlaceBar(const DGGanttTask& task, float rowTop, const Frame& frame) {
  const DGGanttTask::sBar& stored = task.Bar;
  if (!AllFinite({stored.X, stored.Y, stored.Width, stored.Height, rowTop, frame.tableWidth, frame.width}))
    return std::nullopt;
  PlacedBar bar;
  float bx = stored.X, by = stored.Y, bw = stored.Width, bh = stored.Height;
  // No width marks a milestone. Its stored X is the date itself, so the diamond moves left by half
  // its size, and it stays visible while any part reaches the time area, down to X = -6.
  if (bw == 0) {
    if (bx < -kMilestoneHalf) return std::nullopt;
    bx -= kMilestoneHalf;
    by -= 1;
    bw = bh = kMilestoneSize;
    bar.milestone = true;
  } else if (bx < 0) {
    // The part left of the time area is cut off and remembered for ProgressWidth: X = -20 with a
    // width of 50 gives a clip of 20 and a bar 30 wide at offset 0.
    bar.clip = -bx;
    bw += bx;
    bx = 0;
    if (bw <= 0) return std::nullopt;
  }
  bar.x = std::round(frame.tableWidth + bx);
  bar.y = std::round(rowTop + by);
  bar.width = std::round(bw);
  bar.height = std::round(bh);
  if (bar.milestone) {
    // The date decides here, not the box, so a milestone dated exactly on the right edge is kept
    // whole and juts out by 6.
    if (frame.tableWidth + stored.X > frame.width) return std::nullopt;
  } else if (bar.x + bar.width > frame.width) {
    bar.width = frame.width - bar.x;
    if (bar.width < 0) return std::nullopt;
  }
  return bar;
}

float ProgressWidth(const DGGanttTask& task, const PlacedBar& bar, const Frame& frame) {
  // PercentX is a length in chart units from the bar's unclipped start, so the hidden part is
  // subtracted: 30 done with a clip of 20 leaves 10. The negated comparisons below also turn a NaN
  // into 0.
  const float done = task.PercentX - bar.clip;
  if (!(task.PercentX > 0.5f) || !(done > 0.5f)) return 0;
  if (bar.x + done > frame.width) return std::max(0.0f, frame.width - bar.x);
  return done;
}

std::vector<Gdiplus::PointF> LinkRoute(const DGGanttTask& from, float fromTop, const DGGanttTask& to, float toTop,
                                       const Frame& frame, bool roundedEnd) {
  float fx = from.Bar.X, fw = from.Bar.Width, tx = to.Bar.X;
  // Milestones are widened as in PlaceBar, so that lines meet the sides of the diamond and not its
  // centre.
  if (fw == 0) {
    fx -= kMilestoneHalf;
    fw = kMilestoneSize;
  }
  if (to.Bar.Width == 0) tx -= kMilestoneHalf;
  const float fromX = std::round(frame.tableWidth + fx), fromY = std::round(fromTop + from.Bar.Y);
  const float toX = std::round(frame.tableWidth + tx), toY = std::round(toTop + to.Bar.Y);
  const float end = roundedEnd ? std::round(fromX + fw) : fromX + fw;
  const float fromMiddle = std::round(fromY + from.Bar.Height * 0.5f);
  const float toMiddle = std::round(toY + to.Bar.Height * 0.5f);
  // Testing the results rather than the inputs catches a bad offset, width or height of either bar
  // in one place.
  if (!AllFinite({end, fromMiddle, toX, toMiddle, toTop})) return {};
  if (toX > end + kDirectRouteGap) {
    // The vertical leg stands 4 left of halfway: from an end at 100 to a start at 130 it runs at x
    // = 111.
    const float middle = std::round((end + toX) * 0.5f - 4);
    if (end < frame.tableWidth || middle > frame.width) return {};
    return {{end, fromMiddle}, {middle, fromMiddle}, {middle, toMiddle}, {toX, toMiddle}};
  }
  // With too little room between the bars, the line leaves 6 to the right, crosses 5 above the
  // successor's row and enters from 10 to its left: an end at 100 and a start at 105 give legs at
  // 106 and 95.
  const float above = std::round(toTop - 5);
  if (toX - 10 < frame.tableWidth || end + 6 > frame.width) return {};
  return {{end, fromMiddle}, {end + 6, fromMiddle}, {end + 6, above},
          {toX - 10, above}, {toX - 10, toMiddle},  {toX, toMiddle}};
}

DGGanttText* TaskNameHeader(const DGGantt& chart) {
  for (const auto& column : chart.Columns)
    if (column->Type == DGGantt::kTaskNameColumn) return column->Header.get();
  return nullptr;
}

std::vector<float> PriorityMarkLefts(const Gdiplus::RectF& column) {
  std::vector<float> lefts;
  for (int j = 0; j < kPriorityMarks; ++j) {
    const float left = column.X + kPriorityInset + kPriorityStep * static_cast<float>(j);
    // A column 60 wide at 0 has its limit at 50, so marks at 5, 19, 33 and 47 fit and the one at
    // 61 ends the loop.
    if (!(left < column.X + column.Width - kPriorityRoom)) break;
    lefts.push_back(left);
  }
  return lefts;
}

Gdiplus::PointF CollapseBoxCorner(const DGGantt& chart, const DGGanttTask& task, float rowTop) {
  // Each outline level adds 10: level 2 puts the box 4 + 20 = 24 into the column, centred on the
  // row's height.
  return {chart.GetColPosX(DGGantt::kTaskNameColumn) + kOutlineInset + static_cast<float>(task.Level) * kIndentStep,
          rowTop + task.Height * 0.5f - kOutlineBoxSize / 2};
}

Gdiplus::RectF HyperlinkSquare(const DGGantt& chart, const DGGanttTask& task, int k) {
  // k counts from 0, which puts the squares at 2, 20 and 38 into the column. The height comes from
  // the task's stored PosY, not from a row top handed in.
  return Gdiplus::RectF(chart.GetColPosX(DGGantt::kHyperlinkColumn) + kHyperlinkInset + kHyperlinkStep * k,
                        task.PosY + (task.Height - kHyperlinkSquare) * 0.5f, kHyperlinkSquare, kHyperlinkSquare);
}

}  // namespace GanttLayout
