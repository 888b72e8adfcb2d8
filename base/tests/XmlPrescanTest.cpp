#include "base/XmlPrescan.h"

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "platform/testing/RepeatCount.h"

// Rounds of the randomized comparison; the sanitizer build runs fewer, and
// QUILLO_RANDOM_MARKUP in the environment asks for another count.
#ifndef QUILLO_RANDOM_MARKUP
#define QUILLO_RANDOM_MARKUP 200000
#endif

namespace {

using Finding = XmlPrescan::Finding;

// The nesting check as it read one character at a time before it compared
// sixteen at once: the model the pass must agree with on every text. Like
// the parser, it stops at the text's first zero.
class CharacterScan {
 public:
  static bool NestsDeeperThan(const char* at, size_t maxDepth) {
    size_t depth = 0;
    for (;;) {
      at = std::strchr(at, '<');
      if (!at) return false;
      if (at[1] == '!') {
        at = AfterDeclaration(at);
      } else if (at[1] == '?') {
        at = After(at + 2, "?>");
      } else if (at[1] == '/') {
        if (depth > 0) --depth;
        at = Past(SkipTo(at + 2, ">"));
      } else {
        const char* end = AfterStartTag(at);
        const bool empty = end - at >= 2 && end[-1] == '>' && end[-2] == '/';
        if (!empty && ++depth > maxDepth) return true;
        at = end;
      }
    }
  }

 private:
  static const char* SkipTo(const char* at, std::string_view stops) {
    while (*at != '\0' && stops.find(*at) == std::string_view::npos) ++at;
    return at;
  }
  static const char* Past(const char* at) { return *at == '\0' ? at : at + 1; }
  static const char* After(const char* at, const char* end) {
    const char* found = std::strstr(at, end);
    return found ? found + std::strlen(end) : at + std::strlen(at);
  }
  static bool IsSpace(char c) { return c != '\0' && std::strchr(" \t\n\r", c); }
  static const char* AfterStartTag(const char* at) {
    at = SkipTo(at + 1, " \t\n\r/>?");
    for (const char* from = at;; ++at) {
      at = SkipTo(at, ">\"'");
      if (*at != '"' && *at != '\'') return Past(at);
      const char* before = at;
      while (before != from && IsSpace(before[-1])) --before;
      if (before == from || before[-1] != '=') continue;
      at = SkipTo(at + 1, *at == '"' ? "\"" : "'");
      if (*at == '\0') return at;
      from = at + 1;
    }
  }
  static const char* AfterDoctype(const char* at) {
    while (*at != '\0' && *at != '>') {
      if (*at++ != '[') continue;
      for (int depth = 1; depth > 0; ++at) {
        if (*at == '\0') return at;
        depth += (*at == '[') - (*at == ']');
      }
    }
    return Past(at);
  }
  static const char* AfterDeclaration(const char* at) {
    if (std::strncmp(at, "<!--", 4) == 0) return After(at + 4, "-->");
    if (std::strncmp(at, "<![CDATA[", 9) == 0) return After(at + 9, "]]>");
    if (std::strncmp(at, "<!DOCTYPE", 9) == 0 && IsSpace(at[9])) return AfterDoctype(at + 10);
    return After(at + 2, ">");
  }
};

// The references as they were looked for in a pass of their own: every
// '&' up to the text's first zero.
bool MayReferToZero(const char* at) {
  for (at = std::strchr(at, '&'); at; at = std::strchr(at + 1, '&')) {
    if (at[1] != '#') continue;
    const bool hex = at[2] == 'x';
    unsigned long code = 0;
    for (const char* digits = at + (hex ? 3 : 2);; ++digits) {
      const unsigned char digit =
          rapidxml::internal::lookup_tables<0>::lookup_digits[static_cast<unsigned char>(*digits)];
      if (digit == 0xFF) break;
      code = code * (hex ? 16 : 10) + digit;
    }
    if (code == 0) return true;
  }
  return false;
}

// What the pass must find in a text that ends at its first zero.
Finding ModelFinding(const char* text, size_t maxDepth) {
  if (CharacterScan::NestsDeeperThan(text, maxDepth)) return Finding::kNestsTooDeep;
  return MayReferToZero(text) ? Finding::kMayReferToZero : Finding::kClear;
}

// The pass over a copy of the text in a buffer of exactly its size and
// its terminating zero, so that a read past its end is caught.
Finding ScanCopy(const std::string& text, size_t maxDepth) {
  auto buffer = std::make_unique<char[]>(text.size() + 1);
  std::memcpy(buffer.get(), text.c_str(), text.size() + 1);
  return XmlPrescan::Scan({buffer.get(), text.size()}, maxDepth);
}

// Texts pieced together from every kind of markup and reference the scans
// tell apart, zero bytes among them, and from runs long enough to span
// several blocks of the single pass, each in a buffer of exactly its size
// so that a read past its end is caught.
TEST(XmlPrescan, AgreesWithTheCharacterModelsOnRandomMarkup) {
  using namespace std::string_view_literals;
  // clang-format off
  constexpr std::string_view kPieces[] = {
      "<", ">", "</", "/>", "<a", "<a>", "</a>", "<a/>", "\"", "'", "=", " = ", "\t", "\n", "\r", "?", "/",
      "<!--", "-->", "<![CDATA[", "]]>", "<!DOCTYPE", "<!DOCTYPE ", "[", "]", "<?", "?>", "<!",
      "&", "&#", "&#x", "&#0;", "&#x;", "&#00;", "&#x0000;", "&#65;", "&#x41;", "&amp;", "&#18446744073709551616;",
      "\0"sv, "\0<a>&#0;"sv, "<a>\0"sv,
      "<e k=\"v\">", "<e k='v' j = \"w\"/>", "abcdefghijklmnopqrstuvwxyz", "                 ",
      "<e k=\"<a>'</a>/>\" j='\"<b>'>", "<e\"k=\"v\">", "0123456789012345678901234567890123456789012345678901234567890",
      "<e k=\"&#0;\">", "<!-- 0123456789012345678901234567890123456789012345678901234567890123456789 &#0; -->",
      "<?pi 0123456789012345678901234567890123456789012345678901234567890123456789 &#x0; ?>",
      "=\"", "<a x=\"/>", "<e k=\"v\"/>", "<e\tk='v'>", "<e=\"k\" j=\"v\">"};
  // clang-format on
  std::mt19937 random(20261215);
  const int rounds = RepeatCount("QUILLO_RANDOM_MARKUP", QUILLO_RANDOM_MARKUP);
  for (int round = 0; round < rounds; ++round) {
    std::string text;
    for (int n = std::uniform_int_distribution<int>(0, 60)(random); n > 0; --n)
      text += kPieces[std::uniform_int_distribution<size_t>(0, std::size(kPieces) - 1)(random)];
    const size_t maxDepth = std::uniform_int_distribution<size_t>(0, 6)(random);
    ASSERT_EQ(ScanCopy(text, maxDepth), ModelFinding(text.c_str(), maxDepth))
        << "depth " << maxDepth << ": " << testing::PrintToString(text);
  }
}

// The pass compares the text in blocks: markup of every kind, shifted one
// character at a time past the places where blocks begin and end, is read
// alike wherever it falls, and so is the same text ended early by a zero.
TEST(XmlPrescan, AgreesWithTheCharacterModelsWhereverABlockBegins) {
  const std::string markup =
      "<?pi <a> ?><!DOCTYPE d [ <!ENTITY e \"<a>\"> ]><!-- <a> &#0; --><r a=\"<b>\" b = '>' c\"d='<c>'>"
      "<![CDATA[<x>]]><!X <y>><e k=\"/>\"/><f>text > \" ' <g/></f></r x=\"<h>\"><i><j a='\"<k>\"'><l>"
      "<n=\"m a='<p>'><s <t></s <u><v/ ><w/>&#65;&#x0;";
  for (size_t shift = 0; shift <= 130; ++shift) {
    const std::string text = std::string(shift, shift % 2 ? ' ' : 'x') + markup;
    for (size_t cut = shift; cut <= text.size(); cut += 7) {
      std::string ended = text;
      ended[cut] = '\0';
      const std::string cutShort = text.substr(0, cut);
      for (size_t maxDepth = 0; maxDepth <= 5; ++maxDepth) {
        const Finding expected = ModelFinding(cutShort.c_str(), maxDepth);
        ASSERT_EQ(ScanCopy(cutShort, maxDepth), expected) << "depth " << maxDepth << ": " << cutShort;
        ASSERT_EQ(ScanCopy(ended, maxDepth), expected)
            << "depth " << maxDepth << ", zero at " << cut << ": " << cutShort;
      }
    }
  }
}

// The pass ends at the first zero, where the text ends for the parser too:
// neither nesting nor a reference after it counts.
TEST(XmlPrescan, NothingPastTheFirstZeroCounts) {
  const char text[] = "<a><b>\0<c><d><e><f><g><h><i><j><k><l><m><n><o><p><q>&#0;";
  EXPECT_EQ(XmlPrescan::Scan({text, sizeof text - 1}, 2), Finding::kClear);
  EXPECT_EQ(XmlPrescan::Scan({text, sizeof text - 1}, 1), Finding::kNestsTooDeep);
}

}  // namespace
