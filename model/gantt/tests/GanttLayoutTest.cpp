// The drawing layout of a Gantt chart: bars clipped to the time area,
// milestones, progress, the two routes of a dependency line, working days,
// and values no chart can hold.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/document/format/OleDateTime.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttLayout.h"

namespace {

using GanttLayout::Frame;

// A chart 600 wide whose time area starts at 300.
Frame TimeAreaFrom300() {
  Frame frame;
  frame.width = 600;
  frame.height = 200;
  frame.title = 40;
  frame.tier = 20;
  frame.timeWidth = 300;
  frame.tableWidth = 300;
  frame.start = 45292;
  frame.finish = 45305;
  return frame;
}

DGGanttTask TaskWithBar(float x, float width, float percent = 0, float posY = 40) {
  DGGanttTask task;
  task.PosY = posY;
  task.Bar = {x, 10, width, 10};
  task.PercentX = percent;
  return task;
}

// The route between two tasks shown at their own rows.
std::vector<Gdiplus::PointF> Route(const DGGanttTask& from, const DGGanttTask& to, const Frame& frame) {
  return GanttLayout::LinkRoute(from, from.PosY, to, to.PosY, frame);
}

TEST(GanttLayout, BarsAreClippedToTheTimeArea) {
  const struct {
    float x, width, percent;
    bool drawn;
    float placedX, placedWidth, progress;
  } cases[] = {
      {10, 80, 30, true, 310, 80, 30},
      // Starting left of the time area: cut at its edge, and the progress
      // loses what lies left of it.
      {-20, 50, 30, true, 300, 30, 10},
      {-20, 50, 20, true, 300, 30, 0},
      {-20, 20, 0, false, 0, 0, 0},
      // Running past the right edge: bar and progress end there.
      {250, 100, 90, true, 550, 50, 50},
      {320, 10, 0, false, 0, 0, 0},
  };
  const Frame frame = TimeAreaFrom300();
  for (const auto& c : cases) {
    const DGGanttTask task = TaskWithBar(c.x, c.width, c.percent);
    const auto bar = GanttLayout::PlaceBar(task, task.PosY, frame);
    ASSERT_EQ(bar.has_value(), c.drawn) << c.x << " " << c.width;
    if (!bar) continue;
    EXPECT_FALSE(bar->milestone);
    EXPECT_EQ(bar->x, c.placedX) << c.x;
    EXPECT_EQ(bar->y, 50);
    EXPECT_EQ(bar->width, c.placedWidth) << c.x;
    EXPECT_EQ(GanttLayout::ProgressWidth(task, *bar, frame), c.progress) << c.x;
  }
}

TEST(GanttLayout, MilestonesAreDiamondsCentredOnTheirDate) {
  const Frame frame = TimeAreaFrom300();
  const auto onEdge = GanttLayout::PlaceBar(TaskWithBar(-6, 0), 40, frame);
  ASSERT_TRUE(onEdge);
  EXPECT_TRUE(onEdge->milestone);
  // Its right corner on the time area's left edge.
  EXPECT_EQ(onEdge->x + onEdge->width, 300);
  EXPECT_EQ(onEdge->y, 49);
  EXPECT_EQ(onEdge->height, 12);
  EXPECT_FALSE(GanttLayout::PlaceBar(TaskWithBar(-6.5f, 0), 40, frame));
  EXPECT_TRUE(GanttLayout::PlaceBar(TaskWithBar(300, 0), 40, frame));
  EXPECT_FALSE(GanttLayout::PlaceBar(TaskWithBar(300.5f, 0), 40, frame));
}

TEST(GanttLayout, CloseSuccessorsAreReachedFromAboveTheirRow) {
  const Frame frame = TimeAreaFrom300();
  const DGGanttTask from = TaskWithBar(10, 50, 0, 40);
  // The predecessor ends at 360; its middle is at 55.
  const auto close = Route(from, TaskWithBar(76, 40, 0, 70), frame);
  const std::vector<Gdiplus::PointF> above{{360, 55}, {366, 55}, {366, 65}, {366, 65}, {366, 85}, {376, 85}};
  ASSERT_EQ(close.size(), above.size());
  for (size_t i = 0; i < above.size(); ++i) EXPECT_TRUE(close[i].Equals(above[i])) << i;
  const auto far = Route(from, TaskWithBar(77, 40, 0, 70), frame);
  const std::vector<Gdiplus::PointF> direct{{360, 55}, {365, 55}, {365, 85}, {377, 85}};
  ASSERT_EQ(far.size(), direct.size());
  for (size_t i = 0; i < direct.size(); ++i) EXPECT_TRUE(far[i].Equals(direct[i])) << i;
}

TEST(GanttLayout, RoutesLeavingTheTimeAreaAreNotDrawn) {
  const Frame frame = TimeAreaFrom300();
  // The successor's entry lies over the table.
  EXPECT_TRUE(Route(TaskWithBar(10, 50), TaskWithBar(5, 40, 0, 70), frame).empty());
  // The predecessor ends left of the time area.
  EXPECT_TRUE(Route(TaskWithBar(-100, 50), TaskWithBar(100, 40, 0, 70), frame).empty());
}

TEST(GanttLayout, WeekendsAreNotWorkingDays) {
  DGGantt chart;
  const double monday = OleDateTime(2024, 1, 1, 0, 0, 0).Value();
  for (int day = 0; day < 7; ++day) EXPECT_EQ(GanttLayout::IsWorkingDay(chart, monday + day), day < 5) << day;
  EXPECT_TRUE(GanttLayout::IsWorkingDay(chart, std::numeric_limits<double>::quiet_NaN()));
}

TEST(GanttLayout, HourTicksStopAtTheRightEdge) {
  DGGantt chart;
  chart.MinorUnit = DGGantt::kHour;
  chart.StartDate = 45292;
  chart.FinishDate = 45292 + 1e9;
  chart.StartTime = 480;
  chart.FinishTime = 1000;  // 16:40: the hour from 16 is shown too
  chart.CellWidth = 20;
  Frame frame = TimeAreaFrom300();
  const std::vector<float> ticks = GanttLayout::HourTicks(chart, frame);
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks.front(), 320);
  EXPECT_EQ(ticks.back(), 600);
  EXPECT_EQ(GanttLayout::LastHour(chart), 17);
}

TEST(GanttLayout, UnusableValuesGiveNoTicksBarsOrRoutes) {
  constexpr double kNoDate = std::numeric_limits<double>::quiet_NaN();
  constexpr double kEndless = std::numeric_limits<double>::infinity();
  Frame frame = TimeAreaFrom300();
  frame.finish = frame.start - 1;  // a span of no days
  EXPECT_FALSE(std::isfinite(frame.XOfDate(45300)));
  EXPECT_TRUE(GanttLayout::DateTicks({45292, 45299}, frame).empty());
  DGGantt chart;
  chart.MinorUnit = DGGantt::kHour;
  for (const double start : {kNoDate, -kEndless}) {
    chart.StartDate = start;
    chart.FinishDate = kEndless;
    EXPECT_TRUE(GanttLayout::HourTicks(chart, TimeAreaFrom300()).empty());
  }
  chart.StartDate = 45292;
  chart.FinishDate = 45300;
  chart.CellWidth = 0;
  EXPECT_TRUE(GanttLayout::HourTicks(chart, TimeAreaFrom300()).empty());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(GanttLayout::PlaceBar(TaskWithBar(nan, 50), 40, TimeAreaFrom300()));
  EXPECT_FALSE(GanttLayout::PlaceBar(TaskWithBar(10, 50), nan, TimeAreaFrom300()));
  EXPECT_TRUE(Route(TaskWithBar(10, nan), TaskWithBar(200, 40), TimeAreaFrom300()).empty());
}

}  // namespace
