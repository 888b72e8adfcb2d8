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
// Floor: cairo alone draws the same shapes (CairoPangoPage.h): the least
// any page drawing can cost.
// Floor with labels: the floor, then each label laid out by a fresh pango
// layout and drawn: the reference of a cold paint.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <string>
#include <vector>

#include "bench/CairoPangoPage.h"
#include "bench/ShownPage.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGEllipse.h"
#include "model/geometry/DGRect.h"
#include "model/geometry/DGShape.h"
#include "model/render/DrawFlags.h"
#include "model/render/LineFormat.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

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
    case 0:
      fill.SetSolidColor(kStops[i % 3]);
      break;
    case 1:
      fill.SetGradient(Paint::eGradientLinear, kStops, kOffsets, 3, static_cast<float>(i % 360), 0, false);
      break;
    case 2:
      fill.SetHatch(1 + i % 40, kStops[i % 3], DGColor(Color(0xFFFFFFFF)));
      break;
    default:
      fill.SetSolidColor(kStops[(i + 1) % 3]);
      break;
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

void BM_CairoFloorSamePaths(benchmark::State& state) {
  BenchPage& bench = Shared();
  const std::vector<CairoPangoPage::FlatShape> flat = CairoPangoPage::Flatten(bench.shapes, *bench.page);
  CairoPangoPage::TimePaints(state, kWidth, kHeight, flat);
}
BENCHMARK(BM_CairoFloorSamePaths)->Unit(benchmark::kMillisecond);

// The reference of a cold paint: the floor's shapes, then every label laid
// out by a fresh pango layout and drawn where the page draws it.
void BM_CairoPangoSamePathsAndLabels(benchmark::State& state) {
  BenchPage& bench = Shared();
  bench.Paint();
  const std::vector<CairoPangoPage::FlatShape> flat = CairoPangoPage::Flatten(bench.shapes, *bench.page);
  const std::vector<CairoPangoPage::FlatLabel> labels = CairoPangoPage::FlattenLabels(bench.labels);
  CairoPangoPage::TimePaints(state, kWidth, kHeight, flat, labels);
}
BENCHMARK(BM_CairoPangoSamePathsAndLabels)->Unit(benchmark::kMillisecond);

}  // namespace
