// How a chart shows its values: the layout pass (finish, bars, progress,
// dated cell texts, comments, the item's width), the format codes and the
// texts that follow them, the language variants, the header names and the
// texts the task-list exports write.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/document/DGDocument.h"
#include "model/gantt/tests/GanttChartSupport.h"

namespace {

using gantt_test::CellText;
using gantt_test::Monday;

// The fixture gives each test a fresh three-task chart on its own page. The document owns the page
// and the chart, and it must stay declared before the chart reference, because members are
// initialised in declaration order and the constructor appends the page to it.
class GanttDisplayTest : public ::testing::Test {
 protected:
  GanttDisplayTest() : chart(gantt_test::NewChart(*document.AppendPage(L"Page-1"), 3)) {}

  // The header text of the first column of the type.
  std::wstring Header(int type) { return chart.GetColumnByType(type)->Header->GetPlainText(); }
  // Inserts the column after the last one, so the new cell is the last in the row and Cells.back()
  // finds it. Inserting anywhere else would hand back the cell of another column.
  DGGanttCell& Add(int type, DGGanttTask& task) {
    chart.InsertColumn(chart.Columns.back().get(), type, DGGantt::GetColumnName(type));
    return task.Cells.back();
  }

  DGDocument document;
  DGGantt& chart;
};

TEST(GanttColumnNames, EachTypeHasItsHeaderText) {
  // The types form two runs, 1 to 14 and 30 to 35. The last four cases probe the codes just
  // outside both runs, 0, 15, 29 and 36, which must give an empty name.
  const struct {
    int type;
    const wchar_t* name;
  } cases[] = {
      {1, L"ID"},
      {2, L"Task Name"},
      {3, L"Start"},
      {4, L"Finish"},
      {5, L"Duration"},
      {6, L"Complete"},
      {7, L"Resource"},
      {8, L"Cost"},
      {9, L"Real Start"},
      {10, L"Real Finish"},
      {11, L"Real Duration"},
      {12, L"Priority"},
      {13, L"Hyperlink"},
      {14, L"Symbols"},
      {30, L"Custom Date"},
      {31, L"Custom Duration"},
      {32, L"Custom Text"},
      {33, L"Custom Number"},
      {34, L"Custom Percent"},
      {35, L"Custom Currency"},
      {0, L""},
      {15, L""},
      {29, L""},
      {36, L""},
  };
  for (const auto& c : cases) EXPECT_EQ(DGGantt::GetColumnName(c.type), c.name) << c.type;
}

TEST_F(GanttDisplayTest, LayoutPlacesBarsProgressAndDatedTexts) {
  DGGanttTask& task = *chart.Tasks[0];
  task.Start = Monday() + 4;  // a Friday
  // Two working days from Friday 5 January are that Friday and Monday 8 January. Finish is the
  // midnight that ends the last day, so it is Monday() + 8, the start of 9 January, while the
  // Finish cell below names the 8th.
  task.Duration = 2;
  task.Percent = 0.5f;
  chart.UpdateGantt(true, false);
  EXPECT_DOUBLE_EQ(task.Finish, Monday() + 8) << "over the weekend";
  EXPECT_FLOAT_EQ(task.Bar.X, 4 * chart.CellWidth);
  // The bar spans calendar days, so the weekend counts: Friday to Monday is four cells. Progress
  // counts working days instead, so half of the task is one cell and not two.
  EXPECT_FLOAT_EQ(task.Bar.Width, 4 * chart.CellWidth);
  EXPECT_FLOAT_EQ(task.PercentX, chart.CellWidth) << "one working day of two: Friday";
  EXPECT_EQ(CellText(task, DGGantt::kStartColumn), L"2024/1/5");
  EXPECT_EQ(CellText(task, DGGantt::kFinishColumn), L"2024/1/8");
  // The time scale covers fourteen days of one cell each, to the right of the table.
  EXPECT_EQ(chart.GetWidth(), chart.GetTableWidth() + 14 * chart.CellWidth);
}

TEST_F(GanttDisplayTest, ATaskOfNoLengthShowsNoProgress) {
  DGGanttTask& task = *chart.Tasks[0];
  task.Start = Monday();
  task.Duration = 0;
  // Full progress on purpose: the zero PercentX can then only come from the missing length.
  task.Percent = 1;
  chart.UpdateGantt(false, false);
  EXPECT_EQ(task.PercentX, 0);
  EXPECT_EQ(task.Bar.Width, 0);
}

TEST_F(GanttDisplayTest, SnappingMovesDatesAtTheWorkingHoursToDays) {
  DGGanttTask& task = *chart.Tasks[0];
  DGGanttCell& realStart = Add(DGGantt::kRealStartColumn, task);
  DGGanttCell& realFinish = Add(DGGantt::kRealFinishColumn, task);
  // Dates count days and working hours count minutes, so 480 of 1440 is 08:00, the start of the
  // working day, and 960 is 16:00, its end. A start at 08:00 drops to its own midnight, while a
  // finish at 16:00 on day 41240 rises to 41241.
  task.Start = 41233 + 480.0 / 1440;
  realStart.Value = 41233 + 480.0 / 1440;
  realFinish.Value = 41240 + 960.0 / 1440;
  // 540 minutes is 09:00, inside the working day and not at its edge, so this start must come
  // through the same pass unchanged.
  const double nineOClock = 41233 + 540.0 / 1440;
  chart.Tasks[1]->Start = nineOClock;
  chart.UpdateGantt(false, true);
  EXPECT_EQ(task.Start, 41233);
  EXPECT_EQ(realStart.Value, 41233);
  EXPECT_EQ(realFinish.Value, 41241) << "the midnight after the last hour";
  EXPECT_EQ(chart.Tasks[1]->Start, nineOClock);
}

TEST_F(GanttDisplayTest, CommentsKeepTheirDistanceOrGoBesideTheBar) {
  DGGanttTask& task = *chart.Tasks[0];
  chart.AddTaskText(&task, true);
  chart.AddTaskText(&task, false);
  // Bar.X is measured from the left edge of the time scale, but comment rectangles are measured
  // from the chart's edge, so the table width is added before the two are compared.
  const float table = chart.GetTableWidth();
  task.Start = Monday() + 1;
  task.Duration = 2;
  chart.UpdateGantt(false, true);
  const float end = table + task.Bar.X + task.Bar.Width;
  EXPECT_FLOAT_EQ(task.BackComment->GetRect().X, end + 8);
  EXPECT_FLOAT_EQ(task.FrontComment->GetRect().GetRight(), table + task.Bar.X - 8);
  // One day later moves the bar by one cell. The second pass must carry both comments along,
  // keeping the gap of 8 on either side.
  task.Start = Monday() + 2;
  chart.UpdateGantt(false, false);
  EXPECT_FLOAT_EQ(task.BackComment->GetRect().X, table + task.Bar.X + task.Bar.Width + 8) << "moved with the bar";
  EXPECT_FLOAT_EQ(task.FrontComment->GetRect().GetRight(), table + task.Bar.X - 8);
}

TEST_F(GanttDisplayTest, AGuardedWidthStays) {
  chart.GetDGWidth().SetResultFloatForce(300);
  // The layout writes the width itself unless the formula is a GUARD. The guarded 300 survives,
  // whereas Height*2 below is replaced by the table plus the time scale, and the formula is
  // dropped.
  chart.GetDGWidth().SetFormulaForce("GUARD(300)");
  chart.UpdateGantt(false, false);
  EXPECT_EQ(chart.GetWidth(), 300);
  chart.GetDGWidth().SetFormulaForce("Height*2");
  chart.UpdateGantt(false, false);
  EXPECT_EQ(chart.GetWidth(), chart.GetTableWidth() + chart.GetTimeWidth());
  EXPECT_TRUE(chart.GetDGWidth().IsNoFormula());
}

TEST_F(GanttDisplayTest, UnchangedCodesChangeNothing) {
  const std::wstring before = CellText(*chart.Tasks[0], DGGantt::kStartColumn);
  // False means that no code differed from the chart's own, so no cell is given a new text.
  EXPECT_FALSE(chart.UpdateFormat(chart.DateFormat, chart.DurationFormat, chart.PercentFormat, chart.CurrencyFormat));
  EXPECT_EQ(CellText(*chart.Tasks[0], DGGantt::kStartColumn), before);
}

TEST_F(GanttDisplayTest, EachCodeRetextsTheCellsItServes) {
  DGGanttTask& task = *chart.Tasks[0];
  Add(DGGantt::kCostColumn, task).Value = 1234.5;
  // A text set by hand, which no currency code would produce, shows that the cell really was
  // written again.
  chart.Tasks[0]->Cells.back().Text->SetPlainText(L"old");
  DGGanttCell& custom = Add(DGGantt::kCustomCurrencyColumn, task);
  custom.Value = 2;
  custom.Text->SetPlainText(L"old");
  const std::wstring start = CellText(task, DGGantt::kStartColumn);
  // Format codes are narrow UTF-8 strings and cell texts are wide, so the three bytes of the euro
  // sign come back as one character below.
  const std::string euros = "\"\xE2\x82\xAC\"#,###0.00";
  ASSERT_TRUE(chart.UpdateFormat(chart.DateFormat, chart.DurationFormat, chart.PercentFormat, euros));
  EXPECT_EQ(chart.CurrencyFormat, euros);
  // Just the first character is compared, which keeps the test off the grouping and the decimals.
  EXPECT_EQ(CellText(task, DGGantt::kCostColumn).substr(0, 1), L"\u20AC");
  EXPECT_EQ(CellText(task, DGGantt::kCustomCurrencyColumn).substr(0, 1), L"\u20AC");
  EXPECT_EQ(CellText(task, DGGantt::kStartColumn), start) << "date cells stay";
  // The date code gets its own turn with a known start, after a layout pass, so the expected text
  // follows from the code alone.
  task.Start = Monday();
  chart.UpdateGantt(false, false);
  ASSERT_TRUE(chart.UpdateFormat("d.M.yyyy", chart.DurationFormat, chart.PercentFormat, chart.CurrencyFormat));
  EXPECT_EQ(CellText(task, DGGantt::kStartColumn), L"1.1.2024");
}

TEST_F(GanttDisplayTest, LanguageVariants) {
  const std::string dates = chart.DateFormat;
  chart.UpdateLocalStr("USA");
  EXPECT_EQ(chart.CurrencyFormat, "\"$\"#,###0.00");
  chart.UpdateLocalStr("CHN");
  EXPECT_EQ(chart.CurrencyFormat, "\"\xEF\xBF\xA5\"#,###0.00");
  // Compared after both USA and CHN have run: they set the currency sign and leave the date code,
  // whereas GER replaces both.
  EXPECT_EQ(chart.DateFormat, dates);
  chart.UpdateLocalStr("GER");
  EXPECT_EQ(chart.CurrencyFormat, "\"\xE2\x82\xAC\"#,###0.00");
  EXPECT_EQ(chart.DateFormat, "d.M.yyyy");
  EXPECT_EQ(Header(DGGantt::kTaskNameColumn), DGGantt::GetColumnName(DGGantt::kTaskNameColumn));
}

TEST_F(GanttDisplayTest, ExportedTextsOfATask) {
  DGGanttTask& task = *chart.Tasks[1];
  gantt_test::Name(task, L"Pour, then cure");
  task.Start = Monday();
  task.Duration = 3;
  task.Percent = 0.25f;
  chart.UpdateGantt(true, false);
  // The predecessor text lists IDs in the order of the links, not of the rows, so the third task
  // is linked before the first. The last link enters at the finish and must not be listed.
  chart.Links.push_back({chart.Tasks[2]->ID, task.ID, false, true});
  chart.Links.push_back({chart.Tasks[0]->ID, task.ID, false, true});
  chart.Links.push_back({chart.Tasks[0]->ID, task.ID, false, false});  // enters at the finish
  std::vector<std::wstring> texts, formats;
  chart.GetExportingStr(&task, texts, formats);
  ASSERT_EQ(texts.size(), 10u) << "no Resource and no Priority column";
  ASSERT_EQ(formats.size(), texts.size());
  EXPECT_EQ(texts[0], std::to_wstring(task.ID));
  EXPECT_EQ(texts[1], L"Pour, then cure");
  // Start and Finish are midnights, at Monday() and Monday() + 3, but the export writes working
  // hours. The finish therefore falls back to 16:00 on 3 January instead of showing 4 January.
  EXPECT_EQ(texts[2], L"2024/1/1 08:00:00") << "a midnight start at the working day's start";
  EXPECT_EQ(formats[2], L"yyyy/M/d hh:mm:ss");
  EXPECT_EQ(texts[3], L"2024/1/3 16:00:00") << "the end of the last working day";
  EXPECT_EQ(texts[4], CellText(task, DGGantt::kDurationColumn));
  EXPECT_EQ(formats[4], L"");
  EXPECT_EQ(texts[6], L"0") << "level";
  EXPECT_EQ(texts[7], std::to_wstring(chart.Tasks[2]->ID) + L";" + std::to_wstring(chart.Tasks[0]->ID));
  EXPECT_EQ(texts[8], L"");
  EXPECT_EQ(texts[9], L"");
  Add(DGGantt::kResourceColumn, task).Text->SetPlainText(L"Crew");
  Add(DGGantt::kPriorityColumn, task);
  // Emptied so that the count below covers the second call alone. Resource and Priority each add a
  // text ahead of the level, which moves from index 6 to 8.
  texts.clear();
  formats.clear();
  chart.GetExportingStr(&task, texts, formats);
  ASSERT_EQ(texts.size(), 12u);
  EXPECT_EQ(texts[6], L"Crew");
  EXPECT_EQ(texts[7], std::to_wstring(task.Priority));
}

}  // namespace
