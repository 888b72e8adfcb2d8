#pragma once
// The pieces RTF is made of below its meaning: a control word with its
// parameter, and the hex digits of a \'hh byte. Every reader of RTF takes
// them apart the same way, so that none reads a word another would not.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Most control words have eight letters or fewer: their letters packed
// into one number, the first in the lowest byte, name them whole.
constexpr size_t kPackedRtfLetters = sizeof(uint64_t);

// The first kPackedRtfLetters letters, packed one by one.
constexpr uint64_t PackRtfLetters(std::string_view letters) {
  uint64_t packed = 0;
  const size_t count = std::min(letters.size(), kPackedRtfLetters);
  for (size_t n = 0; n < count; ++n) packed |= uint64_t{static_cast<unsigned char>(letters[n])} << (8 * n);
  return packed;
}

struct RtfControlWord {
  // Cut one letter past the longest word there is, so that a longer one
  // names nothing.
  std::string_view letters;
  uint64_t packedLetters = 0;  // PackRtfLetters(letters)
  bool hasParam = false;
  int param = 0;               // saturated at the largest int, either sign
  const char* next = nullptr;  // past the word, its parameter and the one space that ends them
};

#if defined(__SSE2__)
// One bit for each of the sixteen characters at `at` that lies in [low, high],
// both below 0x80: bytes past 0x7F are negative as signed bytes and fail.
template <char kLow, char kHigh>
unsigned InRangeOfSixteen(__m128i bytes) {
  const __m128i in = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(kLow - 1)),
                                   _mm_cmplt_epi8(bytes, _mm_set1_epi8(static_cast<char>(kHigh + 1))));
  return static_cast<unsigned>(_mm_movemask_epi8(in));
}
#endif

// Where a control word's letters end, whether a minus sign follows them,
// and where the digits of its parameter end.
struct RtfWordExtent {
  const char* lettersEnd;
  bool negative;
  const char* digitsEnd;
};

// The extent of the control word whose first letter is at `at`. Most words
// are a few letters long and their parameters a few digits: where sixteen
// characters are left and the word ends within them, its letters and
// digits are found by comparing the sixteen at once.
inline RtfWordExtent ExtentOfRtfWord(const char* at, const char* end) {
#if defined(__SSE2__)
  if (end - at >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    // Upper and lower case letters differ in one bit.
    const unsigned letters = InRangeOfSixteen<'a', 'z'>(_mm_or_si128(bytes, _mm_set1_epi8(0x20)));
    const unsigned digits = InRangeOfSixteen<'0', '9'>(bytes);
    const int length = std::countr_one(letters);
    // A sign is looked at only where the character after it is among the sixteen.
    if (length < 15) {
      const bool negative = at[length] == '-' && ((digits >> (length + 1)) & 1) != 0;
      const int digitsBegin = length + (negative ? 1 : 0);
      const int digitsEnd = digitsBegin + std::countr_one(digits >> digitsBegin);
      if (digitsEnd < 16) return {at + length, negative, at + digitsEnd};
    }
  }
#endif
  const char* const lettersEnd = std::find_if_not(at, end, IsRtfLetter);
  const bool negative = end - lettersEnd > 1 && *lettersEnd == '-' && IsRtfDigit(lettersEnd[1]);
  return {lettersEnd, negative, std::find_if_not(lettersEnd + (negative ? 1 : 0), end, IsRtfDigit)};
}

// The same packing of the `length` letters at `at`, read at once wherever
// eight characters are left before `end`.
inline uint64_t PackRtfLetters(const char* at, size_t length, const char* end) {
  if constexpr (std::endian::native != std::endian::little) return PackRtfLetters(std::string_view(at, length));
  if (end - at < static_cast<std::ptrdiff_t>(kPackedRtfLetters)) return PackRtfLetters(std::string_view(at, length));
  uint64_t packed;
  std::memcpy(&packed, at, sizeof packed);
  return length >= kPackedRtfLetters ? packed : packed & ((uint64_t{1} << (8 * length)) - 1);
}

// The control word whose first letter is at `at`. Scanned through local
// pointers, not a reader's members, which would be reloaded after every
// character; always inlined into the reader's loop, where the word's
// parts stay in registers instead of being returned through memory.
[[gnu::always_inline]] inline RtfControlWord ScanControlWord(const char* at, const char* end) {
  // Control words are at most 32 letters; longer ones name nothing.
  constexpr size_t kMaxWordLength = 32;
  // Parameters saturate at this magnitude instead of overflowing.
  constexpr long long kMaxParam = std::numeric_limits<int>::max();
  const char* const start = at;
  const RtfWordExtent extent = ExtentOfRtfWord(at, end);
  RtfControlWord word;
  word.letters = std::string_view(start, std::min(static_cast<size_t>(extent.lettersEnd - start), kMaxWordLength + 1));
  word.packedLetters = PackRtfLetters(start, word.letters.size(), end);
  at = extent.lettersEnd + (extent.negative ? 1 : 0);
  word.hasParam = extent.digitsEnd != at;
  long long value = 0;
  for (; at != extent.digitsEnd; ++at) value = std::min(value * 10 + (*at - '0'), kMaxParam);
  if (at != end && *at == ' ') ++at;
  word.param = static_cast<int>(extent.negative ? -value : value);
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
