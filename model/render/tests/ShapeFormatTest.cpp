/*
 * Checks that a shape's fill, line, shadow and quick-style word, and a picture's adjustments,
 * survive copying, greying and a trip through XML. Styled supplies a format with its parts set, so
 * that a part lost on the way shows up as an inequality. The XML tests let SaveTo hang an element
 * under the node from Holder, find it by name, Parse it into another object and compare the two.
 * Parse changes just what the text supplies, so the values its target starts with matter.
 */
#include <gtest/gtest.h>

#include <string>

#include <rapidxml/rapidxml.hpp>

#include "model/render/ImageFormat.h"
#include "model/render/ShapeFormat.h"
#include "model/render/tests/XmlChildren.h"
#include "model/testing/ParsedXml.h"

namespace {

using Gdiplus::Color;

// Version words put one number from bit 8 up and the next from bit 4 up: 7 and 9 give 0x790, while
// the older-file test below passes 0x560, from 5 and 6.
constexpr unsigned kCurrentVersion = (7 << 8) | (9 << 4);

// The first stop is opaque red, so translucency can come only from the alpha of the second:
// 0xFF0000FF gives an opaque gradient, 0x80000000 a half-transparent one.
Paint TwoColourGradient(Gdiplus::ARGB second) {
  const DGColor colors[2] = {DGColor(Color(0xFFFF0000)), DGColor(Color(second))};
  const float offsets[2] = {0, 1};
  Paint paint;
  paint.SetGradient(Paint::eGradientLinear, colors, offsets, 2, 90, 0, false);
  return paint;
}

// The quick word 0x4107 is index 7 with the flag bits 0x4100 above it. The shadow colour carries
// alpha 0x80, which greying must keep, and two extra values, 40 and 7, which greying must clear.
ShapeFormat Styled() {
  ShapeFormat format;
  format.SetQuickMaskForce(0x4107);
  format.m_fill = TwoColourGradient(0xFF0000FF);
  format.m_line.m_weight = 3;
  format.m_line.m_endMarker.Set(4, 9);
  format.m_effect.SetPreShadow(3);
  format.m_effect.SetColor(DGColor(Color(0x80102030), 40, 7));
  return format;
}

TEST(ShapeFormatTest, DefaultHasNoFillNoShadowAndTheDefaultLine) {
  const ShapeFormat format;
  EXPECT_EQ(format.m_fill.GetType(), Paint::ePaintNone);
  EXPECT_EQ(format.m_effect.GetMode(), Shadow::kNone);
  EXPECT_EQ(format.m_line, LineFormat());
  EXPECT_EQ(format.GetQuickMask(), 0);
  EXPECT_EQ(format.GetQuickIndex(), 0);
}

TEST(ShapeFormatTest, QuickStyleWordOperations) {
  // Setting an index replaces the whole word, while modifying swaps the index and keeps the flags:
  // 0xF0004107 with 9 becomes 0x4109, which also drops the top four bits. The out-of-range indexes
  // -1, 50 and 300 leave 0. A flag joins 3 to make 0x103, but 0 and -1 take no flag.
  const struct {
    const char* what;
    int before;
    void (*change)(ShapeFormat&);
    int after;
  } cases[] = {
      {"set 50", 0x4107, [](ShapeFormat& f) { f.SetQuickIndex(50); }, 0},
      {"set 7", 0x4107, [](ShapeFormat& f) { f.SetQuickIndex(7); }, 7},
      {"set -1", 5, [](ShapeFormat& f) { f.SetQuickIndex(-1); }, 0},
      {"modify 9", static_cast<int>(0xF0004107), [](ShapeFormat& f) { f.ModifyQuickIndex(9); }, 0x4109},
      {"modify 300", 0x4107, [](ShapeFormat& f) { f.ModifyQuickIndex(300); }, 0},
      {"add to 0", 0, [](ShapeFormat& f) { f.AddQuickMask(0x100); }, 0},
      {"add to 3", 3, [](ShapeFormat& f) { f.AddQuickMask(0x100); }, 0x103},
      {"add to -1", -1, [](ShapeFormat& f) { f.AddQuickMask(0x100); }, -1},
      {"remove", 0x4107, [](ShapeFormat& f) { f.RemoveQuickMask(0x4000); }, 0x107},
  };
  for (const auto& c : cases) {
    ShapeFormat format;
    // The word is stored as given, even -1, which SetQuickIndex would turn into 0.
    format.SetQuickMaskForce(c.before);
    c.change(format);
    EXPECT_EQ(format.GetQuickMask(), c.after) << c.what;
  }
  ShapeFormat negative;
  negative.SetQuickMaskForce(-1);
  EXPECT_EQ(negative.GetQuickIndex(), -1);
}

TEST(ShapeFormatTest, AssignKeepsWhatIsAskedFor) {
  const ShapeFormat src = Styled();
  ShapeFormat keepBoth;
  // With both flags true the target keeps its own fill and shadow; the line and the quick word are
  // copied regardless.
  keepBoth.Assign(src, true, true);
  EXPECT_EQ(keepBoth.m_fill, ShapeFormat().m_fill);
  EXPECT_EQ(keepBoth.m_effect, ShapeFormat().m_effect);
  EXPECT_EQ(keepBoth.m_line, src.m_line);
  EXPECT_EQ(keepBoth.GetQuickMask(), src.GetQuickMask());
  ShapeFormat whole;
  whole.Assign(src, false, false);
  EXPECT_EQ(whole, src);
  ShapeFormat copy = src;
  EXPECT_EQ(copy, src);
  // Changing the copy must not reach src, or the two would still compare equal.
  copy.m_effect.SetBlur(1);
  EXPECT_NE(copy, src);
}

TEST(ShapeFormatTest, AlphaPrintingIsForTranslucentGradientsAndBlurredShadows) {
  ShapeFormat format;
  // Translucency alone does not call for alpha printing: a solid colour with alpha 0x80 still
  // gives false.
  format.m_fill.SetSolidColor(DGColor(Color(0x80FF0000)));
  EXPECT_FALSE(format.IsNeedAlphaPrint());
  format.m_effect.SetPreShadow(1);
  format.m_effect.SetBlur(5);
  EXPECT_TRUE(format.IsNeedAlphaPrint());
  // Without blur the same shadow no longer counts, which leaves the gradients below as the sole
  // cause of a true result.
  format.m_effect.SetBlur(0);
  EXPECT_FALSE(format.IsNeedAlphaPrint());
  format.m_line.m_paint = TwoColourGradient(0x80000000);
  EXPECT_TRUE(format.IsNeedAlphaPrint());
  // The line turns solid again so that the fill's gradient alone decides the last check.
  format.m_line.m_paint.SetSolidColor(DGColor(Color(0xFF000000)));
  format.m_fill = TwoColourGradient(0x80000000);
  EXPECT_TRUE(format.IsNeedAlphaPrint());
}

TEST(ShapeFormatTest, GreyCopyDropsThemeColours) {
  ShapeFormat format = Styled();
  format.m_fill.SetSolidColor(DGColor(Color(0xFFFF0000), 20, 5));
  format.ToGray();
  const DGColor fill = format.m_fill.GetColorAt(0);
  EXPECT_EQ(fill.GetR(), fill.GetG());
  EXPECT_EQ(fill.GetG(), fill.GetB());
  EXPECT_EQ(fill.ColorIndex(), 0);
  const DGColor shadow = format.m_effect.GetColor();
  EXPECT_EQ(shadow.GetR(), shadow.GetB());
  EXPECT_EQ(shadow.GetAlpha(), 0x80);
  EXPECT_EQ(shadow.ColorIndex(), 0);
  EXPECT_EQ(shadow.GetTintCode(), 0);
}

// The node lives in the document's memory pool and keeps a pointer to its name, not a copy, so the
// document must outlive it and the name must be a literal or last as long.
rapidxml::xml_node<>* Holder(rapidxml::xml_document<>& doc) {
  auto* root = doc.allocate_node(rapidxml::node_element, "Shape");
  doc.append_node(root);
  return root;
}

TEST(ShapeFormatXmlTest, WritesItsPartsInOrderAndReadsThemBack) {
  const ShapeFormat format = Styled();
  rapidxml::xml_document<> doc;
  auto* root = Holder(doc);
  format.SaveTo(root);
  const auto* element = root->first_node("ShapeFormat");
  ASSERT_NE(element, nullptr);
  // Attribute values are sized, not ended by a null.
  const auto* mask = element->first_attribute("QuickMask");
  // The word is written in decimal, so 0x4107 appears as 16647.
  EXPECT_EQ(std::string(mask->value(), mask->value_size()), std::to_string(0x4107));
  // XmlChildren lists name=text pairs in document order; the three parts hold no text of their
  // own, hence the bare equals signs.
  EXPECT_EQ(XmlChildren(*element), "FillFormat=;LineFormat=;EffectFormat=;");

  ShapeFormat back;
  ASSERT_TRUE(back.Parse(element, kCurrentVersion));
  EXPECT_EQ(back, format);
}

TEST(ShapeFormatXmlTest, NegativeWordsRoundTrip) {
  ShapeFormat format;
  format.SetQuickMaskForce(static_cast<int>(0xF0004107));
  rapidxml::xml_document<> doc;
  auto* root = Holder(doc);
  format.SaveTo(root);
  ShapeFormat back;
  ASSERT_TRUE(back.Parse(root->first_node("ShapeFormat"), kCurrentVersion));
  EXPECT_EQ(back.GetQuickMask(), format.GetQuickMask());
  // The top bit makes the word negative as an int, so the index is -1 and not the 7 in its low
  // bits.
  EXPECT_EQ(back.GetQuickIndex(), -1);
}

TEST(ShapeFormatXmlTest, OlderFilesKeepColoursInAttributes) {
  const ParsedXml xml(
      "<ShapeFormat QuickMask=\"3\"><FillFormat Type=\"Solid\" Color=\"#FF112233\"/>"
      "<LineFormat><LineWeight>2</LineWeight><LineFill Type=\"Solid\" Color=\"#80445566\"/></LineFormat>"
      "<EffectFormat><Shadow Mode=\"14\" OffsetX=\"2\" Color=\"#40000000\"/></EffectFormat></ShapeFormat>");
  ShapeFormat format;
  ASSERT_TRUE(format.Parse(xml.Root(), (5 << 8) | (6 << 4)));
  EXPECT_EQ(format.GetQuickMask(), 3);
  EXPECT_EQ(format.m_fill.GetColorAt(0).GetColor().GetValue(), 0xFF112233u);
  EXPECT_EQ(format.m_line.m_weight, 2);
  EXPECT_EQ(format.m_line.m_paint.GetColorAt(0).GetColor().GetValue(), 0x80445566u);
  EXPECT_EQ(format.m_effect.GetMode(), Shadow::kOuter);
  EXPECT_EQ(format.m_effect.GetOffset().X, 2);
}

TEST(ShapeFormatXmlTest, MissingPartsAndBadWordsKeepTheirValues) {
  const ShapeFormat before = Styled();
  for (const char* text : {"<ShapeFormat/>", "<ShapeFormat QuickMask=\"\"/>"}) {
    // Starting from a styled format, not a default one, tells a value left alone from one reset to
    // its default.
    ShapeFormat format = before;
    const ParsedXml xml(text);
    ASSERT_TRUE(format.Parse(xml.Root(), kCurrentVersion)) << text;
    EXPECT_EQ(format, before) << text;
  }
  ShapeFormat format;
  EXPECT_FALSE(format.Parse(nullptr, kCurrentVersion));
  format.SaveTo(nullptr);  // nothing to write into
}

TEST(ImageFormatTest, DefaultsCopiesAndXml) {
  ImageFormat format;
  EXPECT_EQ(format.m_brightness, 0);
  EXPECT_EQ(format.m_contrast, 0);
  EXPECT_EQ(format.m_recolor, -1);
  EXPECT_EQ(format.m_transparency, 255);

  format.m_brightness = -20;
  format.m_contrast = 35;
  format.m_recolor = 2;
  format.m_transparency = 90;
  rapidxml::xml_document<> doc;
  auto* root = Holder(doc);
  format.SaveTo(root);
  const auto* element = root->first_node("ImageFormat");
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(XmlChildren(*element), "Brightness=-20;Contrast=35;Recolor=2;Transparency=90;");
  ImageFormat back;
  ASSERT_TRUE(back.Parse(element));
  EXPECT_EQ(back, format);
  back.Reset();
  EXPECT_EQ(back, ImageFormat());
}

// An empty Contrast and a non-numeric Recolor leave the defaults, 0 and -1, and Parse still
// succeeds; only a null element makes it fail.
TEST(ImageFormatTest, ReadsOnlyTheValuesPresent) {
  const ParsedXml xml(
      "<ImageFormat><Transparency>128</Transparency><Contrast></Contrast><Recolor>x</Recolor></ImageFormat>");
  ImageFormat format;
  ASSERT_TRUE(format.Parse(xml.Root()));
  ImageFormat expected;
  expected.m_transparency = 128;
  EXPECT_EQ(format, expected);
  EXPECT_FALSE(format.Parse(nullptr));
}

}  // namespace
