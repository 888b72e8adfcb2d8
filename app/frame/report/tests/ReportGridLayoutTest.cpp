// The report grid's column layout: placed from what was saved, saved
// through the registry file from one run to the next, damaged layouts
// read as far as they are usable, and the report's columns in the order
// shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame/report/ReportGridLayout.h"
#include "app/shell/CRegistryFile.h"
#include "platform/testing/TestFolder.h"

namespace {

// A placement names a column by its index in this list, so {2, 200} below is Text at 200. kWidths
// runs parallel to it and gives the width of a column that has no saved entry.
const std::vector<std::wstring> kHeadings = {L"Shape Name", L"ID", L"Text", L"Cost", L"Owner"};
const std::vector<int> kWidths = {120, 60, 200, 120, 121};

// In the third case Text, Shape Name and Cost take the saved order and widths, giving {2, 50}, {0,
// 90} and {3, 33}, and Gone is dropped. ID and Owner were never saved, so they follow in report
// order with their own widths, 60 and 121.
TEST(ReportGridLayoutTest, SavedColumnsComeFirstInSavedOrderAndTheOthersFollow) {
  const struct {
    const char* what;
    std::vector<ReportColumnLayout> saved;
    std::vector<ReportColumnPlacement> placed;
  } cases[] = {
      {"nothing saved", {}, {{0, 120}, {1, 60}, {2, 200}, {3, 120}, {4, 121}}},
      {"every column saved",
       {{L"Owner", 30}, {L"ID", 40}, {L"Shape Name", 50}, {L"Text", 60}, {L"Cost", 70}},
       {{4, 30}, {1, 40}, {0, 50}, {2, 60}, {3, 70}}},
      {"a saved column the report lacks, a column never saved",
       {{L"Text", 50}, {L"Gone", 70}, {L"Shape Name", 90}, {L"Cost", 33}},
       {{2, 50}, {0, 90}, {3, 33}, {1, 60}, {4, 121}}},
      {"headings compared exactly", {{L"cost", 10}}, {{0, 120}, {1, 60}, {2, 200}, {3, 120}, {4, 121}}},
      {"a heading saved twice places its column once",
       {{L"ID", 10}, {L"ID", 20}},
       {{1, 10}, {0, 120}, {2, 200}, {3, 120}, {4, 121}}},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceReportColumns(kHeadings, kWidths, c.saved), c.placed) << c.what;
}

TEST(ReportGridLayoutTest, TheLayoutOutlivesTheRunThroughTheRegistryFile) {
  TestFolder folder;
  // The second heading holds letters outside ASCII, quotes and angle brackets, which an XML file
  // has to encode and give back unchanged.
  const std::vector<ReportColumnLayout> shown = {{L"Owner", 30}, {L"Größe \"x\" <y>", 45}, {L"Shape Name", 50}};
  CRegistryFile written;
  SaveReportGridLayout(written, shown);
  ASSERT_TRUE(written.Save(folder.Path() / "registry.xml"));
  // A second registry object does the reading, so the layout can only have come from the file.
  CRegistryFile read;
  ASSERT_TRUE(read.Load(folder.Path() / "registry.xml"));
  EXPECT_EQ(LoadReportGridLayout(read), shown);
}

// A report of other shape data keeps the widths and places of the columns
// it does not show for the next report that does.
TEST(ReportGridLayoutTest, ColumnsNotShownStaySaved) {
  CRegistryFile registry;
  SaveReportGridLayout(registry, {{L"Shape Name", 50}, {L"Cost", 70}, {L"ID", 40}});
  // This save leaves out Cost. The shown columns take the front in their new order and widths, and
  // Cost moves behind them with its old 70.
  SaveReportGridLayout(registry, {{L"ID", 41}, {L"Shape Name", 51}});
  EXPECT_EQ(LoadReportGridLayout(registry),
            (std::vector<ReportColumnLayout>{{L"ID", 41}, {L"Shape Name", 51}, {L"Cost", 70}}));
  SaveReportGridLayout(registry, {});
  EXPECT_EQ(LoadReportGridLayout(registry),
            (std::vector<ReportColumnLayout>{{L"ID", 41}, {L"Shape Name", 51}, {L"Cost", 70}}))
      << "a grid without columns keeps the saved layout";
}

TEST(ReportGridLayoutTest, DamagedLayoutsAreReadAsFarAsTheyAreUsable) {
  // Writes the entries by hand instead of through SaveReportGridLayout, so the count can disagree
  // with the entries and a width can be any text. It also fixes the names of the section and keys
  // that the loader must go on reading.
  const auto layoutOf = [](const std::wstring& count, const std::vector<std::wstring>& widths) {
    CRegistryFile registry;
    registry.WriteProfileString(L"Grid View", L"Columns", count);
    for (size_t at = 0; at < widths.size(); ++at) {
      registry.WriteProfileString(L"Grid View", L"Heading" + std::to_wstring(at), L"C" + std::to_wstring(at));
      registry.WriteProfileString(L"Grid View", L"Width" + std::to_wstring(at), widths[at]);
    }
    return LoadReportGridLayout(registry);
  };
  using Layout = std::vector<ReportColumnLayout>;
  EXPECT_EQ(layoutOf(L"2", {L"30", L"40"}), (Layout{{L"C0", 30}, {L"C1", 40}}));
  // The count of 4 ends the reading before the fifth entry, so its usable 30 does not appear, and
  // each of the four widths before it is refused.
  EXPECT_EQ(layoutOf(L"4", {L"0", L"-5", L"100000", L"wide", L"30"}), Layout{}) << "unusable widths";
  EXPECT_EQ(layoutOf(L"3", {L"30"}), (Layout{{L"C0", 30}})) << "a count beyond the entries";
  // Unlike the count of 3 above, which still yields the one entry present, a count this large
  // discards the whole layout, usable first entry included.
  EXPECT_EQ(layoutOf(L"2000000000", {L"30"}), Layout{}) << "a count beyond reason";
  EXPECT_EQ(layoutOf(L"-1", {L"30"}), Layout{});
  EXPECT_EQ(layoutOf(L"many", {L"30"}), Layout{});
  // A small positive width is not refused as 0 is: the column stays and comes back at the
  // narrowest width.
  EXPECT_EQ(layoutOf(L"1", {L"8"}), (Layout{{L"C0", kReportNarrowestColumn}}));
}

TEST(ReportGridLayoutTest, TheTablesColumnsInTheOrderShown) {
  const ReportTable table{{L"A", L"B", L"C"}, {{L"a1", L"b1", L"c1"}, {L"a2", L"b2", L"c2"}}};
  // The list holds table column indexes in the order shown, so 2, 0, 1 puts C first. Headings and
  // cells must be rearranged alike.
  const ReportTable shown = ReportColumnsShown(table, {2, 0, 1});
  EXPECT_EQ(shown.headings, (std::vector<std::wstring>{L"C", L"A", L"B"}));
  EXPECT_EQ(shown.rows, (std::vector<std::vector<std::wstring>>{{L"c1", L"a1", L"b1"}, {L"c2", L"a2", L"b2"}}));
  // The table has three columns, so 7 and -1 name none and are skipped, which leaves B alone.
  EXPECT_EQ(ReportColumnsShown(table, {1, 7, -1}).rows[0], std::vector<std::wstring>{L"b1"});
}

}  // namespace
