// Hostile texts given to TinyXML through SafeText print as documents that
// parse again and hold the same characters, less those XML cannot hold.
#include <gtest/gtest.h>

#include <string>

#include "base/TinyXmlExtensions.h"
#include "base/TinyXmlSafeText.h"

namespace {

// The raw text, and what is expected back after printing and parsing; the two differ where
// SafeText drops or replaces characters.
struct SafeTextCase {
  std::string in;
  std::string out;
};

class TinyXmlSafeTextTest : public ::testing::TestWithParam<SafeTextCase> {};

TEST_P(TinyXmlSafeTextTest, PrintedTextParsesBackAsTheSafeText) {
  const SafeTextCase& c = GetParam();
  TiXmlElement root("r");
  // The same text goes into an attribute and into element text, because quotes endanger the first
  // and markup characters the second.
  root.SetAttribute("a", TinyXml::SafeText(c.in).c_str());
  // The element takes ownership of the linked node, so nothing is deleted here.
  root.LinkEndChild(new TiXmlText(TinyXml::SafeText(c.in).c_str()));
  const std::string printed = TinyXml::PrintOneLine(root);
  TiXmlDocument back;
  ASSERT_TRUE(TinyXml::LoadStringW(back, printed.c_str())) << printed;
  const TiXmlElement* parsed = back.RootElement();
  ASSERT_NE(parsed, nullptr);
  EXPECT_EQ(std::string(parsed->Attribute("a")), c.out);
  // Leading and trailing white space of the element's text is TinyXML's
  // to condense; the cases keep it inside.
  EXPECT_EQ(std::string(parsed->GetText() ? parsed->GetText() : ""), c.out);
}

// Control characters 01 and 1F vanish while 7F stays. Text that looks like a reference, such as
// &#x1;, comes back as those five characters and not as the character it names. C3 before ( starts
// no valid sequence, so that byte becomes U+FFFD, bytes EF BF BD, and the ( is kept. U+FFFE is
// dropped without a substitute.
INSTANTIATE_TEST_SUITE_P(Texts, TinyXmlSafeTextTest,
                         ::testing::Values(SafeTextCase{"plain", "plain"}, SafeTextCase{"a\"b'c<d>e&f", "a\"b'c<d>e&f"},
                                           SafeTextCase{"a\x01"
                                                        "b\x1F"
                                                        "c\x7F"
                                                        "d",
                                                        "abc\x7F"
                                                        "d"},
                                           SafeTextCase{"x&#x1;y", "x&#x1;y"}, SafeTextCase{"x&#xZZ", "x&#xZZ"},
                                           SafeTextCase{"bad\xC3(utf", "bad\xEF\xBF\xBD(utf"},
                                           SafeTextCase{"lone\xED\xA0\x80surrogate", "lone\xEF\xBF\xBDsurrogate"},
                                           SafeTextCase{"no\xEF\xBF\xBEnon", "nonon"},
                                           SafeTextCase{"\xE4\xB8\xAD"
                                                        "ok",
                                                        "\xE4\xB8\xAD"
                                                        "ok"}));

}  // namespace
