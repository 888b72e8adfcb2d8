#include "app/view/ruler/RulerTicks.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "model/document/support/DGUnits.h"

namespace {

// Zooms beyond these are clamped: the scale's pixel counts stay in range.
constexpr float kSmallestZoom = 1e-4f;
constexpr float kLargestZoom = 1e4f;
// Steps are stretched by tens at most this often to reach a whole pixel.
constexpr int kMaxStretches = 12;
// Steps this far outside the strip still count: their labels show in part.
constexpr double kVisibleMargin = 50;
constexpr int kMajorTickStart = 0;
constexpr int kHalfTickStart = 8;
constexpr int kMinorTickStart = 11;

bool HasRulerStep(int unit) { return unit >= DGUnit_MM && unit <= DGUnit_IN; }

// How a wide text stream prints a float: six significant digits at most.
std::wstring LabelText(double value) {
  std::wostringstream text;
  text << static_cast<float>(value);
  return text.str();
}

RulerTick::Kind KindOf(int division, int divisions) {
  if (division == 0) return RulerTick::kMajor;
  return division == divisions / 2 ? RulerTick::kHalf : RulerTick::kMinor;
}

// The steps k (k >= 0, k * major < limit) whose place from + sign * k *
// major lies in the strip widened by the margin.
struct StepRange {
  long long first = 0;
  long long last = -1;
};

StepRange VisibleSteps(double from, int sign, double major, double limit, int visibleLength) {
  const double low = -kVisibleMargin;
  const double high = visibleLength + kVisibleMargin;
  // from + sign * k * major in [low, high]
  double kMin = sign > 0 ? (low - from) / major : (from - high) / major;
  double kMax = sign > 0 ? (high - from) / major : (from - low) / major;
  kMin = std::max(0.0, std::ceil(kMin));
  kMax = std::min(std::floor(kMax), std::ceil(limit / major) - 1);
  if (!(kMin <= kMax)) return {};
  return {static_cast<long long>(kMin), static_cast<long long>(kMax)};
}

// Each tick is placed from the exact step and rounded on its own, so the
// ticks stay on the page's lengths however many steps lie before them.
void AddSteps(RulerLayout& layout, const RulerScale& scale, double origin, int sign, const StepRange& steps) {
  const double major = scale.MajorPixels();
  for (long long k = steps.first; k <= steps.last; ++k) {
    const double step = double(k) * major;
    layout.labels.push_back(
        {static_cast<float>(origin + double(sign) * step), LabelText(double(sign) * double(k) * scale.labelStep)});
    for (int i = 0; i < scale.divisions; ++i) {
      const double t = step + double(i) * scale.minorPixels;
      layout.ticks.push_back({RoundHalfAway(origin + double(sign) * t), KindOf(i, scale.divisions)});
    }
  }
}

}  // namespace

RulerScale RulerScaleOf(int unit, float zoom) {
  RulerScale scale;
  if (!(zoom > 0) || !std::isfinite(zoom)) return scale;
  zoom = std::clamp(zoom, kSmallestZoom, kLargestZoom);
  if (!HasRulerStep(unit)) unit = DGUnit_MM;
  scale.divisions = IsImperial(unit) ? 8 : 10;
  GetExactUnitSpaceInZoom(unit, zoom, scale.minorPixels, scale.labelStep);
  // Ticks closer than a pixel would merge: a coarser step keeps the numbers
  // readable and true to the page.
  const double unitPixels = double(GetPixelValue(1, unit)) * zoom;
  for (int n = 0; scale.minorPixels < 1 && n < kMaxStretches; ++n) {
    scale.labelStep *= 10;
    scale.minorPixels = scale.labelStep * unitPixels / scale.divisions;
  }
  if (scale.minorPixels < 1) scale.minorPixels = 0;
  return scale;
}

RulerLayout LayoutRuler(const RulerScale& scale, float pageStart, int scroll, int extent, int visibleLength) {
  RulerLayout layout;
  if (scale.minorPixels < 1 || scale.divisions < 1 || visibleLength <= 0) return layout;
  const double major = scale.MajorPixels();
  const double origin = double(pageStart) - scroll;
  AddSteps(layout, scale, origin, 1, VisibleSteps(origin, 1, major, extent, visibleLength));
  // Left of page zero the numbers run negative; the 0 step is drawn once.
  if (pageStart > 0) {
    StepRange back = VisibleSteps(origin, -1, major, pageStart, visibleLength);
    back.first = std::max<long long>(back.first, 1);
    AddSteps(layout, scale, origin, -1, back);
  }
  return layout;
}

int TickStart(RulerTick::Kind kind) {
  switch (kind) {
    case RulerTick::kMajor:
      return kMajorTickStart;
    case RulerTick::kHalf:
      return kHalfTickStart;
    default:
      return kMinorTickStart;
  }
}
