#pragma once
// The pieces RTF is made of below its meaning: a control word with its
// parameter, and the hex digits of a \'hh byte. Every reader of RTF takes
// them apart the same way, so that none reads a word another would not.
#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <string_view>

namespace RichText {

inline bool IsRtfLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool IsRtfDigit(char c) { return c >= '0' && c <= '9'; }

// The end of the literal text that starts at `at`: the next brace,
// backslash, line break or zero, which a reader acts on besides text.
inline const char* EndOfRtfText(const char* at, const char* end) {
  static constexpr auto kEndsText = [] {
    std::array<bool, 256> ends{};
    for (const unsigned char c : {'{', '}', '\\', '\r', '\n', '\0'}) ends[c] = true;
    return ends;
  }();
  while (at != end && !kEndsText[static_cast<unsigned char>(*at)]) ++at;
  return at;
}

struct RtfControlWord {
  // Cut one letter past the longest word there is, so that a longer one
  // names nothing.
  std::string_view letters;
  bool hasParam = false;
  int param = 0;               // saturated at the largest int, either sign
  const char* next = nullptr;  // past the word, its parameter and the one space that ends them
};

// The control word whose first letter is at `at`. Scanned through local
// pointers, not a reader's members, which would be reloaded after every
// character.
inline RtfControlWord ScanControlWord(const char* at, const char* end) {
  // Control words are at most 32 letters; longer ones name nothing.
  constexpr size_t kMaxWordLength = 32;
  // Parameters saturate at this magnitude instead of overflowing.
  constexpr long long kMaxParam = std::numeric_limits<int>::max();
  const char* const start = at;
  while (at != end && IsRtfLetter(*at)) ++at;
  RtfControlWord word;
  word.letters = std::string_view(start, std::min(static_cast<size_t>(at - start), kMaxWordLength + 1));
  bool negative = false;
  if (end - at > 1 && *at == '-' && IsRtfDigit(at[1])) {
    negative = true;
    ++at;
  }
  long long value = 0;
  while (at != end && IsRtfDigit(*at)) {
    word.hasParam = true;
    value = std::min(value * 10 + (*at++ - '0'), kMaxParam);
  }
  if (at != end && *at == ' ') ++at;
  word.param = static_cast<int>(negative ? -value : value);
  word.next = at;
  return word;
}

struct RtfHexByte {
  int value = -1;  // -1 when no hex digit follows
  const char* next = nullptr;
};

// The byte of up to two hex digits at `at`, as \' gives it.
inline RtfHexByte ScanHexByte(const char* at, const char* end) {
  const auto digit = [](char c) {
    if (IsRtfDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  RtfHexByte byte;
  for (int digits = 0; digits < 2 && at != end && digit(*at) >= 0; ++digits, ++at)
    byte.value = (digits == 0 ? 0 : byte.value * 16) + digit(*at);
  byte.next = at;
  return byte;
}

}  // namespace RichText
