#pragma once
// The numbers of the format pages as their controls show and read them,
// apart from any window: edit texts read from their leading number,
// transparencies as slider positions (255 - alpha) and percentages, the
// shade and tint of a colour by a percentage, and the entries of the line
// style and shadow lists.
#include <array>
#include <string>
#include <string_view>

#include "model/render/format/DGColor.h"

namespace FormatPageValues {

// The whole number a text begins with: white space, an optional sign,
// then digits up to the first other character; 0 when there are none.
// Numbers beyond an int's range stop at its ends.
int LeadingInteger(std::wstring_view text);
// The same for a decimal number with an optional fraction and exponent.
double LeadingNumber(std::wstring_view text);
// Whether the text begins with such a number at all.
bool HoldsNumber(std::wstring_view text);

// "12 %", "30 deg", "4 pt".
std::wstring PercentText(int value);
std::wstring DegreeText(int value);
std::wstring PointText(int value);

// A transparency slider holds 255 - alpha; its percentage truncates, so
// 128 shows 50 % and 50 % gives 127 (alpha 128).
constexpr int PercentOfSlider(int position) { return position * 100 / 255; }
constexpr int SliderOfPercent(int percent) { return percent * 255 / 100; }
constexpr bool IsPercent(int value) { return value >= 0 && value <= 100; }

// The base colour shaded toward black (t below 0) or tinted toward white
// (t above 0) by |t| per cent in linear light, its alpha kept; the result
// carries tint code t and the theme index. t is held within -100 to 100.
DGColor ShadeTintColor(Gdiplus::Color base, int t, int index);
constexpr int ClampTint(int t) { return t < -100 ? -100 : (t > 100 ? 100 : t); }

// The preset line widths of the width list, in points; the custom entry
// follows them.
inline constexpr std::array<float, 10> kLineWidths{0.25f, 0.5f, 0.75f, 1, 1.5f, 2, 3, 4, 5, 6};
inline constexpr int kCustomWidthEntry = static_cast<int>(kLineWidths.size());
// The first preset of exactly that width; "1.00" when none is.
int WidthEntryOf(float weight);
// The arrow sizes of the size lists' entries; entry 7 is the custom one.
inline constexpr std::array<int, 7> kArrowSizes{2, 3, 4, 6, 9, 12, 14};
inline constexpr int kCustomArrowSizeEntry = static_cast<int>(kArrowSizes.size());
// The widths and sizes the custom dialogs accept.
inline constexpr float kMaxLineWidth = 100;
inline constexpr int kMinArrowSize = 1;
inline constexpr int kMaxArrowSize = 100;

// What OK makes of a custom width or arrow size typed into its dialog:
// an empty text keeps the dialog open, as does a value outside the range
// (width 0 to 100 points, size 1 to 100); the value is the number the text
// begins with, 0 when it begins with none.
enum class CustomValue { kEmpty, kOutOfRange, kAccepted };
CustomValue ReadCustomWidth(std::wstring_view text, float& width);
CustomValue ReadCustomArrowSize(std::wstring_view text, int& size);

// The shadow styles of the style list: no shadow, outer, inner and
// perspective.
int ShadowStyleEntry(int mode);
int ShadowModeOfEntry(int entry);

}  // namespace FormatPageValues
