#include "base/XmlPrescan.h"

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlNesting.h"
#include "platform/testing/RepeatCount.h"

// Rounds of the randomized comparison; the sanitizer build runs fewer, and
// QUILLO_RANDOM_MARKUP in the environment asks for another count.
#ifndef QUILLO_RANDOM_MARKUP
#define QUILLO_RANDOM_MARKUP 200000
#endif

namespace {

using Finding = XmlPrescan::Finding;

// The two scans the single pass replaces, as the parser ran them: one for
// references to 0 that found the text's first zero, then the nesting check
// up to it.
class TwoScans {
 public:
  static Finding Scan(const char* text, size_t maxDepth) {
    const References references = ScanReferences(text);
    if (XmlNesting::NestsDeeperThan({text, references.end}, maxDepth)) return Finding::kNestsTooDeep;
    return references.mayHoldZero ? Finding::kMayReferToZero : Finding::kClear;
  }

 private:
  static bool IsZeroReference(const char* at) {
    const bool hex = at[2] == 'x';
    unsigned long code = 0;
    for (const char* digits = at + (hex ? 3 : 2);; ++digits) {
      const unsigned char digit =
          rapidxml::internal::lookup_tables<0>::lookup_digits[static_cast<unsigned char>(*digits)];
      if (digit == 0xFF) return code == 0;
      code = code * (hex ? 16 : 10) + digit;
    }
  }
  struct References {
    const char* end;
    bool mayHoldZero;
  };
  static References ScanReferences(const char* text) {
    const char* at = strchrnul(text, '&');
    for (; *at != '\0'; at = strchrnul(at + 1, '&'))
      if (at[1] == '#' && IsZeroReference(at)) return {at + std::strlen(at), true};
    return {at, false};
  }
};

// Texts pieced together from every kind of markup and reference the scans
// tell apart, zero bytes among them, and from runs long enough to span
// several blocks of the single pass, each in a buffer of exactly its size
// so that a read past its end is caught.
TEST(XmlPrescan, AgreesWithTheTwoScansItReplaces) {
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
    auto buffer = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(buffer.get(), text.c_str(), text.size() + 1);
    ASSERT_EQ(XmlPrescan::Scan({buffer.get(), text.size()}, maxDepth), TwoScans::Scan(text.c_str(), maxDepth))
        << "depth " << maxDepth << ": " << testing::PrintToString(text);
  }
}

}  // namespace
