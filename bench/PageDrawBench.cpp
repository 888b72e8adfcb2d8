// Drawing a page through the view: 10,000 mixed shapes (rectangles and
// ellipses with solid, gradient and hatch fills, lines of several weights
// and dashes) on a 2000 x 1500 page shown in a 2000 x 1500 client area.
//
// Cold: every paint makes a new back buffer and draws the whole page.
// Warm: the buffer stays and the whole page is drawn again into it.
// Partial: one shape moves and only its old and new places are drawn.
// Floor: cairo alone fills and strokes the same flattened device paths in
// the same colours (no gradients, dashes or markers), the least any page
// drawing can cost.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <vector>

#include "bench/ShownPage.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/geometry/DGEllipse.h"
#include "model/geometry/DGRect.h"
#include "model/geometry/DGShape.h"
#include "model/geometry/ShapeDrawing.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"

namespace {

using Gdiplus::Color;
using Gdiplus::PointF;

constexpr int kWidth = 2000;
constexpr int kHeight = 1500;
constexpr int kShapes = 10000;

const DGColor kStops[3] = {DGColor(Color(0xFFC83232)), DGColor(Color(0xFF32A03C)), DGColor(Color(0xFF283CC8))};
const float kOffsets[3] = {0, 0.4f, 1};

void Style(DGShape& shape, int i) {
  Paint& fill = shape.GetFillFormat();
  switch (i % 4) {
    case 0: fill.SetSolidColor(kStops[i % 3]); break;
    case 1: fill.SetGradient(Paint::eGradientLinear, kStops, kOffsets, 3, static_cast<float>(i % 360), 0, false); break;
    case 2: fill.SetHatch(1 + i % 40, kStops[i % 3], DGColor(Color(0xFFFFFFFF))); break;
    default: fill.SetSolidColor(kStops[(i + 1) % 3]); break;
  }
  LineFormat& line = shape.GetLineFormat();
  line.m_weight = static_cast<float>(1 + i % 3);
  if (i % 5 == 0) line.m_dash.SetID(2);
}

class BenchPage : public ShownPage {
 public:
  BenchPage() : ShownPage(kWidth, kHeight) {
    DGLayer* layer = page->GetActiveLayer();
    for (int i = 0; i < kShapes; ++i) {
      const float x = static_cast<float>((i * 37) % (kWidth - 40));
      const float y = static_cast<float>((i * 53) % (kHeight - 30));
      const PointF a(x, y), b(x + 12 + static_cast<float>(i % 28), y + 8 + static_cast<float>(i % 22));
      DGShape* shape;
      if (i % 2) {
        auto* rect = new DGRect;
        layer->AppendChild(rect, true);
        rect->SetRectSize(a, b);
        shape = rect;
      } else {
        auto* ellipse = new DGEllipse;
        layer->AppendChild(ellipse, true);
        ellipse->SetEllipseSize(a, b);
        shape = ellipse;
      }
      Style(*shape, i);
      shapes.push_back(shape);
    }
    page->SetPageZero({0, 0});
  }

  std::vector<DGShape*> shapes;
};

BenchPage& Shared() {
  static BenchPage page;
  return page;
}

void BM_PageDrawCold(benchmark::State& state) {
  BenchPage& bench = Shared();
  for (auto _ : state) {
    bench.view.SetDirty();
    bench.Paint();
  }
}
BENCHMARK(BM_PageDrawCold)->Unit(benchmark::kMillisecond);

void BM_PageDrawWarm(benchmark::State& state) {
  BenchPage& bench = Shared();
  bench.Paint();
  for (auto _ : state) {
    bench.view.ViewInvalidate(DGView::kRepaintPage, false, false);
    bench.Paint();
  }
}
BENCHMARK(BM_PageDrawWarm)->Unit(benchmark::kMillisecond);

void BM_PageRepaintAfterMovingOneShape(benchmark::State& state) {
  BenchPage& bench = Shared();
  bench.Paint();
  DGShape& moved = *bench.shapes[kShapes / 2];
  float step = 15;
  for (auto _ : state) {
    const Gdiplus::RectF before = moved.GetOutline2(0xB);
    moved.Move(step, step, true);
    moved.UpdateTransform();
    moved.UpdateOutline(false);
    step = -step;
    bench.view.ViewInvalidateShapes(before, false, false, false);
    bench.view.ViewInvalidateShapes(moved.GetOutline2(0xB), false, false, false);
    bench.Paint();
  }
}
BENCHMARK(BM_PageRepaintAfterMovingOneShape)->Unit(benchmark::kMillisecond);

// One shape's flattened device outline with the colours it is drawn in.
struct FlatShape {
  std::vector<PointF> points;
  std::vector<Gdiplus::BYTE> types;
  Color fill;
  Color line;
  double weight;
};

std::vector<FlatShape> Flatten(BenchPage& bench) {
  std::vector<FlatShape> flat;
  for (DGShape* shape : bench.shapes) {
    Gdiplus::GraphicsPath path;
    shape->GetFillPath(path);
    ShapeDrawing::ToDevice(path, ShapeDrawing::DrawingMatrix(*shape, *bench.page, 1));
    path.Flatten(nullptr, 0.25f);
    FlatShape f;
    const int n = path.GetPointCount();
    f.points.resize(static_cast<size_t>(n));
    f.types.resize(static_cast<size_t>(n));
    path.GetPathPoints(f.points.data(), n);
    path.GetPathTypes(f.types.data(), n);
    DGColor fill;
    shape->GetFillFormat().GetSolidColor(fill);
    f.fill = fill.ToColor();
    DGColor line;
    shape->GetLineFormat().m_paint.GetSolidColor(line);
    f.line = line.ToColor();
    f.weight = shape->GetLineFormat().m_weight;
    flat.push_back(std::move(f));
  }
  return flat;
}

void SetSource(cairo_t* cr, Color c) {
  cairo_set_source_rgba(cr, c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0, c.GetA() / 255.0);
}

void BM_CairoFloorSamePaths(benchmark::State& state) {
  const std::vector<FlatShape> flat = Flatten(Shared());
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  for (auto _ : state) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (const FlatShape& f : flat) {
      cairo_new_path(cr);
      for (size_t k = 0; k < f.points.size(); ++k) {
        if ((f.types[k] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart)
          cairo_move_to(cr, f.points[k].X, f.points[k].Y);
        else cairo_line_to(cr, f.points[k].X, f.points[k].Y);
        if (f.types[k] & Gdiplus::PathPointTypeCloseSubpath) cairo_close_path(cr);
      }
      SetSource(cr, f.fill);
      cairo_fill_preserve(cr);
      SetSource(cr, f.line);
      cairo_set_line_width(cr, f.weight);
      cairo_stroke(cr);
    }
    cairo_surface_flush(surface);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_CairoFloorSamePaths)->Unit(benchmark::kMillisecond);

}  // namespace
