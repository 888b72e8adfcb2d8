#include "platform/core/Utf.h"

#include <algorithm>
#include <span>

#include <gtest/gtest.h>

namespace {

TEST(Utf16, EncodesLittleEndianWithSurrogatePairs) {
  EXPECT_EQ(Platform::EncodeUtf16LE(L"A\u00E9"), std::string("A\0\xE9\0", 4));
  EXPECT_EQ(Platform::EncodeUtf16LE(L"\U0001F600"), std::string("\x3D\xD8\x00\xDE", 4));
  EXPECT_EQ(Platform::Utf16Length(L"a\U0001F600"), 3u);
}

TEST(Utf16, DecodesWhatItEncodes) {
  const std::wstring text = L"x\u6F22\U0001F600\u00FC";
  EXPECT_EQ(Platform::DecodeUtf16LE(Platform::EncodeUtf16LE(text)), text);
}

TEST(Utf16, DamagedInputDecodesSafely) {
  EXPECT_EQ(Platform::DecodeUtf16LE(std::string("A\0B", 3)), L"A");  // odd trailing byte
  EXPECT_EQ(Platform::DecodeUtf16LE("\x3D\xD8"), L"\uFFFD");         // lone high surrogate
  EXPECT_EQ(Platform::DecodeUtf16LE(std::string("\x00\xDC"
                                                "A\0",
                                                4)),
            L"\uFFFD"
            L"A");  // lone low
}

TEST(Utf8, NonScalarCodePointsEncodeAsReplacement) {
  EXPECT_EQ(Platform::WideToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
  EXPECT_EQ(Platform::WideToUtf8(std::wstring(1, static_cast<wchar_t>(0x110000))), "\xEF\xBF\xBD");
}

struct Utf8Case {
  std::string bytes;
  std::wstring expected;
};

// ASCII runs are widened apart from the general decoder, so the cases put
// every kind of sequence, whole, cut short or invalid, right after ASCII,
// and ASCII right after them.
TEST(Utf8, DecodesMixedAsciiAndDamagedSequencesCharacterByCharacter) {
  const std::string longRun(37, 'q');
  const Utf8Case cases[] = {
      {"", L""},
      {"plain", L"plain"},
      {"ab\xC3\xA9"
       "cd",
       L"ab\u00E9cd"},
      {"a\xE6\xBC\xA2"
       "b\xF0\x9F\x98\x80"
       "c",
       L"a\u6F22b\U0001F600c"},
      {"ab\xC3", L"ab\uFFFD"},  // two-byte sequence cut by the end
      {"ab\xE2\x82"
       "c",
       L"ab\uFFFDc"},                   // three-byte sequence cut by ASCII
      {"ab\xF0\x9F\x98", L"ab\uFFFD"},  // four-byte sequence cut by the end
      {"ab\x80"
       "cd",
       L"ab\uFFFDcd"},  // lone continuation byte
      {"ab\xFF\xFE"
       "c",
       L"ab\uFFFD\uFFFDc"},  // bytes no sequence starts with
      {"x\xC0\xAF"
       "y",
       L"x\uFFFDy"},  // overlong form
      {"x\xED\xA0\x80"
       "y",
       L"x\uFFFDy"},  // surrogate
      {"x\xF4\x90\x80\x80"
       "y",
       L"x\uFFFDy"},  // beyond U+10FFFF
      {std::string("a\0\xC3\xA9\0b", 6), std::wstring(L"a\0\u00E9\0b", 5)},
      {longRun + "\xC3\xA9" + longRun, std::wstring(37, L'q') + L"\u00E9" + std::wstring(37, L'q')},
      {longRun + "\xE2\x82", std::wstring(37, L'q') + L"\uFFFD"},
      {"abcdefghij\xC3\xA9klmnopqrstuvw", L"abcdefghij\u00E9klmnopqrstuvw"},  // inside the second eight bytes
  };
  for (const Utf8Case& c : cases) {
    const std::wstring decoded = Platform::Utf8ToWide(c.bytes);
    EXPECT_EQ(decoded.size(), c.expected.size()) << c.bytes;
    EXPECT_EQ(decoded, c.expected) << c.bytes;
    // Into a fixed buffer of any size: the first characters, the rest of
    // the buffer untouched.
    for (size_t room = 0; room <= c.expected.size() + 1; ++room) {
      std::wstring buffer(room + 1, L'#');
      const size_t count = Platform::Utf8ToWide(c.bytes, std::span<wchar_t>(buffer.data(), room));
      const size_t expected = std::min(room, c.expected.size());
      ASSERT_EQ(count, expected) << c.bytes << " into " << room;
      EXPECT_EQ(buffer.substr(0, count), c.expected.substr(0, count)) << c.bytes << " into " << room;
      EXPECT_EQ(buffer.substr(count), std::wstring(room + 1 - count, L'#')) << c.bytes << " into " << room;
    }
  }
}

}  // namespace
