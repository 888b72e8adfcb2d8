// The one-walk lookups of many cells or attributes must find exactly what
// looking each name up alone finds, whatever order, repeats or strangers
// the element holds.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/formula/sheet/SectionXml.h"
#include "model/formula/sheet/tests/SectionTestSupport.h"

namespace {

using SectionTest::XmlIn;

constexpr std::string_view kNames[] = {"Width", "Height", "Angle", "FlipX"};

TEST(SectionXmlFirstOfEach, FindsWhatFirstFindsForEveryName) {
  const char* const cases[] = {
      "<S/>",
      "<S><Width>1</Width><Height>2</Height><Angle>3</Angle><FlipX>4</FlipX></S>",
      "<S><FlipX>4</FlipX><Angle>3</Angle><Height>2</Height><Width>1</Width></S>",
      "<S><Width>1</Width><Height>2</Height><Width>5</Width><Angle>3</Angle><Height>6</Height></S>",
      "<S><Angle>3</Angle><Width>1</Width><Angle>7</Angle><Width>8</Width></S>",
      "<S><Wide>0</Wide><Width>1</Width><Other/><FlipY>9</FlipY><FlipX>4</FlipX><Width>5</Width></S>",
      "<S>text<Height>2</Height>more<Width>1</Width></S>",
      "<S><Height/><Height>2</Height></S>",
  };
  for (const char* xml : cases) {
    SCOPED_TRACE(xml);
    XmlIn in(xml);
    const auto found = SectionXml::FirstOfEach(*in.Top(), kNames);
    for (size_t i = 0; i < std::size(kNames); ++i) {
      SCOPED_TRACE(kNames[i]);
      EXPECT_EQ(found[i], SectionXml::First(*in.Top(), std::string(kNames[i]).c_str()));
    }
  }
}

TEST(SectionXmlAttributeTextsOf, FindsWhatAttributeTextFindsForEveryName) {
  const char* const cases[] = {
      "<S/>",
      R"(<S Width="1" Height="2" Angle="3" FlipX="4"/>)",
      R"(<S FlipX="4" Angle="3" Height="2" Width="1"/>)",
      R"(<S Width="" Height="2" Width="5" Other="x" Height="6"/>)",
      R"(<S Wide="0" Angle="3" FlipY="9"/>)",
  };
  for (const char* xml : cases) {
    SCOPED_TRACE(xml);
    XmlIn in(xml);
    const auto texts = SectionXml::AttributeTextsOf(*in.Top(), kNames);
    for (size_t i = 0; i < std::size(kNames); ++i) {
      SCOPED_TRACE(kNames[i]);
      const std::string_view expected = SectionXml::AttributeText(*in.Top(), std::string(kNames[i]).c_str());
      EXPECT_EQ(texts[i], expected);
      EXPECT_EQ(texts[i].data(), expected.data());
    }
  }
}

}  // namespace
