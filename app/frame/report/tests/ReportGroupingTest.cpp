// The rows the report grid shows, grouped and not, what a range of them
// holds of the report, the page they print as, and the colour schemes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame/report/ReportColorSchemes.h"
#include "app/frame/report/ReportGrouping.h"
#include "app/frame/report/ReportHtml.h"

namespace {

using Row = std::vector<std::wstring>;
using GridRows = std::vector<ReportGridRow>;
// Stands where a grid row otherwise holds the index of its report row. Only caption rows carry a
// text of their own; the others have an empty one.
constexpr int kCaption = ReportGridRow::kGroupCaption;

// Valve occurs twice with another row between, and the last name is empty, so grouping has to
// gather separated rows and also make a caption for an empty text.
const ReportTable kPlant{{L"Shape Name", L"ID"}, {{L"Valve", L"1"}, {L"Pump", L"2"}, {L"Valve", L"3"}, {L"", L"4"}}};

TEST(ReportGroupingTest, UngroupedRowsKeepReportOrder) {
  EXPECT_EQ(ReportGridRows(kPlant, false), (GridRows{{0, L""}, {1, L""}, {2, L""}, {3, L""}}));
}

// Groups are formed on the first column, and a caption is its heading, a colon and the shared
// text. The empty name sorts before Pump, and Valve's rows 0 and 2 stay in report order.
TEST(ReportGroupingTest, GroupedRowsFollowTheirCaptionInTheOrderOfTheTexts) {
  EXPECT_EQ(ReportGridRows(kPlant, true), (GridRows{{kCaption, L"Shape Name: "},
                                                    {3, L""},
                                                    {kCaption, L"Shape Name: Pump"},
                                                    {1, L""},
                                                    {kCaption, L"Shape Name: Valve"},
                                                    {0, L""},
                                                    {2, L""}}));
}

TEST(ReportGroupingTest, AnEmptyReportHasNoRowsEitherWay) {
  const ReportTable empty{{L"Shape Name", L"ID", L"Text"}, {}};
  EXPECT_TRUE(ReportGridRows(empty, false).empty());
  EXPECT_TRUE(ReportGridRows(empty, true).empty());
  // This table has no headings either, so grouping must not count on a first column being there.
  EXPECT_TRUE(ReportGridRows(ReportTable{}, true).empty()) << "no document";
}

TEST(ReportGroupingTest, ARangeOfGridRowsHoldsItsReportRowsWithoutCaptions) {
  // The ranges below index this grid: 0 is the empty name's caption, 1 its row, 2 Pump's caption,
  // 3 its row, 4 Valve's caption, 5 and 6 its rows. Both ends are included, so 4 to 6 gives the
  // two Valve rows.
  const GridRows grouped = ReportGridRows(kPlant, true);
  const struct {
    const char* what;
    int first;
    int last;
    std::vector<Row> rows;
  } cases[] = {
      {"a caption alone", 2, 2, {}},
      {"a group with its caption", 4, 6, {{L"Valve", L"1"}, {L"Valve", L"3"}}},
      {"across groups", 1, 3, {{L"", L"4"}, {L"Pump", L"2"}}},
      {"beyond the grid is clipped", 5, 99, {{L"Valve", L"1"}, {L"Valve", L"3"}}},
      {"before the grid is clipped", -5, 1, {{L"", L"4"}}},
      {"an empty range", 3, 2, {}},
  };
  for (const auto& c : cases) {
    const ReportTable shown = ReportRowsShown(kPlant, grouped, c.first, c.last);
    // The headings are kept even when the range holds no report row.
    EXPECT_EQ(shown.headings, kPlant.headings) << c.what;
    EXPECT_EQ(shown.rows, c.rows) << c.what;
  }
}

// A cell counts as a number only if all of it is one: "12 kg" and "9 kg" compare as texts, where 1
// comes before 9. "nan", "inf" and the empty cell rank as texts too, behind the number 1. "1" and
// "1.0" are equal in value yet still have an order, while a cell never comes before itself, as
// sorting requires.
TEST(ReportGroupingTest, NumbersComeFirstByValueThenTexts) {
  const struct {
    const wchar_t* a;
    const wchar_t* b;
    bool before;
  } cases[] = {
      {L"9", L"10", true},    {L"10", L"9", false},      {L"-1.5", L"2", true},     {L"1e3", L"999", false},
      {L"10", L"Pump", true}, {L"Pump", L"10", false},   {L"Pump", L"Valve", true}, {L"12 kg", L"9 kg", true},
      {L"nan", L"1", false},  {L"inf", L"1", false},     {L"", L"1", false},        {L"", L"A", true},
      {L"1", L"1.0", true},   {L"Pump", L"Pump", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportCellBefore(c.a, c.b), c.before) << c.a << " before " << c.b;
}

// Rows 0 to 4 cost 10, 9, 9, x and 9. Upwards that gives 1, 2, 4, then 0, then the text in row 3.
// Downwards is not the plain reverse: 3 and 0 lead, but the equal rows 1, 2, 4 keep their report
// order.
TEST(ReportGroupingTest, SortedRowsFollowTheColumnAndKeepTheOrderOfEqualCells) {
  const ReportTable parts{{L"Shape Name", L"Cost"},
                          {{L"Valve", L"10"}, {L"Pump", L"9"}, {L"Valve", L"9"}, {L"Pump", L"x"}, {L"Valve", L"9"}}};
  const struct {
    const char* what;
    bool grouped;
    // The column's index, then true for upwards. In a grouped grid a sort by another column orders
    // the rows inside each group and leaves the groups upwards, while a sort by column 0 turns the
    // groups themselves round.
    ReportSort sort;
    GridRows rows;
  } cases[] = {
      {"by cost", false, {1, true}, {{1, L""}, {2, L""}, {4, L""}, {0, L""}, {3, L""}}},
      {"by cost, the other way", false, {1, false}, {{3, L""}, {0, L""}, {1, L""}, {2, L""}, {4, L""}}},
      {"a column the table lacks", false, {7, true}, {{0, L""}, {1, L""}, {2, L""}, {3, L""}, {4, L""}}},
      {"by cost inside the groups",
       true,
       {1, true},
       {{kCaption, L"Shape Name: Pump"},
        {1, L""},
        {3, L""},
        {kCaption, L"Shape Name: Valve"},
        {2, L""},
        {4, L""},
        {0, L""}}},
      {"groups the other way",
       true,
       {0, false},
       {{kCaption, L"Shape Name: Valve"},
        {0, L""},
        {2, L""},
        {4, L""},
        {kCaption, L"Shape Name: Pump"},
        {1, L""},
        {3, L""}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportGridRows(parts, c.grouped, c.sort), c.rows) << c.what;
}

// The caption row spans both columns, and its text is escaped like headings and cells, so A&B
// appears as A&amp;B in all three of its rows.
TEST(ReportHtmlTest, ThePrintedPageIsOneTableOfTheShownRowsWithItsTextsEscaped) {
  const ReportTable table{{L"Shape Name", L"<b>"}, {{L"A&B", L"\"x\""}, {L"A&B", L"y"}}};
  EXPECT_EQ(ReportAsHtml(table, ReportGridRows(table, true)),
            L"<html><body><table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n"
            L"<tr><th>Shape Name</th><th>&lt;b&gt;</th></tr>\n"
            L"<tr><td colspan=\"2\"><b>Shape Name: A&amp;B</b></td></tr>\n"
            L"<tr><td>A&amp;B</td><td>&quot;x&quot;</td></tr>\n"
            L"<tr><td>A&amp;B</td><td>y</td></tr>\n"
            L"</table></body></html>");
}

TEST(ReportColorSchemesTest, OnlyTheFourSchemesExistAndTheDesktopsSetsNothing) {
  // kReportColorSchemes is itself refused, being the first index past the last scheme.
  for (const int outside : {-1, kReportColorSchemes, 1000}) EXPECT_FALSE(ReportColorSchemeAt(outside)) << outside;
  const auto desktop = ReportColorSchemeAt(kReportDesktopScheme);
  // Stops the test here if there is no scheme, since the loop below takes addresses inside it.
  ASSERT_TRUE(desktop);
  for (const ReportPartColors* part : {&desktop->cells, &desktop->evenRows, &desktop->oddRows, &desktop->groupRows,
                                       &desktop->selectedRows, &desktop->headings}) {
    EXPECT_FALSE(part->background);
    EXPECT_FALSE(part->text);
  }
}

}  // namespace
