// The flood fill over a bitmap's pixels: the clip bounds what is painted,
// a seed outside the clip paints nothing, and a recording has no pixels.
#include <gtest/gtest.h>

#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using namespace Gdiplus;

namespace {

constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kBlack = 0xFF000000;
constexpr ARGB kGreen = 0xFF00FF00;

// A white 40 by 40 bitmap with a black square outline from 10 to 30.
class Outlined {
 public:
  Outlined() : bitmap(40, 40, PixelFormat32bppARGB), graphics(&bitmap) {
    graphics.Clear(Color(kWhite));
    const Pen pen(Color(kBlack), 1);
    graphics.DrawRectangle(&pen, 10, 10, 20, 20);
  }
  ARGB At(int x, int y) const {
    Color color;
    bitmap.GetPixel(x, y, &color);
    return color.GetValue();
  }

  Bitmap bitmap;
  Graphics graphics;
  const SolidBrush green{Color(kGreen)};
};

TEST(FloodFillTest, TheClipBoundsThePaint) {
  struct Case {
    RectF clip;
    PointF seed;
    ARGB left, right;
  };
  const Case cases[] = {
      {RectF(0, 0, 40, 40), PointF(20, 20), kGreen, kGreen},
      {RectF(0, 0, 20, 40), PointF(15, 20), kGreen, kWhite},
      {RectF(0, 0, 20, 40), PointF(25, 20), kWhite, kWhite},  // the seed lies outside the clip
  };
  for (const Case& c : cases) {
    Outlined canvas;
    canvas.graphics.SetClip(c.clip);
    EXPECT_EQ(Ok, canvas.graphics.FloodFill(&canvas.green, c.seed, Color(kBlack), FloodFillKind::Border));
    EXPECT_EQ(c.left, canvas.At(15, 20)) << c.seed.X;
    EXPECT_EQ(c.right, canvas.At(25, 20)) << c.seed.X;
    EXPECT_EQ(kWhite, canvas.At(5, 5)) << c.seed.X;
  }
}

TEST(FloodFillTest, ARecordingHasNoPixelsToFillFrom) {
  Metafile recording(RectF(0, 0, 40, 40), MetafileFrameUnitPixel);
  Graphics graphics(&recording);
  const SolidBrush green{Color(kGreen)};
  EXPECT_EQ(WrongState, graphics.FloodFill(&green, PointF(20, 20), Color(kBlack), FloodFillKind::Border));
  EXPECT_EQ(InvalidParameter, graphics.FloodFill(nullptr, PointF(20, 20), Color(kBlack), FloodFillKind::Border));
}

}  // namespace
