// Fills as cairo patterns: the ends of linear gradients, the padded and
// mirrored stops of radial ones, and the kinds that give no pattern.
#include <cmath>

#include "model/render/format/Paint.h"
#include "pdf/tests/ExportTestSupport.h"

namespace {

using namespace export_test;

// The fill writer alone; it needs no surface for the kinds tested here.
class PaintProbe : public Folioprint {
 public:
  PaintProbe() : Folioprint(nullptr) {}
  using Folioprint::ExportPaint;
};

// Colours pair with offsets by position: red, blue, green. The count is taken from the offsets
// while the array holds three colours, so a caller may pass three offsets at most.
Paint Gradient(Paint::GradientType type, std::initializer_list<float> offsets, float angle, int centre) {
  const DGColor colors[] = {DGColor(Gdiplus::Color(0xFFFF0000)), DGColor(Gdiplus::Color(0xFF0000FF)),
                            DGColor(Gdiplus::Color(0xFF00FF00))};
  Paint paint;
  paint.SetType(Paint::ePaintGradient);
  paint.SetGradient(type, colors, offsets.begin(), static_cast<int>(offsets.size()), angle, centre, false);
  return paint;
}

TEST(PaintPatterns, LinearGradientsRunBetweenTheCornersProjectedOntoTheirLine) {
  PaintProbe probe;
  // The line runs through the centre (50, 25) at 45 degrees. The corners projected onto it reach
  // 50 * cos 45 + 25 * sin 45 = 53.03 to either side, which is 37.5 along each axis. That puts the
  // ends at (12.5, -12.5) and (87.5, 62.5), outside the box in y.
  const Paint paint = Gradient(Paint::eGradientLinear, {0, 1}, 45, 0);
  const auto pattern = probe.ExportPaint(&paint, Gdiplus::RectF(0, 0, 100, 50), nullptr);
  ASSERT_TRUE(pattern);
  double x0, y0, x1, y1;
  ASSERT_EQ(cairo_pattern_get_linear_points(pattern.get(), &x0, &y0, &x1, &y1), CAIRO_STATUS_SUCCESS);
  EXPECT_NEAR(x0, 12.5, 1e-3);
  EXPECT_NEAR(y0, -12.5, 1e-3);
  EXPECT_NEAR(x1, 87.5, 1e-3);
  EXPECT_NEAR(y1, 62.5, 1e-3);
}

TEST(PaintPatterns, RadialStopsArePaddedToBothEndsAndMirrored) {
  PaintProbe probe;
  // Red at 0.2 and blue at 0.8 are mirrored to red at 0.8 and blue at 0.2. Neither offset touches
  // an end, so the outer colours are repeated at 0 and 1, which makes four stops of two.
  const Paint paint = Gradient(Paint::eGradientRadial, {0.2f, 0.8f}, 0, 2);
  const auto pattern = probe.ExportPaint(&paint, Gdiplus::RectF(0, 0, 100, 50), nullptr);
  ASSERT_TRUE(pattern);
  int count = 0;
  cairo_pattern_get_color_stop_count(pattern.get(), &count);
  ASSERT_EQ(count, 4);
  // cairo keeps the stops sorted by offset: 0 (was 1, last colour) first.
  const struct { double offset, red, blue; } stops[] = {{0, 0, 1}, {0.2, 0, 1}, {0.8, 1, 0}, {1, 1, 0}};
  for (int i = 0; i < count; ++i) {
    double offset, r, g, b, a;
    cairo_pattern_get_color_stop_rgba(pattern.get(), i, &offset, &r, &g, &b, &a);
    EXPECT_NEAR(offset, stops[i].offset, 1e-6) << i;
    EXPECT_EQ(r, stops[i].red) << i;
    EXPECT_EQ(b, stops[i].blue) << i;
  }
  double cx, cy, r0, cx1, cy1, r1;
  cairo_pattern_get_radial_circles(pattern.get(), &cx, &cy, &r0, &cx1, &cy1, &r1);
  EXPECT_EQ(cx, 50);
  EXPECT_EQ(cy, 25);
  // The outer circle reaches the corners of the box, about 55.9 from the centre, so the last stop
  // falls on the corners.
  EXPECT_NEAR(r1, std::hypot(50, 25), 1e-4);
}

TEST(PaintPatterns, StopsThatReachBothEndsKeepTheirCount) {
  PaintProbe probe;
  // Offsets 0 and 1 are present already, so no stop is added.
  const Paint paint = Gradient(Paint::eGradientPath, {0, 0.5f, 1}, 0, 0);
  const auto pattern = probe.ExportPaint(&paint, Gdiplus::RectF(0, 0, 100, 50), nullptr);
  ASSERT_TRUE(pattern);
  int count = 0;
  cairo_pattern_get_color_stop_count(pattern.get(), &count);
  EXPECT_EQ(count, 3);
}

// An empty result is a regular answer here, so callers have to test the pattern before they use
// it. A null paint is accepted and gives the same answer.
TEST(PaintPatterns, PaintsWithoutACairoFormGiveNone) {
  PaintProbe probe;
  Paint none;
  EXPECT_FALSE(probe.ExportPaint(&none, Gdiplus::RectF(0, 0, 10, 10), nullptr));
  Paint preset;
  preset.SetType(Paint::ePaintPresetGradient);
  EXPECT_FALSE(probe.ExportPaint(&preset, Gdiplus::RectF(0, 0, 10, 10), nullptr));
  Paint texture;
  texture.SetType(Paint::ePaintTexture);
  EXPECT_FALSE(probe.ExportPaint(&texture, Gdiplus::RectF(0, 0, 10, 10), nullptr));
  EXPECT_FALSE(probe.ExportPaint(nullptr, Gdiplus::RectF(0, 0, 10, 10), nullptr));
}

TEST(PaintPatterns, HatchesRepeatTheirCellFromTheOrigin) {
  PaintProbe probe;
  Paint hatch;
  hatch.SetHatch(3, DGColor(Gdiplus::Color(0xFF000000)), DGColor(Gdiplus::Color(0xFFFFFFFF)));
  const auto pattern = probe.ExportPaint(&hatch, Gdiplus::RectF(500, 500, 1e6f, 1e6f), nullptr);
  ASSERT_TRUE(pattern);
  EXPECT_EQ(cairo_pattern_get_extend(pattern.get()), CAIRO_EXTEND_REPEAT);
  // cairo hands out this surface without a new reference; it belongs to the pattern and must not
  // be destroyed here.
  cairo_surface_t* cell = nullptr;
  ASSERT_EQ(cairo_pattern_get_surface(pattern.get(), &cell), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(cell), 8) << "a huge box costs no huge bitmap";
}

}  // namespace
