#include "model/render/Parser.h"

#include <cmath>
#include <limits>

#include "platform/core/Numbers.h"

namespace {

// The number as the C library's strtod reads it; nothing when no number
// starts the text.
bool ReadNumber(const char* text, double& value) {
  if (text == nullptr || *text == '\0') return false;
  size_t used = 0;
  const std::optional<double> number = Platform::ParseDouble(text, &used);
  if (!number || used == 0) return false;
  value = *number;
  return true;
}

// The single-precision number truncated toward zero, held within the
// integer type's range.
template <typename Int>
bool ReadSaturated(const char* text, Int& value) {
  double number = 0;
  if (!ReadNumber(text, number) || std::isnan(number)) return false;
  const float rounded = static_cast<float>(number);
  constexpr Int kLow = std::numeric_limits<Int>::min();
  constexpr Int kHigh = std::numeric_limits<Int>::max();
  // Compared in double: kHigh itself may not be a float, the next power of
  // two above it is.
  if (static_cast<double>(rounded) <= static_cast<double>(kLow)) value = kLow;
  else if (static_cast<double>(rounded) >= static_cast<double>(kHigh)) value = kHigh;
  else value = static_cast<Int>(rounded);
  return true;
}

}  // namespace

bool Parser::ParseFloat(const char* text, float& value) {
  double number = 0;
  if (!ReadNumber(text, number)) return false;
  value = static_cast<float>(number);
  return true;
}

bool Parser::ParseFiniteFloat(const char* text, float& value) {
  float number = 0;
  if (!ParseFloat(text, number) || !std::isfinite(number)) return false;
  value = number;
  return true;
}

bool Parser::ParseDouble(const char* text, double& value) { return ReadNumber(text, value); }

bool Parser::ParseInt(const char* text, int& value) { return ReadSaturated(text, value); }

bool Parser::ParseUInt(const char* text, unsigned& value) {
  int64_t wide = 0;
  if (!ReadSaturated(text, wide)) return false;
  value = static_cast<unsigned>(static_cast<uint64_t>(wide) & 0xFFFFFFFFu);
  return true;
}
