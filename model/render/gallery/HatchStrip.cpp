#include "model/render/gallery/HatchStrip.h"

#include "model/render/format/ColorUtil.h"
#include "model/render/format/Paint.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace gallery {
namespace {

// Above this lightness a white background would hide the hatch lines.
constexpr float kLightForeground = 0.8f;

Gdiplus::Color HatchBackground(Gdiplus::Color foreground) {
  float hue, saturation, lightness;
  ColorUtil::RGBToHSL(foreground.GetR(), foreground.GetG(), foreground.GetB(), hue, saturation, lightness);
  const unsigned char rgb = lightness > kLightForeground ? 0 : 255;
  return Gdiplus::Color(foreground.GetA(), rgb, rgb, rgb);
}

}  // namespace

Strip CreateHatchGalleryImage(Gdiplus::ARGB foreground) {
  Strip strip = NewStrip(kHatchCells, kHatchCell, kHatchCell);
  const auto g = StripGraphics(strip);
  const Gdiplus::Color fore(foreground);
  const Gdiplus::Color back = HatchBackground(fore);
  for (int style = 0; style < kHatchCells; ++style) {
    Paint hatch;
    hatch.SetHatch(style, DGColor(fore), DGColor(back));
    const float x = static_cast<float>(kHatchCell * style);
    const Gdiplus::Matrix shift(1, 0, 0, 1, x, 0);
    if (const auto brush = hatch.GetBrush(kHatchCell, kHatchCell, &shift))
      g->FillRectangle(brush.get(), x, 0.0f, static_cast<float>(kHatchCell), static_cast<float>(kHatchCell));
  }
  return strip;
}

}  // namespace gallery
