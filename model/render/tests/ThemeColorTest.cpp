/*
 * Checks a colour scheme: how its palette is derived, how colours that carry a theme index are
 * recoloured from it, and how plain colours are traced back to it. The palette has ten rows and
 * seven columns, column 0 holding the base colour and the rest its tints and shades. A palette
 * colour carries its row plus one as index, which ties formats to a scheme and lets another scheme
 * recolour them. Scheme builds the palette that most of the recolouring tests share.
 */
#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>

#include "model/render/ShapeFormat.h"
#include "model/render/TextFormat.h"
#include "model/render/ThemeColor.h"
#include "model/render/format/ColorUtil.h"
#include "model/testing/ParsedXml.h"

namespace {

using Gdiplus::Color;

// Dark colours get six tints, light ones six shades, the middle four tints
// and two shades, each from the base colour afresh.
TEST(ThemeColorTest, RowsAreDerivedFromTheirBaseColour) {
  Color colors[12];
  // Grey 128 counts as middle, so the rows not set below do not matter to the three cases.
  for (Color& color : colors) color = Color(0xFF808080);
  colors[0] = Color(0xFF303030);  // lightness 48
  colors[1] = Color(0xFF323232);  // 50: already the middle
  colors[2] = Color(0xFFC9C9C9);  // 201: light
  const ThemeColor theme(L"Test", colors, 12);
  // Each code belongs to one of the columns 1 to 6 and is a percentage: positive for a tint,
  // negative for a shade.
  struct Case {
    int row;
    int codes[6];
  };
  const Case cases[] = {
      {0, {21, 14, 10, 6, 3, 1}}, {1, {80, 60, 40, 20, -25, -50}}, {2, {-17, -31, -46, -57, -67, -76}}};
  const float shadeOf31 = 0.32f;  // the code keeps 68 per cent
  for (const Case& c : cases) {
    EXPECT_EQ(theme.GetColorByPos(c.row, 0), DGColor(colors[c.row], 0, c.row + 1));
    for (int k = 0; k < 6; ++k) {
      const DGColor cell = theme.GetColorByPos(c.row, k + 1);
      const int code = c.codes[k];
      // Code -17 is a shade by 0.17, but -31 stands for a shade by 0.32; the cell still reports
      // -31.
      const float amount = code == -31 ? shadeOf31 : std::abs(code) * 0.01f;
      const Color expected =
          code > 0 ? ColorUtil::Tint(colors[c.row], amount) : ColorUtil::Shade(colors[c.row], amount);
      EXPECT_EQ(cell, DGColor(expected, code, c.row + 1)) << c.row << "," << k;
    }
  }
}

TEST(ThemeColorTest, PositionsOutsideThePaletteGiveWhite) {
  const ThemeColor theme;
  EXPECT_EQ(theme.GetColorByPos(0, 0), DGColor(Color(0xFF000000), 0, 1));
  // Each pair lies one step past an edge, as rows run from 0 to 9 and columns from 0 to 6. The
  // white that comes back has no theme index.
  for (const auto& [row, column] : {std::pair{-1, 0}, std::pair{10, 0}, std::pair{0, 7}, std::pair{0, -1}})
    EXPECT_EQ(theme.GetColorByPos(row, column), DGColor(Color(0xFFFFFFFF))) << row << "," << column;
}

// Fill, line and Accent1 of a scheme whose palette rows are all distinct.
ThemeColor Scheme(Gdiplus::ARGB fill = 0xFF2E6DA4) {
  // Entries 0 to 9 are the palette rows and answer to the indices 1 to 10. The last two are
  // crossed over: index 11 takes entry 11, and index 12 takes entry 10.
  Color colors[12] = {Color(0xFFFFFFFF), Color(0xFF000000), Color(0xFFF4F6F8), Color(fill),
                      Color(0xFF1F4E79), Color(0xFFE07A2E), Color(0xFF5B9E47), Color(0xFF8A5BA8),
                      Color(0xFF2FA3B5), Color(0xFFC9A227), Color(0xFF1C1C1C), Color(0xFF404040)};
  return ThemeColor(L"Scheme", colors, 12);
}

// A colour of every kind of index re-derived by another scheme: palette
// rows answer true, shadow and text false, no index changes nothing.
TEST(ThemeColorTest, ReplaceColorReDerivesWithTheColoursOwnTint) {
  const ThemeColor theme = Scheme();
  struct Case {
    int index;
    Color base;
    bool result;
  };
  const Case cases[] = {{4, Color(0xFF2E6DA4), true},
                        {1, Color(0xFFFFFFFF), true},
                        {11, Color(0xFF404040), false},
                        {12, Color(0xFF1C1C1C), false}};
  for (const Case& c : cases) {
    // The old RGB must not influence the result; only alpha 0x80, tint 40 and the index carry
    // over.
    DGColor color(Color(0x80123456), 40, c.index);
    EXPECT_EQ(theme.ReplaceColor(color), c.result) << c.index;
    DGColor expected(Color(0x80000000), 40, c.index);
    // With -1 the tint already in the colour, 40, is applied to the new base.
    expected.SetRefColor(c.base, -1);
    EXPECT_EQ(color, expected) << c.index;
  }
  DGColor plain(Color(0xFF123456));
  // False does not mean unchanged in general: indices 11 and 12 answer false too, although their
  // colour is replaced.
  EXPECT_FALSE(theme.ReplaceColor(plain));
  EXPECT_EQ(plain, DGColor(Color(0xFF123456)));
}

TEST(ThemeColorTest, ApplyShapeFmtRecoloursFillLineAndShadow) {
  const ThemeColor theme = Scheme();
  ShapeFormat format;
  format.m_fill.SetSolidColor(DGColor(Color(0xFF000000), 20, 6));
  format.m_line.m_paint.SetSolidColor(DGColor(Color(0xFF000000), 0, 5));
  format.m_effect.SetColor(DGColor(Color(0x33000000), 0, 11));
  // A colour without an index in another slot of the fill, which recolouring must pass by.
  format.m_fill.SetColorAt(7, DGColor(Color(0xFF010203)));
  EXPECT_TRUE(theme.ApplyShapeFmt(format));
  // The expected fill is built with the same derivation, since index 6 means row 5 shaded or
  // lightened by its own tint of 20, not the bare base colour.
  DGColor accent(Color(0xFF000000), 20, 6);
  accent.SetRefColor(Color(0xFFE07A2E), -1);
  EXPECT_EQ(format.m_fill.GetColorAt(0), accent);
  EXPECT_EQ(format.m_line.m_paint.GetColorAt(0), DGColor(Color(0xFF1F4E79), 0, 5));
  // The shadow takes the scheme's shadow colour but keeps its transparency, 0x33.
  EXPECT_EQ(format.m_effect.GetColor(), DGColor(Color(0x33404040), 0, 11));
  EXPECT_EQ(format.m_fill.GetColorAt(7), DGColor(Color(0xFF010203)));
}

TEST(ThemeColorTest, ColumnColoursReplacePlaceholdersOnly) {
  const ThemeColor theme = Scheme();
  ShapeFormat format;
  format.m_fill.SetSolidColor(DGColor(Color(0xFF000000), 0, ThemeColor::kPlaceholderIndex));
  // Index 4 is a real palette row, so this line keeps its black; column colouring neither replaces
  // it nor derives it again.
  format.m_line.m_paint.SetSolidColor(DGColor(Color(0xFF000000), 0, 4));
  theme.ShapeFmtColorCol(format, 5);
  // The placeholder takes the base colour of row 5 and with it that row's index, 6.
  EXPECT_EQ(format.m_fill.GetColorAt(0), DGColor(Color(0xFFE07A2E), 0, 6));
  EXPECT_EQ(format.m_line.m_paint.GetColorAt(0), DGColor(Color(0xFF000000), 0, 4));
  theme.ShapeFmtColorCol(format, 10);  // no such row
  EXPECT_EQ(format.m_fill.GetColorAt(0), DGColor(Color(0xFFE07A2E), 0, 6));

  Paint paint;
  // A lone fill without any index is replaced as well, unlike text, where the plain black below
  // stays and only index 12 gives way.
  paint.SetSolidColor(DGColor(Color(0xFF000000)));
  theme.FillFmtColorCol(paint, 3);
  EXPECT_EQ(paint.GetColorAt(0), DGColor(Color(0xFF2E6DA4), 0, 4));

  TextFormat text;
  theme.TextFmtColorCol(text, 3);
  EXPECT_EQ(text.m_color, DGColor(Color(0xFF000000)));
  text.m_color = DGColor(Color(0xFF000000), 0, 12);
  theme.TextFmtColorCol(text, 3);
  EXPECT_EQ(text.m_color, DGColor(Color(0xFF2E6DA4), 0, 4));
}

TEST(ThemeColorTest, FindsColoursInThePaletteFromTheLastRowUp) {
  const ThemeColor theme = Scheme(0xFF2FA3B5);  // Fill and Accent4 alike
  // Rows 3 and 8 hold the same colour, and the search from the end finds row 8. The alpha of 0
  // does not prevent the match. Cells are numbered row by row, so this is 8 times 7, or 56.
  EXPECT_EQ(theme.GetColorIndex(Color(0x002FA3B5)), 8 * ThemeColor::kColumns);
  EXPECT_EQ(theme.GetColorIndex(Color(0xFF123457)), -1);
  EXPECT_EQ(theme.GetColorByIdx(8 * ThemeColor::kColumns + 2), theme.GetColorByPos(8, 2));
  // One past the last cell gives white, like a position outside the palette.
  EXPECT_EQ(theme.GetColorByIdx(ThemeColor::kCells), DGColor(Color(0xFFFFFFFF)));
  DGColor color;
  // A bare RGB value that equals a cell gets back that cell's tint and index.
  theme.UpdateColorTint(color, theme.GetColorByPos(6, 3).ToColor());
  EXPECT_EQ(color, theme.GetColorByPos(6, 3));
  // Without a match the colour is still taken over, and the index left from the previous call is
  // dropped.
  theme.UpdateColorTint(color, Color(0xFF123457));
  EXPECT_EQ(color, DGColor(Color(0xFF123457)));
  ShapeFormat format;
  format.m_fill.SetSolidColor(DGColor(theme.GetColorByPos(5, 1).ToColor()));
  theme.UpdateColorTint(format);
  EXPECT_EQ(format.m_fill.GetColorAt(0), theme.GetColorByPos(5, 1));
}

TEST(ThemeColorTest, RoundTripsThroughItsElement) {
  ThemeColor theme = Scheme();
  theme.SetPreDefine(true);
  rapidxml::xml_document<> document;
  theme.SaveTo(&document);
  const auto* element = document.first_node("ThemeColor");
  ASSERT_NE(element, nullptr);
  // The attributes are written in a fixed order, with the name first.
  EXPECT_EQ(std::string(element->first_attribute()->name()), "Name");
  ThemeColor back;
  EXPECT_TRUE(back.Parse(element, 0));
  EXPECT_EQ(back, theme);
  // A derived cell is compared too, to show that tints as well as base colours come back.
  EXPECT_EQ(back.GetColorByPos(5, 4), theme.GetColorByPos(5, 4));
}

TEST(ThemeColorTest, MalformedColoursStayBlack) {
  const ParsedXml xml("<ThemeColor ID=\"x7\" PreDefine=\"yes\" Fill=\"#FF2E6DA4\" Line=\"blue\" Accent1=\"#12\"/>");
  ThemeColor theme;
  // Set beforehand so that the unreadable yes is seen to give false and not merely to keep the old
  // value.
  theme.SetPreDefine(true);
  EXPECT_TRUE(theme.Parse(xml.Root(), 0));
  EXPECT_EQ(theme.GetName(), L"");
  EXPECT_EQ(theme.GetID(), 0);
  EXPECT_FALSE(theme.IsPreDefine());
  EXPECT_EQ(theme.GetColorByPos(3, 0), DGColor(Color(0xFF2E6DA4), 0, 4));
  // An unreadable colour costs only its value: the row is black but keeps its own index, and the
  // parse as a whole succeeds.
  EXPECT_EQ(theme.GetColorByPos(4, 0), DGColor(Color(0xFF000000), 0, 5));
  EXPECT_EQ(theme.GetColorByPos(5, 0), DGColor(Color(0xFF000000), 0, 6));
}

}  // namespace
