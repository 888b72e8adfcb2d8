// The Gantt chart commands' edits as the commands run them on a chart of
// three tasks: each is one undo step that undo, redo and undo again take
// back and forth exactly against the saved page, one the selection does
// not allow files nothing and changes nothing, and each answers the area
// its change needs repainted.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/formula/sheet/DGHyperLink.h"
#include "model/gantt/GanttColumnEdit.h"
#include "model/gantt/GanttSettingsEdit.h"
#include "model/gantt/GanttTaskEdit.h"
#include "model/gantt/GanttTimeScaleEdit.h"
#include "model/gantt/tests/GanttChartSupport.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

using Gdiplus::RectF;

// The chart's settings as they are: applying them changes nothing.
GanttSettings SettingsOf(const DGGantt& chart) {
  // Each setting is copied from the chart. One left out here would keep its default and could
  // differ from the chart, and then the refused case that applies the settings as they are would
  // no longer test an unchanged chart.
  GanttSettings settings;
  settings.workDays = chart.WorkDays;
  settings.startDay = chart.StartDate;
  settings.finishDay = chart.FinishDate;
  settings.majorUnit = chart.MajorUnit;
  settings.minorUnit = chart.MinorUnit;
  settings.startMinutes = chart.StartTime;
  settings.finishMinutes = chart.FinishTime;
  settings.dateFormat = chart.DateFormat;
  settings.durationFormat = chart.DurationFormat;
  settings.currencyFormat = chart.CurrencyFormat;
  settings.percentFormat = chart.PercentFormat;
  return settings;
}

// Saturday a working day, months as the major unit and whole percents.
GanttSettings SaturdayAndMonths(const DGGantt& chart) {
  GanttSettings settings = SettingsOf(chart);
  // Index 6 of the working days is Saturday. The minor unit is left as it was, so the Settings
  // case can check that days survive the change of the major unit.
  settings.workDays[6] = true;
  settings.majorUnit = DGGantt::kMonth;
  settings.percentFormat = "0%";
  return settings;
}

std::vector<int> ColumnTypes(const DGGantt& chart) {
  std::vector<int> types;
  // The types come in column order, so a case can check where a column stands and not merely that
  // it exists.
  for (const auto& column : chart.Columns) types.push_back(column->Type);
  return types;
}

std::vector<int> Levels(const DGGantt& chart) {
  std::vector<int> levels;
  // One level for each row from the top, with 0 for a top row: {0, 1, 0} is a second row under the
  // first and a third row beside it.
  for (const auto& task : chart.Tasks) levels.push_back(task->Level);
  return levels;
}

DGHyperLink WebLink(const std::wstring& address) {
  DGHyperLink link;
  link.Address = address;
  link.Type = DGHyperLink::kWeb;
  return link;
}

// Three tasks a day apart, two days long and half done, on a scale of a
// fortnight of days from Monday 1 January 2024.
class GanttEditFixture : public saved_state::SavedStateTest {
 protected:
  GanttEditFixture() {
    DGGantt& chart = gantt_test::NewChart(*page, 3);
    // With i as the day offset and a length of 2, the tasks run on 1 to 2, 2 to 3 and 3 to 4
    // January. No weekend falls inside them, so the roll cases can reckon in plain days.
    for (size_t i = 0; i < chart.Tasks.size(); ++i)
      gantt_test::Schedule(chart, *chart.Tasks[i], static_cast<double>(i), 2, 0.5f);
    chart.UpdateGantt(true, false);
    chartID = chart.GetID();
  }

  // Undo gives the chart back as another object of the same ID.
  DGGantt& Chart() const { return *page->GetObjectByID(chartID)->ObjToGantt(); }
  // The chart with these rows selected and no column.
  DGGantt& Selecting(const std::vector<size_t>& rows) {
    DGGantt& chart = Chart();
    // Row and column marks are cleared separately. Both must go, because the refused cases run one
    // after another on the same chart, and a mark left by one would change what the next edit acts
    // on.
    chart.ClearSelFlag(false);
    for (const auto& column : chart.Columns) column->selected = false;
    // The checked at() makes a row number beyond the chart throw instead of reading past the
    // tasks.
    for (const size_t row : rows) chart.Tasks.at(row)->SetSelected(true);
    return chart;
  }

  unsigned long chartID = 0;
};

// One row of the table. The test runs arrange, selects the rows, runs the edit inside the round
// trip, and calls expect on the chart after a redo.
struct EditCase {
  const char* name;
  // The chart made ready before the saved state is taken.
  std::function<void(DGGantt&)> arrange;
  // Row indices from 0; an empty list leaves no row selected, as the column and scale edits need.
  std::vector<size_t> selected;
  std::function<std::optional<RectF>(DGGantt&)> edit;
  // What the chart holds once the edit is redone.
  std::function<void(const DGGantt&)> expect;
};

// GoogleTest finds this overload by the parameter's type and prints the case by name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const EditCase& edit, std::ostream* out) { *out << edit.name; }

// Takes the chart from the fixture and the case from the parameter interface, so the plain TEST_F
// tests can share the fixture without a parameter.
class GanttEditTest : public GanttEditFixture, public ::testing::WithParamInterface<EditCase> {};

TEST_P(GanttEditTest, IsOneStepUndoneAndRedone) {
  const EditCase& c = GetParam();
  // An empty std::function throws when called, so cases that need no preparation are skipped here.
  if (c.arrange) c.arrange(Chart());
  std::optional<RectF> area;
  // The selection is made inside the callback on a chart looked up at that moment. A reference
  // taken before the round trip could belong to an object that undo has since replaced.
  EXPECT_TRUE(RoundTrip(c.name, [&] { area = c.edit(Selecting(c.selected)); }));
  EXPECT_TRUE(area.has_value()) << "the edit answers the area to repaint";
  // The round trip ends on an undo, so the edit has to be redone before its result can be checked,
  // and the chart is looked up again afterwards.
  Manager().Redo(1);
  c.expect(Chart());
}

// Edits whose signature already fits stand in the table by name; the others are wrapped in a
// lambda that supplies their further arguments or marks a column first.
const EditCase kEdits[] = {
    {"InsertTask", {}, {1}, GanttTaskEdit::InsertTask, [](const DGGantt& chart) { EXPECT_EQ(chart.Tasks.size(), 4u); }},
    {"InsertSubTask",
     {},
     {0},
     GanttTaskEdit::InsertSubTask,
     [](const DGGantt& chart) {
       // The new row goes directly below the selected first row and one level deeper, and the two
       // old rows move down at level 0.
       EXPECT_EQ(Levels(chart), (std::vector<int>{0, 1, 0, 0}));
     }},
    {"DeleteTasks",
     {},
     {1, 2},
     GanttTaskEdit::DeleteTasks,
     [](const DGGantt& chart) { EXPECT_EQ(chart.Tasks.size(), 1u); }},
    {"Indent",
     {},
     {1},
     GanttTaskEdit::Indent,
     [](const DGGantt& chart) {
       EXPECT_EQ(Levels(chart), (std::vector<int>{0, 1, 0}));
     }},
    {"Outdent",
     [](DGGantt& chart) { chart.IdentTask(chart.Tasks[1].get()); },
     {1},
     GanttTaskEdit::Outdent,
     [](const DGGantt& chart) {
       // Back at level 0 in all rows, the state from before the arranging indent.
       EXPECT_EQ(Levels(chart), (std::vector<int>{0, 0, 0}));
     }},
    {"Link",
     {},
     {0, 2},
     GanttTaskEdit::Link,
     [](const DGGantt& chart) { EXPECT_TRUE(chart.IsLinked(chart.Tasks[0]->ID, chart.Tasks[2]->ID)); }},
    {"Unlink",
     [](DGGantt& chart) { chart.LinkTask(chart.Tasks[1].get(), chart.Tasks[2].get()); },
     {1, 2},
     GanttTaskEdit::Unlink,
     [](const DGGantt& chart) { EXPECT_TRUE(chart.Links.empty()); }},
    {"BackComment",
     {},
     {0},
     [](DGGantt& chart) { return GanttTaskEdit::AddComment(chart, true); },
     [](const DGGantt& chart) {
       // The unselected second row is checked too, since the edit must give comments to selected
       // rows alone.
       EXPECT_TRUE(chart.Tasks[0]->BackComment);
       EXPECT_FALSE(chart.Tasks[1]->BackComment);
     }},
    {"FrontComment",
     {},
     {1, 2},
     [](DGGantt& chart) { return GanttTaskEdit::AddComment(chart, false); },
     [](const DGGantt& chart) {
       EXPECT_FALSE(chart.Tasks[0]->FrontComment);
       EXPECT_TRUE(chart.Tasks[1]->FrontComment && chart.Tasks[2]->FrontComment);
     }},
    // The task's links and the column that shows them are one step.
    {"Hyperlinks",
     {},
     {1},
     [](DGGantt& chart) {
       return GanttTaskEdit::SetHyperlinks(chart, *chart.Tasks[1], {WebLink(L"https://example.org/plan")});
     },
     [](const DGGantt& chart) {
       ASSERT_EQ(chart.Tasks[1]->HyperLinks.GetCount(), 1);
       EXPECT_EQ(chart.Tasks[1]->HyperLinks.GetAt(0)->Address, L"https://example.org/plan");
       // Index 1 is the place right after ID. The column did not exist before, so the edit must
       // have inserted it along with the link.
       EXPECT_EQ(ColumnTypes(chart)[1], DGGantt::kHyperlinkColumn) << "the column follows ID";
     }},
    // Three columns at once stand after Task Name in the order chosen.
    {"InsertColumns",
     {},
     {},
     [](DGGantt& chart) {
       return GanttColumnEdit::InsertColumns(
           chart, {DGGantt::kCustomTextColumn, DGGantt::kPriorityColumn, DGGantt::kCostColumn});
     },
     [](const DGGantt& chart) {
       const std::vector<int> types = ColumnTypes(chart);
       // The slice below reads up to index 4, so a shorter list has to stop the check here instead
       // of running past the end.
       ASSERT_GE(types.size(), 5u);
       // The slice starts at index 1, after ID, so it also shows that Task Name kept its place.
       // Inserting each column directly after Task Name would reverse the chosen order and fail
       // here.
       EXPECT_EQ(std::vector<int>(types.begin() + 1, types.begin() + 5),
                 (std::vector<int>{DGGantt::kTaskNameColumn, DGGantt::kCustomTextColumn, DGGantt::kPriorityColumn,
                                   DGGantt::kCostColumn}));
     }},
    {"DeleteColumn",
     {},
     {},
     [](DGGantt& chart) {
       // Marked inside the edit and not in arrange, because Selecting clears the column marks just
       // before the edit runs.
       chart.GetColumnByType(DGGantt::kStartColumn)->selected = true;
       return GanttColumnEdit::DeleteColumn(chart);
     },
     [](const DGGantt& chart) { EXPECT_EQ(chart.GetColumnByType(DGGantt::kStartColumn), nullptr); }},
    {"RollLater",
     {},
     {},
     [](DGGantt& chart) { return GanttTimeScaleEdit::Roll(chart, false); },
     [](const DGGantt& chart) { EXPECT_EQ(chart.StartDate, gantt_test::Monday() + 1) << "a minor unit, a day"; }},
    {"RollEarlier",
     {},
     {},
     [](DGGantt& chart) { return GanttTimeScaleEdit::Roll(chart, true); },
     [](const DGGantt& chart) { EXPECT_EQ(chart.StartDate, gantt_test::Monday() - 1); }},
    {"RollToTask",
     {},
     {2},
     [](DGGantt& chart) { return GanttTimeScaleEdit::RollToTask(chart, true); },
     [](const DGGantt& chart) { EXPECT_EQ(chart.StartDate, chart.Tasks[2]->Start - 1) << "a day before it"; }},
    {"RollToTaskEnd",
     {},
     {0},
     [](DGGantt& chart) { return GanttTimeScaleEdit::RollToTask(chart, false); },
     [](const DGGantt& chart) { EXPECT_EQ(chart.FinishDate, chart.Tasks[0]->Finish + 1) << "a day after it"; }},
    {"Settings",
     {},
     {},
     [](DGGantt& chart) -> std::optional<RectF> {
       // Apply answers whether anything changed and not an area, so the result is turned into the
       // form the table expects: no value on refusal, the chart's outline otherwise. The final
       // false asks for an undo step.
       if (!GanttSettingsEdit::Apply(chart, SaturdayAndMonths(chart), false)) return std::nullopt;
       return chart.GetOutline();
     },
     [](const DGGantt& chart) {
       EXPECT_TRUE(chart.WorkDays[6]) << "Saturday works";
       EXPECT_EQ(chart.MajorUnit, DGGantt::kMonth);
       EXPECT_EQ(chart.MinorUnit, DGGantt::kDay);
       EXPECT_EQ(chart.PercentFormat, "0%");
     }},
};

// GoogleTest builds each test's name from this text, so the names in the table must be unique and
// made of letters, digits and underscores, without spaces.
std::string EditName(const ::testing::TestParamInfo<EditCase>& edit) { return edit.param.name; }

INSTANTIATE_TEST_SUITE_P(EachCommand, GanttEditTest, ::testing::ValuesIn(kEdits), EditName);

// These names may hold spaces, as they appear in failure messages and never become part of a test
// name.
struct RefusedCase {
  const char* name;
  std::function<void(DGGantt&)> arrange;
  std::vector<size_t> selected;
  // A plain bool lets the edits that answer an area and the settings edit, which answers true or
  // false, share one table.
  std::function<bool(DGGantt&)> edit;  // whether the edit answered
};

bool Answered(const std::optional<RectF>& area) { return area.has_value(); }

TEST_F(GanttEditFixture, AnEditTheSelectionDoesNotAllowFilesNothingAndChangesNothing) {
  // The cases share one chart, so whatever an arrange step adds stays for the cases after it. The
  // comment given to the first task, for one, is still there when the later cases run.
  const RefusedCase cases[] = {
      {"insert without a task", {}, {}, [](DGGantt& c) { return Answered(GanttTaskEdit::InsertTask(c)); }},
      {"sub-task without a task", {}, {}, [](DGGantt& c) { return Answered(GanttTaskEdit::InsertSubTask(c)); }},
      {"delete without a task", {}, {}, [](DGGantt& c) { return Answered(GanttTaskEdit::DeleteTasks(c)); }},
      {"indent the first row", {}, {0}, [](DGGantt& c) { return Answered(GanttTaskEdit::Indent(c)); }},
      {"outdent a top row", {}, {1}, [](DGGantt& c) { return Answered(GanttTaskEdit::Outdent(c)); }},
      {"link one task", {}, {1}, [](DGGantt& c) { return Answered(GanttTaskEdit::Link(c)); }},
      {"unlink tasks without links", {}, {0, 1}, [](DGGantt& c) { return Answered(GanttTaskEdit::Unlink(c)); }},
      {"a comment every selected task has",
       [](DGGantt& c) { c.AddTaskText(c.Tasks[0].get(), true); },
       {0},
       [](DGGantt& c) { return Answered(GanttTaskEdit::AddComment(c, true)); }},
      {"no columns chosen", {}, {}, [](DGGantt& c) { return Answered(GanttColumnEdit::InsertColumns(c, {})); }},
      {"delete the Task Name column",
       {},
       {},
       [](DGGantt& c) {
         // Marked here for the same reason as in the DeleteColumn edit above: the mark would not
         // outlast Selecting.
         c.GetColumnByType(DGGantt::kTaskNameColumn)->selected = true;
         return Answered(GanttColumnEdit::DeleteColumn(c));
       }},
      {"roll to no task", {}, {}, [](DGGantt& c) { return Answered(GanttTimeScaleEdit::RollToTask(c, true)); }},
      {"settings as they are", {}, {}, [](DGGantt& c) { return GanttSettingsEdit::Apply(c, SettingsOf(c), false); }},
  };
  for (const RefusedCase& c : cases) {
    if (c.arrange) c.arrange(Chart());
    DGGantt& chart = Selecting(c.selected);
    // The snapshot and the depth are taken after arranging and selecting, so they hold the state
    // the edit meets. Both are compared, since an edit could file an empty step that leaves the
    // page as it was.
    const std::string before = Snapshot();
    const int depth = Manager().GetUndoDepth();
    EXPECT_FALSE(c.edit(chart)) << c.name;
    EXPECT_EQ(Manager().GetUndoDepth(), depth) << c.name;
    EXPECT_EQ(Snapshot(), before) << c.name;
  }
}

// Applied without undo, the settings still change the chart and file no
// step.
TEST_F(GanttEditFixture, SettingsAppliedWithoutUndoFileNoStep) {
  EXPECT_TRUE(GanttSettingsEdit::Apply(Chart(), SaturdayAndMonths(Chart()), true));
  EXPECT_TRUE(Chart().WorkDays[6]);
  // Zero also shows that building the chart in the fixture files no step of its own.
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
}

// Rows deleted leave the area they covered to repaint, not the smaller
// chart left; a column deleted, both; a row inserted, the taller chart.
TEST_F(GanttEditFixture, EachEditAnswersTheAreaItsChangeCovers) {
  // Kept by value, because the outline changes with the edit and the old one is needed for the
  // comparison.
  const RectF three = Chart().GetOutline();
  const std::optional<RectF> deleted = GanttTaskEdit::DeleteTasks(Selecting({1, 2}));
  ASSERT_TRUE(deleted);
  EXPECT_LT(Chart().GetOutline().Height, three.Height);
  // Rows 1 and 2 are gone and the chart is shorter, yet the area must equal the old outline, or
  // the strip below the remaining row would keep its old picture.
  EXPECT_TRUE(deleted->Equals(three));

  // One row is left at this point, so row 0 is the only one that can be selected. The chart only
  // grows here, and its new outline covers the old one.
  const std::optional<RectF> inserted = GanttTaskEdit::InsertTask(Selecting({0}));
  ASSERT_TRUE(inserted);
  EXPECT_TRUE(inserted->Equals(Chart().GetOutline()));

  // Measured again, as the chart now has two rows and the outline kept in three no longer
  // describes it.
  const RectF before = Chart().GetOutline();
  DGGantt& chart = Selecting({});
  chart.GetColumnByType(DGGantt::kFinishColumn)->selected = true;
  const std::optional<RectF> narrowed = GanttColumnEdit::DeleteColumn(chart);
  ASSERT_TRUE(narrowed);
  RectF both;
  // The expected area is the smallest rectangle around the outlines before and after. The chart is
  // looked up again for the second one, so it is measured with the column gone.
  RectF::Union(both, before, Chart().GetOutline());
  EXPECT_TRUE(narrowed->Equals(both));
}

}  // namespace
