// The one-walk lookups of many cells or attributes must find exactly what
// looking each name up alone finds, whatever order, repeats or strangers
// the element holds.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <string_view>

#include "model/formula/sheet/SectionXml.h"
#include "model/formula/sheet/tests/SectionTestSupport.h"

namespace {

using SectionTest::XmlIn;

constexpr std::string_view kNames[] = {"Width", "Height", "Angle", "FlipX"};

// True when `later` follows `earlier` among their siblings.
bool IsAfter(const SectionXml::Node& later, const SectionXml::Node& earlier) {
  for (const SectionXml::Node* node = earlier.next_sibling(); node; node = node->next_sibling())
    if (node == &later) return true;
  return false;
}

TEST(SectionXmlFirstOfEach, FindsWhatFirstAndLastFindForEveryName) {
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
    const auto first = SectionXml::FirstOfEach(*in.Top(), kNames);
    const auto last = SectionXml::LastOfEach(*in.Top(), kNames);
    // The visiting walk hands over the same children, each once, in
    // document order.
    std::array<const SectionXml::Node*, std::size(kNames)> visited{};
    const SectionXml::Node* previous = nullptr;
    SectionXml::ForEachFirst(*in.Top(), kNames, [&](size_t i, const SectionXml::Node& child) {
      EXPECT_EQ(visited[i], nullptr) << kNames[i] << " handed over twice";
      EXPECT_TRUE(!previous || IsAfter(child, *previous)) << kNames[i] << " out of document order";
      visited[i] = &child;
      previous = &child;
    });
    for (size_t i = 0; i < std::size(kNames); ++i) {
      SCOPED_TRACE(kNames[i]);
      const std::string name(kNames[i]);
      EXPECT_EQ(first[i], SectionXml::First(*in.Top(), name.c_str()));
      EXPECT_EQ(last[i], SectionXml::Last(*in.Top(), name.c_str()));
      EXPECT_EQ(visited[i], first[i]);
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

// Names of one size that differ in one byte, and names that begin or end
// others: each is found only by a child or attribute of exactly that name,
// whether looked up alone or in one walk.
TEST(SectionXmlFirstOfEach, TellsApartNamesThatShareASizeOrAPrefix) {
  static constexpr std::string_view kLookalikes[] = {
      "X", "Y", "LocPinX", "LocPinY", "FontUnderline", "FontStrikeout", "BeginArrowID", "BeginArrowSize", "TxtLocPinX"};
  const char* const cases[] = {
      R"(<S X="1" LocPinY="2" TxtLocPinX="3"><LocPinY/><LocPinX/><Y/><X/><FontStrikeout/><FontUnderline/></S>)",
      R"(<S LocPin="1" XY="2"><LocPin/><LocPinXY/><TxtLocPinY/><BeginArrowIDs/><FontUnderlinE/><XY/><x/></S>)",
      R"(<S BeginArrowSize="1" BeginArrowID="2"><BeginArrowSize/><BeginArrowID/><BeginArrowSize/><TxtLocPinX/></S>)",
  };
  for (const char* xml : cases) {
    SCOPED_TRACE(xml);
    XmlIn in(xml);
    const auto first = SectionXml::FirstOfEach(*in.Top(), kLookalikes);
    const auto last = SectionXml::LastOfEach(*in.Top(), kLookalikes);
    const auto texts = SectionXml::AttributeTextsOf(*in.Top(), kLookalikes);
    for (size_t i = 0; i < std::size(kLookalikes); ++i) {
      SCOPED_TRACE(kLookalikes[i]);
      const SectionXml::Node* firstNamed = nullptr;
      const SectionXml::Node* lastNamed = nullptr;
      for (const SectionXml::Node* child = in.Top()->first_node(); child; child = child->next_sibling()) {
        if (std::string_view(child->name(), child->name_size()) != kLookalikes[i]) continue;
        if (!firstNamed) firstNamed = child;
        lastNamed = child;
      }
      EXPECT_EQ(first[i], firstNamed);
      EXPECT_EQ(last[i], lastNamed);
      const auto* attribute = in.Top()->first_attribute();
      while (attribute && std::string_view(attribute->name(), attribute->name_size()) != kLookalikes[i])
        attribute = attribute->next_attribute();
      EXPECT_EQ(texts[i].data(), attribute ? attribute->value() : nullptr);
      EXPECT_EQ(SectionXml::AttributeText(*in.Top(), std::string(kLookalikes[i]).c_str()).data(),
                attribute ? attribute->value() : nullptr);
    }
    // No name stands for the first attribute.
    EXPECT_EQ(SectionXml::AttributeText(*in.Top(), std::string_view()).data(), in.Top()->first_attribute()->value());
  }
}

// A name is read to the end of its view, not to a NUL: a view into a longer
// text finds exactly the name it covers, and a name that another begins
// with is not taken for it.
TEST(SectionXmlLookups, NamesEndWhereTheirViewsEnd) {
  XmlIn in(R"(<S Loc="1" LocPin="2" X="3"><LocPin>a</LocPin><Loc>b</Loc><Loc>c</Loc><LocPin>d</LocPin></S>)");
  const std::string_view names = "LocPinX";
  const struct {
    std::string_view name;
    std::string_view attribute;
    std::string_view first;
    std::string_view last;
  } cases[] = {
      {names.substr(0, 3), "1", "b", "c"}, {names.substr(0, 6), "2", "a", "d"},
      {names.substr(6), "3", "", ""},      {names, "", "", ""},
      {names.substr(0, 0), "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.name)));
    EXPECT_EQ(SectionXml::AttributeText(*in.Top(), c.name), c.attribute);
    EXPECT_EQ(SectionXml::Text(SectionXml::First(*in.Top(), c.name)), c.first);
    EXPECT_EQ(SectionXml::Text(SectionXml::Last(*in.Top(), c.name)), c.last);
  }
  // No name stands for any child.
  EXPECT_EQ(SectionXml::Text(SectionXml::First(*in.Top(), std::string_view())), "a");
  EXPECT_EQ(SectionXml::Text(SectionXml::Last(*in.Top(), std::string_view())), "d");
}

// Numbers read as the C library's atoi reads them in the "C" locale: the
// white space it skips is exactly that of isspace there, and no byte above
// ASCII is white space.
TEST(SectionXmlToInt, ReadsWhatAtoiReads) {
  const struct {
    std::string_view text;
    int value;
  } cases[] = {
      {"", 0},
      {"12", 12},
      {"-12", -12},
      {"+7", 7},
      {" 5", 5},
      {"\t5", 5},
      {"\n5", 5},
      {"\v5", 5},
      {"\f5", 5},
      {"\r5", 5},
      {" \t\n\v\f\r-3", -3},
      {"\x08"
       "5",
       0},
      {"\x0e"
       "5",
       0},
      {"\x1c"
       "5",
       0},
      {"\x85"
       "5",
       0},
      {"\xa0"
       "5",
       0},
      {"\xff"
       "5",
       0},
      {"5x", 5},
      {"x5", 0},
      {"- 5", 0},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
      {"0", 0},
      {"-0", 0},
      {"-", 0},
      {"--5", 0},
      {"123456789", 123456789},
      {"-123456789", -123456789},
      {"1234567890", 1234567890},
      {"-1234567890", -1234567890},
      {"0000000007", 7},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", INT_MAX},
      {"-2147483649", INT_MIN},
      {"12345678x", 12345678},
      {"-1 ", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(SectionXml::ToInt(c.text), c.value);
  }
}

// Texts of up to nine plain digits are read at once; a leading blank sends
// the same number down the general path, which must agree, for flag words
// as for numbers.
TEST(SectionXmlToInt, ShortNumbersReadAsTheGeneralPathReadsThem) {
  for (const std::string text : {"", "0", "-0", "7", "-7", "007", "123456789", "-123456789", "999999999", "-999999999",
                                 "1234567890", "4294967295", "-2147483648", "12x", "-", "1.5"}) {
    SCOPED_TRACE(testing::PrintToString(text));
    EXPECT_EQ(SectionXml::ToInt(text), SectionXml::ToInt(" " + text));
    EXPECT_EQ(SectionXml::ToFlagWord(text), SectionXml::ToFlagWord(" " + text));
  }
}

}  // namespace
