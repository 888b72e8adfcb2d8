// Clicks on a selected data chart pick its parts: the chart keeps its
// selection, the view hears of the pick, the tool shows the part's handles
// and draws its outline, and a click beside the parts picks the chart area.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "model/chart/DGChart.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/tests/SelectToolTestSupport.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Gdiplus::PointF;
using select_tool::kButton;

// The pointer tools' view that keeps the events the tools send it.
class EventsView : public select_tool::PointerView {
 public:
  using PointerView::PointerView;
  void ViewEventsProc(int event, int param) override {
    events.push_back(event);
    PointerView::ViewEventsProc(event, param);
  }
  std::vector<int> events;
};

constexpr int kEventChartPartPicked = 6;

class ChartPartPickTest : public edited_page::EditedPage {
 protected:
  ChartPartPickTest() {
    document.GetDocConfig().ShowGrid = false;
    document.GetDocConfig().ShowRuler = false;
    auto owned = std::make_unique<DGSelectTool>(&pointer.tools);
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
    const Gdiplus::RectF& r = chart->GetSeriesCollection()[series]->GetPoints()[point]->m_rect;
    PointF at(r.X + r.Width / 2, r.Y + r.Height / 2);
    chart->ToWorld(at);
    return at;
  }
  int PickEvents() const {
    return static_cast<int>(std::count(pointer.events.begin(), pointer.events.end(), kEventChartPartPicked));
  }

  EventsView pointer{document};
  DGSelectTool* tool = nullptr;
  DGChart* chart = nullptr;
};

TEST_F(ChartPartPickTest, AClickOnTheSelectedChartsSeriesPicksItAndShowsItsHandles) {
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

TEST_F(ChartPartPickTest, TheHandlesGoWithTheSelectionAndFollowUndoneSteps) {
  Click(PointF(110, 90));
  Click(OnPoint(0, 1));
  ASSERT_FALSE(tool->GetChartCpts().empty());
  tool->SelectObject(nullptr);
  EXPECT_TRUE(tool->GetChartCpts().empty()) << "no handles without the chart";

  tool->SelectObject(chart);
  EXPECT_FALSE(tool->GetChartCpts().empty()) << "selecting the chart again shows its picked part";
  chart->SelectSubItem(DGChart::kSubNone, -1, -1);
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
        if (c.GetValue() == DGTool::clrChartOutline.GetValue()) ++marked;
      }
    return marked;
  };
  EXPECT_EQ(overlay(), 0) << "the whole chart picked: no part outline";
  Click(OnPoint(0, 0));
  EXPECT_GT(overlay(), 0) << "the series' outline in the chart outline colour";
}

}  // namespace
