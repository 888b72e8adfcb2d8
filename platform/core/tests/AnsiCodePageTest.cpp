#include "platform/core/AnsiCodePage.h"

#include <gtest/gtest.h>

namespace {

TEST(AnsiCodePage, EveryByteRoundTrips) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Platform::WideToAnsi(Platform::AnsiToWide(all)), all);
}

TEST(AnsiCodePage, UndefinedBytesMapToTheirControlCharacters) {
  EXPECT_EQ(Platform::AnsiToWide("\x81\x8D"), L"\u0081\u008D");
}

// Every character the code page lacks is one "?", including those iconv
// drops without an error (the Unicode tag characters).
TEST(AnsiCodePage, MissingCharactersBecomeOneQuestionMarkEach) {
  EXPECT_EQ(Platform::WideToAnsi(L"a\u4E2Db\u20AC"), "a?b\x80");
  EXPECT_EQ(Platform::WideToAnsi(L"x\U000E0001\U000E0041\U000E007Fy"), "x???y");
  EXPECT_EQ(Platform::WideToAnsi(L"\U0001F600"), "?");
}

}  // namespace
