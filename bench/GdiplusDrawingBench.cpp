// Drawing through the layer against the same drawing done with cairo
// directly, in one run: 10,000 closed Bezier shapes on a 2000 x 2000
// bitmap, each filled with a linear gradient and stroked with a dashed
// pen. The ratio of the two times is the layer's overhead.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <vector>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/LinearGradientBrush.h"

namespace {

using namespace Gdiplus;

// Both benchmarks size their surface and their gradient from this side, so the two runs cover the
// same pixels.
constexpr int kSide = 2000;

// Closed loops of four Beziers, 20 across and 500 rows deep, overlapping.
std::vector<GraphicsPath> Shapes() {
  std::vector<GraphicsPath> paths(10000);
  for (int i = 0; i < 10000; ++i) {
    // Origins lie 20 apart, 100 to a row, by integer division: i = 250 is column 50, row 2, so x =
    // 990 and y = 30. Loops in the outer rows and columns run past the bitmap's edge and are
    // clipped.
    const float x = float(i % 100) * 20 - 10, y = float(i / 100) * 20 - 10;
    const PointF loop[13] = {PointF(x, y),
                             PointF(x + 20, y - 8),
                             PointF(x + 34, y + 6),
                             PointF(x + 40, y),
                             PointF(x + 48, y + 20),
                             PointF(x + 36, y + 34),
                             PointF(x + 40, y + 40),
                             PointF(x + 22, y + 48),
                             PointF(x + 8, y + 34),
                             PointF(x, y + 40),
                             PointF(x - 8, y + 22),
                             PointF(x + 6, y + 8),
                             PointF(x, y)};
    // Thirteen points make four segments: one start, then three per Bezier. The last point repeats
    // the first, so closing adds no visible edge but joins the ends of the outline.
    paths[i].AddBeziers(loop, 13);
    paths[i].CloseFigure();
  }
  return paths;
}

const Color kStops[3] = {Color(255, 200, 40, 40), Color(255, 40, 160, 60), Color(255, 40, 60, 200)};
const REAL kPositions[3] = {0, 0.4F, 1};

void BM_DrawingLayer(benchmark::State& state) {
  const std::vector<GraphicsPath> shapes = Shapes();
  const CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide));
  // The two colours only satisfy the constructor; the three stops set next replace them.
  LinearGradientBrush gradient(RectF(0, 0, kSide, kSide), Color(), Color(), 30);
  gradient.SetInterpolationColors(kStops, kPositions, 3);
  Pen pen(Color(255, 0, 0, 0), 2);
  pen.SetDashStyle(DashStyleDash);
  for (auto _ : state) {
    Graphics g(surface.get());
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    // Puts whole coordinates on pixel corners, as cairo has them, so both runs rasterise the same
    // geometry.
    g.SetPixelOffsetMode(PixelOffsetModeHalf);
    for (const GraphicsPath& shape : shapes) {
      g.FillPath(&gradient, &shape);
      g.DrawPath(&pen, &shape);
    }
  }
}
BENCHMARK(BM_DrawingLayer)->Unit(benchmark::kMillisecond);

void BM_CairoDirect(benchmark::State& state) {
  const std::vector<GraphicsPath> shapes = Shapes();
  const CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide));
  // The same run as the layer's brush: 30 degrees across the square.
  const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6), length = kSide * (c + s);
  const CairoPatternPtr gradient(cairo_pattern_create_linear(0, 0, c * length, s * length));
  for (int i = 0; i < 3; ++i)
    cairo_pattern_add_color_stop_rgba(gradient.get(), kPositions[i], kStops[i].GetR() / 255.0, kStops[i].GetG() / 255.0,
                                      kStops[i].GetB() / 255.0, 1);
  cairo_pattern_set_extend(gradient.get(), CAIRO_EXTEND_REPEAT);
  // The dash style is three pen widths on and one off; cairo wants lengths, so a width of 2 gives
  // 6 and 2.
  const double dashes[2] = {6, 2};
  for (auto _ : state) {
    const CairoPtr cr(cairo_create(surface.get()));
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_GRAY);
    for (const GraphicsPath& shape : shapes) {
      const auto points = shape.PathPoints();
      // The path is built for each pass because cairo_fill clears the current path, leaving the
      // stroke nothing to draw.
      for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr.get(), points[0].X, points[0].Y);
        // Each step takes two control points and an end point; with 13 points k is 1, 4, 7 and 10,
        // and the last step reads point 12.
        for (size_t k = 1; k + 2 < points.size(); k += 3)
          cairo_curve_to(cr.get(), points[k].X, points[k].Y, points[k + 1].X, points[k + 1].Y, points[k + 2].X,
                         points[k + 2].Y);
        cairo_close_path(cr.get());
        if (pass == 0) {
          cairo_set_source(cr.get(), gradient.get());
          cairo_fill(cr.get());
        } else {
          cairo_set_source_rgba(cr.get(), 0, 0, 0, 1);
          cairo_set_line_width(cr.get(), 2);
          cairo_set_dash(cr.get(), dashes, 2, 0);
          cairo_stroke(cr.get());
        }
      }
    }
  }
}
BENCHMARK(BM_CairoDirect)->Unit(benchmark::kMillisecond);

}  // namespace
