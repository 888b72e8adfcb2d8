/*
 * Forces the figure members of a settings record into their ranges in place, taking fallbacks from
 * a default-constructed record. Lengths are held before the corner radius, whose limit depends on
 * two of them.
 */
#include "model/document/settings/FigureSettings.h"

#include <algorithm>
#include <cmath>

#include "model/document/settings/Config.h"

namespace {

void HoldValue(float& value, float least, float most, float fallback) {
  // std::clamp would hand a NaN back unchanged, so it is caught first; infinities clamp to a
  // bound.
  value = std::isnan(value) ? fallback : std::clamp(value, least, most);
}

void HoldCount(int& value, int least, int most) { value = std::clamp(value, least, most); }

// Rates and angles have no range in the dialogs, but must be numbers.
void HoldNumber(float& value, float fallback) {
  if (!std::isfinite(value)) value = fallback;
}

}  // namespace

void FigureSettings::Hold(Config& config) {
  const Config defaults;
  for (auto length :
       {&Config::RectWidth, &Config::RectHeight, &Config::RoundRectWidth, &Config::RoundRectHeight,
        &Config::EllipseWidth, &Config::EllipseHeight, &Config::PolygonRadius, &Config::StarInterRadius,
        &Config::StarOuterRadius, &Config::HelixRadius, &Config::ArcWidth, &Config::ArcHeight, &Config::LineLength})
    HoldValue(config.*length, 0, kLongestLength, defaults.*length);
  // Both sides are already at least 0 here, so the clamp's bounds stay in order. A 100 by 40
  // rectangle allows a radius of up to 20.
  const float halfSide = std::min(config.RoundRectWidth, config.RoundRectHeight) / 2;
  HoldValue(config.RoundRadius, 0, halfSide, std::min(defaults.RoundRadius, halfSide));
  HoldValue(config.HelixDecreasePer, kLeastDecreasePercent / 100, kMostDecreasePercent / 100,
            defaults.HelixDecreasePer);
  HoldCount(config.HelixSegNum, kFewestQuarterTurns, kMostCount);
  HoldCount(config.PolygonEageNum, kFewestCorners, kMostCount);
  HoldCount(config.StarVertexNum, kFewestCorners, kMostCount);
  HoldNumber(config.ArcRate, defaults.ArcRate);
  HoldNumber(config.LineAngle, defaults.LineAngle);
}
