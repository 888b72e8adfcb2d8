#pragma once
// Small text helpers shared by the DataFormat sources: number texts are ASCII
// and locale-independent, display texts are wide.
#include <string>
#include <string_view>

namespace DataFormatText {

std::wstring Widen(std::string_view ascii);
// The C runtime's _wtof: leading blanks, a sign and the longest number that
// follows; 0 when no number starts the text.
double ReadNumber(const std::wstring& text);
// Fixed notation with the given decimals.
std::wstring Fixed(double value, int decimals);
// General notation with six significant digits, as a text stream writes a double.
std::wstring StreamText(double value);
// Removes trailing "0"s after a decimal point, and the point when it ends the text.
void TrimDecimalZeros(std::wstring& text);
// The mixed number of a value in sixteenths: "2 1/2", " 1/2" below 1, "1"
// for 0.97, empty below 0.01; a negative value has its sign in front ("-2 1/2",
// "-1/2").
std::wstring Sixteenths(double value);
// Whether the text holds a digit other than 0: "-0.00" and "0'" show zero.
bool ShowsNonZero(const std::wstring& text);
// Removes the sign of a number text that shows only zeros: -0.004 written
// with two decimals is "0", not "-0". "-inf" keeps its sign.
void DropNegativeZero(std::wstring& text);
// "K", "M", "G" or "T" for the thousands levels 1 to 4; empty for any other level.
const wchar_t* MagnitudeLetter(int level);
// Removes trailing blanks.
std::wstring TrimRight(std::wstring text);
// ASCII case conversions.
std::wstring Upper(std::wstring text);
std::wstring Lower(std::wstring text);
bool EqualsNoCase(std::wstring_view a, std::wstring_view b);
// The text of the n-th (from 0) double-quoted literal of a code; empty when absent.
std::wstring QuotedLiteral(const std::wstring& code, int n);
// The code after its first quoted literal, without leading blanks.
std::wstring AfterFirstLiteral(const std::wstring& code);
// The value converted to an int, saturated; 0 for NaN.
int SaturatedInt(double value);

}  // namespace DataFormatText
