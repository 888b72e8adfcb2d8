// Charts rebuilt from tables of texts: columns kept, added and removed,
// tasks filled from the rows, outline levels, predecessor links, working
// hours from the times of day, and damaged tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/gantt/DGGantt.h"
#include "model/gantt/tests/GanttTestSupport.h"

namespace {

using gantt_test::Day;
using gantt_test::GanttChart;
using Rows = std::vector<std::vector<std::wstring>>;

class GanttFromTable : public GanttChart {
 protected:
  // A chart of one task rebuilt from the table, headers left empty.
  DGGantt& Import(const std::vector<int>& types, const Rows& rows) {
    DGGantt& chart = NewChart(1);
    // The headers are empty but must be as many as the types, or FromVectorStr changes nothing.
    chart.FromVectorStr(types, std::vector<std::wstring>(types.size()), rows, false);
    return chart;
  }
  std::vector<int> ColumnTypes() const {
    std::vector<int> types;
    for (const auto& column : Chart().Columns) types.push_back(column->Type);
    return types;
  }
  std::wstring Name(size_t row) const {
    const DGGanttCell* cell = Row(row).GetCellByType(DGGantt::kTaskNameColumn);
    return cell && cell->Text ? cell->Text->GetPlainText() : L"<none>";
  }
  float NameX(size_t row) const { return Row(row).GetCellByType(DGGantt::kTaskNameColumn)->Text->GetRect().X; }
};

TEST_F(GanttFromTable, IdsNamesAndPredecessorsMakeTasksAndALink) {
  DGGantt& chart = Import({DGGantt::kIDColumn, DGGantt::kTaskNameColumn, DGGantt::kImportPredecessors},
                          {{L"1", L"Design", L""}, {L"2", L"Build", L"1"}});
  ASSERT_EQ(chart.Tasks.size(), 2u);
  EXPECT_EQ(Row(0).ID, 1);
  EXPECT_EQ(Row(1).ID, 2);
  EXPECT_EQ(Name(0), L"Design");
  EXPECT_EQ(Name(1), L"Build");
  // A link runs from the predecessor to the task that names it: the second row lists 1, so the
  // link goes from 1 to 2.
  EXPECT_EQ(chart.Links, (std::vector<DGGantt::sLink>{{1, 2, false, true}}));
  EXPECT_GE(chart.MaxID, 3);
}

TEST_F(GanttFromTable, WithoutIdsTasksAreNumberedFromMaxIdAndPredecessorsReferToThose) {
  DGGantt& chart = NewChart(3);
  // Read before the import, which numbers its tasks from here. The predecessors in the table are
  // therefore written against IDs not yet given: if MaxID were 4, the rows would become 4, 5 and
  // 6, and C would follow 5.
  const int first = chart.MaxID;
  chart.FromVectorStr({DGGantt::kTaskNameColumn, DGGantt::kImportPredecessors}, {L"", L""},
                      {{L"A", L""}, {L"B", std::to_wstring(first)}, {L"C", std::to_wstring(first + 1)}}, false);
  ASSERT_EQ(chart.Tasks.size(), 3u);
  EXPECT_EQ(Row(0).ID, first);
  EXPECT_EQ(Row(2).ID, first + 2);
  EXPECT_EQ(chart.Links,
            (std::vector<DGGantt::sLink>{{first, first + 1, false, true}, {first + 1, first + 2, false, true}}));
}

TEST_F(GanttFromTable, LevelsMakeSummariesAndIndentNames) {
  Import({DGGantt::kTaskNameColumn, DGGantt::kImportLevel}, {{L"P", L"0"}, {L"a", L"1"}, {L"b", L"1"}, {L"Q", L"0"}});
  EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 1, 0}));
  EXPECT_TRUE(Row(0).SuperTask);
  EXPECT_FALSE(Row(1).SuperTask);
  EXPECT_FALSE(Row(3).SuperTask);
  EXPECT_FLOAT_EQ(NameX(1) - NameX(0), 10);
  EXPECT_FLOAT_EQ(NameX(2) - NameX(0), 10);
  EXPECT_FLOAT_EQ(NameX(3), NameX(0));
}

TEST_F(GanttFromTable, LevelsClimbOneStepAtATime) {
  // A level is held between 0 and one more than that of the row above. The first row has none
  // above it, so 3 becomes 0; then 999999999 becomes 0 + 1 = 1, and -4 becomes 0.
  Import({DGGantt::kTaskNameColumn, DGGantt::kImportLevel}, {{L"P", L"3"}, {L"a", L"999999999"}, {L"b", L"-4"}});
  EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 0}));
}

TEST_F(GanttFromTable, WorkingHoursComeFromTheTimesOfDay) {
  DGGantt& chart = NewChart(1);
  chart.DateFormat = "yyyy-MM-dd hh:mm";
  chart.FromVectorStr({DGGantt::kStartColumn, DGGantt::kFinishColumn}, {L"", L""},
                      {{L"2024-01-08 09:30", L"2024-01-09 17:00"}, {L"2024-01-10 10:00", L"2024-01-12 16:00"}}, false);
  // The hours are minutes since midnight: 9 * 60 + 30 = 570 and 17 * 60 = 1020. The first row has
  // both the earlier start and the later finish.
  EXPECT_EQ(chart.StartTime, 570);
  EXPECT_EQ(chart.FinishTime, 1020);
}

TEST_F(GanttFromTable, DatesWithoutTimesKeepTheDefaultHours) {
  DGGantt& chart = Import({DGGantt::kStartColumn, DGGantt::kFinishColumn}, {{L"2024/1/8", L"2024/1/12"}});
  // The defaults are 8:00 and 16:00 in minutes. 8 January 2024 is a Monday and the 12th the
  // Friday, which counts in full, hence five days.
  EXPECT_EQ(chart.StartTime, 480);
  EXPECT_EQ(chart.FinishTime, 960);
  EXPECT_EQ(Row(0).Start, Day(2024, 1, 8));
  EXPECT_EQ(Row(0).Duration, 5) << "the finish is the last day worked";
}

TEST_F(GanttFromTable, DurationsAndProgressAreRead) {
  DGGantt& chart = Import({DGGantt::kStartColumn, DGGantt::kDurationColumn, DGGantt::kCompleteColumn},
                          {{L"2024/1/8", L"3", L"50%"}, {L"2024/1/10", L"-2", L"250%"}});
  EXPECT_EQ(Row(0).Duration, 3);
  EXPECT_FLOAT_EQ(Row(0).Percent, 0.5f);
  EXPECT_EQ(Row(1).Duration, 0) << "negative durations count as none";
  EXPECT_FLOAT_EQ(Row(1).Percent, 1.0f);
  // The update works out the finish from start and duration: three working days from the 8th end
  // at the midnight that opens the 11th.
  chart.UpdateGantt(true, true);
  EXPECT_EQ(Row(0).Finish, Day(2024, 1, 11));
}

TEST_F(GanttFromTable, PredecessorListsSkipALeadingSemicolonAndRefuseCycles) {
  // Task 3 can name 5 two rows further down, so links need the IDs of the whole table first. That
  // link, 5 to 3, stands, and the row of 5 asking for 3 is then refused. In the last row 6 is the
  // task itself, 42 does not exist and the second 4 repeats the first.
  DGGantt& chart = Import({DGGantt::kIDColumn, DGGantt::kImportPredecessors},
                          {{L"3", L"5"}, {L"4", L";3;5"}, {L"5", L"3"}, {L"6", L"6;42;4;4"}});
  EXPECT_EQ(chart.Links, (std::vector<DGGantt::sLink>{
                             {5, 3, false, true}, {3, 4, false, true}, {5, 4, false, true}, {4, 6, false, true}}))
      << "3 after 5 closes a cycle; self links, absent tasks and repeats are dropped";
}

TEST_F(GanttFromTable, ColumnsFollowTheTypesButIdAndNameStay) {
  Import({DGGantt::kCostColumn, DGGantt::kCustomTextColumn, DGGantt::kImportIgnored, DGGantt::kCustomTextColumn},
         {{L"12.5", L"x", L"skip", L"y"}});
  // ID and name come first although the table has neither. The ignored type makes no column, while
  // a custom text given twice makes two.
  EXPECT_EQ(ColumnTypes(), (std::vector<int>{DGGantt::kIDColumn, DGGantt::kTaskNameColumn, DGGantt::kCostColumn,
                                             DGGantt::kCustomTextColumn, DGGantt::kCustomTextColumn}));
  EXPECT_EQ(Row(0).GetCellByType(DGGantt::kCostColumn)->Value, 12.5);
  // Index 3 is the first custom text, after ID, name and cost.
  EXPECT_EQ(Row(0).Cells[3].Text->GetPlainText(), L"x");
}

TEST_F(GanttFromTable, CommentsAreAddedForNonEmptyTexts) {
  Import({DGGantt::kImportBackComment, DGGantt::kImportFrontComment}, {{L"after", L""}, {L"", L"before"}});
  ASSERT_TRUE(Row(0).BackComment);
  EXPECT_EQ(Row(0).BackComment->GetPlainText(), L"after");
  EXPECT_FALSE(Row(0).FrontComment);
  ASSERT_TRUE(Row(1).FrontComment);
  EXPECT_EQ(Row(1).FrontComment->GetPlainText(), L"before");
  EXPECT_FALSE(Row(1).BackComment);
}

// An imported comment fits its text: the one after the bar keeps its left
// edge, the one before it keeps its right edge at the bar.
TEST_F(GanttFromTable, ImportedCommentsTakeTheWidthOfTheirText) {
  const std::wstring longText = L"an imported comment much longer than a new one";
  // Empty texts first, so that the columns, and with them the bar, are as
  // the import with texts leaves them.
  DGGantt& chart = Import({DGGantt::kImportBackComment, DGGantt::kImportFrontComment}, {{L"", L""}});
  chart.AddTaskText(chart.Tasks[0].get(), false);
  chart.AddTaskText(chart.Tasks[0].get(), true);
  // The rectangles are copied, as the comments themselves are removed before the import. Removing
  // them makes the import create its comments afresh, so a new comment is compared with an
  // imported one beside the same bar.
  const Gdiplus::RectF newFront = Row(0).FrontComment->GetRect();
  const Gdiplus::RectF newBack = Row(0).BackComment->GetRect();
  Row(0).FrontComment.reset();
  Row(0).BackComment.reset();
  chart.FromVectorStr({DGGantt::kImportBackComment, DGGantt::kImportFrontComment}, {L"", L""}, {{longText, longText}},
                      false);
  for (const bool back : {false, true}) {
    SCOPED_TRACE(back ? "after the bar" : "before the bar");
    DGGanttText& comment = back ? *Row(0).BackComment : *Row(0).FrontComment;
    const Gdiplus::RectF created = back ? newBack : newFront;
    const Gdiplus::RectF imported = comment.GetRect();
    EXPECT_GT(imported.Width, created.Width + 50);
    EXPECT_FLOAT_EQ(imported.Width, static_cast<float>(comment.GetRichEditRect(false).Width()));
    if (back)
      EXPECT_FLOAT_EQ(imported.X, created.X);
    else
      EXPECT_FLOAT_EQ(imported.GetRight(), created.GetRight());
  }
}

TEST_F(GanttFromTable, RepeatedOrMissingIdsAreReplaced) {
  DGGantt& chart = Import({DGGantt::kIDColumn}, {{L"7"}, {L"7"}, {L"x"}, {L"2147483647"}});
  std::vector<int> ids;
  for (const auto& task : chart.Tasks) ids.push_back(task->ID);
  // The first 7 is kept and the second gets another ID, and the text x gets a positive one. MaxID
  // has to stay above the last ID, for which the largest int, 2147483647, would leave no room.
  EXPECT_EQ(ids[0], 7);
  EXPECT_NE(ids[1], 7);
  EXPECT_GT(ids[2], 0);
  EXPECT_GT(chart.MaxID, ids[3]);
}

TEST_F(GanttFromTable, TypesAndNamesOfDifferentLengthsChangeNothing) {
  DGGantt& chart = NewChart(2);
  const std::vector<int> before = ColumnTypes();
  // There is one type but no header name, so the call gives up before touching tasks or columns,
  // though three rows are waiting.
  chart.FromVectorStr({DGGantt::kTaskNameColumn}, {}, {{L"a"}, {L"b"}, {L"c"}}, false);
  EXPECT_EQ(chart.Tasks.size(), 2u);
  EXPECT_EQ(ColumnTypes(), before);
}

TEST_F(GanttFromTable, ShortAndLongRowsAreReadAsFarAsTheTypesGo) {
  Import({DGGantt::kTaskNameColumn, DGGantt::kCustomTextColumn}, {{L"only"}, {L"a", L"b", L"c", L"d"}});
  // A row shorter than the types still makes its task. In the longer row c and d have no type and
  // are dropped, so the last cell holds b.
  EXPECT_EQ(Name(0), L"only");
  EXPECT_EQ(Row(1).Cells.back().Text->GetPlainText(), L"b");
}

}  // namespace
