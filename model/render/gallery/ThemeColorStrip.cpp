/*
 * Draws one row of framed swatches per colour scheme and sorts the scheme names into two caption
 * lists. Cells follow library order with both kinds mixed, while each name lands in the list its
 * predefined flag picks.
 */
#include "model/render/gallery/ThemeColorStrip.h"

#include "model/render/ThemeColors.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

namespace gallery {
namespace {

// Rows of the background colour and of the last accent (rows 2 to 9).
constexpr int kFirstSwatchRow = 2;
constexpr int kSwatches = 8;
constexpr int kSwatchSize = 12;
// Leaves 2 pixels between swatches: the eighth starts at 7 * 14 = 98 and ends at 110, inside the
// 111-pixel cell.
constexpr int kSwatchStep = 14;

}  // namespace

Strip CreateThemeColorGalleryImage(const ThemeColors& schemes, Captions& custom, Captions& builtIn) {
  // Cleared before the count is tested, so that an empty library leaves no captions from an
  // earlier call.
  custom.clear();
  builtIn.clear();
  if (schemes.GetCount() < 1) return nullptr;
  Strip strip = NewStrip(schemes.GetCount(), kThemeColorCellWidth, kThemeColorCellHeight);
  const auto g = StripGraphics(strip);
  for (int i = 0; i < schemes.GetCount(); ++i) {
    const ThemeColor* scheme = schemes.GetThemeClrAt(i);
    for (int j = 0; j < kSwatches; ++j) {
      const float x = static_cast<float>(kThemeColorCellWidth * i + kSwatchStep * j);
      const Gdiplus::SolidBrush brush(scheme->GetColorByPos(kFirstSwatchRow + j, 0).ToColor());
      g->FillRectangle(&brush, x, 0.0f, static_cast<float>(kSwatchSize), static_cast<float>(kSwatchSize));
      DrawGreyFrame(*g, x, 0, kSwatchSize, kSwatchSize);
    }
    (scheme->IsPreDefine() ? builtIn : custom).push_back(scheme->GetName());
  }
  return strip;
}

}  // namespace gallery
