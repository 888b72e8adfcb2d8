#include "base/XmlNesting.h"

#include <array>
#include <bit>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Like the parser, the scan reads up to the text's terminating zero, at
// which every scan stops.

// The characters a scan stops at, the terminating zero among them: one
// table look-up per character, and for comparing sixteen characters at
// once the set's characters above ' ' and whether it holds blanks. The
// comparison takes every blank and control character for a blank, so the
// table confirms those candidates.
struct StopSet {
  std::array<bool, 256> table{};
  std::array<char, 4> printable{};
  size_t printables = 0;
  bool blanks = false;
};

constexpr StopSet Stops(std::string_view characters) {
  StopSet stops{};
  stops.table[0] = true;
  for (const char c : characters) {
    stops.table[static_cast<unsigned char>(c)] = true;
    if (static_cast<unsigned char>(c) <= ' ')
      stops.blanks = true;
    else
      stops.printable.at(stops.printables++) = c;
  }
  return stops;
}

constexpr StopSet kTagStarts = Stops("<");
constexpr StopSet kNameEnds = Stops(" \t\n\r/>?");
constexpr StopSet kTagStops = Stops(">\"'");
constexpr StopSet kDoubleQuote = Stops("\"");
constexpr StopSet kSingleQuote = Stops("'");
constexpr StopSet kTagEnd = Stops(">");

#if defined(__SSE2__)
// One bit for each of the sixteen characters at `at` that may belong to the set.
template <const StopSet& kStops>
unsigned Candidates(const char* at) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  __m128i found = kStops.blanks ? _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(' ')), bytes) : _mm_setzero_si128();
  for (size_t n = 0; n < kStops.printables; ++n)
    found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(kStops.printable[n])));
  return static_cast<unsigned>(_mm_movemask_epi8(found));
}
#endif

// The first position at or after `at` holding a character of the set.
// Wherever sixteen characters are left before the terminating zero at
// `end`, they are compared at once: tags and element names make up most of
// a page's text, and one character at a time this scan cost the load more
// than half as much as the parse it guards.
template <const StopSet& kStops>
const char* SkipTo(const char* at, const char* end) {
#if defined(__SSE2__)
  for (; end - at >= 16; at += 16) {
    for (unsigned found = Candidates<kStops>(at); found != 0; found &= found - 1) {
      const char* candidate = at + std::countr_zero(found);
      if (!kStops.blanks || kStops.table[static_cast<unsigned char>(*candidate)]) return candidate;
    }
  }
#endif
  while (!kStops.table[static_cast<unsigned char>(*at)]) ++at;
  return at;
}

// The position just past the character at `at`, unless it is the end.
const char* Past(const char* at) { return *at == '\0' ? at : at + 1; }

// The position just past `marker` at or after `at`; the text's end when none.
const char* After(const char* at, const char* marker, const char* end) {
  const char* found = std::strstr(at, marker);
  return found ? found + std::strlen(marker) : end;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// True when the quote at `quote` opens a value: '=' and blanks before it.
bool OpensValue(const char* from, const char* quote) {
  while (quote != from && IsSpace(quote[-1])) --quote;
  return quote != from && quote[-1] == '=';
}

// The position just past the '>' that closes the start tag at `at`, its
// element name and attribute values skipped.
const char* AfterStartTag(const char* at, const char* end) {
  at = SkipTo<kNameEnds>(at + 1, end);
  for (const char* from = at;; ++at) {
    at = SkipTo<kTagStops>(at, end);
    if (*at != '"' && *at != '\'') return Past(at);
    if (!OpensValue(from, at)) continue;
    at = *at == '"' ? SkipTo<kDoubleQuote>(at + 1, end) : SkipTo<kSingleQuote>(at + 1, end);
    if (*at == '\0') return at;
    from = at + 1;
  }
}

// The position just past a document type declaration whose keyword ends at
// `at`: its first '>' outside square brackets.
const char* AfterDoctype(const char* at) {
  while (*at != '\0' && *at != '>') {
    if (*at++ != '[') continue;
    for (int depth = 1; depth > 0; ++at) {
      if (*at == '\0') return at;
      depth += (*at == '[') - (*at == ']');
    }
  }
  return Past(at);
}

bool StartsWith(const char* at, std::string_view prefix) { return std::strncmp(at, prefix.data(), prefix.size()) == 0; }

// The position just past the markup starting "<!" at `at`.
const char* AfterDeclaration(const char* at, const char* end) {
  if (StartsWith(at, "<!--")) return After(at + 4, "-->", end);
  if (StartsWith(at, "<![CDATA[")) return After(at + 9, "]]>", end);
  if (StartsWith(at, "<!DOCTYPE") && IsSpace(at[9])) return AfterDoctype(at + 10);
  return After(at + 2, ">", end);
}

}  // namespace

bool XmlNesting::NestsDeeperThan(const char* text, size_t maxDepth) {
  const char* end = text + std::strlen(text);
  size_t depth = 0;
  for (const char* at = text;;) {
    at = SkipTo<kTagStarts>(at, end);
    if (*at == '\0') return false;
    const char kind = at[1];
    if (kind == '!') {
      at = AfterDeclaration(at, end);
    } else if (kind == '?') {
      at = After(at + 2, "?>", end);
    } else if (kind == '/') {
      if (depth > 0) --depth;
      at = Past(SkipTo<kTagEnd>(at + 2, end));
    } else {
      const char* tagEnd = AfterStartTag(at, end);
      const bool empty = tagEnd - at >= 2 && tagEnd[-1] == '>' && tagEnd[-2] == '/';
      if (!empty && ++depth > maxDepth) return true;
      at = tagEnd;
    }
  }
}
