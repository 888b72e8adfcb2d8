/*
 * Draws small red pictures through DrawImagePreview onto a white 240 x 240 canvas and reads single
 * pixels back, so scaling, centring, the frame and the null cases are checked by colour alone.
 * Each test builds its own Preview, so no drawing carries over.
 */
#include "model/render/imaging/ImagePreview.h"

#include <gtest/gtest.h>

#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using namespace Gdiplus;

constexpr ARGB kFrame = 0xFF7F9DB9;
constexpr ARGB kRed = 0xFFFF0000;

ARGB PixelAt(Bitmap& bitmap, int x, int y) {
  Color color;
  bitmap.GetPixel(x, y, &color);
  return color.GetValue();
}

// The canvas is declared before g because members are initialised in that order and g draws into
// it; destruction runs in reverse, so g goes first.
struct Preview {
  Bitmap canvas{240, 240};
  Graphics g{&canvas};
  Preview() { g.Clear(Color(0xFFFFFFFF)); }
};

TEST(ImagePreview, FitsCentresAndFramesThePicture) {
  // A 100 x 50 picture in a 220 x 220 rectangle with margin 10: 200 x 100, top at 60.
  Bitmap picture(100, 50);
  Graphics(&picture).Clear(Color(kRed));
  Preview preview;
  DrawImagePreview(&preview.g, &picture, CRect{0, 0, 220, 220}, 10);
  EXPECT_EQ(PixelAt(preview.canvas, 110, 59), 0xFFFFFFFF);
  EXPECT_EQ(PixelAt(preview.canvas, 110, 60), kFrame);
  EXPECT_EQ(PixelAt(preview.canvas, 10, 110), kFrame);
  EXPECT_EQ(PixelAt(preview.canvas, 110, 110), kRed);
  EXPECT_EQ(PixelAt(preview.canvas, 110, 161), 0xFFFFFFFF);
}

TEST(ImagePreview, TallPicturesFillTheHeightAndSmallOnesAreEnlarged) {
  Bitmap picture(10, 40);
  Graphics(&picture).Clear(Color(kRed));
  Preview preview;
  // The scale is the smaller of 200 / 10 and 100 / 40, so 2.5: the height limits it.
  DrawImagePreview(&preview.g, &picture, CRect{0, 0, 200, 100}, 0);
  // 25 x 100 centred: columns 87.5 to 112.5.
  EXPECT_EQ(PixelAt(preview.canvas, 100, 50), kRed);
  EXPECT_EQ(PixelAt(preview.canvas, 80, 50), 0xFFFFFFFF);
  EXPECT_EQ(PixelAt(preview.canvas, 120, 50), 0xFFFFFFFF);
}

TEST(ImagePreview, NothingIsDrawnWithoutAGraphicsOrAPicture) {
  Bitmap picture(10, 10);
  Preview preview;
  DrawImagePreview(nullptr, &picture, CRect{0, 0, 100, 100}, 0);
  DrawImagePreview(&preview.g, nullptr, CRect{0, 0, 100, 100}, 0);
  EXPECT_EQ(PixelAt(preview.canvas, 0, 0), 0xFFFFFFFF);
}

}  // namespace
