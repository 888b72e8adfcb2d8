#pragma once
// Small converters from attribute text to values. Each returns true when it
// read the text and wrote the output, and false, leaving the output as it
// was, for null, empty or unreadable text.
#include <cstdint>

class Parser {
 public:
  Parser() = delete;

  static bool ParseFloat(const char* text, float& value);
  static bool ParseDouble(const char* text, double& value);
  // As ParseFloat, but NaN and infinities (written, or beyond the float
  // range) are not read either: a size or offset from a file stays usable.
  static bool ParseFiniteFloat(const char* text, float& value);
  // The number rounded to single precision, then truncated toward zero.
  // Numbers beyond the type's range saturate and NaN is not read, so that
  // "inf", "1e20" or "nan" in a file cannot overflow the conversion.
  static bool ParseInt(const char* text, int& value);
  // As ParseInt through a 64-bit integer, of which the low 32 bits are
  // stored: a word written signed (-1) reads back as the same bits.
  static bool ParseUInt(const char* text, unsigned& value);
};
