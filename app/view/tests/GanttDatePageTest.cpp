// The date and format page of a Gantt chart without its window: the
// currency list searched, unit changes, the page loaded from a chart and
// read back (GanttEditTest applies what it reads); and the task list as
// the text export writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/view/gantt/GanttDatePage.h"
#include "app/view/gantt/GanttTaskList.h"
#include "model/document/format/FormatEntryLists.h"
#include "model/gantt/tests/GanttChartSupport.h"
#include "model/testing/EditedPage.h"

namespace {

using Names = std::vector<std::wstring>;

// The position of each entry matters to the tests below. The first and the last entry stand for no
// symbol of their own, although the first one names the yuan. The entries between them carry a
// code, a sign in brackets and a name, and a search may match any of the three.
const Names kCurrencies = {L"CNY[\u00a5][Chinese Yuan](CN)", L"USD[$][US Dollar](US)", L"EUR[\u20ac][Euro](EU)",
                           L"None"};

TEST(GanttCurrencyListTest, TheSymbolIsFoundByCodeSignOrName) {
  const struct {
    const wchar_t* symbol;
    // An empty symbol gives the first entry. A symbol that no entry holds gives the last one, so
    // XYZ lands on 3 just as None does.
    int index;
  } cases[] = {{L"", 0}, {L"$", 1}, {L"USD", 1}, {L"Euro", 2}, {L"\u00a5", 0}, {L"XYZ", 3}, {L"None", 3}};
  for (const auto& c : cases) EXPECT_EQ(FindCurrencySymbolIndex(kCurrencies, c.symbol), c.index) << c.symbol;
  // With no entries the answer is still 0, so a caller must check the list before it uses the
  // index.
  EXPECT_EQ(FindCurrencySymbolIndex({}, L"$"), 0);
}

TEST(GanttCurrencyListTest, TheFirstAndTheLastEntryGiveNoSymbol) {
  // Entry 0 holds the yuan but yields an empty text, as does the last entry. Indexes outside the
  // list, 7 and -1 here, yield the same empty text instead of reading past its ends.
  EXPECT_EQ(GanttDatePage::CurrencyEntryAt(kCurrencies, 0), L"");
  EXPECT_EQ(GanttDatePage::CurrencyEntryAt(kCurrencies, 1), kCurrencies[1]);
  EXPECT_EQ(GanttDatePage::CurrencyEntryAt(kCurrencies, 3), L"");
  EXPECT_EQ(GanttDatePage::CurrencyEntryAt(kCurrencies, 7), L"");
  EXPECT_EQ(GanttDatePage::CurrencyEntryAt(kCurrencies, -1), L"");
  const Names formats = GanttDatePage::CurrencyFormatsFor(kCurrencies[1]);
  // The count is asserted first because the next check indexes into the list.
  ASSERT_EQ(formats.size(), 16u) << "four codes for each of the four separator and decimal choices";
  EXPECT_NE(formats[1].find(L"\"$\""), std::wstring::npos) << formats[1];
  for (const std::wstring& code : GanttDatePage::CurrencyFormatsFor({}))
    EXPECT_EQ(code.find(L'"'), std::wstring::npos) << "no symbol: " << code;
}

TEST(GanttDatePageUnitsTest, DurationCodesQuoteTheLocalWords) {
  // The words are passed as weeks, days, hours, and each one is placed in quotes behind its
  // bracketed count. Compound codes join a unit with the next finer one, so three words give six
  // codes.
  EXPECT_EQ(GanttDatePage::DurationFormatsOf({L"weeks", L"days", L"hours"}),
            (Names{L"[ww] \"weeks\"", L"[w] \"weeks\" [d] \"days\"", L"[dd] \"days\"", L"[d] \"days\" [h] \"hours\"",
                   L"[h] \"hours\"", L"[hh] \"hours\""}));
}

// A minor unit stays while it is finer than the new major unit; otherwise
// the unit right below the major one is chosen.
TEST(GanttDatePageUnitsTest, AMajorUnitChangeKeepsAFinerMinorUnit) {
  const struct {
    const char* what;
    // The major value is a unit, but the minor value is a position in the list of units finer than
    // the major one. Below month, 0 is week and 1 is day. Below quarter, 3 is hour, after month,
    // week and day.
    int major, minor, newMajor;
    int majorAfter, minorAfter;
  } cases[] = {
      {"month/week to year keeps week", DGGantt::kMonth, 0, DGGantt::kYear, DGGantt::kYear, 2},
      {"month/week to week gives day", DGGantt::kMonth, 0, DGGantt::kWeek, DGGantt::kWeek, 0},
      {"month/day to week keeps day", DGGantt::kMonth, 1, DGGantt::kWeek, DGGantt::kWeek, 0},
      {"quarter/hour to day keeps hour", DGGantt::kQuarter, 3, DGGantt::kDay, DGGantt::kDay, 0},
      {"no major chosen changes nothing", DGGantt::kMonth, 1, -1, DGGantt::kMonth, 1},
  };
  for (const auto& c : cases) {
    GanttDatePage::State state;
    state.majorIndex = c.major;
    state.minorIndex = c.minor;
    // The minor position has to be recomputed even when the unit stays the same. Week is position
    // 0 below month but position 2 below year, after quarter and month. When week itself becomes
    // the major unit, week is no longer finer, and position 0 now means day.
    GanttDatePage::ChangeMajorUnit(state, c.newMajor);
    EXPECT_EQ(state.majorIndex, c.majorAfter) << c.what;
    EXPECT_EQ(state.minorIndex, c.minorAfter) << c.what;
  }
}

// The base class is built first, so its page exists when the initializer list places the chart on
// it. The language is loaded before it is installed as the source of the program's texts.
class GanttDatePageTest : public edited_page::EditedPage {
 protected:
  GanttDatePageTest() : chart(gantt_test::NewChart(*page, 3)) {
    EXPECT_TRUE(language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&language);
  }
  // The installed source points at a member of this fixture. The destructor body runs before
  // members are destroyed, so the pointer is cleared while the language still exists.
  ~GanttDatePageTest() override { CLanguageLibrary::SetResourceSource(nullptr); }

  CLanguageLibrary language;
  DGGantt& chart;
};

TEST_F(GanttDatePageTest, ThePageShowsTheChartsSettings) {
  // Date, percent and currency codes are set to ones the page offers, while the duration code is
  // passed through unchanged. The checks below can therefore tell a found code from one that is
  // not offered.
  chart.UpdateFormat("yyyy-MM-dd", chart.DurationFormat, "0.00%", "\"$\"#,###0.00");
  const GanttDatePage::State state = GanttDatePage::Load(&chart);
  EXPECT_EQ(state.majorIndex, DGGantt::kWeek);
  EXPECT_EQ(state.minorIndex, 0) << "day, the first unit below week";
  EXPECT_EQ(state.startDate, gantt_test::Monday());
  EXPECT_EQ(state.startMinutes, chart.StartTime);
  EXPECT_EQ(state.workDays, chart.WorkDays);
  EXPECT_EQ(state.dateIndex, 1);
  EXPECT_EQ(state.percentIndex, 2);
  EXPECT_EQ(state.durationIndex, -1) << "a duration code not offered is kept, none chosen";
  // The index must be above 0 before it is cast to an unsigned position, since a -1 would become a
  // huge one. Entry 0 would also mean that the dollar sign was not found.
  ASSERT_GT(state.currencyIndex, 0);
  EXPECT_NE(state.currencies[static_cast<size_t>(state.currencyIndex)].find(L"[$]"), std::wstring::npos);
  ASSERT_GE(state.currencyFormatIndex, 0);
  EXPECT_EQ(state.currencyFormats[static_cast<size_t>(state.currencyFormatIndex)], L"\"$\"#,###0.00");

  // The quoted Q is read as the chart's symbol and matches no entry, so the last entry is
  // selected. That entry gives no symbol, the offered codes carry no quotes, and the chart's own
  // code is not among them.
  chart.UpdateFormat(chart.DateFormat, chart.DurationFormat, chart.PercentFormat, "\"Q\"0.00");
  const GanttDatePage::State unknown = GanttDatePage::Load(&chart);
  EXPECT_EQ(unknown.currencyIndex, static_cast<int>(unknown.currencies.size()) - 1)
      << "a symbol no entry has selects the last entry";
  for (const std::wstring& code : unknown.currencyFormats) EXPECT_EQ(code.find(L'"'), std::wstring::npos) << code;
  EXPECT_EQ(unknown.currencyFormatIndex, -1) << "the chart's own code is kept";
  GanttDatePage::State chosen = unknown;
  GanttDatePage::ChangeCurrency(chosen, 1, chart.CurrencyFormat);
  EXPECT_EQ(chosen.currencyFormatIndex, 1) << "a new symbol offers its codes from the second one";

  // Without a chart the page state stays at its defaults: no unit is chosen and the lists are
  // empty.
  const GanttDatePage::State none = GanttDatePage::Load(nullptr);
  EXPECT_EQ(none.majorIndex, -1);
  EXPECT_TRUE(none.currencies.empty());
}

TEST_F(GanttDatePageTest, ReadingBackKeepsAWorkingDayAndTheChartsOwnFormats) {
  chart.UpdateFormat("dd.MM.yyyy", chart.DurationFormat, chart.PercentFormat, chart.CurrencyFormat);
  GanttDatePage::State state = GanttDatePage::Load(&chart);
  state.dateIndex = -1;
  // The fraction .75 is 18:00 on the Wednesday. Reading back drops the time of day, so the start
  // day is Monday plus 2.
  state.startDate = gantt_test::Monday() + 2.75;
  std::optional<GanttSettings> choice = GanttDatePage::Read(state, chart);
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->dateFormat, "dd.MM.yyyy") << "no date format chosen keeps the chart's";
  EXPECT_EQ(choice->startDay, gantt_test::Monday() + 2);
  EXPECT_EQ(choice->majorUnit, DGGantt::kWeek);
  // Position 0 below week is turned back into the unit itself, day.
  EXPECT_EQ(choice->minorUnit, DGGantt::kDay);

  // The week starts with Sunday at 0 and ends with Saturday at 6.
  state.workDays[0] = true;
  state.dateIndex = 3;
  choice = GanttDatePage::Read(state, chart);
  ASSERT_TRUE(choice);
  EXPECT_TRUE(choice->workDays[0]) << "Sunday added";
  EXPECT_FALSE(choice->workDays[6]) << "Saturday as it was";
  EXPECT_EQ(choice->dateFormat, "M/d/yyyy");
}

// Without a working day no task could be placed: the page refuses such a
// setting rather than choosing a week of its own; one day is enough.
TEST_F(GanttDatePageTest, ASettingWithoutAWorkingDayIsRefused) {
  GanttDatePage::State state = GanttDatePage::Load(&chart);
  state.workDays.fill(false);
  EXPECT_FALSE(GanttDatePage::Read(state, chart));
  // The same state is accepted once a single flag is set, and the flags are handed over exactly as
  // they stand.
  state.workDays[6] = true;
  const std::optional<GanttSettings> saturday = GanttDatePage::Read(state, chart);
  ASSERT_TRUE(saturday);
  EXPECT_EQ(saturday->workDays, (std::array<bool, 7>{false, false, false, false, false, false, true}));
}

// The header names Resource, since the chart shows that column, and no
// Priority; a task name with a comma stays one field of its line.
TEST_F(GanttDatePageTest, TheTaskListHasAHeaderAndALinePerTask) {
  // Resource has a fixed place in the export, between Complete and Level, wherever the chart shows
  // it. A custom column such as Notes comes after the fixed ones under its own title.
  chart.InsertColumn(chart.Columns.back().get(), DGGantt::kResourceColumn, L"Resource");
  chart.InsertColumn(chart.Columns.back().get(), DGGantt::kCustomTextColumn, L"Notes");
  gantt_test::Name(*chart.Tasks[1], L"Design, then build");
  const std::vector<TableRow> rows = GanttTaskListRows(chart);
  ASSERT_EQ(rows.size(), chart.Tasks.size() + 1);
  EXPECT_EQ(rows[0], (Names{L"ID", L"Task Name", L"Start", L"Finish", L"Duration", L"Complete", L"Resource", L"Level",
                            L"Predecessors", L"Left Label", L"Right Label", L"Notes"}));
  // Each line must be as wide as the header, even where a task has nothing to put in a column, or
  // later fields would shift.
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i].size(), rows[0].size()) << "line " << i;
  // Parsing takes the header off, so the rows read back number as many as the tasks, and row 1 is
  // task 1 again. The name with the comma survives because the writer keeps it together as one
  // field.
  const TableText back = ParseTableText(DecodeTableBytes(EncodeTableUtf8(rows, L',')));
  ASSERT_EQ(back.rows.size(), chart.Tasks.size());
  EXPECT_EQ(back.rows[1][1], L"Design, then build");
  EXPECT_EQ(back.rows[1].size(), rows[0].size());
}

}  // namespace
