#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>

#include "model/document/support/ColorUtil.h"
#include "model/render/ThemeColor.h"

namespace {

using Gdiplus::Color;

// Dark colours get six tints, light ones six shades, the middle four tints
// and two shades, each from the base colour afresh.
TEST(ThemeColorTest, RowsAreDerivedFromTheirBaseColour) {
  Color colors[12];
  for (Color& color : colors) color = Color(0xFF808080);
  colors[0] = Color(0xFF303030);  // lightness 48
  colors[1] = Color(0xFF323232);  // 50: already the middle
  colors[2] = Color(0xFFC9C9C9);  // 201: light
  const ThemeColor theme(L"Test", colors, 12);
  struct Case {
    int row;
    int codes[6];
  };
  const Case cases[] = {{0, {21, 14, 10, 6, 3, 1}},
                        {1, {80, 60, 40, 20, -25, -50}},
                        {2, {-17, -31, -46, -57, -67, -76}}};
  const float shadeOf31 = 0.32f;  // the code keeps 68 per cent
  for (const Case& c : cases) {
    EXPECT_EQ(theme.GetColorByPos(c.row, 0), DGColor(colors[c.row], 0, c.row + 1));
    for (int k = 0; k < 6; ++k) {
      const DGColor cell = theme.GetColorByPos(c.row, k + 1);
      const int code = c.codes[k];
      const float amount = code == -31 ? shadeOf31 : std::abs(code) * 0.01f;
      const Color expected = code > 0 ? ColorUtil::Tint(colors[c.row], amount) : ColorUtil::Shade(colors[c.row], amount);
      EXPECT_EQ(cell, DGColor(expected, code, c.row + 1)) << c.row << "," << k;
    }
  }
}

TEST(ThemeColorTest, PositionsOutsideThePaletteGiveWhite) {
  const ThemeColor theme;
  EXPECT_EQ(theme.GetColorByPos(0, 0), DGColor(Color(0xFF000000), 0, 1));
  for (const auto& [row, column] : {std::pair{-1, 0}, std::pair{10, 0}, std::pair{0, 7}, std::pair{0, -1}})
    EXPECT_EQ(theme.GetColorByPos(row, column), DGColor(Color(0xFFFFFFFF))) << row << "," << column;
}

}  // namespace
