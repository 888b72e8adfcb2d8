// The pointer tool on a selected Gantt chart: bars, finishes, progress ends
// and comments dragged and snapped to working days at the release, column
// borders dragged, priority marks clicked and rows selected; each change
// one undo step that gives the chart back as it was before the press.
#include <gtest/gtest.h>

#include "model/gantt/tests/GanttChartSupport.h"
#include "model/tools/tests/SelectToolTestSupport.h"

namespace select_tool {
namespace {

using gantt_test::Monday;

class SelectToolGanttTest : public SelectToolTest {
 protected:
  SelectToolGanttTest() {
    DGGantt& chart = gantt_test::NewChart(*page, 3);
    chart.InsertColumn(chart.Columns.back().get(), DGGantt::kPriorityColumn, L"Priority");
    for (size_t i = 0; i < chart.Tasks.size(); ++i)
      gantt_test::Schedule(chart, *chart.Tasks[i], static_cast<double>(i), 2, 0.5f);
    chart.UpdateGantt(true, false);
    gantt_test::PlaceAt(chart, 20, 100);
    page->GetActiveLayer()->PlaceShapeIntoBSP(&chart);
    tool->SelectObject(&chart);
    chartID = chart.GetID();
  }

  // Undo brings the chart back as a new object of the same ID.
  DGGantt& Chart() const { return *page->GetObjectByID(chartID)->ObjToGantt(); }
  // The page point at the chart's local point.
  PointF OnPage(float x, float y) const {
    PointF point(x, y);
    Chart().ToWorld(point);
    return point;
  }
  // The page point at a share of a task's bar, halfway down it.
  PointF OnBar(size_t row, float share) const {
    const DGGanttTask& task = *Chart().Tasks[row];
    return OnPage(Chart().GetTableWidth() + task.Bar.X + task.Bar.Width * share,
                  task.PosY + task.Bar.Y + task.Bar.Height / 2);
  }
  float Day() const { return Chart().CellWidth; }

  ShapeID chartID = 0;
};

TEST_F(SelectToolGanttTest, ABarDraggedTwoDaysMovesItsDatesAsOneStep) {
  const double start = Chart().Tasks[0]->Start;
  const PointF from = OnBar(0, 0.3f);
  EXPECT_TRUE(RoundTrip("bar drag", [&] { Drag(from, PointF(from.X + 2 * Day() + 3, from.Y)); }));
  Manager().Redo(1);
  EXPECT_EQ(Chart().Tasks[0]->Start, start + 2);
  EXPECT_FLOAT_EQ(Chart().Tasks[0]->Bar.X, Chart().DateToX(start + 2));
}

TEST_F(SelectToolGanttTest, AProgressEndDraggedToTheFinishCompletesTheTask) {
  const DGGanttTask& task = *Chart().Tasks[1];
  const PointF from = OnBar(1, task.PercentX / task.Bar.Width);
  const PointF to = OnBar(1, 1);
  EXPECT_TRUE(RoundTrip("progress drag", [&] { Drag(from, PointF(to.X + 1, from.Y)); }));
  Manager().Redo(1);
  EXPECT_FLOAT_EQ(Chart().Tasks[1]->Percent, 1);
}

TEST_F(SelectToolGanttTest, AColumnBorderDraggedWidensTheColumnAsOneStep) {
  const float width = Chart().Columns[1]->Width;
  const float border = Chart().GetColPosX(DGGantt::kStartColumn);
  const PointF from = OnPage(border - 1, 70);
  EXPECT_TRUE(RoundTrip("column border", [&] { Drag(from, PointF(from.X + 24, from.Y)); }));
  Manager().Redo(1);
  EXPECT_FLOAT_EQ(Chart().Columns[1]->Width, width + 24);
}

TEST_F(SelectToolGanttTest, APriorityClickAndARowClick) {
  const DGGanttTask& task = *Chart().Tasks[2];
  const float marks = Chart().GetColPosX(DGGantt::kPriorityColumn) + 5;
  const float middle = task.PosY + task.Height / 2;
  EXPECT_TRUE(RoundTrip("priority", [&] { Click(OnPage(marks + 44, middle)); }));
  Manager().Redo(1);
  EXPECT_EQ(Chart().Tasks[2]->Priority, 4);
  Click(OnPage(50, middle));
  EXPECT_EQ(tool->GetActiveObj(), &Chart()) << "a row click keeps the chart selected";
  EXPECT_TRUE(Chart().Tasks[2]->IsSelected());
  EXPECT_FALSE(Chart().Tasks[0]->IsSelected());
}

}  // namespace
}  // namespace select_tool
