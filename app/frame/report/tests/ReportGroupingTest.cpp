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
constexpr int kCaption = ReportGridRow::kGroupCaption;

const ReportTable kPlant{{L"Shape Name", L"ID"}, {{L"Valve", L"1"}, {L"Pump", L"2"}, {L"Valve", L"3"}, {L"", L"4"}}};

TEST(ReportGroupingTest, UngroupedRowsKeepReportOrder) {
  EXPECT_EQ(ReportGridRows(kPlant, false), (GridRows{{0, L""}, {1, L""}, {2, L""}, {3, L""}}));
}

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
  EXPECT_TRUE(ReportGridRows(ReportTable{}, true).empty()) << "no document";
}

TEST(ReportGroupingTest, ARangeOfGridRowsHoldsItsReportRowsWithoutCaptions) {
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
    EXPECT_EQ(shown.headings, kPlant.headings) << c.what;
    EXPECT_EQ(shown.rows, c.rows) << c.what;
  }
}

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
  for (const int outside : {-1, kReportColorSchemes, 1000}) EXPECT_FALSE(ReportColorSchemeAt(outside)) << outside;
  const auto desktop = ReportColorSchemeAt(kReportDesktopScheme);
  ASSERT_TRUE(desktop);
  for (const ReportPartColors* part : {&desktop->cells, &desktop->evenRows, &desktop->oddRows, &desktop->groupRows,
                                       &desktop->selectedRows, &desktop->headings}) {
    EXPECT_FALSE(part->background);
    EXPECT_FALSE(part->text);
  }
}

}  // namespace
