/*
 * Checks how DocConfig writes itself to XML, reads itself back and turns its display switches into
 * draw flags. The save tests print or re-parse a document built in memory, while the read tests
 * feed literal XML through ParsedXml with a version number that selects the element names. Fields
 * left at their defaults serve as controls that nothing else was touched.
 */
#include "model/document/settings/DocConfig.h"

#include <string>

#include <gtest/gtest.h>

#include "base/XmlPrinter.h"
#include "model/testing/ParsedXml.h"

namespace {

constexpr unsigned kVersion53 = (5 << 8) | (3 << 4);
constexpr unsigned kVersion54 = (5 << 8) | (4 << 4);
constexpr unsigned kVersion79 = (7 << 8) | (9 << 4);

std::string Saved(const DocConfig& config) {
  rapidxml::xml_document<> document;
  config.SaveTo(&document);
  return PrintXml(document, true);
}

TEST(DocConfigTest, ANewRecordWritesEveryStoredKeyInOrder) {
  EXPECT_EQ(Saved(DocConfig()),
            "<DocConfig><ConLineJumpCode>7</ConLineJumpCode><ConLineJumpStyle>1</ConLineJumpStyle>"
            "<ConLineJumpDirX>1</ConLineJumpDirX><ConLineJumpDirY>2</ConLineJumpDirY>"
            "<ConLineJumpSize>6</ConLineJumpSize><DefaultQuickFmt>22</DefaultQuickFmt><SolMask>0</SolMask>"
            "<ShowGrid>FALSE</ShowGrid><ShowRuler>TRUE</ShowRuler><ShowGuideline>TRUE</ShowGuideline>"
            "<ShowPageBreak>TRUE</ShowPageBreak><AutoPageSize>TRUE</AutoPageSize>"
            "<PageMarginLeft>5</PageMarginLeft><PageMarginRight>5</PageMarginRight>"
            "<PageMarginTop>5</PageMarginTop><PageMarginBottom>5</PageMarginBottom>"
            "<PageMarginUnit>10001</PageMarginUnit><OrgAutoLayout>FALSE</OrgAutoLayout>"
            "<mmAutoLayout>TRUE</mmAutoLayout><mmLockCon>TRUE</mmLockCon></DocConfig>");
}

TEST(DocConfigTest, SavedRecordsReadBackEqualButSolutionAndScaleStayInMemory) {
  DocConfig config;
  config.ConLineJumpSize = 2.5f;
  config.SolMask = 6;
  config.ShowGrid = true;
  config.mmLockCon = false;
  config.PageMarginUnit = 10008;
  config.Solution = 503;
  config.Scale = 4;
  rapidxml::xml_document<> document;
  config.SaveTo(&document);
  DocConfig back;
  ASSERT_TRUE(back.Parse(document.first_node(), kVersion79));
  EXPECT_FLOAT_EQ(back.ConLineJumpSize, 2.5f);
  EXPECT_EQ(back.SolMask, 6);
  EXPECT_TRUE(back.ShowGrid);
  EXPECT_FALSE(back.mmLockCon);
  EXPECT_EQ(back.PageMarginUnit, 10008u);
  EXPECT_EQ(back.Solution, 501);
  EXPECT_FLOAT_EQ(back.Scale, 1.5f);
}

TEST(DocConfigTest, EachLayoutReadsOnlyItsOwnNames) {
  const char* text =
      "<DocConfig><ShowGrid>TRUE</ShowGrid><bShowRuler>FALSE</bShowRuler><SolMask>3</SolMask>"
      "<mmAutoLayout>FALSE</mmAutoLayout><fPageMarginLeft>9</fPageMarginLeft></DocConfig>";
  ParsedXml xml(text);
  DocConfig current;
  current.Parse(xml.Root(), kVersion54);
  EXPECT_TRUE(current.ShowGrid);
  EXPECT_TRUE(current.ShowRuler);
  EXPECT_EQ(current.SolMask, 3);
  EXPECT_FALSE(current.mmAutoLayout);
  EXPECT_FLOAT_EQ(current.PageMarginLeft, 5);

  // The same XML now goes through the older layout, which takes the prefixed bShowRuler and
  // fPageMarginLeft and passes over ShowGrid, so its TRUE leaves the default false.
  DocConfig old;
  old.Parse(xml.Root(), kVersion53);
  EXPECT_FALSE(old.ShowGrid);
  EXPECT_FALSE(old.ShowRuler);
  EXPECT_EQ(old.SolMask, 0) << "older files never change the mask or the layouts";
  EXPECT_TRUE(old.mmAutoLayout);
  EXPECT_FLOAT_EQ(old.PageMarginLeft, 9);
}

TEST(DocConfigTest, EmptyValuesKeepTheirMembers) {
  ParsedXml xml(
      "<DocConfig><ConLineJumpCode>3</ConLineJumpCode><ConLineJumpStyle/><Unknown>1</Unknown>"
      "<ConLineJumpSize>big</ConLineJumpSize></DocConfig>");
  DocConfig config;
  config.ConLineJumpStyle = 4;
  ASSERT_TRUE(config.Parse(xml.Root(), kVersion79));
  EXPECT_EQ(config.ConLineJumpCode, 3);
  // The style was set to 4, away from its default of 1, so the empty element is seen to keep the
  // current value rather than restore a default.
  EXPECT_EQ(config.ConLineJumpStyle, 4);
  EXPECT_FLOAT_EQ(config.ConLineJumpSize, 0) << "as atof reads it";
  EXPECT_FALSE(config.Parse(nullptr, kVersion79));
}

TEST(DocConfigTest, DrawFlagsHideTheAidsThatAreOff) {
  DocConfig config;
  EXPECT_EQ(config.GetDrawFlags(), 0x2u);
  config.ShowGuideline = config.ShowPageBreak = false;
  config.ShowRuler = false;
  // 0x40082 is 0x2 for the hidden grid plus 0x80 and 0x40000 for the hidden guidelines and page
  // breaks. The ruler adds no bit: it is still off below, where the flags are 0.
  EXPECT_EQ(config.GetDrawFlags(), 0x40082u);
  config.ShowGrid = config.ShowGuideline = config.ShowPageBreak = true;
  EXPECT_EQ(config.GetDrawFlags(), 0u);
}

TEST(DocConfigTest, NothingIsWrittenOutsideADocument) {
  DocConfig().SaveTo(nullptr);
  // rapidxml nodes take their memory from a document, and this element belongs to none, so saving
  // into it has to add nothing.
  rapidxml::xml_node<> loose(rapidxml::node_element);
  DocConfig().SaveTo(&loose);
  EXPECT_EQ(loose.first_node(), nullptr);
}

}  // namespace
