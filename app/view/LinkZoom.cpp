/*
 * Turns a zoom text into a kind and factor by exact comparison, the percentages first, then the
 * fits.
 */
#include "app/view/LinkZoom.h"

#include <array>
#include <utility>

LinkZoom LinkZoom::FromText(const std::wstring& text) {
  static constexpr std::array<std::pair<const wchar_t*, float>, 6> kPercentages = {{
      {L"400%", 4.f},
      {L"200%", 2.f},
      {L"150%", 1.5f},
      {L"100%", 1.f},
      {L"75%", 0.75f},
      {L"50%", 0.5f},
  }};
  for (const auto& [percentage, factor] : kPercentages)
    if (text == percentage) return {Kind::kFactor, factor};
  if (text == kPageWidthText) return {Kind::kPageWidth};
  if (text == kDrawingText) return {Kind::kDrawing};
  if (text == kWholePageText) return {Kind::kWholePage};
  // kKeepText ends here too, with the member defaults kKeep and 1.
  return {};
}
