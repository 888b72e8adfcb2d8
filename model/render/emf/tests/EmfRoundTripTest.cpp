// Metafiles written by the drawing layer's EMF writer, read back and
// drawn by the player, look like the same drawing done directly (within
// the edge shifts StrayPixels.h allows: the writer stores coordinates in
// 1/16 pixel and the frame in 1/100 mm).
#include "model/render/emf/tests/EmfTestSupport.h"
#include "model/render/emf/tests/StrayPixels.h"
#include "platform/gdiplus/drawing/HatchBrush.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace EmfTest {
namespace {

using namespace Gdiplus;

constexpr int kWidth = 160, kHeight = 150;
constexpr int kMaxStrayPixels = 12;

class EmfRoundTrip : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(FontSystem::Instance().UseConfiguration(QUILLO_FONTS_CONF)); }
};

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

  EXPECT_LE(StrayPixels(direct, played, kWidth, kHeight, kMaxStrayPixels, "emf-round-trip"), kMaxStrayPixels);
}

}  // namespace
}  // namespace EmfTest
