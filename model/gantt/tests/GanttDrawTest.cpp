// Gantt charts drawn on a shown page at 96 DPI: a small chart against its
// golden picture, the shading of non-working days, the selection marks,
// hidden and turned charts, and charts holding values no chart should
// hold, which must still draw without harm.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/gantt/tests/GanttChartSupport.h"
#include "model/render/DrawFlags.h"
#include "model/render/tests/PageDrawingSupport.h"
#include "platform/gdiplus/drawing/tests/GoldenImage.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace {

using gantt_test::Monday;
using Gdiplus::Color;
using page_drawing_test::ShownPage;

// Page pixels of a chart placed at (10, 10) with the page's origin at
// client (20, 20).
constexpr int kChartLeft = 30;
constexpr int kChartTop = 30;

class GanttDrawTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_FONTS_CONF)); }

  // Four tasks: a half-done task with priority 3, a milestone linked after
  // it, and a summary over a task that starts on the second week; the
  // Finish, Duration and Complete columns removed to keep the picture
  // small, a Priority column added.
  DGGantt& SmallChart() {
    DGGantt& chart = gantt_test::NewChart(*shown.page, 4);
    for (int type : {DGGantt::kCompleteColumn, DGGantt::kDurationColumn, DGGantt::kFinishColumn})
      chart.DeleteColumn(chart.GetColumnByType(type));
    chart.InsertColumn(chart.GetColumnByType(DGGantt::kStartColumn), DGGantt::kPriorityColumn, L"Priority");
    DGGanttTask& design = *chart.Tasks[0];
    DGGanttTask& review = *chart.Tasks[1];
    DGGanttTask& build = *chart.Tasks[2];
    DGGanttTask& code = *chart.Tasks[3];
    gantt_test::Name(design, L"Design");
    gantt_test::Name(review, L"Review");
    gantt_test::Name(build, L"Build");
    gantt_test::Name(code, L"Code");
    gantt_test::Schedule(chart, design, 1, 3, 0.5f);
    design.Priority = 3;
    gantt_test::Schedule(chart, review, 4, 0);
    chart.LinkTask(&design, &review);
    chart.IdentTask(&code);
    gantt_test::Schedule(chart, code, 7, 4, 0.25f);
    chart.UpdateGantt(true, false);
    gantt_test::PlaceAt(chart, 10, 10);
    return chart;
  }

  ShownPage shown{700, 220, 760, 260};
};

TEST_F(GanttDrawTest, SmallChartMatchesItsGoldenPicture) {
  SmallChart();
  EXPECT_TRUE(MatchesGolden(shown.Paint().GetCairoSurface(), "gantt-small"));
}

TEST_F(GanttDrawTest, WeekendsAreShadedBelowTheTimeScale) {
  DGGantt& chart = SmallChart();
  shown.Paint();
  const float table = chart.GetTableWidth();
  // The middle of Saturday 6 January's column, in the first row.
  const int saturday = kChartLeft + static_cast<int>(table + chart.DateToX(Monday() + 5.5));
  const int friday = kChartLeft + static_cast<int>(table + chart.DateToX(Monday() + 4.5));
  const int y = kChartTop + static_cast<int>(chart.TitleHeight + 3);
  const Color shaded(shown.At(saturday, y)), plain(shown.At(friday, y));
  EXPECT_LT(shaded.GetRed(), plain.GetRed()) << "sky blue over the white row";
  EXPECT_EQ(plain.GetValue(), 0xFFFFFFFF);
}

TEST_F(GanttDrawTest, SelectedRowsAndColumnsAreMarked) {
  DGGantt& chart = SmallChart();
  chart.Tasks[1]->SetSelected(true);
  chart.Columns[0]->selected = true;
  Gdiplus::Bitmap bitmap(760, 260, Gdiplus::PixelFormat32bppARGB);
  {
    Gdiplus::Graphics g(&bitmap);
    g.Clear(Color(0xFFFFFFFF));
    chart.DrawSelected(g, DrawFlags::kNoZoom);
  }
  const auto at = [&](int x, int y) {
    Color color;
    bitmap.GetPixel(x, y, &color);
    return color.GetValue();
  };
  const int rowMiddle = 10 + static_cast<int>(chart.TitleHeight + chart.Tasks[0]->Height + 15);
  const int firstRowMiddle = 10 + static_cast<int>(chart.TitleHeight + 15);
  EXPECT_NE(at(200, rowMiddle), 0xFFFFFFFF) << "the selected row is tinted";
  EXPECT_EQ(at(200, firstRowMiddle), 0xFFFFFFFF) << "the other rows are not";
  EXPECT_NE(at(12, 20), 0xFFFFFFFF) << "the selected column's header is tinted";
}

// Only the rows across the visible part are drawn; those are drawn whole.
TEST_F(GanttDrawTest, TheRowsInAClippedBandAreDrawn) {
  DGGantt& chart = SmallChart();
  for (const auto& task : chart.Tasks) task->SetSelected(true);
  Gdiplus::Bitmap bitmap(760, 260, Gdiplus::PixelFormat32bppARGB);
  const float rowHeight = chart.Tasks[0]->Height;
  const float third = 10 + chart.TitleHeight + 2 * rowHeight;
  {
    Gdiplus::Graphics g(&bitmap);
    g.Clear(Color(0xFFFFFFFF));
    g.SetClip(Gdiplus::RectF(0, third + 5, 760, 10));
    chart.DrawSelected(g, DrawFlags::kNoZoom);
  }
  Color inside, outside;
  bitmap.GetPixel(200, static_cast<int>(third + 10), &inside);
  bitmap.GetPixel(200, static_cast<int>(third - 10), &outside);
  EXPECT_NE(inside.GetValue(), 0xFFFFFFFF) << "the third row, inside the band";
  EXPECT_EQ(outside.GetValue(), 0xFFFFFFFF);
}

TEST_F(GanttDrawTest, HiddenChartsAndChartsOffPageDrawNothing) {
  DGGantt& chart = SmallChart();
  chart.GetMiscSheet().HideShape.SetResultBool(true);
  shown.Paint();
  EXPECT_EQ(shown.At(kChartLeft + 50, kChartTop + 60), 0xFFFFFFFF);
  DGGantt loose;
  Gdiplus::Bitmap bitmap(20, 20, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(&bitmap);
  loose.Draw(g, 0);
  loose.DrawSelected(g, 0);
}

// Values no chart should hold: each chart still draws, bounded in work.
TEST_F(GanttDrawTest, UnusableValuesDrawWithoutHarm) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kHuge = 1e300;
  struct Case {
    const char* name;
    void (*spoil)(DGGantt&);
  };
  const Case cases[] = {
      {"start of no number", [](DGGantt& c) { c.Tasks[0]->Start = kNaN; }},
      {"endless duration", [](DGGantt& c) { c.Tasks[0]->Duration = kHuge; }},
      {"bar of no number", [](DGGantt& c) { c.Tasks[1]->Bar.Width = std::nanf(""); }},
      {"row of no height", [](DGGantt& c) { c.Tasks[2]->Height = std::nanf(""); }},
      {"negative progress", [](DGGantt& c) { c.Tasks[0]->PercentX = -1e30f; }},
      {"no columns", [](DGGantt& c) { c.Columns.clear(); }},
      {"no tasks", [](DGGantt& c) { c.Tasks.clear(); }},
      {"cells without texts",
       [](DGGantt& c) {
         for (auto& task : c.Tasks)
           for (DGGanttCell& cell : task->Cells) cell.Text.reset();
       }},
      {"links to missing tasks",
       [](DGGantt& c) {
         c.Links.push_back({999, -5, false, true});
       }},
      {"empty date span", [](DGGantt& c) { c.FinishDate = c.StartDate - 5; }},
      {"cells of no width", [](DGGantt& c) { c.CellWidth = 0; }},
      {"hour scale without hours",
       [](DGGantt& c) {
         c.MinorUnit = DGGantt::kHour;
         c.FinishTime = c.StartTime;
       }},
      {"priority beyond the marks", [](DGGantt& c) { c.Tasks[0]->Priority = 1000000; }},
  };
  for (const Case& c : cases) {
    ShownPage page(700, 220, 760, 260);
    DGGantt& chart = gantt_test::NewChart(*page.page, 4);
    chart.InsertColumn(chart.GetColumnByType(DGGantt::kStartColumn), DGGantt::kPriorityColumn, L"Priority");
    chart.LinkTask(chart.Tasks[0].get(), chart.Tasks[1].get());
    c.spoil(chart);
    chart.UpdateGantt(true, true);
    page.Paint();
    EXPECT_EQ(Color(page.At(0, 0)).GetAlpha(), 255) << c.name;
  }
}

}  // namespace
