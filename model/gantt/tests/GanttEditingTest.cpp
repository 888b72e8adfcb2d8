// The interactive side of a chart shown at 100 %: what a press would
// start, column borders, priority marks, bar drags snapped to working
// days, rows and columns selected, texts edited in place with typed
// values read back, and the time scale rolled.
#include <gtest/gtest.h>

#include "model/gantt/tests/GanttChartSupport.h"
#include "model/render/tests/PageDrawingSupport.h"
#include "model/testing/EditedPage.h"
#include "model/text/edit/TextRichEdit.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace {

using gantt_test::Monday;
using Gdiplus::PointF;
using page_drawing_test::ShownPage;

// The chart's top left corner on the page.
constexpr float kLeft = 10;
constexpr float kTop = 10;

class GanttEditingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_FONTS_CONF)); }

  // Members are initialised in declaration order, so shown and its page exist by the time NewChart
  // runs. PlaceAt comes last, so that kLeft and kTop hold for the finished chart. Task i is
  // scheduled with offset i and a length of two days, the first one on Monday.
  GanttEditingTest() : chart(gantt_test::NewChart(*shown.page, 3)) {
    chart.InsertColumn(chart.Columns.back().get(), DGGantt::kPriorityColumn, L"Priority");
    for (size_t i = 0; i < chart.Tasks.size(); ++i)
      gantt_test::Schedule(chart, *chart.Tasks[i], static_cast<double>(i), 2);
    chart.UpdateGantt(true, false);
    gantt_test::PlaceAt(chart, kLeft, kTop);
  }

  // A page point at local (x, y).
  static PointF At(float x, float y) { return {kLeft + x, kTop + y}; }
  // The middle of row i, at local x.
  PointF InRow(size_t i, float x) const {
    // Rows are stacked under the title. The height of the first task stands for all the rows above
    // i, so this holds only while the rows are equally high: row 1 gives TitleHeight plus one
    // height plus half a height.
    return At(x, chart.TitleHeight + chart.Tasks[0]->Height * static_cast<float>(i) + chart.Tasks[i]->Height / 2);
  }
  float Table() const { return chart.GetTableWidth(); }

  ShownPage shown{1400, 300, 1450, 340};
  DGGantt& chart;
};

// The points are picked around the narrow zones: 2 to the right of a border still takes the border
// while 20 does not, and 1 inside a bar's right edge is its end while a third of the width along
// is the bar itself.
TEST_F(GanttEditingTest, PressStates) {
  const DGGanttTask& first = *chart.Tasks[0];
  // Bar.Y is measured from the top of the task's row, so PosY has to be added. In the same way
  // Bar.X counts from the end of the table, which is why the points on bars add Table().
  const float barMiddle = first.PosY + first.Bar.Y + first.Bar.Height / 2;
  const float idRight = chart.Columns[0]->Width;
  const struct {
    const char* what;
    PointF point;
    unsigned state;
  } cases[] = {
      {"left of the chart", At(-5, 60), DGGantt::kStateOutside},
      {"below the chart", At(40, chart.GetHeight() + 5), DGGantt::kStateOutside},
      {"on the first border", At(idRight + 2, 60), DGGantt::kStateColumnBorder},
      {"in a cell", At(idRight + 20, 60), DGGantt::kStateElsewhere},
      {"in the header", At(idRight + 20, 10), DGGantt::kStateElsewhere},
      {"on a bar", At(Table() + first.Bar.X + first.Bar.Width / 3, barMiddle), DGGantt::kStateBar},
      {"on a bar's end", At(Table() + first.Bar.X + first.Bar.Width - 1, barMiddle), DGGantt::kStateBarEnd},
      {"above a bar", At(Table() + first.Bar.X + 5, first.PosY + 2), DGGantt::kStateElsewhere},
      {"on the first priority mark", InRow(0, chart.GetColPosX(DGGantt::kPriorityColumn) + 10),
       DGGantt::kStatePriorityMark},
  };
  for (const auto& c : cases) EXPECT_EQ(chart.GetGanttOpeState(c.point), c.state) << c.what;
  DGGantt loose;
  EXPECT_EQ(loose.GetGanttOpeState({1, 1}), DGGantt::kStateOutside) << "not on a page";
}

TEST_F(GanttEditingTest, PriorityMarksSetThePriority) {
  const float left = chart.GetColPosX(DGGantt::kPriorityColumn) + 5;
  const struct {
    float x;
    int priority;
  } cases[] = {{1, 1}, {12.9f, 1}, {13.1f, 2}, {26, 2}, {40, 3}, {54, 4}, {56, 5}, {69, 5}};
  // The clicks run one after another on the same task without a reset. The second one, at 12.9,
  // falls on the mark already set and has to leave priority 1 rather than clear it. The pairs 12.9
  // and 13.1, then 54 and 56, close in on the borders between two marks.
  for (const auto& c : cases) {
    chart.ClickPriority(InRow(1, left + c.x));
    EXPECT_EQ(chart.Tasks[1]->Priority, c.priority) << c.x;
  }
}

TEST_F(GanttEditingTest, ColumnBordersWidenTheColumnAndTheChart) {
  float limit = 0, border = 0;
  const float idRight = chart.Columns[0]->Width;
  // The result is the index of the column whose right border lies near the point, or -1 away from
  // the borders; border is that edge in chart coordinates.
  ASSERT_EQ(chart.GetSizeCellPos(At(idRight + 3, 60), limit, border), 0);
  EXPECT_EQ(border, idRight);
  EXPECT_EQ(limit, 30);
  EXPECT_EQ(chart.GetSizeCellPos(At(idRight + 20, 60), limit, border), -1);
  const float width = chart.GetWidth(), cell = chart.CellWidth;
  const float nameX = chart.Columns[1]->Header->GetRect().X;
  const float cellX = chart.Tasks[2]->Cells[1].Text->GetRect().X;
  const float idWidth = chart.Tasks[2]->Cells[0].Text->GetRect().Width;
  // The 25 is added to the width, not set as the width. The next column moves right by it, and
  // since the day cells keep their width, the whole chart grows instead of squeezing the time
  // scale.
  ASSERT_TRUE(chart.SizeColCell(0, 25));
  EXPECT_EQ(chart.Columns[0]->Width, idRight + 25);
  EXPECT_EQ(chart.Columns[1]->Header->GetRect().X, nameX + 25);
  EXPECT_EQ(chart.Tasks[2]->Cells[1].Text->GetRect().X, cellX + 25);
  EXPECT_EQ(chart.Tasks[2]->Cells[0].Text->GetRect().Width, idWidth + 25) << "the widened column's text";
  EXPECT_FLOAT_EQ(chart.GetWidth(), width + 25);
  EXPECT_EQ(chart.CellWidth, cell);
  EXPECT_FALSE(chart.SizeColCell(99, 25));
}

TEST_F(GanttEditingTest, ABarDraggedTwoDaysStartsTwoWorkingDaysLater) {
  DGGanttTask& first = *chart.Tasks[0];
  const double start = first.Start;
  // MoveTaskBar takes the bar's new left edge, not a distance. Two cells are two days at this
  // scale, so Monday becomes Wednesday.
  const float x = first.Bar.X + 2 * chart.CellWidth;
  chart.MoveTaskBar(first.ID, x, false);
  EXPECT_EQ(first.Bar.X, x) << "only the geometry while dragging";
  EXPECT_EQ(first.Start, start);
  // The release lands 3 past the cell's edge. The date is rounded to the whole day and the bar is
  // then placed from the date, so the stray 3 is gone from Bar.X.
  chart.MoveTaskBar(first.ID, x + 3, true);
  EXPECT_EQ(first.Start, start + 2);
  EXPECT_FLOAT_EQ(first.Bar.X, chart.DateToX(start + 2));
}

TEST_F(GanttEditingTest, SelectedBarsMoveTogether) {
  chart.Tasks[0]->SetSelected(true);
  chart.Tasks[2]->SetSelected(true);
  const double a = chart.Tasks[0]->Start, b = chart.Tasks[1]->Start, c = chart.Tasks[2]->Start;
  chart.MoveTaskBar(chart.Tasks[0]->ID, chart.Tasks[0]->Bar.X + chart.CellWidth, true);
  EXPECT_EQ(chart.Tasks[0]->Start, a + 1);
  EXPECT_EQ(chart.Tasks[1]->Start, b);
  EXPECT_EQ(chart.Tasks[2]->Start, c + 1);
}

// SizeTaskBar is given the new width, here the distance from the bar's left edge to Saturday noon,
// Monday() + 5.5. Finish is exclusive, so a bar whose last working day is Friday ends at Monday()
// + 5, and the two-day task now covers five days.
TEST_F(GanttEditingTest, AFinishDraggedOntoTheWeekendEndsOnFriday) {
  DGGanttTask& task = *chart.Tasks[0];  // Monday, two days
  // To the middle of Saturday 6 January.
  chart.SizeTaskBar(task.ID, chart.DateToX(Monday() + 5.5) - task.Bar.X, false, true);
  EXPECT_EQ(task.Finish, Monday() + 5) << "the midnight after Friday";
}

TEST_F(GanttEditingTest, SelectionByHeaderAndRows) {
  // The last argument says whether the selection is kept: false starts anew with this row, true
  // flips the row and leaves the others alone.
  chart.SelectTask(InRow(1, 50), false);
  EXPECT_TRUE(chart.Tasks[1]->IsSelected());
  EXPECT_FALSE(chart.Tasks[0]->IsSelected());
  chart.SelectTask(InRow(0, 50), true);
  EXPECT_TRUE(chart.Tasks[0]->IsSelected());
  EXPECT_TRUE(chart.Tasks[1]->IsSelected());
  chart.SelectTask(InRow(1, 50), true);
  EXPECT_FALSE(chart.Tasks[1]->IsSelected()) << "toggled off alone";
  EXPECT_TRUE(chart.Tasks[0]->IsSelected());
  const float third = chart.GetColPosX(DGGantt::kStartColumn) + 10;
  // A point in the title selects the column under it, and row 0, still selected from the steps
  // above, is cleared.
  chart.SelectTask(At(third, 20), false);
  EXPECT_TRUE(chart.Columns[2]->selected);
  for (const auto& task : chart.Tasks) EXPECT_FALSE(task->IsSelected());
  chart.SelectAllTasks();
  for (const auto& task : chart.Tasks) EXPECT_TRUE(task->IsSelected());
  chart.ClearSelFlag(true);
  for (const auto& task : chart.Tasks) EXPECT_FALSE(task->IsSelected());
}

TEST_F(GanttEditingTest, TypedDatesAreReadBackOntoWorkingDays) {
  const float startX = chart.GetColPosX(DGGantt::kStartColumn) + 10;
  ASSERT_EQ(chart.StartEditCell(InRow(0, startX)), 0);
  DGGanttText* editing = chart.GetEditingCell();
  ASSERT_TRUE(editing);
  ASSERT_EQ(editing, chart.Tasks[0]->GetCellByType(DGGantt::kStartColumn)->Text.get());
  // Only EndEditCell reads the text back into the task. 6 January is Monday() + 5, a day off, and
  // the start is moved back to Friday, Monday() + 4.
  editing->GetRichEditCtrl().SetWindowText(L"2024/1/6");  // a Saturday
  EXPECT_TRUE(chart.EndEditCell());
  EXPECT_EQ(chart.Tasks[0]->Start, Monday() + 4) << "the Friday before";
  EXPECT_FALSE(chart.GetEditingCell());
  EXPECT_FALSE(chart.EndEditCell());
}

TEST_F(GanttEditingTest, ASummarysDatesAreNotEdited) {
  // Indenting the second task puts it under the first, which turns into a summary. StartEditCell
  // refuses its start, finish and duration by returning the column's type and opens no edit; 0
  // means that an edit began, as it still does for the name.
  chart.IdentTask(chart.Tasks[1].get());
  ASSERT_TRUE(chart.Tasks[0]->SuperTask);
  for (int type : {DGGantt::kStartColumn, DGGantt::kFinishColumn, DGGantt::kDurationColumn})
    EXPECT_EQ(chart.StartEditCell(InRow(0, chart.GetColPosX(type) + 10)), type);
  EXPECT_FALSE(chart.GetEditingCell());
  EXPECT_EQ(chart.StartEditCell(InRow(0, chart.GetColPosX(DGGantt::kTaskNameColumn) + 40)), 0);
  EXPECT_TRUE(chart.GetEditingCell());
}

TEST_F(GanttEditingTest, RollingKeepsTheRangesLength) {
  const double length = chart.FinishDate - chart.StartDate;
  // One step is one minor unit, a day here, and both ends of the range move by it.
  chart.RollWithUnit(false);
  EXPECT_EQ(chart.StartDate, Monday() + 1);
  EXPECT_EQ(chart.FinishDate - chart.StartDate, length);
  chart.SetGanttDate(OleDateTime(2024, 1, 31, 0, 0, 0).Value(), OleDateTime(2024, 3, 31, 0, 0, 0).Value(),
                     DGGantt::kYear, DGGantt::kMonth, 480, 960, true);
  // Months have no fixed length, so a step from 31 January cannot land on 31 February; the start
  // stops at the 29th, 2024 being a leap year.
  chart.RollWithUnit(false);
  EXPECT_EQ(chart.StartDate, OleDateTime(2024, 2, 29, 0, 0, 0).Value()) << "the last day of a shorter month";
  chart.RollWithTask(chart.Tasks[2].get(), true);
  EXPECT_EQ(chart.StartDate, chart.Tasks[2]->Start - 10);
}

// A chart in a view whose tool lets the undo steps run.
class GanttTypedStepTest : public edited_page::EditedPage {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_FONTS_CONF)); }

  GanttTypedStepTest() {
    DGGantt& chart = gantt_test::NewChart(*page, 2);
    chart.UpdateGantt(true, false);
    gantt_test::PlaceAt(chart, kLeft, kTop);
    // Only the ID is kept. A DGGantt reference held over an Undo or Redo would point to the
    // replaced object, so each access goes through Chart().
    chartID = chart.GetID();
  }

  // Undo gives the chart back as another object of the same ID.
  DGGantt& Chart() const { return *Item(chartID)->ObjToGantt(); }
  std::wstring StartText() const { return gantt_test::CellText(*Chart().Tasks[0], DGGantt::kStartColumn); }
  // Types the text into the first task's Start cell and ends the edit.
  void TypeStart(const std::wstring& text) {
    const DGGantt& chart = Chart();
    const float y = kTop + chart.TitleHeight + chart.Tasks[0]->Height / 2;
    ASSERT_EQ(Chart().StartEditCell({kLeft + chart.GetColPosX(DGGantt::kStartColumn) + 10, y}), 0);
    if (!text.empty()) Chart().GetEditingCell()->GetRichEditCtrl().SetWindowText(text);
    EXPECT_TRUE(Chart().EndEditCell());
  }

  unsigned long chartID = 0;
};

// A typed value is a step of its own: undo gives back the task and the
// text as they were, redo the typed ones. An edit that changed nothing
// files no step, and inside a step already open the edit joins that step.
TEST_F(GanttTypedStepTest, ATypedValueIsOneUndoStep) {
  const std::wstring shownBefore = StartText();
  const double startBefore = Chart().Tasks[0]->Start;
  TypeStart({});
  EXPECT_EQ(Manager().GetUndoDepth(), 0) << "nothing typed";

  TypeStart(L"2024/1/10");
  ASSERT_EQ(Manager().GetUndoDepth(), 1);
  EXPECT_EQ(Chart().Tasks[0]->Start, Monday() + 9);
  Manager().Undo(1);
  EXPECT_EQ(Chart().Tasks[0]->Start, startBefore);
  EXPECT_EQ(StartText(), shownBefore);
  EXPECT_FALSE(Chart().GetEditingCell()) << "the chart given back is not being edited";
  Manager().Redo(1);
  EXPECT_EQ(Chart().Tasks[0]->Start, Monday() + 9);
  EXPECT_EQ(StartText(), L"2024/1/10");

  // A step is opened by hand and left pending, as a larger operation would do. The edit must
  // neither file it nor replace it; ClearUndoAction then drops it, so the depth remains 1 from the
  // redone step.
  DGOpeAssist::PreUndoAction(page, L"outer");
  DGItemChangeAction* outer = DGOpeAssist::s_pUndoAction;
  TypeStart(L"2024/1/11");
  EXPECT_EQ(DGOpeAssist::s_pUndoAction, outer) << "the open step stays pending";
  DGOpeAssist::ClearUndoAction();
  EXPECT_EQ(Manager().GetUndoDepth(), 1);
}

// A bar comment follows its text while it is typed: the comment before
// the bar grows to the left, keeping its right edge at the bar, the one
// after the bar grows to the right.
TEST_F(GanttTypedStepTest, ABarCommentGrowsWithItsTypedText) {
  for (const bool back : {false, true}) {
    SCOPED_TRACE(back ? "after the bar" : "before the bar");
    Chart().AddTaskText(Chart().Tasks[0].get(), back);
    DGGanttTask& task = *Chart().Tasks[0];
    DGGanttText& comment = back ? *task.BackComment : *task.FrontComment;
    const Gdiplus::RectF before = comment.GetRect();
    ASSERT_EQ(Chart().StartEditCell({kLeft + before.X + before.Width / 2, kTop + before.Y + before.Height / 2}), 0);
    ASSERT_EQ(Chart().GetEditingCell(), &comment);
    comment.GetRichEditCtrl().SetWindowText(L"a comment typed much longer than the one before");
    // The change handler is called directly, before the edit ends, so the growth seen is that of
    // typing and not that of EndEditCell.
    comment.OnCellChangeRichEdit();
    const Gdiplus::RectF grown = comment.GetRect();
    EXPECT_GT(grown.Width, before.Width + 50);
    EXPECT_FLOAT_EQ(grown.Width, static_cast<float>(comment.GetRichEditRect(false).Width()));
    if (back)
      EXPECT_FLOAT_EQ(grown.X, before.X);
    else
      EXPECT_FLOAT_EQ(grown.GetRight(), before.GetRight());
    Chart().EndEditCell();
  }
}

}  // namespace
