#pragma once
// The text of the ribbon's font-size box read as a size in twentieths of
// a point, whatever the process locale's decimal mark.
#include <string>

// Nothing but blanks (spaces and tabs).
inline constexpr int kFontSizeBlank = -1;
// Not one decimal number, or one whose size does not fit an int; the font
// size command refuses it.
inline constexpr int kFontSizeNotANumber = -2;

// One decimal number (optional sign, digits with an optional point, an
// optional exponent) between blanks: twenty times it, truncated toward
// zero; a negative number gives 0. "nan", "inf" and hexadecimal forms are
// not decimal numbers.
int ParseFontSizeText(std::wstring text);
