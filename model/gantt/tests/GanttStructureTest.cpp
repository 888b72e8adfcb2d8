// A chart made anew, its rows indented, outdented, inserted and deleted,
// its columns, and the outline queries.
#include <gtest/gtest.h>

#include <memory>

#include "model/gantt/DGGantt.h"
#include "model/gantt/tests/GanttTestSupport.h"

namespace {

using gantt_test::GanttChart;
using gantt_test::kMonday;

// The marker tells a missing cell, or a cell without a text object, from a cell whose text is
// empty.
std::wstring CellText(DGGanttTask& task, int type) {
  DGGanttCell* cell = task.GetCellByType(type);
  return cell && cell->Text ? cell->Text->GetPlainText() : L"<none>";
}

TEST_F(GanttChart, NewChartHasSixColumnsAndTheDefaultScale) {
  // Built by hand, because NewChart would replace the default scale that is checked here.
  auto* made = static_cast<DGGantt*>(page->CreateObject("Gantt", true));
  page->GetActiveLayer()->AppendChild(made, true);
  made->InitGantt(0, 0);
  const DGGantt& chart = *made;
  EXPECT_EQ(chart.Columns.size(), 6u);
  EXPECT_EQ(chart.GetTableWidth(), 500);
  EXPECT_TRUE(chart.Tasks.empty());
  EXPECT_EQ(chart.TitleHeight, 48);
  EXPECT_EQ(chart.MinorCell, 58);
  EXPECT_EQ(chart.GetWidth(), 1776);
  // Without rows the height is that of the title alone.
  EXPECT_EQ(chart.GetHeight(), 48);
  EXPECT_EQ(chart.Columns[1]->Header->GetPlainText(), L"Task Name");
  EXPECT_TRUE(chart.IsLockFlag(0x10)) << "a chart does not turn";
}

TEST_F(GanttChart, InitialTasksAreNumberedInRowOrder) {
  auto* chart = static_cast<DGGantt*>(page->CreateObject("Gantt", true));
  page->GetActiveLayer()->AppendChild(chart, true);
  chart->InitGantt(0, 3);
  std::vector<int> ids;
  for (const auto& task : chart->Tasks) ids.push_back(task->ID);
  // IDs name tasks and do not follow the rows: the first row has ID 2, while its ID cell shows the
  // row number 1.
  EXPECT_EQ(ids, (std::vector<int>{2, 3, 1}));
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(CellText(*chart->Tasks[i], DGGantt::kIDColumn), std::to_wstring(i + 1));
    EXPECT_EQ(CellText(*chart->Tasks[i], DGGantt::kTaskNameColumn), L"Task Name");
    // Rows start below the title of 48 and are 30 high, so they lie at 48, 78 and 108.
    EXPECT_EQ(chart->Tasks[i]->PosY, 48 + 30 * static_cast<float>(i));
  }
  EXPECT_EQ(chart->GetHeight(), 48 + 90);
  const DGGanttTask& first = *chart->Tasks[0];
  EXPECT_EQ(first.Start, 41233) << "20 November 2012 was a Tuesday";
  EXPECT_EQ(first.Finish, 41234);
  EXPECT_EQ(first.Duration, 1);
}

TEST_F(GanttChart, InsertedRowsStackWithoutGaps) {
  NewChart(2);
  Chart().InsertTask(&Row(0), false);
  // The first insertion puts a row with ID 3 above the old first row; this one goes below that new
  // row and takes ID 4.
  Chart().InsertTask(&Row(0), true);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Row(i).PosY, 48 + 30 * static_cast<float>(i)) << i;
  EXPECT_EQ(Chart().GetHeight(), 48 + 120);
  EXPECT_EQ(Row(1).ID, 4) << "the copy placed after the first row";
  Chart().DeleteTask({&Row(1), &Row(2)});
  ASSERT_EQ(Chart().Tasks.size(), 2u);
  // The last row moves up from 138 to 78, directly below the only row left above it.
  EXPECT_EQ(Row(1).PosY, 78);
  EXPECT_EQ(Chart().GetHeight(), 48 + 60);
}

TEST_F(GanttChart, IndentMakesASummaryThatFollowsItsSubTasks) {
  NewChart(3);
  DGGantt& chart = Chart();
  // Set before the indents, so the summary has to pick up a length its sub-task already had.
  chart.SetDuration(&Row(2), 4);
  chart.IdentTask(&Row(1));
  chart.IdentTask(&Row(2));
  EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 1}));
  EXPECT_TRUE(Row(0).SuperTask);
  EXPECT_EQ(Row(0).Start, Row(1).Start);
  EXPECT_EQ(Row(0).Finish, Row(2).Finish);
  // One day of row 1 and four of row 2. The sum adds up the work even where sub-tasks overlap in
  // time, as these two do.
  EXPECT_EQ(Row(0).SubDurSum, 5);
  EXPECT_EQ(chart.GetSuperTask(&Row(2)), &Row(0));
  EXPECT_TRUE(chart.IsSuperTask(&Row(2), &Row(0)));
  EXPECT_EQ(chart.GetPrevSameLvTask(&Row(2)), &Row(1));
  // The row above is the parent, one level up, so the first sub-task has no earlier task of its
  // own level.
  EXPECT_EQ(chart.GetPrevSameLvTask(&Row(1)), nullptr);
  // The task name moves in by a level.
  EXPECT_EQ(Row(1).GetCellByType(DGGantt::kTaskNameColumn)->Text->GetRect().X,
            Row(0).GetCellByType(DGGantt::kTaskNameColumn)->Text->GetRect().X + 10);

  // A summary's progress is weighted by duration: 0.5 * 4 days done out of 5 gives 0.4, not the
  // plain average of 0.25.
  chart.SetComplete(&Row(2), 0.5f);
  EXPECT_FLOAT_EQ(Row(0).Percent, 2.0f / 5) << "half of four days of five";

  chart.OutdentTask(&Row(2));
  EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 0}));
  // With row 2 out of the branch the summary shrinks back to the single day of row 1.
  EXPECT_EQ(Row(0).Finish, Row(1).Finish);
  chart.DeleteTask({&Row(1)});
  EXPECT_FALSE(Row(0).SuperTask) << "a summary without sub-tasks is a task again";
}

TEST_F(GanttChart, IndentNeedsAnEarlierTaskOfTheSameLevel) {
  NewChart(2);
  Chart().IdentTask(&Row(0));
  EXPECT_EQ(Levels(), (std::vector<int>{0, 0}));
  Chart().IdentTask(&Row(1));
  Row(1).SetSelected(true);
  EXPECT_FALSE(Chart().CanIdent()) << "right below its own parent";
  EXPECT_TRUE(Chart().CanOutdent());
  // Row 1 is already one level below row 0, and another step would leave a level empty between
  // them, so the call changes nothing.
  Chart().IdentTask(&Row(1));
  EXPECT_EQ(Levels(), (std::vector<int>{0, 1}));
}

TEST_F(GanttChart, MovingASummaryMovesItsBranchOverWorkingDays) {
  NewChart(4);
  DGGantt& chart = Chart();
  chart.IdentTask(&Row(1));
  chart.IdentTask(&Row(2));
  chart.IdentTask(&Row(3));
  // The first indent puts row 3 beside row 2 at level 1; this second one puts it below row 2,
  // which becomes a summary inside a summary.
  chart.IdentTask(&Row(3));
  ASSERT_EQ(Levels(), (std::vector<int>{0, 1, 1, 2}));
  // Row 3 goes to Tuesday 2 January and its summary, row 2, goes with it, while row 1 stays on
  // Monday.
  chart.SetTaskSDate(&Row(3), chart.OffsetStartDate(Row(3).Start, 1), false);
  const double before[] = {Row(1).Start, Row(2).Start, Row(3).Start};
  // Four working days on: the Tuesdays move over the weekend.
  chart.SetTaskSDate(&Row(0), chart.OffsetStartDate(Row(0).Start, 4), false);
  // Every task shifts by four working days, not four calendar days: row 1 goes from Monday to
  // Friday, whereas four calendar days would put the Tuesdays on a Saturday.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Row(static_cast<size_t>(i) + 1).Start, chart.OffsetStartDate(before[i], 4)) << "row " << i + 1;
  EXPECT_EQ(Row(3).Start, kMonday) << "Tuesday 2 January to Monday 8 January";
  EXPECT_EQ(Row(0).Start, Row(1).Start);
  EXPECT_EQ(Row(2).Finish, Row(3).Finish);
}

TEST_F(GanttChart, DeletingASummaryDeletesItsBranchAndLinks) {
  NewChart(4);
  DGGantt& chart = Chart();
  chart.IdentTask(&Row(1));
  // The links are 2 to 4 and 4 to 3. Only the first touches the branch of row 0, which holds IDs 1
  // and 2.
  chart.LinkTask(&Row(1), &Row(3));
  chart.LinkTask(&Row(3), &Row(2));
  chart.DeleteTask({&Row(0)});
  ASSERT_EQ(chart.Tasks.size(), 2u);
  EXPECT_EQ(chart.Links, (std::vector<DGGantt::sLink>{{4, 3, false, true}}))
      << "only the links that touched the branch go";
  EXPECT_EQ(Row(0).PosY, 48);
  // MaxID is the next ID to give out. It stays at 5 after the deletion, so a new task cannot take
  // an ID that an old link or undo step still names.
  EXPECT_EQ(chart.MaxID, 5) << "IDs are not handed out again";
}

TEST_F(GanttChart, SubTasksGoAfterTheBranch) {
  NewChart(2);
  DGGantt& chart = Chart();
  chart.InsertSubTask(&Row(0));
  EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 0}));
  EXPECT_TRUE(Row(0).SuperTask);
  EXPECT_EQ(Row(0).Start, Row(1).Start);
  chart.InsertSubTask(&Row(0));
  EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 1, 0}));
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Row(i).PosY, 48 + 30 * static_cast<float>(i));
  // The old second task still has ID 2, but its cell is renumbered to its new place in the table.
  EXPECT_EQ(CellText(Row(3), DGGantt::kIDColumn), L"4");
  // Without a parent task there is nothing to insert below, so the row count stays the same.
  chart.InsertSubTask(nullptr);
  EXPECT_EQ(chart.Tasks.size(), 4u);
}

TEST_F(GanttChart, ColumnsCarryACellInEveryTask) {
  NewChart(2);
  DGGantt& chart = Chart();
  const float width = chart.GetWidth();
  // The new column goes to the right of the one passed in, and each task gets a cell at the same
  // index, so Cells and Columns stay in step.
  EXPECT_TRUE(chart.InsertColumn(chart.Columns[2].get(), DGGantt::kResourceColumn, L""));
  EXPECT_EQ(chart.Columns[3]->Name, L"Resource");
  EXPECT_EQ(chart.GetWidth(), width + 100);
  EXPECT_EQ(Row(1).Cells.size(), 7u);
  EXPECT_EQ(Row(1).Cells[3].Type, DGGantt::kResourceColumn);
  // The text starts 2 inside its column, after the widths 30, 180 and 80 of the first three
  // columns and the 100 of the new one.
  EXPECT_EQ(Row(1).Cells[4].Text->GetRect().X, 2 + 30 + 180 + 80 + 100) << "the cells right of it moved";
  EXPECT_EQ(chart.Columns[4]->Header->GetRect().X, 2 + 30 + 180 + 80 + 100);

  // The call returns true although no second Start column is added, so the result does not tell
  // whether the table grew.
  EXPECT_TRUE(chart.InsertColumn(chart.Columns[0].get(), DGGantt::kStartColumn, L"Again"));
  EXPECT_EQ(chart.Columns.size(), 7u) << "a second Start column";
  DGGantt::sColumn outside;
  EXPECT_FALSE(chart.InsertColumn(&outside, DGGantt::kCostColumn, L""));
  // Custom columns may repeat, unlike the built-in Start column above.
  EXPECT_TRUE(chart.InsertColumn(chart.Columns[0].get(), DGGantt::kCustomTextColumn, L"Notes"));
  EXPECT_TRUE(chart.InsertColumn(chart.Columns[0].get(), DGGantt::kCustomTextColumn, L"More notes"));
  EXPECT_EQ(chart.Columns.size(), 9u);
  // Two columns of this type exist and still none is returned, so a custom column cannot be looked
  // up by its type.
  EXPECT_EQ(chart.GetColumnByType(DGGantt::kCustomTextColumn), nullptr);

  chart.DeleteColumn(chart.GetColumnByType(DGGantt::kIDColumn));
  chart.DeleteColumn(chart.GetColumnByType(DGGantt::kTaskNameColumn));
  EXPECT_EQ(chart.Columns.size(), 9u) << "the ID and Task Name columns stay";
  chart.Columns[1]->selected = true;
  // With null the selected column is deleted, here the custom one inserted last.
  chart.DeleteColumn(nullptr);
  EXPECT_EQ(chart.Columns.size(), 8u);
  EXPECT_EQ(Row(0).Cells.size(), 8u);
  // What remains added is the Resource column and one custom column, 100 each.
  EXPECT_EQ(chart.GetWidth(), width + 100 + 100);
}

TEST_F(GanttChart, CommentsSitBesideTheBar) {
  NewChart(1);
  DGGantt& chart = Chart();
  chart.AddTaskText(&Row(0), true);
  chart.AddTaskText(&Row(0), false);
  const float area = chart.GetTableWidth();
  ASSERT_TRUE(Row(0).BackComment && Row(0).FrontComment);
  // Bar.X counts from the start of the time area, while the comment lies in the chart's own
  // coordinates, so the table's width is added.
  EXPECT_EQ(Row(0).BackComment->GetRect().X, area + Row(0).Bar.X + Row(0).Bar.Width + 8);
  EXPECT_EQ(Row(0).FrontComment->GetRect().X, area + Row(0).Bar.X - 40);
  EXPECT_EQ(Row(0).BackComment->GetPlainText(), L"Text");
  const float back = Row(0).BackComment->GetRect().X;
  chart.SetDuration(&Row(0), 3);
  // Going from one day to three lengthens the bar by two day cells, Monday to Wednesday with no
  // weekend between.
  EXPECT_EQ(Row(0).BackComment->GetRect().X, back + 2 * chart.CellWidth) << "it keeps its distance from the bar's end";
}

TEST_F(GanttChart, LinkMidYAndOutlineQueries) {
  DGGantt& chart = NewChart(0);
  // The height lies 5 above the bottom edge of the row that holds the position: 48 - 5 = 43 for
  // the title alone, then 78 - 5 = 73 and 108 - 5 = 103 for the two rows.
  EXPECT_EQ(chart.GetLinkMidY(100), 43);
  chart.InsertTask(nullptr, true);
  chart.InsertTask(nullptr, true);
  EXPECT_EQ(chart.GetLinkMidY(60), 73) << "inside the first row";
  EXPECT_EQ(chart.GetLinkMidY(500), 103) << "below the last row";
  EXPECT_EQ(chart.GetPrevTask(&Row(0)), nullptr);
  EXPECT_EQ(chart.GetPrevTask(&Row(1)), &Row(0));
  DGGanttTask stranger;
  EXPECT_EQ(chart.GetPrevTask(&stranger), nullptr);
  // For a column the table does not have, the position is the table's right edge with no width.
  EXPECT_EQ(chart.GetColPos(DGGantt::kCostColumn).X, 500);
  EXPECT_EQ(chart.GetColPos(DGGantt::kCostColumn).Width, 0);
}

TEST_F(GanttChart, CloneCopiesEverythingButTheSelection) {
  NewChart(3);
  Chart().IdentTask(&Row(1));
  Chart().LinkTask(&Row(1), &Row(2));
  Chart().AddTaskText(&Row(2), true);
  // Selected on purpose: SameChart does not compare selection, so the copy is asked for its own
  // below.
  Row(1).SetSelected(true);
  Chart().Columns[2]->selected = true;
  DGObject* copy = Chart().Clone(0);
  DGGantt& clone = *copy->ObjToGantt();
  EXPECT_TRUE(gantt_test::SameChart(clone, Chart()));
  EXPECT_EQ(clone.GetSelectedCellNum(), 0);
  EXPECT_EQ(clone.GetSelectedCol(), nullptr);
  // Comments, cell texts and tasks point back to their chart, and in the copy they must point to
  // the copy, not to the chart it was made from.
  EXPECT_EQ(clone.Tasks[2]->BackComment->GetParent(), &clone);
  EXPECT_EQ(clone.Tasks[0]->Cells[1].Text->GetParent(), &clone);
  EXPECT_EQ(clone.Tasks[0]->GetMaster(), &clone);
  copy->Release();
}

TEST_F(GanttChart, CellsInsertedAndDeletedByIndex) {
  NewChart(1);
  DGGanttTask& task = Row(0);
  const size_t cells = task.Cells.size();
  task.DeleteCell(static_cast<int>(cells), 50);
  task.DeleteCell(-1, 50);
  EXPECT_EQ(task.Cells.size(), cells) << "an index outside the cells changes nothing";
  // Unlike deletion, insertion accepts an index past the end and appends the cell there.
  task.InsertCell(99, DGGantt::kPriorityColumn, 80);
  ASSERT_EQ(task.Cells.size(), cells + 1);
  EXPECT_EQ(task.Cells.back().Type, DGGantt::kPriorityColumn) << "past the end it is appended";
  EXPECT_EQ(task.Cells.back().Text, nullptr) << "a symbol column has no text";
  const float nameX = task.Cells[1].Text->GetRect().X;
  DGGanttCell& inserted = task.InsertCell(1, DGGantt::kCustomDateColumn, 80);
  EXPECT_EQ(inserted.Type, DGGantt::kCustomDateColumn);
  EXPECT_EQ(inserted.Text->GetRect().Y, task.PosY);
  // The cells to the right of the insertion move by the width passed in, and deleting with the
  // same width moves them back.
  EXPECT_EQ(task.Cells[2].Text->GetRect().X, nameX + 80);
  task.DeleteCell(1, 80);
  EXPECT_EQ(task.Cells[1].Text->GetRect().X, nameX);
}

TEST_F(GanttChart, AncestorsNearestFirst) {
  NewChart(4);
  DGGantt& chart = Chart();
  // An indent goes one level deeper below an earlier task of the same level, so the staircase is
  // built from the top: one indent for row 1, two for row 2, three for row 3.
  chart.IdentTask(&Row(1));
  chart.IdentTask(&Row(2));
  chart.IdentTask(&Row(2));
  chart.IdentTask(&Row(3));
  chart.IdentTask(&Row(3));
  chart.IdentTask(&Row(3));
  ASSERT_EQ(Levels(), (std::vector<int>{0, 1, 2, 3}));
  std::vector<DGGanttTask*> ancestors;
  chart.GetAncestors(&Row(3), ancestors);
  EXPECT_EQ(ancestors, (std::vector<DGGanttTask*>{&Row(2), &Row(1), &Row(0)}));
  EXPECT_TRUE(chart.IsSuperTask(&Row(3), &Row(0)));
  EXPECT_FALSE(chart.IsSuperTask(&Row(0), &Row(3)));
  std::vector<DGGanttTask*> subs;
  chart.GetSubTasks(&Row(1), subs);
  // The whole branch is returned in row order, not just the direct children: row 3 is a sub-task
  // of row 2.
  EXPECT_EQ(subs, (std::vector<DGGanttTask*>{&Row(2), &Row(3)}));
}

TEST_F(GanttChart, AFirstTaskStartsOnAWorkingDay) {
  DGGantt& chart = NewChart(0);
  // The scale starts on Saturday 6 January, so the first day offered to a new task is no working
  // day.
  chart.SetGanttDate(kMonday - 2, kMonday + 30, DGGantt::kMonth, DGGantt::kDay, 480, 960, true);
  chart.InsertTask(nullptr, false);
  ASSERT_EQ(chart.Tasks.size(), 1u);
  EXPECT_EQ(Row(0).Start, kMonday) << "a scale starting on Saturday";
  EXPECT_EQ(Row(0).Finish, kMonday) << "past the scale's second day: no length";
  EXPECT_EQ(Row(0).Duration, 0);
  EXPECT_EQ(Row(0).Bar.Width, 0);
}

#ifdef QUILLO_ASSERTIONS
// The chart's own check stops the strict build at a broken structure.
using GanttStructureDeathTest = GanttChart;

TEST_F(GanttStructureDeathTest, RowOfNoChartIsCaught) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  DGGantt& chart = NewChart(3);
  // The intact chart passes first, so the stop below can only come from the row added after it.
  chart.Validate();
  // A copy belongs to no chart until it is given one.
  chart.Tasks.push_back(std::make_unique<DGGanttTask>(Row(1)));
  EXPECT_DEATH(chart.Validate(), "assertion failed: task && task->GetMaster\\(\\) == this");
}

TEST_F(GanttStructureDeathTest, WorkingMarkLeftByAnEditIsCaughtByTheNextOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  DGGantt& chart = NewChart(3);
  // Stands in for an edit that ended without clearing its mark. The next edit checks for such
  // marks and stops instead of skipping a row it takes for handled.
  Row(2).SetFlag(DGGanttTask::kHandled, true);
  EXPECT_DEATH(chart.InsertTask(&Row(0), true), "assertion failed: !task->HasFlag\\(kWorkingMarks\\)");
}
#endif

}  // namespace
