#pragma once
// Numbers typed into the edits of the page, print and option dialogs. While
// the user types, an edit reads the leading run of digits (and points) of its
// text; on OK a decimal edit must hold one number and nothing else. Every
// result is finite: a run too long for a float stops at the largest one.
#include <optional>
#include <string>
#include <string_view>

namespace TypedNumbers {

// The leading run of "0123456789." as a decimal number; 0 when the text
// starts with no digit.
float LeadingDecimal(std::wstring_view text);
// The leading run of "0123456789" as a whole number, at most INT_MAX; 0
// when there is none.
int LeadingWhole(std::wstring_view text);
// The whole text (blanks around it allowed) as one finite number in a
// float's range; nothing for anything else.
std::optional<float> WholeDecimal(std::wstring_view text);
// A decimal as the edits show it: as a stream prints a float, six
// significant digits, whatever the user interface's locale.
std::wstring FloatText(float value);

}  // namespace TypedNumbers
