/*
 * Steps, converts and parses zoom factors, where 1 means 100 %. SliderPercent and SliderPosition
 * are inverses over positions 1 to 20. Nothing is stored between calls.
 */
#include "app/view/ZoomScale.h"

#include <algorithm>
#include <array>

#include "model/document/support/DGUnits.h"
#include "platform/core/Numbers.h"

namespace ZoomScale {

namespace {

// Must stay ascending: the scans take the first match, and the ends serve as limits.
constexpr std::array<float, 12> kWheelSteps = {0.1f, 0.25f, 0.33f, 0.5f, 0.66f, 0.75f, 1, 1.25f, 1.5f, 2, 3, 4};

}  // namespace

std::optional<float> NextWheelStep(float z, int direction) {
  // A zoom of 5 gets no step in either direction; 0.9 goes up to 1 or down to 0.75.
  if (direction == 0 || z < kWheelSteps.front() || z > kWheelSteps.back()) return std::nullopt;
  if (direction > 0) {
    for (const float step : kWheelSteps)
      if (step > z) return step;
  } else {
    for (auto step = kWheelSteps.rbegin(); step != kWheelSteps.rend(); ++step)
      if (*step < z) return *step;
  }
  return std::nullopt;
}

std::optional<int> SliderPercent(int position) {
  if (position <= 0) return 10;
  if (position <= 10) return 10 * position;
  // Position 11 gives 130, position 20 gives 400.
  if (position <= kSliderPositions) return 30 * position - 200;
  return std::nullopt;
}

int SliderPosition(float z) {
  if (z < 0.1f) return 1;
  if (z <= 1) return RoundHalfAway(z * 10);
  // 1.3 gives 6 / 6 + 10 = 11; above 4 the result passes 20.
  return RoundHalfAway((z * 20 - 20) / 6 + 10);
}

int Percent(float z) { return RoundHalfAway(z * 100); }

float FitPage(int clientWidth, int clientHeight, float pageWidth, float pageHeight, float deviceScale) {
  constexpr float kMargin = 20;
  // A client of 820 by 620 and a page of 400 by 400 give min(1.5, 2) = 1.5.
  const float fit = std::min((static_cast<float>(clientHeight) - kMargin) / pageHeight,
                             (static_cast<float>(clientWidth) - kMargin) / pageWidth);
  return fit / deviceScale;
}

std::optional<TypedZoom> ParseTypedPercent(const std::wstring& typed) {
  const std::wstring run = typed.substr(0, typed.find_first_not_of(L"0123456789."));
  // The run holds only digits and points, so narrowing each character loses nothing.
  const std::optional<double> percent = Platform::ParseDouble(std::string(run.begin(), run.end()));
  if (!percent) return std::nullopt;
  const double zoom = *percent / 100;
  if (!(zoom > 0 && zoom < 10)) return std::nullopt;
  return TypedZoom{run, static_cast<float>(zoom)};
}

}  // namespace ZoomScale
