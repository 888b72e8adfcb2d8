/*
 * Checks how a theme turns a style number into shape and text formats, and how a theme is stored
 * in XML. Sample gives its rows different weights, tints and sizes, so an expected value tells
 * which row was used. Quick styles form a grid of seven columns: style / 7 picks the format row,
 * and style % 7 the column, which selects palette row 3 + column. Drawn builds the expected fill
 * from the same theme, so the tests compare whole colours. The XML tests write, reparse and vary
 * the version flags given to Parse.
 */
#include <string>

#include <gtest/gtest.h>

#include "model/render/Theme.h"
#include "model/render/tests/DistinctColors.h"
#include "model/testing/ParsedXml.h"

namespace {

using Gdiplus::Color;

constexpr Gdiplus::ARGB kPlaceholderValue = 0xFF808080;

// Distinct colours; effect row r has line weight r + 1 and a placeholder
// fill with tint 10 * r; text row r has size 8 + 2 * r, row 1 in a theme
// colour.
Theme Sample() {
  Theme theme;
  theme.SetName(L"Sample");
  theme.GetThemeColor() = DistinctColors();
  for (int row = 0; row < ThemeScheme::kRows; ++row) {
    ShapeFormat& format = theme.GetThemeEffect().RowAt(row);
    format.m_line.m_weight = static_cast<float>(row + 1);
    format.m_fill.SetType(Paint::ePaintSolid);
    // The fill holds the placeholder index and no palette colour, so it matches Drawn only after
    // the theme has resolved it for the chosen column.
    format.m_fill.SetSolidColor(DGColor(Color(kPlaceholderValue), 10 * row, ThemeColor::kPlaceholderIndex));
    theme.GetThemeText().FontSchemeAt(row).m_size = 8 + 2 * row;
  }
  // Index 4 stands for palette row 3, the one of column 0; a text style adds its column to it.
  theme.GetThemeText().FontSchemeAt(1).m_color = DGColor(Color(0xFF000000), -25, 4);
  return theme;
}

// The placeholder of effect row `row` drawn in palette row `paletteRow`.
DGColor Drawn(const Theme& theme, int row, int paletteRow) {
  // A theme index is one more than its palette row, so palette row 6 gives index 7. The tint stays
  // that of the effect row.
  DGColor color(Color(kPlaceholderValue), 10 * row, paletteRow + 1);
  color.SetRefColor(theme.GetThemeColor().GetColorByPos(paletteRow, 0).ToColor(), -1);
  return color;
}

struct StyleCase {
  int n;
  int row;
  int paletteRow;
  int word;
};

// Style 10 is 1 * 7 + 3: row 1, column 3, palette row 6, and word 11, one more than the style.
// Style 48 is the last cell; 49 and the negative styles have no cell and give word 0.
TEST(ThemeTest, QuickShapeStylesTakeTheirRowColumnAndWord) {
  const Theme theme = Sample();
  // Outside the grid: the variant row (row 3 by default) in the first column.
  for (const StyleCase& c : {StyleCase{0, 0, 3, 1}, StyleCase{48, 6, 9, 49}, StyleCase{10, 1, 6, 11},
                             StyleCase{49, 3, 3, 0}, StyleCase{-1, 3, 3, 0}, StyleCase{-30, 3, 3, 0}}) {
    ShapeFormat format;
    // A nonzero word is in place beforehand, so the cases that expect 0 fail if the call leaves
    // the old word.
    format.SetQuickMaskForce(0x800 | 7);
    theme.GetQuickShapeFormat(format, c.n);
    EXPECT_EQ(format.m_line.m_weight, static_cast<float>(c.row + 1)) << c.n;
    EXPECT_EQ(format.m_fill.GetColorAt(0), Drawn(theme, c.row, c.paletteRow)) << c.n;
    EXPECT_EQ(format.GetQuickMask(), c.word) << c.n;
  }
}

// The row part of the style is dropped: 10 % 7 is column 3, which gives palette row 6 and word 6 *
// 7 + 3 + 1 = 46. Style -1 becomes column 6 and word 49.
TEST(ThemeTest, ConnectorStylesTakeTheConnectorRowInTheirColumn) {
  const Theme theme = Sample();
  // A negative style counts its column from the end of the row.
  for (const StyleCase& c : {StyleCase{10, 6, 6, 46}, StyleCase{0, 6, 3, 43}, StyleCase{-1, 6, 9, 49}}) {
    ShapeFormat format;
    theme.GetQuickConnectorFormat(format, c.n);
    EXPECT_EQ(format.m_line.m_weight, 7.0f) << c.n;
    EXPECT_EQ(format.m_fill.GetColorAt(0), Drawn(theme, c.row, c.paletteRow)) << c.n;
    EXPECT_EQ(format.GetQuickMask(), c.word) << c.n;
    // The result is the style counted from zero, one below the word kept in the format: 45 for
    // style 10.
    EXPECT_EQ(Theme::ToConnectorQM(c.n), c.word - 1) << c.n;
  }
}

TEST(ThemeTest, QuickTextStylesTakeTheirRowAndRebaseThemeColours) {
  const Theme theme = Sample();
  TextFormat zero;
  TextFormat outside;
  theme.GetQuickTextFormat(zero, 0);
  // Style 251 has no cell. Text falls back to style 0 here, while shapes fall back to the variant
  // row.
  theme.GetQuickTextFormat(outside, 251);
  EXPECT_EQ(outside, zero);
  EXPECT_EQ(zero.m_font.lfHeight, 8);
  EXPECT_EQ(zero.m_color.ColorIndex(), 0);  // a plain colour stays plain

  TextFormat heading;
  theme.GetQuickTextFormat(heading, 9);  // row 1, column 2: palette row 5
  EXPECT_EQ(heading.m_font.lfHeight, 10);
  // Row 1 stores index 4 and column 2 moves it to 6, which is palette row 5. The tint of -25 is
  // kept.
  DGColor expected(Color(0xFF000000), -25, 6);
  expected.SetRefColor(theme.GetThemeColor().GetColorByPos(5, 0).ToColor(), -1);
  EXPECT_EQ(heading.m_color, expected);

  TextFormat connector;
  theme.GetQuickConnectorTextFormat(connector, 9);
  // Style 9 lies in row 1, but connector text takes row 6, so the height is 8 + 2 * 6 = 20.
  EXPECT_EQ(connector.m_font.lfHeight, 20);
}

TEST(ThemeTest, AppliedTextStylesCountFromOneAndAlwaysRederiveTheColour) {
  const Theme theme = Sample();
  TextFormat first;
  TextFormat zero;
  EXPECT_TRUE(theme.ApplyTextFmt(first, 1));
  EXPECT_TRUE(theme.ApplyTextFmt(zero, 0));
  EXPECT_EQ(zero, first);

  TextFormat none;
  none.m_font.lfHeight = 30;
  // The value does not match index 6, so the test can see it replaced by palette row 5. Style -1
  // keeps the height, yet the call succeeds and still derives the colour.
  none.m_color = DGColor(Color(0xFF123456), 0, 6);
  EXPECT_TRUE(theme.ApplyTextFmt(none, -1));
  EXPECT_EQ(none.m_font.lfHeight, 30);
  EXPECT_EQ(none.m_color.ToColor().GetValue(), theme.GetThemeColor().GetColorByPos(5, 0).ToColor().GetValue());
}

TEST(ThemeTest, ShapeFormatsTakeTheEffectRowAndTheColours) {
  const Theme theme = Sample();
  ShapeFormat format;
  // ApplyShapeFmt has no style argument: it reads the style from this word, which is one more than
  // the style.
  format.SetQuickMaskForce(10);  // style 9: row 1, palette row 5
  EXPECT_TRUE(theme.ApplyShapeFmt(format));
  EXPECT_EQ(format.m_line.m_weight, 2.0f);
  EXPECT_EQ(format.m_fill.GetColorAt(0), Drawn(theme, 1, 5));
  ShapeFormat none;
  EXPECT_TRUE(theme.ApplyShapeFmt(none));
  EXPECT_EQ(none.m_line.m_weight, ShapeFormat().m_line.m_weight);
}

TEST(ThemeTest, TheTextColourBecomesPlainInTheSchemes) {
  Theme theme = Sample();
  // Row 0 starts with an index and a tint, so the comparison shows that SetTextColor drops both.
  theme.GetThemeText().FontSchemeAt(0).m_color = DGColor(Color(0xFF000000), 40, 4);
  theme.SetTextColor(Color(0xFF224466));
  const DGColor plain(Color(0xFF224466));
  EXPECT_EQ(theme.GetThemeText().GetBaseTextFormat().m_color, plain);
  EXPECT_EQ(theme.GetThemeText().FontSchemeAt(0).m_color, plain);
  DGColor text(Color(0xFF000000), 0, ThemeColor::kTextIndex);
  theme.GetThemeColor().ReplaceColor(text);
  EXPECT_EQ(text.ToColor().GetValue(), 0xFF224466u);
}

TEST(ThemeTest, WrittenThemesReadBackEqual) {
  Theme theme = Sample();
  theme.SetPreDefine(true);
  theme.SetDefault(true);
  rapidxml::xml_document<> document;
  theme.SaveTo(&document);
  const rapidxml::xml_node<>* element = document.first_node("Theme");
  ASSERT_NE(element, nullptr);
  // Attributes and children are joined in document order, so one comparison fixes names, values
  // and order. The sizes are passed because rapidxml strings need not end in a zero.
  std::string layout;
  for (const auto* attribute = element->first_attribute(); attribute; attribute = attribute->next_attribute())
    layout += std::string(attribute->name(), attribute->name_size()) + "=" +
              std::string(attribute->value(), attribute->value_size()) + ";";
  for (const auto* child = element->first_node(); child; child = child->next_sibling())
    layout += std::string(child->name(), child->name_size()) + ";";
  EXPECT_EQ(layout, "Name=Sample;PreDefine=TRUE;Default=TRUE;ThemeColor;ThemeEffect;ThemeText;");

  Theme back;
  ASSERT_TRUE(back.Parse(element, 0x790));
  EXPECT_EQ(back, theme);
  EXPECT_TRUE(back.IsDefault());
  back.SetDefault(false);
  EXPECT_EQ(back, theme);  // the default flag does not count
  EXPECT_FALSE(back.Parse(nullptr, 0x790));
}

TEST(ThemeTest, MissingSchemesKeepTheirValues) {
  const ParsedXml xml("<Theme PreDefine=\"1\" Default=\"\"><ThemeText Name=\"T\"/></Theme>");
  // Parsing into a filled theme shows the difference: a missing name becomes empty, while missing
  // schemes stay as they were.
  Theme theme = Sample();
  ASSERT_TRUE(theme.Parse(xml.Root(), 0x790));
  EXPECT_EQ(theme.GetName(), L"");
  EXPECT_TRUE(theme.IsPreDefine());
  EXPECT_FALSE(theme.IsDefault());
  EXPECT_EQ(theme.GetThemeColor(), Sample().GetThemeColor());
  EXPECT_EQ(theme.GetThemeEffect(), Sample().GetThemeEffect());
  EXPECT_EQ(theme.GetThemeText().GetName(), L"T");
}

// Older files had no connector row: it becomes a copy of the first row.
// Versions compare as versions, so 4.8 is as old as 5.6.
TEST(ThemeTest, OlderFilesTakeTheirConnectorRowFromTheFirstRow) {
  struct Case {
    unsigned flags;
    bool copied;
  };
  const ParsedXml xml("<Theme Name=\"Old\"/>");
  // The flags carry the version in hex digits, 0x560 for 5.6. Row 0 has weight 1 and the connector
  // row weight 7, so the weight tells whether the copy was made.
  for (const Case& c : {Case{0x560, true}, Case{0x480, true}, Case{0x440, true}, Case{0x580, false}, Case{0x600, false},
                        Case{0x790, false}}) {
    Theme theme = Sample();
    ASSERT_TRUE(theme.Parse(xml.Root(), c.flags));
    const float weight = theme.GetThemeEffect().RowAt(ThemeEffect::kConnectorRow).m_line.m_weight;
    EXPECT_EQ(weight, c.copied ? 1.0f : 7.0f) << std::hex << c.flags;
  }
}

}  // namespace
