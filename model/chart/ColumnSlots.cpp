/*
 * Splits a category interval into column slots: the constructor fixes the sizes once, and
 * LeadingEdge places each column from them.
 */
#include "model/chart/ColumnSlots.h"

#include <cmath>

ColumnSlots::ColumnSlots(float interval_, int seriesCount, float gap, float overlap) : interval(interval_) {
  // Interval 100, three series, gap 1 and no overlap give 100 / 4 = 25, with 12.5 before the first
  // column.
  const float unit = interval / (seriesCount + gap - (seriesCount - 1) * overlap);
  if (!std::isfinite(unit)) return;
  halfGap = unit * gap * 0.5f;
  width = std::trunc(unit);
  step = width - width * overlap;
}

float ColumnSlots::LeadingEdge(float category, int k, bool descending, bool onTicks) const {
  const float shift = onTicks ? interval / 2 : interval;
  if (descending) return std::round(category + shift - halfGap - step * k - width);
  return std::round(category - shift + halfGap + step * k);
}
