/*
 * Converts between what the format controls show and the values behind them, keeping no state.
 * Edit texts go through the C number parsers, and the readers for custom widths and arrow sizes
 * add range checks on top, writing the caller's value only when they accept it. The list lookups
 * search fixed arrays whose order is the order of the entries.
 */
#include "app/format/FormatPageValues.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cwchar>

#include "model/render/EffectFormat.h"
#include "model/render/format/ColorUtil.h"

namespace FormatPageValues {
namespace {

constexpr std::array<int, 4> kShadowModes{Shadow::kNone, Shadow::kOuter, Shadow::kInner, Shadow::kPerspective};
// The width list shows "1.00" for a width it does not hold.
constexpr int kOnePointEntry = 3;

}  // namespace

int LeadingInteger(std::wstring_view text) {
  // The parser needs a terminated string, which a view does not promise.
  const std::wstring copy(text);
  const long value = std::wcstol(copy.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

double LeadingNumber(std::wstring_view text) {
  const std::wstring copy(text);
  return std::wcstod(copy.c_str(), nullptr);
}

bool HoldsNumber(std::wstring_view text) {
  const std::wstring copy(text);
  wchar_t* end = nullptr;
  std::wcstod(copy.c_str(), &end);
  return end != copy.c_str();
}

std::wstring PercentText(int value) { return std::to_wstring(value) + L" %"; }
std::wstring DegreeText(int value) { return std::to_wstring(value) + L" deg"; }
std::wstring PointText(int value) { return std::to_wstring(value) + L" pt"; }

DGColor ShadeTintColor(Gdiplus::Color base, int t, int index) {
  t = ClampTint(t);
  // A t of -40 shades by 0.4 and 40 tints by 0.4; 0 leaves the base as it is.
  const float fraction = static_cast<float>(t < 0 ? -t : t) * 0.01f;
  Gdiplus::Color result = base;
  if (t < 0) result = ColorUtil::Shade(base, fraction);
  if (t > 0) result = ColorUtil::Tint(base, fraction);
  result = Gdiplus::Color(base.GetA(), result.GetR(), result.GetG(), result.GetB());
  DGColor color;
  color.SetTintColor(result, t, index);
  return color;
}

int WidthEntryOf(float weight) {
  // Widths must match exactly: 1.5 is entry 4, while 1.25 is not held and gives entry 3.
  const auto found = std::find(kLineWidths.begin(), kLineWidths.end(), weight);
  return found == kLineWidths.end() ? kOnePointEntry : static_cast<int>(found - kLineWidths.begin());
}

CustomValue ReadCustomWidth(std::wstring_view text, float& width) {
  if (text.empty()) return CustomValue::kEmpty;
  const double value = LeadingNumber(text);
  // Written as a negated test so that a NaN, which wcstod reads from "nan", is refused too.
  if (!(value >= 0 && value <= kMaxLineWidth)) return CustomValue::kOutOfRange;
  width = static_cast<float>(value);
  return CustomValue::kAccepted;
}

CustomValue ReadCustomArrowSize(std::wstring_view text, int& size) {
  if (text.empty()) return CustomValue::kEmpty;
  const int value = LeadingInteger(text);
  // Text without a leading number reads as 0 and is refused here, though as a width 0 is accepted.
  if (value < kMinArrowSize || value > kMaxArrowSize) return CustomValue::kOutOfRange;
  size = value;
  return CustomValue::kAccepted;
}

int ShadowStyleEntry(int mode) {
  // The search starts after kNone, since that mode and an unknown one both give entry 0.
  const auto found = std::find(kShadowModes.begin() + 1, kShadowModes.end(), mode);
  return found == kShadowModes.end() ? 0 : static_cast<int>(found - kShadowModes.begin());
}

int ShadowModeOfEntry(int entry) {
  return entry >= 0 && entry < static_cast<int>(kShadowModes.size()) ? kShadowModes[static_cast<size_t>(entry)]
                                                                     : Shadow::kNone;
}

}  // namespace FormatPageValues
