/*
 * Paints the layouts of a list side by side into one strip of square cells; at 48 a cell, layout 2
 * starts at x = 96.
 */
#include "model/chart/ChartLayoutStrip.h"

#include "model/chart/ChartLayoutCollection.h"

namespace gallery {

Strip CreateChartLayoutGalleryImage(const ChartLayoutCollection& layouts) {
  if (layouts.Count() == 0) return nullptr;
  Strip strip = NewStrip(layouts.Count(), kChartLayoutCell, kChartLayoutCell);
  const auto g = StripGraphics(strip);
  constexpr auto kCell = static_cast<float>(kChartLayoutCell);
  for (int i = 0; i < layouts.Count(); ++i)
    layouts[i]->DrawLayout(*g, Gdiplus::RectF(kCell * static_cast<float>(i), 0, kCell, kCell));
  return strip;
}

}  // namespace gallery
