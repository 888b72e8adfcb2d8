#pragma once
// Conversions of formula values. The number of a text is read as the C
// runtime's atof reads it, but independent of the process locale: leading
// blanks, a sign, digits, a point and an exponent; the first other byte ends
// it and no digits give 0. A text value's x is never derived from its text.
#include <optional>
#include <string>
#include <string_view>

#include "model/formula/engine/ExpVariant.h"
#include "platform/core/Numbers.h"

class FValue;

// Plain decimals, most numbers of a file, are read inline.
inline double TextNumber(std::string_view text) {
  if (const std::optional<double> plain = Platform::ParsePlainDecimal(text)) return *plain;
  return Platform::ParseDouble(text).value_or(0.0);
}

// A text value becomes the number of its text; numbers and points stay.
void TextToNumber(ExpVariant& value);

void SetNumber(ExpVariant& value, double x);
void SetPoint(ExpVariant& value, double x, double y);
// A text value; x and y stay as they were.
void SetText(ExpVariant& value, std::string text);

// What a formula reads from a cell. Text cells give their text, points of
// user cells (with allowPoint) pass through single precision, everything
// else gives its number (a flag 1 or 0). Only the kinds that hold a text
// read as one: a number cell whose file gave it the text unit still holds
// its number.
void ReadCellValue(const FValue& cell, bool allowPoint, ExpVariant& result);
