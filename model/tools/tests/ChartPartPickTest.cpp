// Clicks on a selected data chart pick its parts: the chart keeps its
// selection, the view hears of the pick, the tool shows the part's handles
// and draws its outline, and a click beside the parts picks the chart area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "model/chart/DGChart.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/tests/SelectToolTestSupport.h"
#include "model/undo/ActionManager.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Gdiplus::PointF;
using select_tool::kButton;

// The pointer tools' view that keeps the events the tools send it.
class EventsView : public select_tool::PointerView {
 public:
  using PointerView::PointerView;
  // Records the event before passing it on, so the list keeps the order in which events were sent
  // and the view still reacts as PointerView does. The parameter is not kept.
  void ViewEventsProc(int event, int param) override {
    events.push_back(event);
    PointerView::ViewEventsProc(event, param);
  }
  std::vector<int> events;
};

// PickEvents looks for this number among the recorded events, so it has to equal the one the view
// receives when a chart part is picked.
constexpr int kEventChartPartPicked = 6;

// Puts a chart with default test data on the page and drives the select tool with presses, moves
// and releases. Picking goes down in levels, one click each: the chart, then a series, then a
// single data point. The chart keeps which part is picked and the tool keeps the handles for it,
// so the tests check both sides.
class ChartPartPickTest : public edited_page::EditedPage {
 protected:
  ChartPartPickTest() {
    document.GetDocConfig().ShowGrid = false;
    document.GetDocConfig().ShowRuler = false;
    auto owned = std::make_unique<DGSelectTool>(&pointer.tools);
    // The raw pointer has to be taken before the move below empties the unique_ptr; from then on
    // the tool manager owns the tool.
    tool = owned.get();
    pointer.tools.InstallTool(std::move(owned));
    pointer.tools.SetActiveTool(eToolSelect);
    chart = static_cast<DGChart*>(page->CreateObject("Chart", true));
    page->GetActiveLayer()->AppendChild(chart, true);
    chart->InitChart(100, 80, 600, 420);
    chart->TestDefault();
    chart->CalcChartsParams();
    page->GetActiveLayer()->PlaceShapeIntoBSP(chart);
  }

  void Click(PointF at) {
    tool->LButtonDown(at, kButton);
    tool->LButtonUp(at, 0);
  }
  // The page point in the middle of a data point of the series.
  PointF OnPoint(int series, int point) const {
    // The rectangle is in the chart's own coordinates, so its middle goes through ToWorld, which
    // changes the point in place, before it can serve as a click position.
    const Gdiplus::RectF& r = chart->GetSeriesCollection()[series]->GetPoints()[point]->m_rect;
    PointF at(r.X + r.Width / 2, r.Y + r.Height / 2);
    chart->ToWorld(at);
    return at;
  }
  // A press, four moves to the end point, and the release.
  void Drag(PointF from, PointF to) {
    tool->LButtonDown(from, kButton);
    for (int i = 1; i <= 4; ++i) {
      // Runs through 0.25, 0.5, 0.75 and 1, so the last move already stands on the end point when
      // the button is released there.
      const float t = static_cast<float>(i) / 4;
      tool->MouseMove(PointF(from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t), kButton);
    }
    tool->LButtonUp(to, 0);
  }
  // The handle on a side of a column of the picked series: the handles
  // stand four to a column, left, top, right and bottom.
  enum Side { kLeft, kTop, kRight, kBottom };
  PointF ColumnHandle(int point, Side side) const {
    // The top handle of point 2 is number 2 * 4 + 1 = 9. The index is not checked, so the series
    // must be picked before this is called.
    return tool->GetChartCpts()[static_cast<size_t>(point * 4 + side)]->GetPos();
  }
  int PickEvents() const {
    // The count covers all events since the fixture was built, which is why a test notes it first
    // and then compares the difference.
    return static_cast<int>(std::count(pointer.events.begin(), pointer.events.end(), kEventChartPartPicked));
  }

  EventsView pointer{document};
  DGSelectTool* tool = nullptr;
  DGChart* chart = nullptr;
};

TEST_F(ChartPartPickTest, AClickOnTheSelectedChartsSeriesPicksItAndShowsItsHandles) {
  // This point lies 10 units in from the (100, 80) passed to InitChart, away from the columns, so
  // the click selects the chart and no part of it.
  Click(PointF(110, 90));
  ASSERT_EQ(tool->GetActiveObj(), chart);
  const int before = PickEvents();

  Click(OnPoint(1, 2));
  EXPECT_EQ(tool->GetActiveObj(), chart) << "the chart stays selected";
  EXPECT_EQ(chart->SelSubItemType(), DGChart::kSubSeries);
  EXPECT_EQ(chart->SelSeriesIndex(), 1);
  EXPECT_EQ(PickEvents(), before + 1) << "the view hears of the pick";
  std::vector<PointF> points;
  std::vector<int> ids;
  std::vector<float> radii;
  chart->GetControlPoints(points, ids, radii);
  // An empty list would let the size check and the loop below pass without comparing a single
  // handle.
  ASSERT_FALSE(points.empty());
  ASSERT_EQ(tool->GetChartCpts().size(), points.size()) << "one handle per control point";
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_TRUE(PointNear(tool->GetChartCpts()[i]->GetPos(), points[i], 0.01f)) << i;
    EXPECT_TRUE(tool->GetChartCpts()[i]->IsCptStyle(DGCtrlPoint::kChart)) << i;
  }

  Click(OnPoint(1, 2));
  EXPECT_EQ(chart->SelSubItemType(), DGChart::kSubPoint) << "a second click picks the one point";
  EXPECT_EQ(chart->SelDataPointIndex(), 2);
  EXPECT_EQ(PickEvents(), before + 2);
}

TEST_F(ChartPartPickTest, DraggingAColumnsTopHandleChangesItsValueAsOneUndoStep) {
  Click(PointF(110, 90));
  Click(OnPoint(1, 2));
  ASSERT_EQ(chart->SelSubItemType(), DGChart::kSubSeries);
  DGDataPoint& dragged = *chart->GetSeriesCollection()[1]->GetPoints()[2];
  const DGDataPoint& neighbour = *chart->GetSeriesCollection()[1]->GetPoints()[1];
  const double before = dragged.m_yValue;
  const double untouched = neighbour.m_yValue;
  const DGAxis& values = chart->GetChartArea().m_axisY;
  // The page length of one unit of value. The absolute value is taken because pixels may fall as
  // values rise. At 2 page units per value, for example, the drag of 60 would add 30.
  const double unitsPerValue = std::fabs(values.ValueToPixel(1) - values.ValueToPixel(0));
  ActionManager& steps = document.GetActionManager();
  const int depth = steps.GetUndoDepth();

  const PointF top = ColumnHandle(2, kTop);
  Drag(top, PointF(top.X, top.Y - 60));
  EXPECT_NEAR(dragged.m_yValue, before + 60 / unitsPerValue, values.m_interval / 100) << "60 units up";
  EXPECT_EQ(neighbour.m_yValue, untouched);
  EXPECT_EQ(tool->GetActiveObj(), chart);
  EXPECT_EQ(chart->SelSeriesIndex(), 1) << "the series stays picked";
  EXPECT_EQ(steps.GetUndoDepth(), depth + 1) << "the whole drag is one step";
  const double dragValue = dragged.m_yValue;

  steps.Undo(1);
  // The point is looked up again from the chart, so the check holds even if undo puts other
  // objects in place of the old points. The comparison is exact: undo has to bring back the very
  // same number.
  EXPECT_EQ(chart->GetSeriesCollection()[1]->GetPoints()[2]->m_yValue, before);
  steps.Redo(1);
  EXPECT_EQ(chart->GetSeriesCollection()[1]->GetPoints()[2]->m_yValue, dragValue);
}

TEST_F(ChartPartPickTest, AColumnsBaseAndSideHandlesChangeNoValue) {
  Click(PointF(110, 90));
  Click(OnPoint(0, 1));
  ASSERT_EQ(chart->SelSubItemType(), DGChart::kSubSeries);
  const double before = chart->GetSeriesCollection()[0]->GetPoints()[1]->m_yValue;
  for (const Side side : {kBottom, kLeft, kRight}) {
    // Read anew for each side, since the drag before may have moved the chart and its handles with
    // it.
    const PointF handle = ColumnHandle(1, side);
    Drag(handle, PointF(handle.X, handle.Y - 40));
    if (tool->GetActiveObj() != chart || chart->SelSubItemType() != DGChart::kSubSeries) {
      // The drag moved the chart as its body; pick the series again.
      Click(OnPoint(0, 1));
      Click(OnPoint(0, 1));
    }
    // The value is compared with the one from before the first drag, so a change made by an
    // earlier side would show too. A failure prints the side as its number: 0 left, 2 right, 3
    // bottom.
    EXPECT_EQ(chart->GetSeriesCollection()[0]->GetPoints()[1]->m_yValue, before) << side;
  }
}

TEST_F(ChartPartPickTest, TheHandlesGoWithTheSelectionAndFollowUndoneSteps) {
  Click(PointF(110, 90));
  Click(OnPoint(0, 1));
  ASSERT_FALSE(tool->GetChartCpts().empty());
  tool->SelectObject(nullptr);
  EXPECT_TRUE(tool->GetChartCpts().empty()) << "no handles without the chart";

  tool->SelectObject(chart);
  // Dropping the selection cleared only the tool's handles; the chart still remembers its picked
  // series, and the handles are built from that.
  EXPECT_FALSE(tool->GetChartCpts().empty()) << "selecting the chart again shows its picked part";
  chart->SelectSubItem(DGChart::kSubNone, -1, -1);
  // The part was cleared on the chart directly, without going through the tool, so the tool has to
  // be told to bring its handles up to date.
  tool->UpdateChartPts(true);
  EXPECT_TRUE(tool->GetChartCpts().empty()) << "nothing picked, no handles";
}

TEST_F(ChartPartPickTest, ThePickedPartsOutlineIsDrawnOverTheChart) {
  Click(PointF(110, 90));
  const auto overlay = [&] {
    Gdiplus::Bitmap picture(900, 700, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics g(&picture);
    tool->Draw(g);
    int marked = 0;
    for (unsigned y = 0; y < 700; ++y)
      for (unsigned x = 0; x < 900; ++x) {
        Gdiplus::Color c;
        picture.GetPixel(static_cast<int>(x), static_cast<int>(y), &c);
        // Only pixels of exactly this colour count, so blended edge pixels are missed. The test
        // therefore asks for none or some, not for a number.
        if (c.GetValue() == DGTool::clrChartOutline.GetValue()) ++marked;
      }
    return marked;
  };
  // This zero also shows that the selected chart's own marks do not use the outline colour,
  // without which the check after the click would prove nothing.
  EXPECT_EQ(overlay(), 0) << "the whole chart picked: no part outline";
  Click(OnPoint(0, 0));
  EXPECT_GT(overlay(), 0) << "the series' outline in the chart outline colour";
}

}  // namespace
