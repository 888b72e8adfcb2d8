#include "base/XmlNesting.h"

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

// The nesting scan as it read one character at a time before it compared
// sixteen at once: the model the faster scan must agree with on every text.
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

// Texts pieced together from every kind of markup the scan tells apart, and
// from runs long enough to span several blocks of the scan, each in a buffer
// of exactly its size so that a read past its end is caught.
TEST(XmlNesting, AgreesWithTheCharacterScanOnRandomMarkup) {
  // clang-format off
  constexpr std::string_view kPieces[] = {
      "<", ">", "</", "/>", "<a", "<a>", "</a>", "<a/>", "\"", "'", "=", " = ", "\t", "\n", "\r", "?", "/",
      "<!--", "-->", "<![CDATA[", "]]>", "<!DOCTYPE", "<!DOCTYPE ", "[", "]", "<?", "?>", "<!", "&#0;",
      "<e k=\"v\">", "<e k='v' j = \"w\"/>", "abcdefghijklmnopqrstuvwxyz", "                 ",
      "<e k=\"<a>'</a>/>\" j='\"<b>'>", "<e\"k=\"v\">", "0123456789012345678901234567890123456789012345678901234567890",
      "=\"", "<a x=\"/>", "<e k=\"v\"/>", "<e\tk='v'>", "<e=\"k\" j=\"v\">"};
  // clang-format on
  std::mt19937 random(20261215);
  for (int round = 0; round < 50000; ++round) {
    std::string text;
    for (int n = std::uniform_int_distribution<int>(0, 60)(random); n > 0; --n)
      text += kPieces[std::uniform_int_distribution<size_t>(0, std::size(kPieces) - 1)(random)];
    const size_t maxDepth = std::uniform_int_distribution<size_t>(0, 6)(random);
    auto buffer = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(buffer.get(), text.c_str(), text.size() + 1);
    ASSERT_EQ(XmlNesting::NestsDeeperThan(buffer.get(), maxDepth),
              CharacterScan::NestsDeeperThan(text.c_str(), maxDepth))
        << "depth " << maxDepth << ": " << text;
  }
}

// The scan compares the text in blocks: markup of every kind, shifted one
// character at a time past the places where blocks begin and end, is read
// alike wherever it falls, and so is the same text ended early by a zero.
TEST(XmlNesting, AgreesWithTheCharacterScanWhereverABlockBegins) {
  const std::string markup =
      "<?pi <a> ?><!DOCTYPE d [ <!ENTITY e \"<a>\"> ]><!-- <a> --><r a=\"<b>\" b = '>' c\"d='<c>'>"
      "<![CDATA[<x>]]><!X <y>><e k=\"/>\"/><f>text > \" ' <g/></f></r x=\"<h>\"><i><j a='\"<k>\"'><l>"
      "<n=\"m a='<p>'><s <t></s <u><v/ ><w/>";
  for (size_t shift = 0; shift <= 130; ++shift) {
    const std::string text = std::string(shift, shift % 2 ? ' ' : 'x') + markup;
    for (size_t cut = shift; cut <= text.size(); cut += 7) {
      auto buffer = std::make_unique<char[]>(text.size() + 1);
      std::memcpy(buffer.get(), text.c_str(), text.size() + 1);
      buffer[cut] = '\0';
      for (size_t maxDepth = 0; maxDepth <= 5; ++maxDepth)
        ASSERT_EQ(XmlNesting::NestsDeeperThan(buffer.get(), maxDepth),
                  CharacterScan::NestsDeeperThan(buffer.get(), maxDepth))
            << "depth " << maxDepth << ": " << buffer.get();
    }
  }
}

// The scan ends at the first zero, where the text ends for the parser too.
TEST(XmlNesting, NothingPastTheFirstZeroCounts) {
  const char text[] = "<a><b>\0<c><d><e><f><g><h><i><j><k><l><m><n><o><p><q>";
  EXPECT_FALSE(XmlNesting::NestsDeeperThan(text, 2));
  EXPECT_TRUE(XmlNesting::NestsDeeperThan(text, 1));
}

}  // namespace
