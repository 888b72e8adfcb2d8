// Axis bands and grid lines across a plot, on their pixels: which bands
// are filled, where the first one lies, and axes that must draw nothing.
#include <gtest/gtest.h>

#include <limits>

#include "model/chart/DGAxis.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kBand = 0xFFFF0000;

// A vertical value axis over `max` units with bands of one unit, drawn
// across a 100 x 50 plot.
class AxisBands : public ::testing::Test {
 protected:
  AxisBands() {
    axis.m_type = eAxisPrimaryY;
    axis.m_minValue = 0;
    axis.m_interval = 1;
    axis.m_interlaced = true;
    axis.m_interColor = kBand;
    axis.m_majorGrid.SetEnable(false);
  }
  void Draw(double max) {
    axis.m_maxValue = max;
    Gdiplus::Graphics g(&bitmap);
    g.Clear(Gdiplus::Color(kWhite));
    axis.DrawInterlaced(g, Gdiplus::Rect(0, 0, 100, 50));
    axis.DrawGrid(g, Gdiplus::Rect(0, 0, 100, 50));
  }
  Gdiplus::ARGB At(int y) {
    Gdiplus::Color colour;
    bitmap.GetPixel(50, y, &colour);
    return colour.GetValue();
  }

  DGAxis axis;
  Gdiplus::Bitmap bitmap{100, 50};
};

TEST_F(AxisBands, AlternateIntervalsFromTheMinimum) {
  struct Case {
    double max;
    bool reversed;
    Gdiplus::ARGB expected[5];  // at y = 45, 35, 25, 15, 5
  };
  const Case cases[] = {
      {5, false, {kBand, kWhite, kBand, kWhite, kBand}},   // [0, 1], [2, 3], [4, 5]
      {4, false, {kBand, kWhite, kWhite, kBand, kWhite}},  // [0, 1], [2, 3] at 12.5 units each
      {4, true, {kWhite, kBand, kBand, kWhite, kBand}},    // the first band at the top
  };
  for (const Case& c : cases) {
    axis.m_reversed = c.reversed;
    Draw(c.max);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(At(45 - 10 * i), c.expected[i]) << c.max << c.reversed << i;
  }
}

TEST_F(AxisBands, NothingForAZeroStepAHiddenAxisOrAnEmptyRange) {
  struct Case {
    const char* name;
    void (*spoil)(DGAxis&);
  };
  const Case cases[] = {
      {"zero interval", [](DGAxis& a) { a.m_interval = 0; }},
      {"interval not a number", [](DGAxis& a) { a.m_interval = std::numeric_limits<double>::quiet_NaN(); }},
      {"hidden", [](DGAxis& a) { a.m_hide = true; }},
      {"disabled", [](DGAxis& a) { a.m_enable = false; }},
      {"range of nothing", [](DGAxis& a) { a.m_minValue = 5; }},
  };
  for (const Case& c : cases) {
    axis.Assign(DGAxis());
    axis.m_type = eAxisPrimaryY;
    axis.m_interval = 1;
    axis.m_interlaced = true;
    axis.m_interColor = kBand;
    axis.m_minorGrid.SetEnable(true);
    c.spoil(axis);
    Draw(5);
    for (int y = 0; y < 50; y += 3) EXPECT_EQ(At(y), kWhite) << c.name << " at " << y;
  }
}

}  // namespace
