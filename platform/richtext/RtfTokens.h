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
// Most texts between words are a few characters: sixteen are compared at
// once, so that the end is found without a branch per character, which
// mispredicts at the end of each piece.
inline const char* EndOfRtfText(const char* at, const char* end) {
#if defined(__SSE2__)
  const auto is = [](__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
  for (; end - at >= 16; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i ends = _mm_or_si128(_mm_or_si128(_mm_or_si128(is(bytes, '{'), is(bytes, '}')), is(bytes, '\\')),
                                      _mm_or_si128(_mm_or_si128(is(bytes, '\r'), is(bytes, '\n')), is(bytes, '\0')));
    if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(ends))) return at + std::countr_zero(mask);
  }
#endif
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

// Where a control word's letters end, whether a minus sign follows them,
// and where the digits of its parameter end.
struct RtfWordExtent {
  const char* lettersEnd;
  bool negative;
  const char* digitsEnd;
};

// The extent of the control word whose first letter is at `at`.
inline RtfWordExtent ExtentOfRtfWord(const char* at, const char* end) {
  // Lambdas, not the functions themselves, which would be called through a pointer.
  const char* const lettersEnd = std::find_if_not(at, end, [](char c) { return IsRtfLetter(c); });
  const bool negative = end - lettersEnd > 1 && *lettersEnd == '-' && IsRtfDigit(lettersEnd[1]);
  return {lettersEnd, negative,
          std::find_if_not(lettersEnd + (negative ? 1 : 0), end, [](char c) { return IsRtfDigit(c); })};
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

#if defined(__SSE2__)
// One bit for each of the sixteen characters at `at` that lies in [low, high],
// both below 0x80: bytes past 0x7F are negative as signed bytes and fail.
template <char kLow, char kHigh>
unsigned InRangeOfSixteen(__m128i bytes) {
  const __m128i in = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(kLow - 1)),
                                   _mm_cmplt_epi8(bytes, _mm_set1_epi8(static_cast<char>(kHigh + 1))));
  return static_cast<unsigned>(_mm_movemask_epi8(in));
}

// The value of the `count` digits at `at`, none to eight of them, with eight
// characters readable from `at`: the digits taken as the bytes of one
// number and combined pairwise, with no branch on their count, which
// varies from word to word and so defeats prediction. Most parameters
// have four digits or fewer, which take half the steps.
inline uint32_t ValueOfDigits(const char* at, int count) {
  // The first digit is in the lowest byte; moved up to the top bytes, the
  // bytes below become leading zeros and those past the digits drop out.
  if (count <= 4) {
    uint32_t four;
    std::memcpy(&four, at, sizeof four);
    // Shifted in 64 bits, so that a count of none shifts every digit away.
    auto digits = static_cast<uint32_t>(uint64_t{four - 0x30303030u} << (8 * (4 - count)));
    digits = (digits * 10 + (digits >> 8)) & 0x00FF00FFu;
    return (digits * 100 + (digits >> 16)) & 0xFFFFu;
  }
  uint64_t digits;
  std::memcpy(&digits, at, sizeof digits);
  digits = (digits - 0x3030303030303030ull) << (8 * (8 - count));
  digits = digits * 10 + (digits >> 8);
  digits = ((digits & 0x000000FF000000FFull) * (100 + (1000000ull << 32)) +
            ((digits >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32))) >>
           32;
  return static_cast<uint32_t>(digits);
}

// Nearly every control word has at most eight letters and a parameter of
// at most eight digits, and ends within the sixteen characters from its
// first letter: such a word is taken apart from two comparisons of the
// sixteen at once, with no loop over its letters or digits. Needs 24
// characters readable at `at`; false, and nothing read, for another word.
[[gnu::always_inline]] inline bool ScanShortControlWord(const char* at, RtfControlWord& word) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  // Upper and lower case letters differ in one bit.
  const unsigned letters = InRangeOfSixteen<'a', 'z'>(_mm_or_si128(bytes, _mm_set1_epi8(0x20)));
  const unsigned digits = InRangeOfSixteen<'0', '9'>(bytes);
  const int length = std::countr_one(letters);
  if (length > static_cast<int>(kPackedRtfLetters)) return false;
  // A minus sign counts only before a digit.
  const int negative = static_cast<int>(at[length] == '-' && ((digits >> (length + 1)) & 1) != 0);
  const int digitsBegin = length + negative;
  const int digitCount = std::countr_one(digits >> digitsBegin);
  const int digitsEnd = digitsBegin + digitCount;
  // Up to eight digits never pass the largest int, which longer ones saturate at.
  if (digitCount > 8 || digitsEnd >= 16) return false;
  uint64_t packed;
  std::memcpy(&packed, at, sizeof packed);
  word.letters = std::string_view(at, static_cast<size_t>(length));
  word.packedLetters = packed & (~uint64_t{0} >> (64 - 8 * length));
  word.hasParam = digitCount != 0;
  const auto value = static_cast<int>(ValueOfDigits(at + digitsBegin, digitCount));
  word.param = negative ? -value : value;
  word.next = at + digitsEnd + (at[digitsEnd] == ' ' ? 1 : 0);
  return true;
}
#endif

// The control word whose first letter is at `at`. Scanned through local
// pointers, not a reader's members, which would be reloaded after every
// character; always inlined into the reader's loop, where the word's
// parts stay in registers instead of being returned through memory.
[[gnu::always_inline]] inline RtfControlWord ScanControlWord(const char* at, const char* end) {
  // Control words are at most 32 letters; longer ones name nothing.
  constexpr size_t kMaxWordLength = 32;
  // Parameters saturate at this magnitude instead of overflowing.
  constexpr long long kMaxParam = std::numeric_limits<int>::max();
  RtfControlWord word;
#if defined(__SSE2__)
  constexpr std::ptrdiff_t kShortWordReach = 24;
  if (std::endian::native == std::endian::little && end - at >= kShortWordReach && ScanShortControlWord(at, word))
    return word;
#endif
  const char* const start = at;
  const RtfWordExtent extent = ExtentOfRtfWord(at, end);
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
