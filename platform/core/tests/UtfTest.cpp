#include "platform/core/Utf.h"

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
  EXPECT_EQ(Platform::DecodeUtf16LE(std::string("A\0B", 3)), L"A");             // odd trailing byte
  EXPECT_EQ(Platform::DecodeUtf16LE("\x3D\xD8"), L"\uFFFD");                    // lone high surrogate
  EXPECT_EQ(Platform::DecodeUtf16LE(std::string("\x00\xDC" "A\0", 4)), L"\uFFFD" L"A");  // lone low
}

TEST(Utf8, NonScalarCodePointsEncodeAsReplacement) {
  EXPECT_EQ(Platform::WideToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
  EXPECT_EQ(Platform::WideToUtf8(std::wstring(1, static_cast<wchar_t>(0x110000))), "\xEF\xBF\xBD");
}

}  // namespace
