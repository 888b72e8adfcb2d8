/*
 * Checks which brush a Paint hands out for a shape of a given width and height, and what its fills
 * leave on a bitmap. GradientWithStops builds gradient paints from pairs of offset and colour; the
 * tests pass them to GetBrush and cast the result to the concrete brush to read back stops, box
 * and centre. Kinds that cannot give a brush from a size alone must answer null. The last tests go
 * through DrawPath and read pixels with PixelAt, which also covers the path gradient that GetBrush
 * turns down.
 */
#include <gtest/gtest.h>

#include "model/render/format/Paint.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/LinearGradientBrush.h"
#include "platform/gdiplus/drawing/PathGradientBrush.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using namespace Gdiplus;

constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlue = 0xFF0000FF;

// Keeps the pairs in the order given and uses angle 0. The arrays are filled without a bounds
// check, so a caller may pass at most kMaxStops pairs. The centre preset matters to the radial and
// rectangular types.
Paint GradientWithStops(Paint::GradientType type, std::initializer_list<std::pair<float, ARGB>> stops, int centre = 2) {
  DGColor colors[Paint::kMaxStops];
  float offsets[Paint::kMaxStops];
  int n = 0;
  for (const auto& [offset, value] : stops) {
    colors[n] = DGColor(Color(value));
    offsets[n++] = offset;
  }
  Paint paint;
  paint.SetGradient(type, colors, offsets, n, 0, centre, false);
  return paint;
}

TEST(PaintBrushTest, LinearStopsAreExtendedToBothEnds) {
  // GDI+ wants interpolation positions that begin at 0 and end at 1. The stops at 0.2 and 0.7 do
  // neither, so the first and last colours are repeated at the ends and two stops become four.
  const auto brush = GradientWithStops(Paint::eGradientLinear, {{0.2f, kRed}, {0.7f, kBlue}}).GetBrush(0, 10, nullptr);
  ASSERT_NE(brush, nullptr);
  ASSERT_EQ(brush->GetType(), BrushTypeLinearGradient);
  auto& linear = static_cast<LinearGradientBrush&>(*brush);
  ASSERT_EQ(linear.GetInterpolationColorCount(), 4);
  Color colors[4];
  float positions[4];
  linear.GetInterpolationColors(colors, positions, 4);
  const ARGB expectColors[] = {kRed, kRed, kBlue, kBlue};
  const float expectPositions[] = {0, 0.2f, 0.7f, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(colors[i].GetValue(), expectColors[i]) << i;
    EXPECT_EQ(positions[i], expectPositions[i]) << i;
  }
  RectF box;
  linear.GetRectangle(&box);
  EXPECT_EQ(box.Width, 1);  // a box of width 0 is made 1 wide
  EXPECT_EQ(linear.GetWrapMode(), WrapModeTileFlipXY);
}

TEST(PaintBrushTest, RadialPresetsPlaceTheirCircle) {
  struct Case {
    int preset;
    RectF bounds;
    PointF centre;
  };
  // The shape is 300 x 400, so its diagonal is 500. Preset 2 centres a circle of that diameter on
  // the shape: 150 - 250 = -100 and 200 - 250 = -50. Presets 4 and 0 sit on the top left and
  // bottom right corners and need the whole diagonal as radius, hence a width of 1000 and, for
  // preset 0, a left edge of 300 - 500 = -200.
  const Case cases[] = {{2, RectF(-100, -50, 500, 500), PointF(150, 200)},
                        {4, RectF(-500, -500, 1000, 1000), PointF(0, 0)},
                        {0, RectF(-200, -100, 1000, 1000), PointF(300, 400)}};
  for (const Case& c : cases) {
    const auto brush =
        GradientWithStops(Paint::eGradientRadial, {{0, kRed}, {1, kBlue}}, c.preset).GetBrush(300, 400, nullptr);
    ASSERT_NE(brush, nullptr) << c.preset;
    auto& path = static_cast<PathGradientBrush&>(*brush);
    RectF bounds;
    path.GetRectangle(&bounds);
    EXPECT_NEAR(bounds.X, c.bounds.X, 0.5) << c.preset;
    EXPECT_NEAR(bounds.Width, c.bounds.Width, 0.5) << c.preset;
    PointF centre;
    path.GetCenterPoint(&centre);
    EXPECT_EQ(centre.X, c.centre.X) << c.preset;
    EXPECT_EQ(centre.Y, c.centre.Y) << c.preset;
  }
}

TEST(PaintBrushTest, RectangularPresetsAndTheirSecondForm) {
  // Uses EXPECT and a null check because ASSERT macros work only in functions returning void.
  // Without a brush the centre stays at (-1, -1), which matches no expected point.
  auto centreOf = [](const Paint& paint) {
    const auto brush = paint.GetBrush(300, 400, nullptr);
    EXPECT_NE(brush, nullptr);
    PointF centre(-1, -1);
    RectF bounds;
    if (brush) {
      static_cast<PathGradientBrush&>(*brush).GetCenterPoint(&centre);
      static_cast<PathGradientBrush&>(*brush).GetRectangle(&bounds);
      // The box is as wide as the shape, not 500 as for the circle of radial preset 2.
      EXPECT_NEAR(bounds.Width, 300, 0.5);
    }
    return centre;
  };
  const PointF rect = centreOf(GradientWithStops(Paint::eGradientRectangular, {{0, kRed}, {1, kBlue}}, 1));
  EXPECT_EQ(rect.X, 0);
  EXPECT_EQ(rect.Y, 400);
  // A radial gradient with preset 7 passes the same width check of 300, so it is drawn as a box,
  // centred at half the width.
  const PointF second = centreOf(GradientWithStops(Paint::eGradientRadial, {{0, kRed}, {1, kBlue}}, 7));
  EXPECT_EQ(second.X, 150);
  EXPECT_EQ(GradientWithStops(Paint::eGradientRectangular, {{0, kRed}, {1, kBlue}}, 5).GetBrush(300, 400, nullptr),
            nullptr);
}

TEST(PaintBrushTest, KindsWithoutBrush) {
  EXPECT_EQ(Paint().GetBrush(10, 10, nullptr), nullptr);
  // This gradient follows an outline, and GetBrush gets only a size; DrawPath, which has the path,
  // does draw it.
  EXPECT_EQ(GradientWithStops(Paint::eGradientPath, {{0, kRed}, {1, kBlue}}).GetBrush(10, 10, nullptr), nullptr);
  Paint preset;
  preset.SetType(Paint::ePaintPresetGradient);
  EXPECT_EQ(preset.GetBrush(10, 10, nullptr), nullptr);
  Paint hatch;
  // GDI+ hatch styles run from 0 to 52, so 53 is the first value without a brush and 52 the last
  // with one.
  hatch.SetHatch(53, DGColor(), DGColor());
  EXPECT_EQ(hatch.GetBrush(10, 10, nullptr), nullptr);
  hatch.SetHatchIdx(52);
  ASSERT_NE(hatch.GetBrush(10, 10, nullptr), nullptr);
  EXPECT_EQ(hatch.GetBrush(10, 10, nullptr)->GetType(), BrushTypeHatchFill);
  Paint texture;
  texture.SetType(Paint::ePaintTexture);
  EXPECT_EQ(texture.GetBrush(10, 10, nullptr), nullptr);
  EXPECT_EQ(Paint().GetPathBrush(nullptr, nullptr), nullptr);
}

// A gradient whose count was set to nothing still draws its first stop.
TEST(PaintBrushTest, GradientWithoutStopsDrawsTheFirstStop) {
  Paint paint = GradientWithStops(Paint::eGradientLinear, {{0, kRed}, {1, kBlue}});
  paint.SetColorCount(0);
  const auto brush = paint.GetBrush(10, 10, nullptr);
  ASSERT_NE(brush, nullptr);
  // The single stop lies at 0, so only the end at 1 has to be added.
  EXPECT_EQ(static_cast<LinearGradientBrush&>(*brush).GetInterpolationColorCount(), 2);
  // A count past the slots draws the eight stops there are.
  paint.SetColorCount(40);
  // Spreads the offsets from 0 to 7 / 7 = 1. Both ends are then present, nothing is added, and the
  // brush's count equals the number of slots.
  for (int i = 0; i < Paint::kMaxStops; ++i) paint.SetOffsetAt(i, static_cast<float>(i) / 7);
  const auto many = paint.GetBrush(10, 10, nullptr);
  ASSERT_NE(many, nullptr);
  EXPECT_EQ(static_cast<LinearGradientBrush&>(*many).GetInterpolationColorCount(), 8);
}

ARGB PixelAt(Bitmap& target, int x, int y) {
  Color color;
  target.GetPixel(x, y, &color);
  return color.GetValue();
}

TEST(PaintBrushTest, DrawPathFillsWithTheBrush) {
  Bitmap target(20, 20);
  Graphics g(&target);
  GraphicsPath path;
  path.AddRectangle(RectF(0, 0, 20, 20));
  Paint solid;
  solid.SetSolidColorForce(DGColor(Color(kRed)));
  solid.DrawPath(path, g, 20, 20, nullptr);
  EXPECT_EQ(PixelAt(target, 10, 10), kRed);

  const Paint around = GradientWithStops(Paint::eGradientPath, {{0, kRed}, {1, kBlue}});
  around.DrawPath(path, g, 20, 20, nullptr);
  const Color centre(PixelAt(target, 10, 10));
  EXPECT_GT(centre.GetB(), 200);  // offset 1 is the centre
  const Color edge(PixelAt(target, 0, 10));
  EXPECT_GT(edge.GetR(), 150);
}

TEST(PaintBrushTest, TextureOpacityScalesAlpha) {
  Bitmap picture(2, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) picture.SetPixel(x, y, Color(0xFF0000FF));
  Paint texture;
  texture.SetType(Paint::ePaintTexture);
  texture.SetTextureBitmap(&picture);
  texture.SetTextureAlpha(128);
  Bitmap target(8, 8, PixelFormat32bppARGB);
  Graphics g(&target);
  GraphicsPath path;
  path.AddRectangle(RectF(0, 0, 8, 8));
  texture.DrawPath(path, g, 8, 8, nullptr);
  // Pixel (5, 5) lies beyond the 2 x 2 picture, so it also shows that the texture repeats. The
  // target starts transparent, which leaves the fill's alpha at about 128, while blue stays high
  // because this format does not store colours multiplied by alpha.
  const Color pixel(PixelAt(target, 5, 5));
  EXPECT_NEAR(pixel.GetA(), 128, 2);
  EXPECT_GT(pixel.GetB(), 200);
}

}  // namespace
