#include "base/XmlPrescan.h"

#include <rapidxml/rapidxml.hpp>

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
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

constexpr StopSet kNameEnds = Stops(" \t\n\r/>?");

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
// `end`, they are compared at once.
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

// True when the character reference starting at `at` ("&#...") decodes to
// the character 0 the way RapidXML decodes it: its digit table, its
// wrapping arithmetic.
bool IsZeroReference(const char* at) {
  const bool hex = at[2] == 'x';
  unsigned long code = 0;
  for (const char* digits = at + (hex ? 3 : 2);; ++digits) {
    const unsigned char digit =
        rapidxml::internal::lookup_tables<0>::lookup_digits[static_cast<unsigned char>(*digits)];
    if (digit == 0xFF) return code == 0;
    code = code * (hex ? 16 : 10) + digit;
  }
}

// True when a character reference in [from, to), which holds no zero,
// decodes to 0.
bool RefersToZero(const char* from, const char* to) {
  for (; from < to; ++from) {
    from = static_cast<const char*>(std::memchr(from, '&', static_cast<size_t>(to - from)));
    if (!from) return false;
    if (from[1] == '#' && IsZeroReference(from)) return true;
  }
  return false;
}

constexpr ptrdiff_t kBlock = 64;

// One bit for each character of a block: the marks, '<', '>' and the
// quotes, and the rare characters, '&' and zero.
struct Block {
  uint64_t marks = 0;
  uint64_t rare = 0;
};

bool IsMark(char c) { return c == '<' || c == '>' || c == '"' || c == '\''; }
bool IsRare(char c) { return c == '&' || c == '\0'; }

// The text's last block, [at, end), shorter than kBlock: looked at one
// character at a time, so that no comparison reads past its end.
Block ClassifyLast(const char* at, const char* end) {
  Block block;
  for (ptrdiff_t n = 0; n < end - at; ++n) {
    block.marks |= uint64_t{IsMark(at[n])} << n;
    block.rare |= uint64_t{IsRare(at[n])} << n;
  }
  return block;
}

#if defined(__SSE2__)
__m128i Equal(__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); }

uint64_t Mask(__m128i found) { return static_cast<unsigned>(_mm_movemask_epi8(found)); }

// '<', '>' and the quotes among sixteen characters, one bit each.
uint64_t MarksOf(__m128i bytes) {
  // '<' and '>' differ in one bit only: one comparison finds both.
  const __m128i angles = Equal(_mm_or_si128(bytes, _mm_set1_epi8(2)), '>');
  return Mask(_mm_or_si128(angles, _mm_or_si128(Equal(bytes, '"'), Equal(bytes, '\''))));
}

// The four parts of a block are compared one after the other, so that
// each character to compare with is set up once for the block.
Block Classify(const char* at) {
  const auto part = [at](int n) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * n)); };
  const __m128i a = part(0), b = part(1), c = part(2), d = part(3);
  Block block;
  block.marks = MarksOf(a) | MarksOf(b) << 16 | MarksOf(c) << 32 | MarksOf(d) << 48;
  // Most blocks hold no '&' and no zero: the comparison for them tells only
  // whether a block holds any, and a block that does is placed again one
  // character at a time.
  const __m128i ampersands =
      _mm_or_si128(_mm_or_si128(Equal(a, '&'), Equal(b, '&')), _mm_or_si128(Equal(c, '&'), Equal(d, '&')));
  const __m128i lowest = _mm_min_epu8(_mm_min_epu8(a, b), _mm_min_epu8(c, d));
  if (Mask(_mm_or_si128(ampersands, Equal(lowest, '\0'))) != 0) block.rare = ClassifyLast(at, at + kBlock).rare;
  return block;
}
#else
Block Classify(const char* at) { return ClassifyLast(at, at + kBlock); }
#endif

// What the '&' and zeros of a block tell: the offset of its first zero,
// kBlock when it holds none, and whether a reference before it decodes to 0.
struct RareCharacters {
  ptrdiff_t zero;
  bool zeroReference;
};

// The block at `base` holds a '&' or zero at each bit of `rare`.
RareCharacters TakeRare(const char* base, uint64_t rare) {
  RareCharacters found{kBlock, false};
  for (; rare != 0; rare &= rare - 1) {
    const char* at = base + std::countr_zero(rare);
    if (*at == '\0') return {at - base, found.zeroReference};
    found.zeroReference |= at[1] == '#' && IsZeroReference(at);
  }
  return found;
}

// The positions of the characters that delimit tags and values, '<', '>'
// and the quotes, met in the order of the text. Each block of sixty-four
// characters is compared once for all four and its marks are then taken
// one by one: tags are a dozen characters apart on a page, and a search of
// its own for each name end, tag end and quote compared most characters
// several times over and cost the load half as much as the parse.
//
// The same comparison finds the rare characters, '&' and zero: each
// reference is looked at as its block is loaded, and the first zero ends
// the text there. Finding both on the way spares the passes of their own
// that looked for references and measured the text before.
class Marks {
 public:
  // The text ends at `end`, where a zero follows it, or at an earlier zero.
  Marks(const char* text, const char* end) : m_end(end) { Load(text); }

  // The next mark's position; the text's end when no mark is left.
  const char* Next() {
    if (m_pending == 0 && !LoadNext()) return m_end;
    const char* at = m_base + std::countr_zero(m_pending);
    m_pending &= m_pending - 1;
    return at;
  }

  // Passes over the marks before `at`, which is past the last mark met and
  // no further than the text's end: those of markup that another scan has
  // read. The references of the blocks passed over are looked at all the same.
  void Skip(const char* at) {
    if (at - m_base < kBlock) {
      m_pending &= ~uint64_t{0} << (at - m_base);
    } else {
      m_mayReferToZero |= RefersToZero(m_base + kBlock, at);
      Load(at);
    }
  }

  // True when a character reference met so far decodes to 0.
  bool MayReferToZero() const { return m_mayReferToZero; }

 private:
  // Loads the blocks after the current one up to the first that holds a
  // mark; false when the text ends first.
  bool LoadNext() {
    do {
      if (m_end - m_base <= kBlock) return false;
      Load(m_base + kBlock);
    } while (m_pending == 0);
    return true;
  }

  // The block at `at`, whose first zero ends the text.
  void Load(const char* at) {
    m_base = at;
    const Block block = m_end - at < kBlock ? ClassifyLast(at, m_end) : Classify(at);
    m_pending = block.marks;
    if (block.rare == 0) return;
    const RareCharacters found = TakeRare(at, block.rare);
    m_mayReferToZero |= found.zeroReference;
    if (found.zero == kBlock) return;
    m_pending &= ~(~uint64_t{0} << found.zero);  // none past the text's end
    m_end = at + found.zero;
  }

  const char* m_base = nullptr;
  const char* m_end;
  uint64_t m_pending = 0;  // the block's marks not yet met
  bool m_mayReferToZero = false;
};

// The position just past the character at `at`, unless it is the end.
const char* Past(const char* at) { return *at == '\0' ? at : at + 1; }

// The position just past `marker` at or after `at`; the text's end, its
// first zero, when none. Each search reads only up to its match: strstr
// may measure the whole rest of the text first, which made a file of many
// comments (a shape library holds one per symbol) quadratic to scan.
const char* After(const char* at, const char* marker) {
  const size_t length = std::strlen(marker);
  for (const char* found = std::strchr(at, marker[0]); found; found = std::strchr(found + 1, marker[0]))
    if (std::strncmp(found, marker, length) == 0) return found + length;
  return at + std::strlen(at);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// True when the quote at `quote` opens a value: '=' and blanks before it.
// Most values follow their '=' at once.
bool OpensValue(const char* from, const char* quote) {
  if (quote != from && quote[-1] == '=') return true;
  while (quote != from && IsSpace(quote[-1])) --quote;
  return quote != from && quote[-1] == '=';
}

// The position just past the '>' that closes the start tag at `at`, its
// element name and attribute values skipped, for a tag whose first mark
// `mark` is no '>': a tag whose first mark is its end needs no name's end.
// Quotes inside the name open no value.
const char* AfterStartTag(const char* at, const char* end, const char* mark, Marks& marks) {
  const char* from = SkipTo<kNameEnds>(at + 1, end);  // where a value may open: past the name or the last value
  for (;; mark = marks.Next()) {
    if (*mark == '>') return mark + 1;
    if (*mark == '<') continue;  // opens nothing inside a tag
    if (*mark == '\0') return mark;
    if (mark < from || !OpensValue(from, mark)) continue;
    const char quote = *mark;
    do {
      mark = marks.Next();
    } while (*mark != quote && *mark != '\0');
    if (*mark == '\0') return mark;
    from = mark + 1;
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
const char* AfterDeclaration(const char* at) {
  if (StartsWith(at, "<!--")) return After(at + 4, "-->");
  if (StartsWith(at, "<![CDATA[")) return After(at + 9, "]]>");
  if (StartsWith(at, "<!DOCTYPE") && IsSpace(at[9])) return AfterDoctype(at + 10);
  return After(at + 2, ">");
}

}  // namespace

XmlPrescan::Finding XmlPrescan::Scan(std::string_view text, size_t maxDepth) {
  assert(text.data()[text.size()] == '\0');
  const char* end = text.data() + text.size();
  Marks marks(text.data(), end);
  size_t depth = 0;
  for (;;) {
    const char* at = marks.Next();
    if (*at != '<') {
      if (*at == '\0') return marks.MayReferToZero() ? Finding::kMayReferToZero : Finding::kClear;
      continue;  // outside tags, '>' and quotes are text
    }
    const char kind = at[1];
    if (kind == '/') {
      if (depth > 0) --depth;
      // A closing tag ends at its first '>', quotes or not.
      const char* mark = marks.Next();
      while (*mark != '>' && *mark != '\0') mark = marks.Next();
    } else if (kind == '!') {
      marks.Skip(AfterDeclaration(at));
    } else if (kind == '?') {
      marks.Skip(After(at + 2, "?>"));
    } else {
      // Most tags hold no value: their first mark is the '>' that ends them.
      const char* mark = marks.Next();
      const char* tagEnd = *mark == '>' ? mark + 1 : AfterStartTag(at, end, mark, marks);
      // The tag ends past its '<', and a '>' that ends it is past the '<'
      // too: the test reads nothing before the tag.
      const bool empty = tagEnd[-1] == '>' && tagEnd[-2] == '/';
      if (!empty && ++depth > maxDepth) return Finding::kNestsTooDeep;
    }
  }
}
