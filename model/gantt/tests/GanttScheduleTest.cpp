// Links, pushes, progress and roll-ups; each edit as one undo step.
#include <cmath>

#include <gtest/gtest.h>

#include "model/gantt/DGGantt.h"
#include "model/gantt/tests/GanttTestSupport.h"

namespace {

using gantt_test::GanttChart;
using gantt_test::kMonday;

// Monday 1 January 2024, where a new test chart's tasks start.
const double kFirst = kMonday - 7;

// The chart's one-day tasks all start on Monday 1 January, so linking alone already has to move
// the second and third.
TEST_F(GanttChart, LinkingPushesTheSuccessorsChain) {
  NewChart(3);
  DGGantt& chart = Chart();
  chart.LinkTasks({&Row(0), &Row(1), &Row(2)});
  EXPECT_EQ(chart.Links.size(), 2u);
  // A finish is the start of the day after the last one worked, so a successor takes the same
  // number: the chain falls on Monday, Tuesday and Wednesday.
  EXPECT_EQ(Row(1).Start, kFirst + 1);
  EXPECT_EQ(Row(2).Start, kFirst + 2);
  chart.LinkTask(&Row(1), &Row(0));
  EXPECT_EQ(chart.Links.size(), 2u) << "a pair already linked either way";

  // Four days from Monday 1 January end at Friday's start. Row 1 works that Friday, which leaves
  // row 2 the following Monday.
  chart.SetDuration(&Row(0), 4);
  EXPECT_EQ(Row(0).Finish, kFirst + 4);
  EXPECT_EQ(Row(1).Start, kFirst + 4);
  EXPECT_EQ(Row(2).Start, kMonday) << "over the weekend";
  // A push has to write the Start cell's number and its text along with the task's own date, or
  // the table would show the old day.
  EXPECT_EQ(Row(2).GetCellByType(DGGantt::kStartColumn)->Value, kMonday);
  EXPECT_EQ(Row(2).GetCellByType(DGGantt::kStartColumn)->Text->GetPlainText(), L"2024/1/8");

  // A successor that starts later already is left alone; a predecessor
  // holds a start back.
  chart.SetTaskEDate(&Row(0), kFirst + 2);
  // Row 0 now ends on Wednesday, yet row 1 stays on Friday: pushes only move a successor later and
  // do not close a gap.
  EXPECT_EQ(Row(1).Start, kFirst + 4);
  chart.SetTaskSDate(&Row(1), kFirst, false);
  EXPECT_EQ(Row(1).Start, kFirst + 2) << "not before its predecessor ends";
}

// The text of a date cell is made when the date is set. Changing DateFormat alone rewrites no
// cell, so each row shows the format in force at its own move.
TEST_F(GanttChart, APushedDateKeepsTheFormatOfItsPush) {
  NewChart(2);
  DGGantt& chart = Chart();
  chart.SetTaskSDate(&Row(0), kMonday, false);
  chart.DateFormat = "d/M/yyyy";
  chart.SetTaskSDate(&Row(1), kMonday, false);
  // Set after both moves, so this format must show up in neither cell.
  chart.DateFormat = "yyyy";
  EXPECT_EQ(Row(0).GetCellByType(DGGantt::kStartColumn)->Text->GetPlainText(), L"2024/1/8");
  EXPECT_EQ(Row(1).GetCellByType(DGGantt::kStartColumn)->Text->GetPlainText(), L"8/1/2024");
}

TEST_F(GanttChart, ALinkClosingACycleIsRefused) {
  NewChart(3);
  DGGantt& chart = Chart();
  chart.LinkTasks({&Row(0), &Row(1), &Row(2)});
  const double start = Row(0).Start;
  // With 1 to 2 and 2 to 3 in place, a link from 3 to 1 would close the ring. The refusal must
  // leave both the link list and the first task's date untouched.
  chart.LinkTask(&Row(2), &Row(0));
  EXPECT_EQ(chart.Links.size(), 2u);
  EXPECT_EQ(Row(0).Start, start);
  Row(0).SetSelected(true);
  Row(2).SetSelected(true);
  // CanLink answers true for a pair that LinkTask has just refused, so a true answer does not
  // promise a new link.
  EXPECT_TRUE(chart.CanLink()) << "the test does not look for cycles";
}

TEST_F(GanttChart, ACycleReadFromAFileStopsAfterOneRound) {
  NewChart(3);
  DGGantt& chart = Chart();
  // Written straight into Links, the ring gets past the refusal in LinkTask, so the push itself
  // has to stop. NewChart numbers its rows from 1, so ID 1 is Row(0).
  chart.Links = {{1, 2, false, true}, {2, 3, false, true}, {3, 1, false, true}};
  // Row 0 now ends at kFirst + 2, row 1 runs from there to kFirst + 3, and row 2 starts there. The
  // link back from row 2 would put row 0 at kFirst + 4 if it were followed.
  chart.SetDuration(&Row(0), 2);
  EXPECT_EQ(Row(1).Start, kFirst + 2);
  EXPECT_EQ(Row(2).Start, kFirst + 3);
  EXPECT_EQ(Row(0).Start, kFirst) << "the task being changed is not pushed round again";
  // A task linked to itself would move on by its own length at every pass, so this checks that the
  // move returns at all, with a usable finish.
  chart.Links.push_back({2, 2, false, true});
  chart.SetTaskSDate(&Row(1), kMonday, false);
  EXPECT_TRUE(std::isfinite(Row(1).Finish));
}

TEST_F(GanttChart, IndentingDropsLinksToTheNewAncestors) {
  NewChart(3);
  DGGantt& chart = Chart();
  chart.LinkTask(&Row(0), &Row(1));
  chart.LinkTask(&Row(1), &Row(2));
  chart.IdentTask(&Row(1));
  // Row 0 becomes the summary of row 1, so the link from 1 to 2 goes, while 2 to 3 still joins
  // tasks that do not contain each other.
  EXPECT_EQ(chart.Links, (std::vector<DGGantt::sLink>{{2, 3, false, true}}));
  chart.LinkTask(&Row(0), &Row(1));
  EXPECT_EQ(chart.Links.size(), 1u) << "a summary is not linked to its own sub-task";
}

TEST_F(GanttChart, UnlinkingOneOrSeveralTasks) {
  NewChart(3);
  DGGantt& chart = Chart();
  chart.LinkTasks({&Row(0), &Row(1), &Row(2)});
  Row(2).SetSelected(true);
  EXPECT_TRUE(chart.CanUnlink()) << "a task that only ends a link";
  // Given a single task, unlinking removes the links that touch it at either end, here 2 to 3, and
  // leaves 1 to 2.
  chart.UnLinkTasks({&Row(2)});
  EXPECT_EQ(chart.Links.size(), 1u);
  EXPECT_FALSE(chart.CanUnlink());
  // Row 0 still has its link to row 1, but with two tasks selected only a link between those two
  // counts.
  Row(0).SetSelected(true);
  EXPECT_FALSE(chart.CanUnlink()) << "no link joins the two selected tasks";
  chart.UnLinkTasks({&Row(0), &Row(1)});
  EXPECT_TRUE(chart.Links.empty());
  std::vector<DGGanttTask*> found;
  // The lookup takes a task ID, not a row index; 1 is the first row, whose only link has just
  // gone.
  chart.GetLinkFromTask(found, 1);
  EXPECT_TRUE(found.empty());
}

// Progress is given as a date and held between the task's start and finish before it becomes a
// share of the duration.
TEST_F(GanttChart, ProgressStaysInsideTheTask) {
  NewChart(1);
  DGGantt& chart = Chart();
  DGGanttTask& task = Row(0);
  chart.SetDuration(&task, 4);
  chart.SetTaskProgress(&task, kMonday + 30);
  EXPECT_FLOAT_EQ(task.Percent, 1);
  EXPECT_FLOAT_EQ(task.PercentX, task.Bar.Width);
  chart.SetTaskProgress(&task, kFirst - 3);
  EXPECT_FLOAT_EQ(task.Percent, 0);
  // One day into a task of four gives 1 / 4 = 0.25, in the task and in its Complete cell alike.
  chart.SetTaskProgress(&task, kFirst + 1);
  EXPECT_FLOAT_EQ(task.Percent, 0.25f);
  EXPECT_FLOAT_EQ(static_cast<float>(task.GetCellByType(DGGantt::kCompleteColumn)->Value), 0.25f);
  chart.SetDuration(&task, -3);
  EXPECT_EQ(task.Duration, 0) << "a negative duration counts as none";
  EXPECT_EQ(task.Finish, task.Start);
}

// With a duration of 0 the share done would be 0 / 0, so these cases check that Percent stays 0
// and PercentX stays a finite number.
TEST_F(GanttChart, ATaskOfNoLengthIsNotDone) {
  NewChart(1);
  DGGantt& chart = Chart();
  DGGanttTask& task = Row(0);
  // A finish five days before the start is held at the start, which leaves a task without length.
  chart.SetTaskEDate(&task, task.Start - 5);
  EXPECT_EQ(task.Finish, task.Start);
  EXPECT_EQ(task.Percent, 0);
  EXPECT_EQ(task.PercentX, 0);
  chart.SetTaskProgress(&task, task.Start + 1);
  EXPECT_EQ(task.Percent, 0);
  EXPECT_TRUE(std::isfinite(task.PercentX));
  // A task over a weekend alone has no working time.
  chart.SetTaskSDate(&task, kFirst + 5, false);
  // Saturday 6 to Monday 8 January spans two calendar days but no working day, so the duration is
  // 0 here too.
  chart.SetTaskEDate(&task, kFirst + 7);
  EXPECT_EQ(task.Duration, 0);
  chart.SetTaskProgress(&task, kFirst + 6);
  EXPECT_EQ(task.Percent, 0);
  EXPECT_TRUE(std::isfinite(task.PercentX));
}

TEST_F(GanttChart, TenMixedEditsUndoneAndRedone) {
  NewChart(4);
  DGObject* before = Chart().Clone(0);
  // The edits name tasks by row index and look them up when they run, because earlier edits insert
  // and regroup rows. The last one relies on the inserted fifth row for Tasks[4].
  const std::vector<std::function<void(DGGantt&)>> edits = {
      [](DGGantt& c) { c.IdentTask(c.Tasks[1].get()); },
      [](DGGantt& c) { c.LinkTask(c.Tasks[2].get(), c.Tasks[3].get()); },
      [](DGGantt& c) { c.SetDuration(c.Tasks[2].get(), 6); },
      [](DGGantt& c) { c.InsertTask(c.Tasks[0].get(), true); },
      [](DGGantt& c) { c.SetTaskSDate(c.Tasks[0].get(), kMonday, false); },
      [](DGGantt& c) { c.InsertColumn(c.Columns[1].get(), DGGantt::kCostColumn, L""); },
      [](DGGantt& c) { c.SetTaskProgress(c.Tasks[3].get(), kMonday + 3); },
      [](DGGantt& c) { c.OutdentTask(c.Tasks[1].get()); },
      [](DGGantt& c) { c.AddTaskText(c.Tasks[2].get(), true); },
      [](DGGantt& c) { c.DeleteTask({c.Tasks[4].get()}); },
  };
  for (const auto& edit : edits) Command(edit);
  DGObject* after = Chart().Clone(0);
  // The depth must equal the number of edits, or the loops below would stop short of the first
  // state or run past it.
  ASSERT_EQ(Manager().GetUndoDepth(), 10);
  for (size_t i = 0; i < edits.size(); ++i) Manager().Undo(1);
  // Chart() finds the chart by its ID again after the undo steps, so no reference from before them
  // is used.
  EXPECT_TRUE(gantt_test::SameChart(Chart(), *before->ObjToGantt()));
  for (size_t i = 0; i < edits.size(); ++i) Manager().Redo(1);
  EXPECT_TRUE(gantt_test::SameChart(Chart(), *after->ObjToGantt()));
  before->Release();
  after->Release();
}

// A task reached over two paths is pushed by the later one too.
TEST_F(GanttChart, ATaskReachedTwiceEndsAfterBothPaths) {
  NewChart(4);
  DGGantt& chart = Chart();
  chart.SetDuration(&Row(2), 3);
  // Row 1 has two predecessors, row 0 directly and row 0 by way of row 2. Taking only the direct
  // link would start it too early.
  chart.Links = {{1, 2, false, true}, {1, 3, false, true}, {3, 2, false, true}, {2, 4, false, true}};
  // The second task and its successor are pushed by the first, then again
  // by the third.
  chart.SetDuration(&Row(0), 2);
  EXPECT_EQ(Row(2).Start, chart.GetNextValidDay(Row(0).Finish));
  // Row 0 ends on Wednesday 3 January and row 2 works Wednesday to Friday, so row 1 starts on
  // Monday 8 January, not on Wednesday as the direct link alone would have it.
  EXPECT_EQ(Row(1).Start, chart.GetNextValidDay(Row(2).Finish));
  EXPECT_EQ(Row(3).Start, chart.GetNextValidDay(Row(1).Finish));
}

// A chain far longer than moves may nest is pushed to its end.
TEST_F(GanttChart, ALongChainIsPushedToItsEnd) {
  DGGantt& chart = NewChart(1);
  // The other rows are copied from this one, so clearing its cells first leaves the whole chain
  // without any.
  Row(0).Cells.clear();
  for (int i = 1; i < 600; ++i) {
    auto task = std::make_unique<DGGanttTask>(Row(0));
    // The copy still has Row(0)'s ID and no chart. It needs an ID of its own, because links name
    // tasks by ID, and this chart as its master.
    task->ID = chart.MaxID++;
    task->SetMaster(&chart);
    chart.Tasks.push_back(std::move(task));
  }
  std::vector<DGGanttTask*> chain;
  for (const auto& task : chart.Tasks) chain.push_back(task.get());
  chart.LinkTasks(chain);
  ASSERT_EQ(chart.Links.size(), 599u);
  // Five working days are one calendar week, so the first task goes from Monday 1 to Monday 8
  // January and every later one has to follow.
  chart.SetTaskSDate(&Row(0), chart.OffsetStartDate(Row(0).Start, 5), false);
  for (size_t i = 1; i < chart.Tasks.size(); ++i)
    ASSERT_EQ(Row(i).Start, chart.GetNextValidDay(Row(i - 1).Finish)) << i;
}

// Each task of a chain starts on the first working day after its
// predecessor's finish, computed here one task after another.
::testing::AssertionResult FollowsItsPredecessor(const DGGantt& chart) {
  // The first row has no predecessor and is not checked, so a chart of one row or none passes.
  for (size_t i = 1; i < chart.Tasks.size(); ++i) {
    const DGGanttTask& before = *chart.Tasks[i - 1];
    const DGGanttTask& task = *chart.Tasks[i];
    const double start = chart.GetNextValidDay(before.Finish);
    // The finish is worked out again from the new start, which also catches a push that moved a
    // task but changed its working length.
    if (task.Start != start || task.Finish != chart.GetValidDate(start, task.Duration))
      return ::testing::AssertionFailure() << "row " << i << " starts at " << task.Start << ", not " << start;
  }
  return ::testing::AssertionSuccess();
}

// Chains linked by IDs close together and by IDs far apart (which the link
// index keeps apart from the others), moved twice with their links edited
// in between: every push follows the links as they are at that move.
TEST_F(GanttChart, ChainsFollowTheirLinksAsEdited) {
  for (const int spread : {1, 100000}) {
    DGGantt& chart = NewChart(40);
    for (size_t i = 0; i < chart.Tasks.size(); ++i) {
      // The IDs have to be set before linking, since the links store them. They run from 1 to 40
      // in the first round and from 1 to 3900001 in the second.
      Row(i).ID = static_cast<int>(i) * spread + 1;
      // Lengths repeat as 1, 2, 3, 4 days, so the chain meets weekends at different points. Row 0
      // keeps the one day its finish already fits.
      Row(i).Duration = 1 + static_cast<double>(i % 4);
    }
    std::vector<DGGanttTask*> chain;
    for (const auto& task : chart.Tasks) chain.push_back(task.get());
    chart.LinkTasks(chain);
    ASSERT_EQ(chart.Links.size(), 39u);
    // All moves in this test go forward, because a successor is pushed later but not pulled back.
    chart.SetTaskSDate(&Row(0), chart.OffsetStartDate(Row(0).Start, 3), false);
    EXPECT_TRUE(FollowsItsPredecessor(chart)) << spread;
    EXPECT_EQ(Row(39).GetCellByType(DGGantt::kStartColumn)->Value, Row(39).Start);

    // The chain cut after row 19: the second half stays where it is.
    const double cutStart = Row(20).Start;
    // Link 19 is the one from row 19 to row 20, as LinkTasks adds the links in row order.
    chart.Links.erase(chart.Links.begin() + 19);
    chart.SetTaskSDate(&Row(0), chart.OffsetStartDate(Row(0).Start, 10), false);
    EXPECT_EQ(Row(20).Start, cutStart) << spread;
    // Row 19 now ends after row 20 starts, so row 20 would have moved had the old link still been
    // followed.
    EXPECT_GT(Row(19).Finish, cutStart) << spread;
    // Linked again under a new ID, the second half follows once more.
    Row(20).ID = -7;
    // After the erase, index 19 holds the link from row 20 to row 21. It must take the new ID too,
    // or the chain would stay cut behind row 20.
    chart.Links[19].BeginID = -7;
    chart.Links.insert(chart.Links.begin() + 19, {Row(19).ID, -7, false, true});
    chart.SetTaskSDate(&Row(0), chart.OffsetStartDate(Row(0).Start, 1), false);
    EXPECT_TRUE(FollowsItsPredecessor(chart)) << spread;
    // The last link cut, then appended again between two moves.
    const DGGantt::sLink last = chart.Links.back();
    chart.Links.pop_back();
    const double lastStart = Row(39).Start;
    chart.SetTaskSDate(&Row(0), chart.OffsetStartDate(Row(0).Start, 2), false);
    EXPECT_EQ(Row(39).Start, lastStart) << spread;
    // The list has its earlier length and content again, yet the move in between ran without this
    // link, so the next move must not go by what that one saw.
    chart.Links.push_back(last);
    chart.SetTaskSDate(&Row(0), chart.OffsetStartDate(Row(0).Start, 1), false);
    EXPECT_TRUE(FollowsItsPredecessor(chart)) << spread;
  }
}

}  // namespace
