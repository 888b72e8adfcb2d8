#include "model/render/Parser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "model/document/support/Version.h"
#include "platform/core/Numbers.h"

namespace {

// The number as the C library's strtod reads it, with the characters it
// took; nothing when no number starts the text.
std::optional<double> ReadLeadingNumber(std::string_view text, size_t& used) {
  used = 0;
  if (text.empty()) return std::nullopt;
  const std::optional<double> number = Platform::ParseDouble(text, &used);
  if (!number || used == 0) return std::nullopt;
  return number;
}

bool ReadNumber(std::string_view text, double& value) {
  // Files mostly hold plain decimals: read inline, as ParseDouble would.
  if (const std::optional<double> number = Platform::ParsePlainDecimal(text)) {
    value = *number;
    return true;
  }
  size_t used = 0;
  const std::optional<double> number = ReadLeadingNumber(text, used);
  if (!number) return false;
  value = *number;
  return true;
}

// The single-precision number truncated toward zero, held within the
// integer type's range. Short integers, the most common by far, are exact
// in single precision and read directly.
template <typename Int>
bool ReadSaturated(std::string_view text, Int& value) {
  if (const std::optional<int> plain = Platform::ParseShortPlainInt<7>(text)) {
    value = *plain;
    return true;
  }
  double number = 0;
  if (!ReadNumber(text, number) || std::isnan(number)) return false;
  const float rounded = static_cast<float>(number);
  constexpr Int kLow = std::numeric_limits<Int>::min();
  constexpr Int kHigh = std::numeric_limits<Int>::max();
  // Compared in double: kHigh itself may not be a float, the next power of
  // two above it is.
  if (static_cast<double>(rounded) <= static_cast<double>(kLow))
    value = kLow;
  else if (static_cast<double>(rounded) >= static_cast<double>(kHigh))
    value = kHigh;
  else
    value = static_cast<Int>(rounded);
  return true;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view SkipSpace(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  return text;
}

// Pixels per unit of the two-character unit names.
std::optional<float> UnitFactor(std::string_view unit, float emSize, float exSize) {
  static constexpr struct {
    std::string_view name;
    float factor;
  } kUnits[] = {{"px", 1}, {"pt", 1}, {"pc", 12}, {"in", 96}, {"cm", 40}, {"mm", 4}};
  for (const auto& u : kUnits)
    if (unit == u.name) return u.factor;
  if (unit == "em") return emSize;
  if (unit == "ex") return exSize;
  return std::nullopt;
}

// The length of the number read so far, by what stands right behind it.
std::optional<double> ApplyUnit(double number, std::string_view rest, float percentBase, float emSize, float exSize) {
  if (rest.empty()) return number;
  if (rest.front() == '%') {
    if (rest.size() > 1 && IsAlnum(rest[1])) return std::nullopt;
    return number * 0.01 * percentBase;
  }
  if (!IsAlnum(rest.front())) return number;
  const bool twoCharacters = rest.size() >= 2 && IsAlnum(rest[1]) && (rest.size() == 2 || !IsAlnum(rest[2]));
  if (!twoCharacters) return std::nullopt;
  const std::optional<float> factor = UnitFactor(rest.substr(0, 2), emSize, exSize);
  if (!factor) return std::nullopt;
  return number * *factor;
}

}  // namespace

bool Parser::ParseFloat(Text text, float& value) {
  double number = 0;
  if (!ReadNumber(text.View(), number)) return false;
  value = static_cast<float>(number);
  return true;
}

bool Parser::ParseFiniteFloat(Text text, float& value) {
  float number = 0;
  if (!ParseFloat(text, number) || !std::isfinite(number)) return false;
  value = number;
  return true;
}

bool Parser::ParseDouble(Text text, double& value) { return ReadNumber(text.View(), value); }

bool Parser::ParseInt(Text text, int& value) { return ReadSaturated(text.View(), value); }

bool Parser::ParseUInt(Text text, unsigned& value) {
  int64_t wide = 0;
  if (!ReadSaturated(text.View(), wide)) return false;
  value = static_cast<unsigned>(static_cast<uint64_t>(wide) & 0xFFFFFFFFu);
  return true;
}

bool Parser::ParseBoolean(Text text, bool& value) {
  std::string_view word = SkipSpace(text.View());
  size_t end = 0;
  while (end < word.size() && !IsSpace(word[end])) ++end;
  word = word.substr(0, end);
  if (word == "true" || word == "TRUE" || word == "1") {
    value = true;
    return true;
  }
  if (word == "false" || word == "FALSE" || word == "0") {
    value = false;
    return true;
  }
  return false;
}

bool Parser::ParserVersion(Text text, Version& version) {
  // The version reader takes blanks alone as a version it leaves as it is;
  // here a version must start with a number.
  const std::string_view start = SkipSpace(text.View());
  if (start.empty() || !(IsDigit(start.front()) || start.front() == '+')) return false;
  return version.FromString(std::string(start).c_str());
}

bool Parser::ParseLength(Text text, float& value, float percentBase, float emSize, float exSize) {
  size_t used = 0;
  const std::optional<double> number = ReadLeadingNumber(text.View(), used);
  if (!number) return false;
  const std::optional<double> length = ApplyUnit(*number, text.View().substr(used), percentBase, emSize, exSize);
  if (!length) return false;
  value = static_cast<float>(*length);
  return true;
}

bool Parser::ParseDashArray(Text text, std::unique_ptr<float[]>& values, int& count) {
  std::string_view rest = text.View();
  if (rest.empty()) return false;
  std::vector<float> read;
  if (rest != "none") {
    for (;;) {
      while (!rest.empty() && (IsSpace(rest.front()) || rest.front() == ',')) rest.remove_prefix(1);
      size_t used = 0;
      const std::optional<double> number = ReadLeadingNumber(rest, used);
      if (!number) break;
      read.push_back(static_cast<float>(*number));
      rest.remove_prefix(used);
    }
  }
  count = static_cast<int>(read.size());
  values.reset();
  if (!read.empty()) {
    values = std::make_unique<float[]>(read.size());
    std::copy(read.begin(), read.end(), values.get());
  }
  return true;
}
