#include <gtest/gtest.h>

#include <climits>

#include "model/render/Parser.h"

namespace {

struct IntCase {
  const char* text;
  bool read;
  int value;  // the untouched default 7 when not read
};

class ParserIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(ParserIntTest, NumbersTruncateAndSaturate) {
  int value = 7;
  EXPECT_EQ(Parser::ParseInt(GetParam().text, value), GetParam().read) << GetParam().text;
  EXPECT_EQ(value, GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParserIntTest,
    testing::Values(IntCase{"12", true, 12}, IntCase{"-2.7", true, -2}, IntCase{"16777217", true, 16777216},
                    IntCase{" 3px", true, 3}, IntCase{"1e20", true, INT_MAX}, IntCase{"-1e20", true, INT_MIN},
                    IntCase{"inf", true, INT_MAX}, IntCase{"-inf", true, INT_MIN}, IntCase{"2147483647", true, INT_MAX},
                    IntCase{"nan", false, 7}, IntCase{"", false, 7}, IntCase{"x", false, 7}, IntCase{nullptr, false, 7}));

TEST(ParserTest, UnsignedKeepsTheLowBitsOfSignedWords) {
  unsigned value = 7;
  EXPECT_TRUE(Parser::ParseUInt("-1", value));
  EXPECT_EQ(value, 0xFFFFFFFFu);
  EXPECT_TRUE(Parser::ParseUInt("4096", value));
  EXPECT_EQ(value, 4096u);
  EXPECT_TRUE(Parser::ParseUInt("1e30", value));  // held at the 64-bit top
  EXPECT_EQ(value, 0xFFFFFFFFu);
  EXPECT_FALSE(Parser::ParseUInt("nan", value));
  EXPECT_EQ(value, 0xFFFFFFFFu);
}

TEST(ParserTest, FloatsReadTheLeadingNumber) {
  float value = 0;
  EXPECT_TRUE(Parser::ParseFloat("0.25;", value));
  EXPECT_EQ(value, 0.25f);
  EXPECT_FALSE(Parser::ParseFloat("abc", value));
  EXPECT_EQ(value, 0.25f);
}

}  // namespace
