#include "model/tools/DGFloatMenu.h"

#include <cmath>
#include <cstddef>

using Gdiplus::PointF;

namespace {

// A length laid out at 96 DPI, in whole pixels of the screen's DPI.
float DpiPixels(int length, float dpiFactor) { return static_cast<float>(std::lround(length * dpiFactor)); }

}  // namespace

int FloatMenu::RowAt(PointF point, float scale, float dpiFactor) const {
  const float rowHeight = DpiPixels(22, dpiFactor) / scale;
  // A scale of no size or no number leaves no row to hit.
  if (!std::isfinite(rowHeight) || rowHeight <= 0) return -1;
  const bool inside = point.X >= rect.X - DpiPixels(8, dpiFactor) / scale && point.X <= rect.X + rect.Width / scale &&
                      point.Y >= rect.Y && point.Y <= rect.Y + rect.Height / scale;
  if (!inside) return -1;
  const float row = std::trunc((point.Y - rect.Y) / rowHeight);
  return row < static_cast<float>(rows.size()) ? static_cast<int>(row) : -1;
}

int FloatHoverHit(const FloatMenu& menu, const std::vector<FloatButton>& buttons, PointF point, float scale,
                  float dpiFactor) {
  if (menu.IsOpen()) {
    const int row = menu.RowAt(point, scale, dpiFactor);
    if (row >= 0) return kFloatMenuHit + row;
  }
  for (std::size_t i = buttons.size(); i-- > 0;) {
    if (buttons[i].IsHit(point, scale)) return kFloatButtonHit + static_cast<int>(i);
  }
  return kFloatNoHit;
}
