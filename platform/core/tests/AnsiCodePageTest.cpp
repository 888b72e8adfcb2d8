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

}  // namespace
