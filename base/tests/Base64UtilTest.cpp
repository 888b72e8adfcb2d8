#include "base/Base64Util.h"

#include <gtest/gtest.h>

namespace {

struct Base64Case {
  std::string bytes;
  std::string text;
};

TEST(Base64Util, EncodesAndDecodesTheRfcVectors) {
  const Base64Case cases[] = {{"", ""},
                              {"f", "Zg=="},
                              {"fo", "Zm8="},
                              {"foo", "Zm9v"},
                              {"foob", "Zm9vYg=="},
                              {"fooba", "Zm9vYmE="},
                              {"foobar", "Zm9vYmFy"},
                              {std::string("\0\xFF\xFE", 3), "AP/+"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Util::Encode(c.bytes.data(), static_cast<int>(c.bytes.size())), c.text);
    EXPECT_EQ(Base64Util::Decode(c.text.data(), static_cast<int>(c.text.size())), c.bytes);
  }
}

TEST(Base64Util, EveryByteValueRoundTrips) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  const std::string text = Base64Util::Encode(bytes.data(), 256);
  EXPECT_EQ(text.size(), 344u);
  EXPECT_EQ(Base64Util::Decode(text.data(), static_cast<int>(text.size())), bytes);
}

TEST(Base64Util, DecodingStopsQuietlyAtTheFirstForeignCharacter) {
  const struct {
    const char* text;
    int length;
    std::string bytes;
  } cases[] = {
      {"Zm9v\nYmFy", 9, "foo"},  // a line break ends the data
      {"Zm9vYmFy", 4, "foo"},    // the length limits the read
      {"=Zm9v", 5, ""},          // nothing before the padding
      {"Zm9v Zm9v", 9, "foo"},   // so does a blank
      {"Zm9*", 4, "fo"},         // a partial group of three gives two bytes
      {"Z", 1, ""},              // a lone character gives none
      {"Zm9v", 0, ""},
      {"Zm9v", -3, ""},
      {"Zm\0v", 4, "f"},  // the end of a C text ends the data
  };
  for (const auto& c : cases) EXPECT_EQ(Base64Util::Decode(c.text, c.length), c.bytes) << c.text;
  EXPECT_EQ(Base64Util::Decode(nullptr, 10), "");
  EXPECT_EQ(Base64Util::Encode(nullptr, 10), "");
  EXPECT_EQ(Base64Util::Encode("abc", -1), "");
}

TEST(Base64Util, TheAlphabetIsTheStandardOne) {
  EXPECT_EQ(Base64Util::s_alphabet, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
}

}  // namespace
