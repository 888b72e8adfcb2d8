// Drawing a page through the view: 10,000 mixed shapes (rectangles and
// ellipses with solid, gradient and hatch fills, lines of several weights
// and dashes, every fourth with a short label) on a 2000 x 1500 page shown
// in a 2000 x 1500 client area.
//
// Cold: every paint makes a new back buffer, lays out every label again
// and draws the whole page.
// Warm: the buffer and the labels' pictures stay and the whole page is
// drawn again into it.
// Partial: one shape moves and only its old and new places are drawn.
// Texts: the page's labels alone, from their kept pictures: the share of a
// warm paint that the floor below does not draw.
// Floor: cairo alone fills and strokes the same flattened device paths with
// the same paints (gradients, hatches, line weights, joins and dashes) at
// the same tolerance and on the same pixels, its patterns made once before
// timing: the least any page drawing can cost.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <string>
#include <vector>

#include "bench/ShownPage.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGEllipse.h"
#include "model/geometry/DGRect.h"
#include "model/geometry/DGShape.h"
#include "model/geometry/ShapeDrawing.h"
#include "model/render/DrawFlags.h"
#include "model/render/LineFormat.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Brush.h"
#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"

namespace {

using Gdiplus::Color;
using Gdiplus::PointF;

constexpr int kWidth = 2000;
constexpr int kHeight = 1500;
constexpr int kShapes = 10000;
// The page puts pixel centres on whole device units, so its snapped
// outlines lie half a pixel off cairo's pixel edges; the floor draws the
// same pixels, at the same coverage cost.
constexpr double kPixelCentre = 0.5;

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

// A label in a small font, small enough for the shape to hold.
DGText* Label(DGShape& shape, int i) {
  DGText* text = shape.GetTextSheet().GetAt(0);
  TextFormat small = text->GetTextFormat();
  small.m_font.lfHeight = 6;
  text->SetTextFormat(small, TextFormat::kChangeSize);
  text->CreateTextFromPlainText(L"Item " + std::to_wstring(i));
  return text;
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
      if (i % 4 == 3) labels.push_back(Label(*shape, i));
      shapes.push_back(shape);
    }
    page->SetPageZero({0, 0});
  }

  std::vector<DGShape*> shapes;
  std::vector<DGText*> labels;
};

BenchPage& Shared() {
  static BenchPage page;
  return page;
}

void BM_PageDrawCold(benchmark::State& state) {
  BenchPage& bench = Shared();
  for (auto _ : state) {
    bench.view.SetDirty();
    for (DGText* label : bench.labels) label->SetTextDirty();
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

void BM_PageTextsAlone(benchmark::State& state) {
  BenchPage& bench = Shared();
  // A whole paint first: it keeps every label's picture and shows the
  // whole page again after a partial repaint narrowed it.
  bench.view.ViewInvalidate(DGView::kRepaintPage, false, false);
  bench.Paint();
  for (auto _ : state) {
    Gdiplus::Graphics g(&bench.screen);
    bench.page->Draw(g, DrawFlags::kScreen | DrawFlags::kItemsOnly);
  }
}
BENCHMARK(BM_PageTextsAlone)->Unit(benchmark::kMillisecond);

// One shape's flattened device outline with the paints it is drawn in:
// the fill's cairo pattern (a plain colour, the linear gradient over the
// shape's box, the hatch's repeating 8 x 8 cell) and the line's width,
// join, cap and dashes, as a program using cairo directly would keep them.
struct FlatShape {
  std::vector<PointF> points;
  std::vector<Gdiplus::BYTE> types;
  Gdiplus::CairoPatternPtr fill;
  Color line;
  double weight = 0;
  cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
  std::vector<double> dashes;
};

cairo_line_join_t CairoJoin(Gdiplus::LineJoin join) {
  switch (join) {
    case Gdiplus::LineJoinBevel: return CAIRO_LINE_JOIN_BEVEL;
    case Gdiplus::LineJoinRound: return CAIRO_LINE_JOIN_ROUND;
    default: return CAIRO_LINE_JOIN_MITER;
  }
}

// The fill's pattern in device space, made once by the same brush the
// shape draws with.
cairo_pattern_t* FillPattern(const Paint& fill, const Gdiplus::GraphicsPath& local, const Gdiplus::Matrix& m) {
  const Gdiplus::RectF box = ShapeDrawing::FlattenedBounds(local);
  Gdiplus::Matrix placed;
  placed.Multiply(&m);
  placed.Translate(box.X, box.Y);
  const auto brush = fill.GetBrush(box.Width, box.Height, &placed);
  Gdiplus::PaintContext device;
  cairo_matrix_init_translate(&device.userToDevice, kPixelCentre, kPixelCentre);
  return brush->CreatePattern(device);
}

std::vector<FlatShape> Flatten(BenchPage& bench) {
  std::vector<FlatShape> flat;
  for (DGShape* shape : bench.shapes) {
    Gdiplus::GraphicsPath local;
    shape->GetFillPath(local);
    const Gdiplus::Matrix m = ShapeDrawing::DrawingMatrix(*shape, *bench.page, 1);
    Gdiplus::GraphicsPath path(local);
    ShapeDrawing::ToDevice(path, m);
    path.Flatten(nullptr, Gdiplus::FlatnessDefault);
    FlatShape f;
    const int n = path.GetPointCount();
    f.points.resize(static_cast<size_t>(n));
    f.types.resize(static_cast<size_t>(n));
    path.GetPathPoints(f.points.data(), n);
    path.GetPathTypes(f.types.data(), n);
    f.fill.reset(FillPattern(shape->GetFillFormat(), local, m));
    const LineFormat& line = shape->GetLineFormat();
    const auto pen = line.GetPen(0, 0, nullptr, 1);
    DGColor color;
    line.m_paint.GetSolidColor(color);
    f.line = color.ToColor();
    f.weight = pen->GetWidth();
    f.join = CairoJoin(pen->GetLineJoin());
    for (const float dash : pen->DashLengths()) f.dashes.push_back(dash * f.weight);
    flat.push_back(std::move(f));
  }
  return flat;
}

void SetSource(cairo_t* cr, Color c) {
  cairo_set_source_rgba(cr, c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0, c.GetA() / 255.0);
}

void BM_CairoFloorSamePaths(benchmark::State& state) {
  const std::vector<FlatShape> flat = Flatten(Shared());
  const Gdiplus::CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight));
  const Gdiplus::CairoPtr cr(cairo_create(surface.get()));
  cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_set_tolerance(cr.get(), Gdiplus::FlatnessDefault);
  cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_BUTT);
  cairo_translate(cr.get(), kPixelCentre, kPixelCentre);
  for (auto _ : state) {
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    for (const FlatShape& f : flat) {
      cairo_new_path(cr.get());
      for (size_t k = 0; k < f.points.size(); ++k) {
        if ((f.types[k] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart)
          cairo_move_to(cr.get(), f.points[k].X, f.points[k].Y);
        else
          cairo_line_to(cr.get(), f.points[k].X, f.points[k].Y);
        if (f.types[k] & Gdiplus::PathPointTypeCloseSubpath) cairo_close_path(cr.get());
      }
      cairo_set_source(cr.get(), f.fill.get());
      cairo_fill_preserve(cr.get());
      SetSource(cr.get(), f.line);
      cairo_set_line_width(cr.get(), f.weight);
      cairo_set_line_join(cr.get(), f.join);
      cairo_set_dash(cr.get(), f.dashes.data(), static_cast<int>(f.dashes.size()), 0);
      cairo_stroke(cr.get());
    }
    cairo_surface_flush(surface.get());
  }
}
BENCHMARK(BM_CairoFloorSamePaths)->Unit(benchmark::kMillisecond);

}  // namespace
