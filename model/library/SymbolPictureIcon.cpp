/*
 * Fits a picture into a new square icon: the longer side fills the square, the shorter one is
 * scaled by the same factor, and the background shows on both sides of it.
 */
#include "model/library/SymbolPictureIcon.h"

#include "model/render/imaging/ImageUtil.h"
#include "platform/gdiplus/drawing/Graphics.h"

using namespace Gdiplus;

namespace {

constexpr int kIconSide = ImageUtil::kListIconSide;
const Color kIconBackground(255, 108, 143, 190);

// Keeps a zero side from reaching the divisions in MakeSymbolIcon.
int SideOrIconSide(UINT side) { return side == 0 ? kIconSide : static_cast<int>(side); }

}  // namespace

std::unique_ptr<Bitmap> MakeSymbolIcon(Image& picture) {
  auto icon = std::make_unique<Bitmap>(kIconSide, kIconSide, PixelFormat24bppRGB);
  Graphics graphics(icon.get());
  graphics.Clear(kIconBackground);
  graphics.SetInterpolationMode(InterpolationModeHighQualityBicubic);
  const long long width = SideOrIconSide(picture.GetWidth());
  const long long height = SideOrIconSide(picture.GetHeight());
  Rect place(0, 0, kIconSide, kIconSide);
  if (width < height) {
    // A picture of 100 by 200 gets the width 100 * 64 / 200 = 32 and starts at X = 16.
    place.Width = static_cast<INT>(width * kIconSide / height);
    place.X = (kIconSide - place.Width) / 2;
  } else {
    place.Height = static_cast<INT>(height * kIconSide / width);
    place.Y = (kIconSide - place.Height) / 2;
  }
  graphics.DrawImage(&picture, place);
  return icon;
}
