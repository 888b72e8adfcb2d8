// Style sheets completed from their parents, in any order of the file,
// and sheets whose parents come round in a loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/XmlParser.h"
#include "interchange/vsdx/VsdxStyles.h"

namespace {

// Writes style sheets as XML text, parses them and checks what VsdxStyles gives back for an ID.
// SheetXml and StyleCell make the pieces, and StylesOf wraps, parses and reads them. A sheet names
// its parent by ID in LineStyle, with -1 for none, and a quickStyle field of -1 means that no cell
// gave it a value. The checks look at the sheets after Read, when inheritance has already been
// worked out.
std::string SheetXml(int id, int parent, const std::string& cells) {
  return "<StyleSheet ID='" + std::to_string(id) + "' LineStyle='" + std::to_string(parent) + "'>" + cells +
         "</StyleSheet>";
}

std::string StyleCell(const std::string& name, int value) {
  return "<Cell N='" + name + "' V='" + std::to_string(value) + "'/>";
}

VsdxStyles StylesOf(const std::string& sheets) {
  std::string xml = "<VisioDocument><StyleSheets>" + sheets + "</StyleSheets></VisioDocument>";
  std::vector<char> text(xml.begin(), xml.end());
  // rapidxml stops at a terminating zero, so the buffer carries one beyond the size given to
  // LoadBuffer.
  text.push_back('\0');
  rapidxml::xml_document<> tree;
  EXPECT_TRUE(XmlParser::LoadBuffer(text.data(), xml.size(), &tree, 0));
  VsdxStyles styles;
  styles.Read(*tree.first_node());
  // The text and the tree end with this call, so the styles must not keep pointers into them.
  return styles;
}

TEST(VsdxStylesTest, ASheetTakesWhatItLeavesOutFromItsParentAlsoOneLaterInTheFile) {
  const VsdxStyles styles =
      StylesOf(SheetXml(1, 2, StyleCell("QuickStyleFillColor", 4)) +
               SheetXml(2, 3, StyleCell("QuickStyleLineColor", 5)) + SheetXml(3, -1, StyleCell("ThemeIndex", 9)));
  const VsdxStyle& child = styles.ByID(1);
  EXPECT_EQ(child.quickStyle.FillColor, 4);
  EXPECT_EQ(child.quickStyle.LineColor, 5);
  EXPECT_EQ(child.ThemeIndex, 9);
  EXPECT_EQ(child.LineStyle, -1) << "resolved once";
}

TEST(VsdxStylesTest, AMissingParentLeavesTheSheetAsItIs) {
  const VsdxStyles styles = StylesOf(SheetXml(1, 42, StyleCell("QuickStyleFillColor", 4)));
  // A link that finds no sheet is kept, while one that was followed to its end becomes -1.
  EXPECT_EQ(styles.ByID(1).LineStyle, 42);
  EXPECT_EQ(styles.ByID(1).quickStyle.LineColor, -1);
}

TEST(VsdxStylesTest, ParentsThatComeRoundEndTheInheritance) {
  const VsdxStyles self = StylesOf(SheetXml(1, 1, StyleCell("QuickStyleFillColor", 4)));
  EXPECT_EQ(self.ByID(1).quickStyle.FillColor, 4);
  // The parents go 1, 2, 3 and back to 1, and only sheet 3 gives a line colour, so each sheet must
  // reach it before its walk stops.
  const VsdxStyles loop = StylesOf(SheetXml(1, 2, StyleCell("QuickStyleFillColor", 4)) + SheetXml(2, 3, "") +
                                   SheetXml(3, 1, StyleCell("QuickStyleLineColor", 6)));
  for (const VsdxStyle& style : loop.All()) {
    EXPECT_EQ(style.LineStyle, -1) << style.ID;
    EXPECT_EQ(style.quickStyle.LineColor, 6) << style.ID;
  }
}

TEST(VsdxStylesTest, AnUnknownIDGivesTheFirstSheetAndNoSheetsGiveDefaults) {
  const VsdxStyles styles = StylesOf(SheetXml(7, -1, StyleCell("QuickStyleType", 2)) + SheetXml(8, -1, ""));
  EXPECT_EQ(styles.ByID(99).ID, 7);
  const VsdxStyles none = StylesOf("");
  EXPECT_EQ(none.ByID(0).quickStyle.Type, -1);
}

TEST(VsdxStylesTest, AChainOfManySheetsResolvesWithoutDeepCalls) {
  std::string sheets;
  constexpr int kSheets = 20000;
  // Sheet 0 is 20000 steps from the only sheet with a value, so one nested call per step would go
  // that deep.
  for (int id = 0; id < kSheets; ++id) sheets += SheetXml(id, id + 1, "");
  sheets += SheetXml(kSheets, -1, StyleCell("QuickStyleFontMatrix", 3));
  const VsdxStyles styles = StylesOf(sheets);
  EXPECT_EQ(styles.ByID(0).quickStyle.FontMatrix, 3);
}

}  // namespace

namespace {

TEST(VsdxStylesTest, TheFirstTextRowsOfASheetOrItsParentAreKept) {
  const std::string character =
      "<Section N='Character'><Row IX='0'><Cell N='Size' V='0.25'/></Row><Row IX='1'><Cell N='Style' V='1'/></Row>"
      "</Section>";
  const std::string paragraph = "<Section N='Paragraph'><Row IX='0'><Cell N='HorzAlign' V='0'/></Row></Section>";
  const VsdxStyles styles = StylesOf(SheetXml(1, 2, paragraph) + SheetXml(2, -1, character) + SheetXml(3, -1, ""));
  EXPECT_FLOAT_EQ(styles.ByID(1).character.Size, 18) << "the parent's row";
  EXPECT_EQ(styles.ByID(1).character.Style, 0) << "the first row only";
  EXPECT_EQ(styles.ByID(1).paragraph.HorzAlign, 0);
  // IX stays -1 where no row was found. Rows pass from parent to child only, so sheet 2 gets none
  // from sheet 1.
  EXPECT_EQ(styles.ByID(2).paragraph.IX, -1);
  EXPECT_EQ(styles.ByID(3).character.IX, -1);
}

}  // namespace
