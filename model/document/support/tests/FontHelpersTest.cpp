#include "model/document/support/FontHelpers.h"

#include <gtest/gtest.h>

namespace {

// The program's aliases (config/fonts beside the tests) map the Windows
// names to installed faces.
TEST(FontHelpers, FacesAreFoundWithoutRegardToCase) {
  EXPECT_TRUE(FontExists(L"Arial"));
  EXPECT_TRUE(FontExists(L"arial"));
  EXPECT_TRUE(FontExists(L"Liberation Serif"));
  EXPECT_FALSE(FontExists(L"No Such Face 42"));
  EXPECT_FALSE(FontExists(L""));
}

TEST(FontHelpers, InterfaceTextUsesArialOrTahoma) {
  EXPECT_EQ(GetVerticalFontName(0), L"Arial");
  EXPECT_EQ(GetVerticalFontName(1), L"Tahoma");
}

}  // namespace
