#pragma once
// Conversions of formula values. The number of a text is read as the C
// runtime's atof reads it, but independent of the process locale: leading
// blanks, a sign, digits, a point and an exponent; the first other byte ends
// it and no digits give 0. A text value's x is never derived from its text.
#include <string_view>

#include "model/formula/engine/ExpVariant.h"

double TextNumber(std::string_view text);

// A text value becomes the number of its text; numbers and points stay.
void TextToNumber(ExpVariant& value);

void SetNumber(ExpVariant& value, double x);
void SetPoint(ExpVariant& value, double x, double y);
