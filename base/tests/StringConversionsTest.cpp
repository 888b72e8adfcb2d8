/*
 * Checks the conversions between wide strings and UTF-8, and between wide strings and the ANSI
 * code page, against bytes written out by hand. Input that cannot be converted yields a substitute
 * character and not an error.
 */
#include "base/StringConversions.h"

#include <gtest/gtest.h>

namespace {

TEST(StringConversions, NullAndEmptyGiveEmptyInEveryDirection) {
  EXPECT_EQ(WCSToUTF8(static_cast<const wchar_t*>(nullptr)), "");
  EXPECT_EQ(UTF8ToWCS(static_cast<const char*>(nullptr)), L"");
  EXPECT_EQ(WCSToMBS(nullptr), "");
  EXPECT_EQ(MBSToWCS(nullptr), L"");
  EXPECT_EQ(WCSToUTF8(std::wstring()), "");
  EXPECT_EQ(UTF8ToWCS(std::string()), L"");
  EXPECT_EQ(WCSToMBS(L""), "");
  EXPECT_EQ(MBSToWCS(""), L"");
}

TEST(StringConversions, NonAsciiRoundTripsThroughUtf8WithItsByteLengths) {
  const std::wstring text = L"\u00FC\u00DF\u6F22";  // ü ß 漢
  const std::string utf8 = WCSToUTF8(text);
  EXPECT_EQ(utf8, "\xC3\xBC\xC3\x9F\xE6\xBC\xA2");
  EXPECT_EQ(utf8.size(), 2u + 2u + 3u);
  EXPECT_EQ(UTF8ToWCS(utf8), text);
  // Outside the basic plane: one wchar_t here, four UTF-8 bytes.
  EXPECT_EQ(UTF8ToWCS(WCSToUTF8(L"\U0001F600")), L"\U0001F600");
}

TEST(StringConversions, StringFormsStopAtTheFirstNul) {
  // The explicit length keeps the zero and cd in the string; without it the constructor itself
  // would stop after ab and the test would show nothing.
  const std::wstring wide(L"ab\0cd", 5);
  EXPECT_EQ(WCSToUTF8(wide), "ab");
  const std::string narrow("ab\0cd", 5);
  EXPECT_EQ(UTF8ToWCS(narrow), L"ab");
}

TEST(StringConversions, MalformedUtf8BecomesReplacementCharacters) {
  // The literal is split because b is a hex digit and would otherwise join the escape before it.
  EXPECT_EQ(UTF8ToWCS("a\xFF"
                      "b"),
            L"a\uFFFD"
            L"b");
  EXPECT_EQ(UTF8ToWCS("\xE6\xBC"), L"\uFFFD");      // truncated sequence
  EXPECT_EQ(UTF8ToWCS("\xC0\xAF"), L"\uFFFD");      // overlong form
  EXPECT_EQ(UTF8ToWCS("\xED\xA0\x80"), L"\uFFFD");  // encoded surrogate
}

TEST(StringConversions, AnsiCodePageIsWindows1252) {
  EXPECT_EQ(WCSToMBS(L"caf\u00E9 \u20AC"), "caf\xE9 \x80");
  EXPECT_EQ(MBSToWCS("caf\xE9 \x80 \x9F"), L"caf\u00E9 \u20AC \u0178");
  EXPECT_EQ(WCSToMBS(L"\u6F22x"), "?x");  // not in the code page
}

}  // namespace
