/*
 * Checks how colours and paints are written to XML and read back in two layouts. Written,
 * RoundTrip and Read cover the versioned layout, where Parse is given a version word that decides
 * how old files are understood; Read3 covers the separate layout of Parse3, which takes no
 * version. The tests go from exact output through round trips and old files to damaged input,
 * where a paint should end up with usable defaults. The helpers assert that parsing succeeded, so
 * tests that expect a failure call Parse or Parse3 directly.
 */
#include <string>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "model/render/format/Paint.h"
#include "model/testing/ParsedXml.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Gdiplus::Color;

constexpr unsigned kVersion53 = (5u << 8) | (3u << 4);
constexpr unsigned kVersion57 = (5u << 8) | (7u << 4);
constexpr unsigned kVersion58 = (5u << 8) | (8u << 4);
constexpr unsigned kVersion79 = (7u << 8) | (9u << 4);

using Xml = ParsedXml;

std::string Written(const DGColor& color) {
  rapidxml::xml_document<> document;
  // A null name gives the element its default name, Color. The document itself serves as the
  // parent node.
  color.SaveTo(&document, nullptr);
  return PrintXml(document, true);
}

std::string Written(const Paint& paint) {
  rapidxml::xml_document<> document;
  paint.SaveTo(&document, "FillFormat");
  return PrintXml(document, true);
}

// The tree goes straight from SaveTo to Parse without passing through text. The result starts as a
// default Paint, so a field that is not written shows up as a difference, and the newest version
// word keeps the rules for old files out of play.
Paint RoundTrip(const Paint& paint) {
  rapidxml::xml_document<> document;
  paint.SaveTo(&document, "FillFormat");
  Paint back;
  EXPECT_TRUE(back.Parse(document.first_node("FillFormat"), kVersion79));
  return back;
}

// The name of the root element does not matter to Parse, which is why the tests can use a short F.
// The parsed document has to live until Parse returns, as the nodes belong to it.
Paint Read(const std::string& text, unsigned flags = kVersion79) {
  const Xml xml(text);
  Paint paint;
  EXPECT_TRUE(paint.Parse(xml.Root(), flags)) << text;
  return paint;
}

Paint Read3(const std::string& text) {
  const Xml xml(text);
  Paint paint;
  EXPECT_TRUE(paint.Parse3(xml.Root())) << text;
  return paint;
}

TEST(DGColorXmlTest, WritesOnlyWhatIsSet) {
  // Index 0 and tint 0 count as unset and are left out. A negative tint is written as a positive
  // Shade, so -25 becomes Shade 25.
  EXPECT_EQ(Written(DGColor(Color(0xFF000000))), "<Color Value=\"#FF000000\"/>");
  EXPECT_EQ(Written(DGColor(Color(0x80A0B0C0), -25, 3)), "<Color Value=\"#80A0B0C0\" ThemeColor=\"3\" Shade=\"25\"/>");
  EXPECT_EQ(Written(DGColor(Color(0xFFFFFFFF), 40, 0)), "<Color Value=\"#FFFFFFFF\" Tint=\"40\"/>");
  DGColor().SaveTo(nullptr, "Color");  // no parent: nothing, no crash
}

TEST(DGColorXmlTest, ReadsValueIndexAndTint) {
  // One colour is reused for all the reads on purpose, so that what a later element keeps or
  // resets can be seen.
  DGColor color;
  color.Parse(Xml("<Color Value=\"#80A0B0C0\" ThemeColor=\"3\" Shade=\"25\"/>").Root());
  EXPECT_EQ(color, DGColor(Color(0x80A0B0C0), -25, 3));
  EXPECT_EQ(color.GetTintCode(), 125);
  // The value "#12" is too short, so the old colour stays, but the missing ThemeColor resets the
  // index to 0. The empty Tint does not count either, so Shade 30 is used and gives -30.
  color.Parse(Xml("<Color Value=\"#12\" Tint=\"\" Shade=\"30\"/>").Root());
  EXPECT_EQ(color, DGColor(Color(0x80A0B0C0), -30, 0));  // malformed value kept
  // An index of 300 is refused and becomes 0, while an oversized tint is held at 100.
  color.Parse(Xml("<Color ThemeColor=\"300\" Tint=\"1e20\"/>").Root());
  EXPECT_EQ(color.ColorIndex(), 0);
  EXPECT_EQ(color.GetTint(), 100);
  // A shade is negated on reading, so minus infinity turns positive and is held at 100.
  color.Parse(Xml("<Color Shade=\"-inf\"/>").Root());
  EXPECT_EQ(color.GetTint(), 100);
  color.Parse(nullptr);
}

TEST(PaintXmlTest, EachTypeIsWrittenInItsLayout) {
  EXPECT_EQ(Written(Paint()), "<FillFormat/>");
  Paint preset;
  // Preset gradients have no form in this layout and leave the same bare element as an empty
  // paint.
  preset.SetType(Paint::ePaintPresetGradient);
  EXPECT_EQ(Written(preset), "<FillFormat/>");

  Paint solid;
  solid.SetSolidColorForce(DGColor(Color(0xFF102030)));
  solid.SetDependTint(true);
  EXPECT_EQ(Written(solid), "<FillFormat Type=\"Solid\" DependTint=\"TRUE\"><Color Value=\"#FF102030\"/></FillFormat>");

  Paint hatch;
  hatch.SetHatch(7, DGColor(Color(0xFF000000)), DGColor(Color(0xFFFFFFFF), 0, 2));
  EXPECT_EQ(Written(hatch),
            "<FillFormat Type=\"Hatch\" Style=\"7\"><ForeColor Value=\"#FF000000\"/>"
            "<BackColor Value=\"#FFFFFFFF\" ThemeColor=\"2\"/></FillFormat>");

  DGColor colors[2] = {DGColor(Color(0xFF000000)), DGColor(Color(0xFFFFFFFF))};
  // Offsets are written with six significant digits, so this one comes out as 0.333333 and would
  // not compare equal after a round trip.
  float offsets[2] = {0, 0.333333333f};
  Paint linear;
  linear.SetGradient(Paint::eGradientLinear, colors, offsets, 2, 90, 0, true);
  EXPECT_EQ(Written(linear),
            "<FillFormat Type=\"SingleGradient\" GradientType=\"Linear\" StopNum=\"2\" Direction=\"90\">"
            "<Stop><Color Value=\"#FF000000\"/><Offset>0</Offset></Stop>"
            "<Stop><Color Value=\"#FFFFFFFF\"/><Offset>0.333333</Offset></Stop></FillFormat>");
}

TEST(PaintXmlTest, PaintsRoundTrip) {
  DGColor colors[3] = {DGColor(Color(0xFF000001), 20, 4), DGColor(Color(0x80000002)), DGColor(Color(0xFF000003))};
  // These offsets are exact in a few decimal digits, so comparing whole paints for equality is
  // fair.
  float offsets[3] = {0, 0.25f, 1};
  for (Paint::GradientType type :
       {Paint::eGradientLinear, Paint::eGradientRadial, Paint::eGradientRectangular, Paint::eGradientPath}) {
    Paint gradient;
    gradient.SetGradient(type, colors, offsets, 3, 30, 3, false);
    EXPECT_EQ(RoundTrip(gradient), gradient) << type;
  }
  Paint hatch;
  hatch.SetHatch(52, DGColor(Color(0xFF000000), -10, 1), DGColor(Color(0xFFFFFFFF)));
  hatch.SetDependTint(true);
  const Paint back = RoundTrip(hatch);
  EXPECT_EQ(back, hatch);
  // The flag is checked separately, so the test does not depend on the equality operator covering
  // it.
  EXPECT_TRUE(back.IsDependTint());
  Paint texture;
  // No picture is set here, so index and opacity have to survive by themselves.
  texture.SetType(Paint::ePaintTexture);
  texture.SetTextureIdx(3);
  texture.SetTextureAlpha(200);
  EXPECT_EQ(RoundTrip(texture), texture);
}

TEST(PaintXmlTest, EmbeddedTexturePictureRoundTrips) {
  Gdiplus::Bitmap picture(8, 6);
  // One flat colour keeps the JPEG error small. The pixel checked below lies in the middle, and
  // its blue of 192 may come back as 184 to 200.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) picture.SetPixel(x, y, Color(0xFF2040C0));
  Paint texture;
  texture.SetType(Paint::ePaintTexture);
  texture.SetTextureIdx(-1);
  texture.SetTextureAlpha(255);
  texture.SetTextureBitmap(&picture);
  const Paint back = RoundTrip(texture);
  ASSERT_NE(back.GetTextureBitmap(), nullptr);
  EXPECT_EQ(back.GetTextureBitmap()->GetWidth(), 8u);
  EXPECT_EQ(back.GetTextureBitmap()->GetHeight(), 6u);
  Color pixel;
  back.GetTextureBitmap()->GetPixel(4, 3, &pixel);
  EXPECT_NEAR(pixel.GetB(), 0xC0, 8);  // JPEG is lossy
  EXPECT_EQ(back.GetTextureAlpha(), 255);
  EXPECT_EQ(back.GetTextureIdx(), -1);

  // A picture that cannot be decoded costs only the bitmap; the type and the opacity of 9 are
  // still taken.
  const Paint undecodable = Read("<F Type=\"Texture\" Opacity=\"9\"><Data>not a picture</Data></F>");
  EXPECT_EQ(undecodable.GetType(), Paint::ePaintTexture);
  EXPECT_EQ(undecodable.GetTextureBitmap(), nullptr);
  EXPECT_EQ(undecodable.GetTextureAlpha(), 9);
}

TEST(PaintXmlTest, StopsFollowTheStopCount) {
  // StopNum decides the count, not the children: two children under a count of 3 leave slot 2 with
  // the default colour and offset 0.
  const Paint paint = Read(
      "<F Type=\"Gradient\" GradientType=\"Linear\" StopNum=\"3\" Direction=\"45\">"
      "<Stop><Color Value=\"#FF000001\"/><Offset>0</Offset></Stop>"
      "<Other><Color Value=\"#FF000002\"/><Offset>0.5</Offset></Other></F>");
  EXPECT_EQ(paint.GetColorCount(), 3);
  EXPECT_EQ(paint.GetLinearAngle(), 45);
  EXPECT_EQ(paint.GetColorAt(1).ToColor().GetValue(), 0xFF000002u);  // any child name
  EXPECT_EQ(paint.GetOffsetAt(1), 0.5f);
  EXPECT_EQ(paint.GetColorAt(2), DGColor());
  EXPECT_EQ(paint.GetOffsetAt(2), 0);
}

TEST(PaintXmlTest, CentredPresetsAndOldStopOrder) {
  // One number can choose both shape and variant: 7 turns the radial gradient of the file into a
  // rectangular one with index 2.
  const Paint seven = Read("<F Type=\"Gradient\" GradientType=\"Radial\" StopNum=\"0\" PreDefine=\"7\"/>");
  EXPECT_EQ(seven.GetGradientType(), Paint::eGradientRectangular);
  EXPECT_EQ(seven.GetRadialIdx(), 2);

  const std::string radial =
      "<F Type=\"Gradient\" GradientType=\"Radial\" StopNum=\"2\" PreDefine=\"2\">"
      "<Stop><Color Value=\"#FF0000AA\"/><Offset>0</Offset></Stop>"
      "<Stop><Color Value=\"#FF0000BB\"/><Offset>1</Offset></Stop></F>";
  // The versions lie on both sides of the change: up to 5.7 the colours of a centred gradient are
  // stored in the opposite order, from 5.8 they are not. Only the colours are swapped on reading,
  // so the second offset stays 1.
  for (unsigned version : {kVersion57, kVersion58, kVersion79}) {
    const Paint paint = Read(radial, version);
    const bool reversed = version == kVersion57;
    EXPECT_EQ(paint.GetColorAt(0).ToColor().GetValue(), reversed ? 0xFF0000BBu : 0xFF0000AAu) << version;
    EXPECT_EQ(paint.GetOffsetAt(1), 1) << version;
  }
  // Older files hold the colours as attributes, reversed just the same.
  const Paint old = Read(
      "<F Type=\"Gradient\" GradientType=\"Path\" StopNum=\"2\"><S Color=\"#FF0000AA\"/>"
      "<S Color=\"#FF0000BB\" Offset=\"1\"/></F>",
      kVersion53 + (2u << 4));
  EXPECT_EQ(old.GetColorAt(0).ToColor().GetValue(), 0xFF0000BBu);
}

TEST(PaintXmlTest, OldFilesHoldColoursAsAttributes) {
  const Paint solid = Read("<F Type=\"Solid\" Color=\"#80102030\"/>", kVersion53);
  EXPECT_EQ(solid.GetColorAt(0).ToColor().GetValue(), 0x80102030u);
  const Paint hatch =
      Read("<F Type=\"Hatch\" ForeColor=\"#FF000001\" BackColor=\"#FF000002\" Style=\"3\"/>", kVersion53);
  EXPECT_EQ(hatch.GetColorAt(1).ToColor().GetValue(), 0xFF000002u);
  EXPECT_EQ(hatch.GetHatchIdx(), 3);
  // Here the shape itself stands as the type, and it is split into the gradient type and the
  // linear shape. Linear stops are not reversed, so the first colour stays first even at 5.3.
  const Paint old = Read(
      "<F Type=\"Linear\" StopNum=\"2\"><S Color=\"#FF000001\" Offset=\"0.2\"/>"
      "<S Color=\"#FF000002\" Offset=\"0.9\"/></F>",
      kVersion53);
  EXPECT_EQ(old.GetType(), Paint::ePaintGradient);
  EXPECT_EQ(old.GetGradientType(), Paint::eGradientLinear);
  EXPECT_EQ(old.GetOffsetAt(1), 0.9f);
  EXPECT_EQ(old.GetColorAt(0).ToColor().GetValue(), 0xFF000001u);
}

// Damaged files: counts past the slots, missing counts, unknown styles and
// numbers that fit nothing take the defaults instead of breaking the paint.
TEST(PaintXmlTest, BadInputTakesTheDefaults) {
  // The count of 1e20 is cut to the 8 slots, so the last two of the ten children are dropped and
  // colour 7 is the last one kept. A single digit per colour keeps the values at eight digits.
  std::string many = "<F Type=\"Gradient\" GradientType=\"Path\" StopNum=\"1e20\">";
  for (int i = 0; i < 10; ++i)
    many += "<Stop><Color Value=\"#FF00000" + std::to_string(i) + "\"/><Offset>2</Offset></Stop>";
  many += "</F>";
  const Paint cut = Read(many);
  EXPECT_EQ(cut.GetColorCount(), 8);
  EXPECT_EQ(cut.GetColorAt(7).ToColor().GetValue(), 0xFF000007u);
  EXPECT_EQ(cut.GetOffsetAt(7), 1);  // held within 0..1

  // Without a count there are two stops, and the second, which has no child here, sits at 1 so
  // that the gradient spans its full range. A negative count falls back to two as well.
  const Paint noCount =
      Read("<F Type=\"Gradient\" GradientType=\"Path\"><Stop><Color Value=\"#FF000001\"/></Stop></F>");
  EXPECT_EQ(noCount.GetColorCount(), 2);
  EXPECT_EQ(noCount.GetColorAt(0).ToColor().GetValue(), 0xFF000001u);
  EXPECT_EQ(noCount.GetOffsetAt(1), 1);
  EXPECT_EQ(Read("<F Type=\"Gradient\" GradientType=\"Linear\" StopNum=\"-4\"/>").GetColorCount(), 2);

  // GDI+ hatch styles run from 0 to 52, so 99 and -1 both become style 0. Style 52 itself survives
  // the round trip above.
  EXPECT_EQ(Read("<F Type=\"Hatch\" Style=\"99\"/>").GetHatchIdx(), 0);
  EXPECT_EQ(Read("<F Type=\"Hatch\" Style=\"-1\"/>").GetHatchIdx(), 0);
  EXPECT_EQ(Read("<F Type=\"Gradient\" GradientType=\"Linear\" Direction=\"nan\"/>").GetLinearAngle(), 0);
  EXPECT_EQ(Read("<F Type=\"Gradient\" GradientType=\"Radial\" PreDefine=\"-3\"/>").GetRadialIdx(), 0);
  // An index out of range goes back to 0 because the nearest valid one would mean nothing. Opacity
  // is a scale, so it is held at the nearer end instead.
  EXPECT_EQ(Read("<F Type=\"Gradient\" GradientType=\"Radial\" PreDefine=\"1e20\"/>").GetRadialIdx(), 0);
  EXPECT_EQ(Read("<F Type=\"Texture\" Opacity=\"1e20\"/>").GetTextureAlpha(), 255);
  EXPECT_EQ(Read("<F Type=\"Texture\" Opacity=\"-4\"/>").GetTextureAlpha(), 0);
  // An unknown or missing type still counts as parsed and gives an empty paint. Only a null node
  // fails, and then the paint is left as it was.
  EXPECT_EQ(Read("<F Type=\"Sparkle\"/>"), Paint());
  EXPECT_EQ(Read("<F/>"), Paint());
  Paint untouched;
  untouched.SetSolidColorForce(DGColor());
  EXPECT_FALSE(untouched.Parse(nullptr, kVersion79));
  EXPECT_EQ(untouched.GetType(), Paint::ePaintSolid);
}

TEST(PaintXml3Test, TypesAndOpacity) {
  // The opacity is scaled by 255 and truncated: 0.5 gives 127.5, which becomes alpha 0x7F. It is
  // read from the attribute spelled opcity.
  const Paint solid = Read3("<fill type=\"solid-color\" color=\"#ff0000\" opcity=\"0.5\"/>");
  EXPECT_EQ(solid.GetColorAt(0).ToColor().GetValue(), 0x7FFF0000u);
  // Without the leading # the colour is not read and stays opaque black.
  EXPECT_EQ(Read3("<fill type=\"solid-color\" color=\"ff0000\"/>").GetColorAt(0).ToColor().GetValue(), 0xFF000000u);
  // Outside 0..1 the opacity is held at the ends, not wrapped.
  EXPECT_EQ(Read3("<fill type=\"solid-color\" opcity=\"2\"/>").GetColorAt(0).GetAlpha(), 255);
  EXPECT_EQ(Read3("<fill type=\"solid-color\" opcity=\"-0.5\"/>").GetColorAt(0).GetAlpha(), 0);
  // NaN has no nearer end to be held at, so it counts as fully opaque.
  EXPECT_EQ(Read3("<fill type=\"solid-color\" opcity=\"nan\"/>").GetColorAt(0).GetAlpha(), 255);

  const Paint hatch = Read3("<fill type=\"hatch\" fore-color=\"#000001\" back-color=\"#000002\" hatch-style=\"60\"/>");
  EXPECT_EQ(hatch.GetType(), Paint::ePaintHatch);
  EXPECT_EQ(hatch.GetHatchIdx(), 0);
  EXPECT_EQ(hatch.GetColorAt(1).ToColor().GetValue(), 0xFF000002u);

  const rapidxml::xml_node<>* none = nullptr;
  Paint paint;
  EXPECT_FALSE(paint.Parse3(none));
  // Unlike Parse, this reader refuses an unknown or missing type.
  EXPECT_FALSE(paint.Parse3(Xml("<fill type=\"sparkle\"/>").Root()));
  EXPECT_FALSE(paint.Parse3(Xml("<fill/>").Root()));
  // A texture needs a data attribute to be accepted at all. Data that cannot be decoded is still
  // accepted, with opacity 127 and index -1.
  EXPECT_FALSE(paint.Parse3(Xml("<fill type=\"texture\"/>").Root()));
  EXPECT_TRUE(paint.Parse3(Xml("<fill type=\"texture\" data=\"nonsense\" opcity=\"0.5\"/>").Root()));
  EXPECT_EQ(paint.GetTextureAlpha(), 127);
  EXPECT_EQ(paint.GetTextureIdx(), -1);
}

// The expected gradient type is the plain number of its enumerator, and parameter is what GetParam
// returns, such as the angle of a linear gradient. The colours are those of the first and the last
// stop.
struct StyleCase {
  int style;
  short gradientType;
  int parameter;
  int count;
  Gdiplus::ARGB first;
  Gdiplus::ARGB last;
};

class PaintStyleTest : public testing::TestWithParam<StyleCase> {};

// Two colours A (0x0000AA) and B (0x0000BB) in the old styles.
TEST_P(PaintStyleTest, OldStylesBecomeGradients) {
  const StyleCase& c = GetParam();
  const Paint paint = Read3(
      "<fill type=\"double-color-gradient\" start-color=\"#0000aa\" end-color=\"#0000bb\" "
      "gradient-style=\"" +
      std::to_string(c.style) + "\"/>");
  EXPECT_EQ(paint.GetGradientType(), c.gradientType);
  EXPECT_EQ(static_cast<int>(paint.GetParam()), c.parameter);
  ASSERT_EQ(paint.GetColorCount(), c.count);
  EXPECT_EQ(paint.GetColorAt(0).ToColor().GetValue(), c.first);
  EXPECT_EQ(paint.GetColorAt(c.count - 1).ToColor().GetValue(), c.last);
  // Three stops mean a mirrored gradient, which turns back exactly halfway.
  if (c.count == 3) {
    EXPECT_EQ(paint.GetOffsetAt(1), 0.5f);
  }
}

constexpr Gdiplus::ARGB kA = 0xFF0000AA;
constexpr Gdiplus::ARGB kB = 0xFF0000BB;
// Style 5 runs straight from A to B at 270 degrees. Styles 6 and 15 are mirrored, so they start
// and end on the same colour, A for 6 and B for 15. Style 21 comes out as A to B although its
// neighbours are swapped, and 40 gives the same result as 25.
INSTANTIATE_TEST_SUITE_P(Styles, PaintStyleTest,
                         testing::Values(StyleCase{0, 1, 0, 2, kA, kB}, StyleCase{5, 1, 270, 2, kA, kB},
                                         StyleCase{6, 1, 90, 3, kA, kA}, StyleCase{15, 1, 135, 3, kB, kB},
                                         // from 16 the colours come swapped
                                         StyleCase{16, 3, 4, 2, kB, kA}, StyleCase{21, 3, 2, 2, kA, kB},
                                         StyleCase{25, 2, 0, 2, kB, kA}, StyleCase{40, 2, 0, 2, kB, kA}));

TEST(PaintXml3Test, PresetGradientTakesTheTableAndWritesNothing) {
  // Style 6 supplies only the shape and the angle of 90; the stops come from the preset.
  const Paint preset = Read3("<fill type=\"preset-gradient\" preset-id=\"81\" gradient-style=\"6\"/>");
  EXPECT_EQ(preset.GetType(), Paint::ePaintPresetGradient);
  EXPECT_EQ(preset.GetGradientType(), Paint::eGradientLinear);
  EXPECT_EQ(preset.GetLinearAngle(), 90);
  EXPECT_EQ(preset.GetCount(), 8);  // the mirror of style 6 is not applied
  EXPECT_EQ(preset.GetColorAt(0).ToColor().GetValue(), 0xFFFC9FCBu);
  EXPECT_EQ(Written(preset), "<FillFormat/>");

  const Paint single = Read3("<fill type=\"single-color-gradient\" color=\"#336699\" lumin=\"230\"/>");
  EXPECT_EQ(single.GetType(), Paint::ePaintSingleGradient);
  EXPECT_EQ(single.GetColorCount(), 2);
  // The second stop is worked out from the colour and lumin. The test fixes only that it differs
  // from the first, not its exact value.
  EXPECT_NE(single.GetColorAt(1).ToColor().GetValue(), single.GetColorAt(0).ToColor().GetValue());
  EXPECT_EQ(single.GetOffsetAt(1), 1);
}

}  // namespace
