/*
 * Checks the font rows of a text theme: how a number becomes a text format, how rows are read from
 * XML, and how a library of such themes is saved and loaded. Styled gives its rows the sizes 8 to
 * 20, so a height names the row it came from. GetTextFmt takes a row and hands rows above 6 to the
 * variant. ApplyTextFmt takes a style counted from zero, splits it into row and column, and shifts
 * the row's theme colour by the column.
 */
#include <string>

#include <gtest/gtest.h>

#include "model/render/ThemeColor.h"
#include "model/render/ThemeTexts.h"
#include "model/render/tests/DistinctColors.h"
#include "model/testing/ParsedXml.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

namespace {

using Gdiplus::Color;

// A failed parse is reported with EXPECT, because the ASSERT macros of GoogleTest return without a
// value and cannot stand in a function that returns one.
ThemeText Read(const std::string& text) {
  const ParsedXml xml(text);
  ThemeText theme;
  EXPECT_TRUE(theme.Parse(xml.Root(), 0)) << text;
  return theme;
}

// A scheme whose rows differ, row 1 bold Verdana in a theme colour.
ThemeText Styled() {
  ThemeText theme;
  theme.SetName(L"Styled");
  for (int row = 0; row < ThemeText::kRows; ++row) theme.FontSchemeAt(row).m_size = 8 + 2 * row;
  FontScheme& heading = theme.FontSchemeAt(1);
  heading.m_faceName = L"Verdana";
  heading.m_flags = FontScheme::kBold;
  heading.m_color = DGColor(Color(0xFF000000), -25, 4);
  return theme;
}

TEST(ThemeTextTest, TheDefaultRowFollowsTheBaseFormat) {
  const ThemeText fresh;
  TextFormat format;
  format.m_font.lfHeight = 30;
  fresh.GetTextFmt(format, 3);
  EXPECT_EQ(format, TextFormat());

  ThemeText theme;
  TextFormat bold;
  bold.m_font.lfHeight = 14;
  bold.m_font.lfWeight = FW_BOLD;
  // The base format is also copied into row 3, here size 14 and the bold bit. Setting a plain
  // format later resets the size to 10 but does not clear the bit.
  theme.SetTextFormat(bold);
  EXPECT_EQ(theme.FontSchemeAt(3).m_size, 14);
  EXPECT_EQ(theme.FontSchemeAt(3).m_flags, FontScheme::kBold);
  theme.SetTextFormat(TextFormat());
  EXPECT_EQ(theme.FontSchemeAt(3).m_size, 10);
  EXPECT_EQ(theme.FontSchemeAt(3).m_flags, FontScheme::kBold);  // bits are only ever set
}

TEST(ThemeTextTest, RowsResolveThroughTheVariant) {
  ThemeText theme = Styled();
  TextFormat format;
  theme.GetTextFmt(format, 8);  // above 6 with no variant: row 3
  EXPECT_EQ(format.m_font.lfHeight, 14);
  theme.SetVariant(1);
  theme.GetTextFmt(format, 8);
  EXPECT_EQ(format.m_font.lfHeight, 10);
  EXPECT_EQ(format.GetFaceName(), L"Verdana");
  EXPECT_EQ(format.m_font.lfWeight, FW_BOLD);
  // Rows that resolve to nothing leave the format, whatever a file said.
  for (const int variant : {-2, 7, 1000}) {
    theme.SetVariant(variant);
    TextFormat left = format;
    theme.GetTextFmt(left, 9);
    EXPECT_EQ(left, format) << variant;
    // Style 60 lies past the 49 cells of the grid, so it depends on the variant as well. The call
    // reports failure and leaves the format alone.
    EXPECT_FALSE(theme.ApplyTextFmt(left, DistinctColors(), 60)) << variant;
    EXPECT_EQ(left, format) << variant;
  }
  TextFormat left = format;
  theme.GetTextFmt(left, -1);
  EXPECT_EQ(left, format);
}

TEST(ThemeTextTest, ApplyTakesTheColumnColourAndKeepsWhatTheUserSet) {
  const ThemeText theme = Styled();
  const ThemeColor colors = DistinctColors();
  TextFormat format;
  ASSERT_TRUE(theme.ApplyTextFmt(format, colors, 9));  // row 1, column 2
  // Row 1 stores index 4; column 2 makes it 6, whose colour is in palette row 5.
  DGColor expected(Color(0xFF000000), -25, 6);
  expected.SetRefColor(colors.GetColorByPos(5, 0).ToColor(), 6);
  EXPECT_EQ(format.m_color, expected);
  EXPECT_EQ(format.m_font.lfHeight, 10);

  TextFormat own;
  own.m_font.lfHeight = 40;
  // The mask marks the size as the user's own, so the row's 10 must not replace 40, while the face
  // name is still taken from the row.
  own.SetFormatMask(TextFormat::kSetSize);
  ASSERT_TRUE(theme.ApplyTextFmt(own, colors, 9));
  EXPECT_EQ(own.m_font.lfHeight, 40);
  EXPECT_EQ(own.GetFaceName(), L"Verdana");

  TextFormat plain;
  // Style 2 is column 2 of row 0. The column shifts only a theme index, and this row has a plain
  // colour, so black stays black.
  ASSERT_TRUE(theme.ApplyTextFmt(plain, colors, 2));  // row 0: no theme index
  EXPECT_EQ(plain.m_color, DGColor(Color(0xFF000000)));
  EXPECT_FALSE(theme.ApplyTextFmt(plain, colors, -1));
}

TEST(ThemeTextTest, ABackColourCountsOnlyWhenSet) {
  ThemeText theme;
  TextFormat base;
  base.m_backColor = 0xFFFFEE00;
  // Row 0 has no back colour of its own yet, so the one from the base format shows through until
  // the row sets one.
  theme.SetTextFormat(base);
  TextFormat format;
  theme.GetTextFmt(format, 0);
  EXPECT_EQ(format.m_backColor, 0xFFFFEE00u);
  theme.FontSchemeAt(0).m_backColor = DGColor(Color(0xFF00FF00));
  theme.GetTextFmt(format, 0);
  EXPECT_EQ(format.m_backColor, 0xFF00FF00u);
}

TEST(ThemeTextTest, RoundTripsThroughItsElement) {
  ThemeText theme = Styled();
  theme.SetVariant(2);
  theme.SetPreDefine(true);
  rapidxml::xml_document<> document;
  theme.SaveTo(&document);
  ThemeText back;
  EXPECT_TRUE(back.Parse(document.first_node("ThemeText"), 0));
  EXPECT_EQ(back, theme);
  EXPECT_FALSE(back.Parse(nullptr, 0));
}

TEST(ThemeTextTest, ReadsWhatAFileGivesAndDefaultsTheRest) {
  // Without a scheme list, the rows are filled from the base format, including its italic flag.
  const ThemeText noList = Read(
      "<ThemeText Name=\"N\"><TextFormat><FontFamily>Tahoma</FontFamily><FontHeight>12</FontHeight>"
      "<FontItalic>TRUE</FontItalic></TextFormat></ThemeText>");
  for (int row = 0; row < ThemeText::kRows; ++row) {
    EXPECT_EQ(noList.FontSchemeAt(row).m_faceName, L"Tahoma") << row;
    EXPECT_EQ(noList.FontSchemeAt(row).m_size, 12) << row;
    EXPECT_EQ(noList.FontSchemeAt(row).m_flags, FontScheme::kItalic) << row;
  }
  // A missing attribute means no variant, unlike an unreadable one, which gives 0 below.
  EXPECT_EQ(noList.GetVariant(), -1);

  // There are nine entries for seven rows: row 6 takes the seventh, 20 + 6 = 26, and the last two
  // must be passed over.
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += "<F FontSize=\"" + std::to_string(20 + i) + "\"/>";
  const ThemeText listed = Read("<ThemeText Variant=\"x\"><FontSchemeLst>" + nine + "</FontSchemeLst></ThemeText>");
  EXPECT_EQ(listed.FontSchemeAt(6).m_size, 26);
  EXPECT_EQ(listed.GetName(), L"");
  EXPECT_EQ(listed.GetVariant(), 0);  // no number reads as 0
  // Empty numbers and an unreadable colour do not fail the parse; the row keeps the values of a
  // default FontScheme.
  const ThemeText bad = Read(
      "<ThemeText><FontSchemeLst><F FontSize=\"\" Flag=\"\"><Color Value=\"#zz\"/></F>"
      "</FontSchemeLst></ThemeText>");
  EXPECT_EQ(bad.FontSchemeAt(0), FontScheme());
}

TEST(ThemeTextTest, TheLibraryKeepsItsFile) {
  TestFolder folder;
  ThemeTexts library;
  ThemeText own = Styled();
  ThemeText preset = Styled();
  preset.SetPreDefine(true);
  EXPECT_TRUE(library.AddTxtTheme(preset));
  // The name is already taken by the preset, so the library changes it to a free one in the
  // caller's object too. The later comparisons with own rely on that.
  EXPECT_TRUE(library.AddTxtTheme(own));
  EXPECT_EQ(own.GetName(), L"Styled1");
  const std::wstring path = Platform::WideFromPath(folder.Path() / "ThemeFonts.xml");
  // With true the predefined themes are left out, so only own reaches the file.
  ASSERT_TRUE(library.SaveTo(path, true));
  ThemeTexts back;
  ASSERT_TRUE(back.Parse(path));
  ASSERT_EQ(back.GetCount(), 1);
  EXPECT_EQ(back[0], own);
  EXPECT_EQ(back.GetThemeTxtIdx(own), 0);
  EXPECT_EQ(back.GetThemeTxtAt(1), nullptr);
  EXPECT_EQ(TestFolder::Read(folder.Path() / "ThemeFonts.xml").rfind("<ThemeTexts Version=\"7.9\">\n\t<ThemeText", 0),
            0u);
  // A file with another root is refused before the list is touched, so the count stays 1.
  EXPECT_FALSE(
      back.Parse(Platform::WideFromPath(folder.Write("other.xml", "<ThemeColors><ThemeText/></ThemeColors>"))));
  EXPECT_EQ(back.GetCount(), 1);
  EXPECT_TRUE(back.DeleteTxtTheme(0));
  EXPECT_FALSE(back.DeleteTxtTheme(0));
}

TEST(ThemeTextTest, TheShippedFontSchemesLoad) {
  ThemeTexts library;
  ASSERT_TRUE(library.Parse(Platform::WideFromPath(Platform::ProgramFolder() / "Config" / "ThemeFonts.xml")));
  ASSERT_EQ(library.GetCount(), 12);
  for (int i = 0; i < library.GetCount(); ++i) {
    const ThemeText& theme = library[i];
    EXPECT_FALSE(theme.GetName().empty()) << i;
    EXPECT_EQ(theme.FontSchemeAt(3).m_faceName, theme.GetBaseTextFormat().GetFaceName()) << i;
    // The mask picks out the bold bit, so row 0 may carry other flags as well.
    EXPECT_EQ(theme.FontSchemeAt(0).m_flags & FontScheme::kBold, FontScheme::kBold) << i;
  }
}

}  // namespace
