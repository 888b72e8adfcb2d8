#pragma once
// Numbers typed into the chart pages' edit boxes, and numbers shown there.
// A box is read by the longest leading part of its text that forms a
// number, so "12.5 cm" or "45°" give their numbers; the values the chart
// may hold are finite and stay clear of the axis' marker values.
#include <optional>
#include <string>

namespace ChartNumberText {

// The largest magnitude a typed axis value keeps: beyond it a value is
// clamped, so it never meets the "automatic" and crossing markers near the
// largest double.
inline constexpr double kLargest = 1e300;

// White space skipped, an optional sign, digits with an optional decimal
// point and exponent; none when the text starts with no number.
std::optional<double> LeadingNumber(const std::wstring& text);
// The leading number clamped into ±kLargest; none for a text without a
// number and for one that overflows the double range.
std::optional<double> TypedValue(const std::wstring& text);
// Six significant digits in general notation, as a stream writes a double.
std::wstring Shown(double value);

}  // namespace ChartNumberText
