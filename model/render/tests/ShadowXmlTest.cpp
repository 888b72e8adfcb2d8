/*
 * Writes shadows to XML and reads them back, in the current layout through SaveTo and Parse and in
 * an older one through Parse3. Reading changes an existing shadow in place, so a field that the
 * text omits keeps its value, and many tests start from a shadow with known fields to show this. A
 * null element is refused, and bad text either leaves a field alone or gives it a default.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "model/render/EffectFormat.h"
#include "model/testing/ParsedXml.h"

namespace {

using Gdiplus::Color;

std::string Written(const EffectFormat& effect) {
  rapidxml::xml_document<> document;
  effect.SaveTo(&document);
  return PrintXml(document, true);
}

// Parses into a copy of the given shadow and returns it, so the caller can compare what the text
// changed with what it left.
Shadow Read(const std::string& text, Shadow shadow = Shadow()) {
  const ParsedXml xml(text);
  EXPECT_TRUE(shadow.Parse(xml.Root())) << text;
  return shadow;
}

Shadow Read3(const std::string& text, Shadow shadow = Shadow()) {
  const ParsedXml xml(text);
  EXPECT_TRUE(shadow.Parse3(xml.Root())) << text;
  return shadow;
}

// A shadow whose scale, offset, angle, blur, tint and theme index are all set, so that a field
// lost or reset by reading shows up.
EffectFormat Perspective() {
  EffectFormat effect;
  effect.SetPreShadow(21);
  effect.SetColor(DGColor(Color(0x80102030), -25, 11));
  return effect;
}

TEST(ShadowXmlTest, WritesGeometryAndColourOnlyForAShadowThatIsOn) {
  EXPECT_EQ(Written(EffectFormat()), "<EffectFormat><Shadow Mode=\"0\"/></EffectFormat>");
  // A negative tint is written as Shade with its sign dropped: -25 becomes 25.
  EXPECT_EQ(Written(Perspective()),
            "<EffectFormat><Shadow Mode=\"16\" Scale=\"0.5\" OffsetX=\"0\" OffsetY=\"20\" Angle=\"180\" Blur=\"4\">"
            "<Color Value=\"#80102030\" ThemeColor=\"11\" Shade=\"25\"/></Shadow></EffectFormat>");
  // This node belongs to no document and so has no memory pool for new children. SaveTo must leave
  // it empty, and it accepts a null node too.
  rapidxml::xml_node<> detached(rapidxml::node_element);
  Perspective().SaveTo(&detached);
  Perspective().SaveTo(nullptr);
  EXPECT_EQ(detached.first_node(), nullptr);
}

TEST(ShadowXmlTest, RoundTripsEveryKind) {
  // The presets cover a plain and a scaled outer shadow, an inner one, and perspective ones with
  // and without an offset.
  for (const int preset : {1, 5, 12, 19, 21}) {
    EffectFormat effect;
    effect.SetPreShadow(preset);
    effect.SetColor(DGColor(Color(0x66AABBCC), 30, 4));
    rapidxml::xml_document<> document;
    effect.SaveTo(&document);
    EffectFormat back;
    EXPECT_TRUE(back.Parse(document.first_node("EffectFormat")));
    EXPECT_EQ(back, effect) << preset;
  }
}

TEST(ShadowXmlTest, ShadowOffKeepsTheTargetsOtherFields) {
  // Mode 0 is read as a change of mode alone, so turning the shadow on again later would bring
  // back its old geometry and colour.
  const Shadow read = Read("<Shadow Mode=\"0\"/>", Perspective());
  Shadow expected = Perspective();
  expected.SetMode(Shadow::kNone);
  EXPECT_EQ(read, expected);
}

TEST(ShadowXmlTest, BadValuesKeepTheFieldOrTakeTheDefault) {
  const Shadow fallback = Perspective();
  struct Case {
    const char* xml;
    int mode;
    float offsetX, offsetY, scale, blur;
  };
  // A missing or empty attribute keeps the field. A mode that is not a number or not a known kind,
  // such as 7, becomes 0. Numbers that are not finite, do not fit a float, such as -1e60, or
  // cannot be read keep the old value, while a plain 0 for Blur is taken.
  const Case cases[] = {
      {"<Shadow/>", 16, 0, 20, 0.5f, 4},
      {"<Shadow Mode=\"\" Scale=\"\" Blur=\"\"/>", 16, 0, 20, 0.5f, 4},
      {"<Shadow Mode=\"abc\"/>", 0, 0, 20, 0.5f, 4},
      {"<Shadow Mode=\"7\"/>", 0, 0, 20, 0.5f, 4},
      {"<Shadow Mode=\"14\" Scale=\"nan\" OffsetX=\"inf\" OffsetY=\"-1e60\" Blur=\"x\"/>", 14, 0, 20, 0.5f, 4},
      {"<Shadow Mode=\"15\" Scale=\"2\" OffsetX=\"-3.5\" OffsetY=\"1e3\" Blur=\"0\"/>", 15, -3.5f, 1000, 2, 0},
  };
  for (const Case& c : cases) {
    const Shadow read = Read(c.xml, fallback);
    EXPECT_EQ(read.GetMode(), c.mode) << c.xml;
    EXPECT_EQ(read.GetOffset().X, c.offsetX) << c.xml;
    EXPECT_EQ(read.GetOffset().Y, c.offsetY) << c.xml;
    EXPECT_EQ(read.GetScale(), c.scale) << c.xml;
    EXPECT_EQ(read.GetBlur(), c.blur) << c.xml;
    EXPECT_EQ(read.GetColor(), fallback.GetColor()) << c.xml;
  }
}

TEST(ShadowXmlTest, ColourFromAttributeThenFromChild) {
  EXPECT_EQ(Read("<Shadow Color=\"#11223344\"/>").GetColor(), DGColor(Color(0x11223344)));
  // A colour needs all eight digits here; with four the attribute is ignored and the default
  // colour stays.
  EXPECT_EQ(Read("<Shadow Color=\"#1122\"/>").GetColor(), Shadow().GetColor());
  // The child is applied after the attribute and wins, and it can also carry a theme index.
  EXPECT_EQ(Read("<Shadow Color=\"#11223344\"><Color Value=\"#55667788\" ThemeColor=\"2\"/></Shadow>").GetColor(),
            DGColor(Color(0x55667788), 0, 2));
}

TEST(ShadowXmlTest, NullElementsAreRefused) {
  Shadow shadow;
  EXPECT_FALSE(shadow.Parse(nullptr));
  EXPECT_FALSE(shadow.Parse3(nullptr));
  EffectFormat effect;
  EXPECT_FALSE(effect.Parse(nullptr));
  EXPECT_EQ(shadow, Shadow());
}

TEST(ShadowXmlTest, EffectReadsEveryShadowChildInOrder) {
  // Both Shadow elements act on the same effect. The second has no Mode, so it keeps 14 and
  // OffsetX from the first and only adds OffsetY. The element named Other is skipped, or the mode
  // would be 15.
  const ParsedXml xml(
      "<EffectFormat><Shadow Mode=\"14\" OffsetX=\"3\"/><Other Mode=\"15\"/><Shadow OffsetY=\"4\"/></EffectFormat>");
  EffectFormat effect;
  EXPECT_TRUE(effect.Parse(xml.Root()));
  EXPECT_EQ(effect.GetMode(), Shadow::kOuter);
  EXPECT_EQ(effect.GetOffset().X, 3);
  EXPECT_EQ(effect.GetOffset().Y, 4);
}

TEST(ShadowXmlTest, OldLayoutMapsItsModesAndTakesTheFillColour) {
  struct Case {
    const char* mode;
    int expected;
  };
  // The old layout numbers its kinds differently: 1, 3 and 6 all become outer and 9 becomes
  // perspective, while 0 and the negative value turn the shadow off.
  const Case cases[] = {{"3", Shadow::kOuter},       {"1", Shadow::kOuter}, {"6", Shadow::kOuter},
                        {"9", Shadow::kPerspective}, {"0", Shadow::kNone},  {"-2", Shadow::kNone}};
  for (const Case& c : cases) {
    const std::string xml = std::string("<shadow type=\"solid-color\" color=\"#102030\" opcity=\"0.4\" mode=\"") +
                            c.mode + "\" offset-x=\"4\" offset-y=\"-1\" scale=\"0.9\" angle=\"30\"/>";
    const Shadow read = Read3(xml);
    EXPECT_EQ(read.GetMode(), c.expected) << xml;
    // An opacity of 0.4 gives an alpha of 0.4 * 255 = 102. The colour is taken even when the mode
    // turns the shadow off.
    EXPECT_EQ(read.GetColor(), DGColor(Color(102, 0x10, 0x20, 0x30))) << xml;
    EXPECT_EQ(read.GetBlur(), Shadow().GetBlur()) << xml;
    if (c.expected == Shadow::kNone) {
      // With the shadow off the geometry is not read: the text says 4, but the offset stays 0.
      EXPECT_EQ(read.GetOffset().X, 0) << xml;
    } else {
      EXPECT_EQ(read.GetOffset().X, 4) << xml;
      EXPECT_EQ(read.GetOffset().Y, -1) << xml;
      EXPECT_FLOAT_EQ(read.GetScale(), 0.9f) << xml;
      EXPECT_EQ(read.GetAngle(), 30) << xml;
    }
  }
}

TEST(ShadowXmlTest, OldLayoutWithoutModeKeepsTheKindAndABadFillChangesNothing) {
  Shadow inner;
  inner.SetPreShadow(10);
  // The text has no mode, so the inner kind set by the preset stays.
  EXPECT_EQ(Read3("<shadow type=\"solid-color\" color=\"#102030\"/>", inner).GetMode(), Shadow::kInner);
  const ParsedXml bad("<shadow type=\"plaid\" mode=\"3\" offset-x=\"9\"/>");
  Shadow shadow = inner;
  // The unknown fill type makes the whole element fail, and the valid mode and offset beside it
  // must not be applied either.
  EXPECT_FALSE(shadow.Parse3(bad.Root()));
  EXPECT_EQ(shadow, inner);
}

}  // namespace
