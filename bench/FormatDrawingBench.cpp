// The format records at drawing time.
//
// Brushes: 10,000 items with mixed paints (solid, linear at many angles,
// radial and rectangular presets, path gradients, hatches, textures) each
// get a brush for their box and transform. Brushes belong to the caller and
// are made on every call, so the only things kept between items are what
// the paints themselves own: the decoded texture picture and the
// predefined gradient table.
//
// Page: 1,000 gradient-filled shapes with outer shadows, drawn into a
// 2000 x 1500 bitmap, once with sharp shadows and once with blurred ones.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/render/EffectFormat.h"
#include "model/render/format/Paint.h"
#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Gdiplus::Color;
using Gdiplus::RectF;

const DGColor kStops[3] = {DGColor(Color(0xFFC83232)), DGColor(Color(0xFF32A03C)), DGColor(Color(0xFF283CC8))};
const float kOffsets[3] = {0, 0.4f, 1};

Paint Gradient(Paint::GradientType type, float angle, int centre) {
  Paint paint;
  paint.SetGradient(type, kStops, kOffsets, 3, angle, centre, false);
  return paint;
}

std::unique_ptr<Gdiplus::Bitmap> Checker() {
  auto picture = std::make_unique<Gdiplus::Bitmap>(16, 16, Gdiplus::PixelFormat32bppARGB);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) picture->SetPixel(x, y, Color(((x / 4 + y / 4) % 2) ? 0xFF406080 : 0xFFE0E0E0));
  return picture;
}

// Eight kinds of paint in turn.
std::vector<Paint> MixedPaints(int count) {
  const std::unique_ptr<Gdiplus::Bitmap> picture = Checker();
  std::vector<Paint> paints(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    Paint& paint = paints[static_cast<size_t>(i)];
    switch (i % 8) {
      case 0:
        paint.SetSolidColor(kStops[i % 3]);
        break;
      case 1:
      case 2:
        paint = Gradient(Paint::eGradientLinear, static_cast<float>(i % 360), 0);
        break;
      case 3:
        paint = Gradient(Paint::eGradientRadial, 0, i % 5);
        break;
      case 4:
        paint = Gradient(Paint::eGradientRectangular, 0, i % 5);
        break;
      case 5:
        paint = Gradient(Paint::eGradientPath, 0, 0);
        break;
      case 6:
        paint.SetHatch(i % 50, kStops[0], kStops[2]);
        break;
      default:
        paint.SetTextureBitmap(picture.get());
        break;
    }
  }
  return paints;
}

void BM_BrushesForMixedPaints(benchmark::State& state) {
  constexpr int kItems = 10000;
  const std::vector<Paint> paints = MixedPaints(kItems);
  Gdiplus::GraphicsPath outline;
  outline.AddEllipse(RectF(0, 0, 80, 50));
  for (auto _ : state) {
    for (int i = 0; i < kItems; ++i) {
      const Paint& paint = paints[static_cast<size_t>(i)];
      Gdiplus::Matrix place;
      place.Translate(static_cast<float>(i % 100) * 20, static_cast<float>(i / 100) * 15);
      std::unique_ptr<Gdiplus::Brush> brush = paint.GetGradientType() == Paint::eGradientPath
                                                  ? paint.GetPathBrush(&outline, &place)
                                                  : paint.GetBrush(80, 50, &place);
      benchmark::DoNotOptimize(brush.get());
    }
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_BrushesForMixedPaints)->Unit(benchmark::kMillisecond);

// 40 across and 25 down, rectangles and ellipses alternating.
std::vector<Gdiplus::GraphicsPath> PageShapes() {
  std::vector<Gdiplus::GraphicsPath> shapes(1000);
  for (int i = 0; i < 1000; ++i) {
    const RectF box(10 + static_cast<float>(i % 40) * 49, 10 + static_cast<float>(i / 40) * 58, 38, 44);
    if (i % 2)
      shapes[static_cast<size_t>(i)].AddEllipse(box);
    else
      shapes[static_cast<size_t>(i)].AddRectangle(box);
  }
  return shapes;
}

void DrawPage(benchmark::State& state, float blur) {
  std::vector<Gdiplus::GraphicsPath> shapes = PageShapes();
  const Paint fill = Gradient(Paint::eGradientLinear, 90, 0);
  Shadow shadow;
  shadow.SetPreShadow(1);
  shadow.SetBlur(blur);
  Gdiplus::Bitmap page(2000, 1500, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Pen outline(Color(0xFF3C5C74), 1);
  for (auto _ : state) {
    Gdiplus::Graphics g(&page);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    g.Clear(Color(0xFFFFFFFF));
    for (Gdiplus::GraphicsPath& shape : shapes) {
      shadow.Draw(shape, g, nullptr, &fill, nullptr);
      RectF box;
      shape.GetBounds(&box);
      Gdiplus::Matrix place;
      place.Translate(box.X, box.Y);
      fill.DrawPath(shape, g, box.Width, box.Height, &place);
      g.DrawPath(&outline, &shape);
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_PageOfShadowedShapesSharp(benchmark::State& state) { DrawPage(state, 0); }
BENCHMARK(BM_PageOfShadowedShapesSharp)->Unit(benchmark::kMillisecond);

void BM_PageOfShadowedShapesBlurred(benchmark::State& state) { DrawPage(state, 4); }
BENCHMARK(BM_PageOfShadowedShapesBlurred)->Unit(benchmark::kMillisecond);

}  // namespace
