/*
 * Checks parsing, printing and attribute formatting on top of TinyXML. Line-ending variants are
 * compared through their one-line print. The printing switch is state shared by the whole process,
 * so the test that changes it sets it back.
 */
#include "base/TinyXmlExtensions.h"

#include <clocale>

#include <gtest/gtest.h>

namespace {

TEST(TinyXmlExtensions, CarriageReturnsParseLikeLineFeeds) {
  TiXmlDocument crlf, cr, lf;
  ASSERT_TRUE(TinyXml::LoadStringW(crlf, "<a>\r\n<b>x\r\ny</b>\r\n</a>"));
  ASSERT_TRUE(TinyXml::LoadStringW(cr, "<a>\r<b>x\ry</b>\r</a>"));
  ASSERT_TRUE(TinyXml::LoadStringW(lf, "<a>\n<b>x\ny</b>\n</a>"));
  EXPECT_EQ(TinyXml::PrintOneLine(crlf), TinyXml::PrintOneLine(lf));
  EXPECT_EQ(TinyXml::PrintOneLine(cr), TinyXml::PrintOneLine(lf));
}

TEST(TinyXmlExtensions, EmptyOrMalformedTextFails) {
  TiXmlDocument document;
  EXPECT_FALSE(TinyXml::LoadStringW(document, ""));
  EXPECT_FALSE(TinyXml::LoadStringW(document, nullptr));
  TiXmlDocument broken;
  EXPECT_FALSE(TinyXml::LoadStringW(broken, "<a><b></a>"));
}

TEST(TinyXmlExtensions, PrintsOnOneLine) {
  TiXmlDocument document;
  ASSERT_TRUE(TinyXml::LoadStringW(document, "<a>\n  <b c=\"1\"/>\n  <d>t</d>\n</a>"));
  EXPECT_EQ(TinyXml::PrintOneLine(document), "<a><b c=\"1\" /><d>t</d></a>");
}

TEST(TinyXmlExtensions, FloatAttributeIgnoresTheProcessLocale) {
  // Copied into a string because a later setlocale call may overwrite the text the pointer refers
  // to.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // may be missing; the C locale then stays
  TiXmlElement element("e");
  TinyXml::SetFloatAttribute(element, "w", 0.5);
  TinyXml::SetFloatAttribute(element, "h", 1.0 / 3.0);
  // Restored before the checks. A German locale makes printf write 0,5, so the point in 0.5 shows
  // that the attribute does not follow it; 1.0 / 3.0 comes out with six significant digits.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_STREQ(element.Attribute("w"), "0.5");
  EXPECT_STREQ(element.Attribute("h"), "0.333333");
}

// A text that ends inside a multi-byte UTF-8 sequence is malformed, and the
// parser, which steps over whole sequences, reads only inside our copy.
TEST(TinyXmlLoad, ATextEndingInsideAUtf8SequenceStaysInBounds) {
  // The lead byte F0 announces four bytes, so stepping over the whole sequence from there would
  // land beyond the terminating zero.
  for (const char* tail : {"\xE0", "\xF0", "\xF0\x9F", "\xC3", "\xEF\xBB"}) {
    for (const std::string& head : {std::string("<a>"), std::string("<a>") + std::string(40, 'x'),
                                    std::string("<a b='") + std::string(40, 'y')}) {
      TiXmlDocument document;
      const std::string text = head + tail;
      EXPECT_FALSE(TinyXml::LoadStringW(document, text.c_str())) << text;
    }
  }
}

}  // namespace

TEST(TinyXmlExtensions, NoReturnSwitchChoosesOneLineOrIndentedPrinting) {
  TiXmlDocument document;
  ASSERT_TRUE(TinyXml::LoadStringW(document, "<a><b c=\"1\"/><d>t</d></a>"));
  ASSERT_TRUE(TinyXml::NoReturn());
  EXPECT_EQ(TinyXml::Print(document), "<a><b c=\"1\" /><d>t</d></a>");
  TinyXml::SetNoReturn(false);
  const std::string indented = TinyXml::Print(document);
  // Set back before the comparison, so that a mismatch cannot leave later tests with indented
  // printing.
  TinyXml::SetNoReturn(true);
  EXPECT_EQ(indented, "<a>\n    <b c=\"1\" />\n    <d>t</d>\n</a>\n");
}
