// Metafiles written by the drawing layer's EMF writer, read back and
// drawn by the player, look like the same drawing done directly.
//
// What may differ: the writer stores coordinates in 1/16 pixel and the
// frame in 1/100 mm, and the player outlines pen-less polygons by half a
// pixel so that neighbours leave no seam; so edges may move by up to a
// pixel, which blends an edge pixel between the colours on either side.
// A pixel therefore matches when each of its channels lies within the
// range of that channel over the other picture's pixels within one of
// its place, widened by `kChannelTolerance`. A wrong colour, a missing or
// misplaced shape, a lost clip or transform, dashes drawn solid or text
// in another font or place change whole runs of pixels, far more than
// `kMaxStrayPixels`.
#include <cairo.h>

#include <algorithm>
#include <functional>
#include <string>

#include "model/render/emf/tests/EmfTestSupport.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/FontSystem.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/HatchBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

namespace EmfTest {
namespace {

using namespace Gdiplus;

constexpr int kWidth = 160, kHeight = 150;
constexpr int kChannelTolerance = 24;
constexpr int kMaxStrayPixels = 12;

class EmfRoundTrip : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(FontSystem::Instance().UseConfiguration(QUILLO_FONTS_CONF)); }
};

// Whether each channel of `a`'s pixel at (x, y) lies within the range of
// that channel over `other`'s pixels within one of the place.
bool MatchesAround(Canvas& a, Canvas& other, int x, int y) {
  const ARGB pixel = a.At(x, y);
  for (int shift = 0; shift < 32; shift += 8) {
    int low = 255, high = 0;
    for (int oy = std::max(0, y - 1); oy <= std::min(kHeight - 1, y + 1); ++oy)
      for (int ox = std::max(0, x - 1); ox <= std::min(kWidth - 1, x + 1); ++ox) {
        const int value = int((other.At(ox, oy) >> shift) & 0xFF);
        low = std::min(low, value);
        high = std::max(high, value);
      }
    const int value = int((pixel >> shift) & 0xFF);
    if (value < low - kChannelTolerance || value > high + kChannelTolerance) return false;
  }
  return true;
}

// Pixels of either picture that nothing near them in the other matches;
// when there are too many, both pictures and the stray pixels (red) are
// written into the working folder.
int StrayPixels(Canvas& direct, Canvas& played, const std::string& name) {
  int stray = 0;
  Bitmap strays(kWidth, kHeight, PixelFormat32bppARGB);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const bool bad = !MatchesAround(direct, played, x, y) || !MatchesAround(played, direct, x, y);
      stray += bad;
      strays.SetPixel(x, y, Color(bad ? kRed : (direct.At(x, y) & 0x40FFFFFF)));
    }
  if (stray > kMaxStrayPixels) {
    cairo_surface_write_to_png(direct.Pixels().GetCairoSurface(), (name + "-direct.png").c_str());
    cairo_surface_write_to_png(played.Pixels().GetCairoSurface(), (name + "-played.png").c_str());
    cairo_surface_write_to_png(strays.GetCairoSurface(), (name + "-strays.png").c_str());
  }
  return stray;
}

// Paths, dashed pens, solid and hatch fills, text, a bitmap, a clip and a
// turned and scaled transform.
void DrawScene(Graphics& g) {
  g.SetSmoothingMode(SmoothingModeAntiAlias);
  Gdiplus::SolidBrush blue(Color(255, 30, 60, 200));
  g.FillRectangle(&blue, 8, 8, 50, 30);

  GraphicsPath path;
  path.AddBezier(PointF(70, 40), PointF(85, 5), PointF(120, 5), PointF(150, 35));
  path.AddLine(PointF(150, 35), PointF(100, 45));
  path.CloseFigure();
  Gdiplus::SolidBrush orange(Color(255, 240, 150, 20));
  g.FillPath(&orange, &path);
  Pen dashed(Color(255, 180, 0, 0), 2);
  dashed.SetDashStyle(DashStyleDash);
  g.DrawPath(&dashed, &path);

  HatchBrush hatch(HatchStyleDiagonalCross, Color(255, 0, 100, 0), Color(255, 255, 255, 200));
  g.FillEllipse(&hatch, 10, 50, 60, 40);
  Pen dotted(Color(255, 0, 0, 0), 3);
  dotted.SetDashStyle(DashStyleDot);
  g.DrawLine(&dotted, 10, 100, 150, 100);

  Gdiplus::SolidBrush ink(Color(255, 20, 20, 20));
  const Font font(L"Arial", 12, FontStyleRegular, UnitPixel);
  g.DrawString(L"Round trip", -1, &font, PointF(80, 55), &ink);

  Bitmap picture(4, 3, PixelFormat32bppARGB);
  for (INT y = 0; y < 3; ++y)
    for (INT x = 0; x < 4; ++x) picture.SetPixel(x, y, Color(255, BYTE(60 * x), BYTE(80 * y), 90));
  g.SetInterpolationMode(InterpolationModeNearestNeighbor);
  g.DrawImage(&picture, RectF(110, 110, 40, 30));

  g.SetClip(RectF(10, 108, 90, 36));
  g.TranslateTransform(55, 126);
  g.RotateTransform(20);
  g.ScaleTransform(1.5F, 0.75F);
  Gdiplus::SolidBrush purple(Color(255, 140, 40, 160));
  g.FillRectangle(&purple, -40, -20, 80, 40);
  Pen frame(Color(255, 0, 0, 0), 2);
  g.DrawEllipse(&frame, -25, -15, 50, 30);
  g.ResetTransform();
  g.ResetClip();
}

TEST_F(EmfRoundTrip, WrittenEmfPlaysAsTheDirectDrawing) {
  Canvas direct(kWidth);
  DrawScene(direct.G());

  Metafile recording(RectF(0, 0, kWidth, kHeight), MetafileFrameUnitPixel);
  {
    Graphics g(&recording);
    DrawScene(g);
  }
  std::vector<BYTE> bytes;
  ASSERT_EQ(Ok, recording.GetBytes(&bytes));
  Metafile written(bytes.data(), bytes.size());
  Canvas played(kWidth);
  ASSERT_EQ(Ok, played.G().DrawImage(&written, RectF(0, 0, kWidth, kHeight)));

  EXPECT_LE(StrayPixels(direct, played, "emf-round-trip"), kMaxStrayPixels);
}

}  // namespace
}  // namespace EmfTest
