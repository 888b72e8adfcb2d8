/*
 * Checks how a text format gets its defaults, is copied whole or by mask, compares, and travels
 * through two XML layouts. Read and Read3 parse a snippet over a starting format, WrittenChildren
 * flattens what SaveTo wrote into one string, and Styled supplies values that tell copied fields
 * from untouched ones. Equality of formats leaves out the masks and part of the colour, so tests
 * that care about those compare m_color and GetFormatMask on their own. The expected literals rely
 * on a default of Arial at height 10.
 */
#include <string>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "model/render/TextFormat.h"
#include "model/render/tests/XmlChildren.h"
#include "model/testing/ParsedXml.h"

namespace {

using Gdiplus::Color;

// The format arrives by value, so parsing works on a copy of the caller's starting values, and
// fields absent from the text keep them. A refused parse is recorded with the snippet, but the
// format is still returned and the test goes on.
TextFormat Read(const std::string& text, TextFormat format = TextFormat()) {
  const ParsedXml xml(text);
  EXPECT_TRUE(format.Parse(xml.Root())) << text;
  return format;
}

// Same contract for the oldest layout, where Parse3 reads hyphenated lower-case elements under a
// text root.
TextFormat Read3(const std::string& text, TextFormat format = TextFormat()) {
  const ParsedXml xml(text);
  EXPECT_TRUE(format.Parse3(xml.Root())) << text;
  return format;
}

// SaveTo adds its element under the node it is given, here the document itself. The string lists
// that element's children in document order, so the written order is part of what a test compares.
std::string WrittenChildren(const TextFormat& format) {
  rapidxml::xml_document<> document;
  format.SaveTo(&document);
  return XmlChildren(*document.first_node("TextFormat"));
}

// Each value set here differs from its default, so a field lost in a copy or a round trip shows
// up. Underline, strikeout and bLineSpacingRule stay at their defaults.
TextFormat Styled() {
  TextFormat format;
  format.SetFaceName(L"Courier New");
  format.m_font.lfHeight = 14;
  format.m_font.lfWeight = FW_BOLD;
  format.m_font.lfItalic = 1;
  // After the colour come its tint, 40, and its theme index, 6.
  format.m_color = DGColor(Color(0xFF336699), 40, 6);
  format.m_backColor = 0xFFFFEE00;
  format.m_hAlign = DGText_Align_Justify;
  format.m_vAlign = DGText_Align_Top;
  format.m_fontOffset = -1;
  format.m_bullet = 1;
  format.m_para.dxOffset = 240;
  format.m_para.dxStartIndent = 120;
  format.m_para.dxRightIndent = 60;
  format.m_para.dyLineSpacing = 30;
  format.m_para.dySpaceBefore = 100;
  format.m_para.dySpaceAfter = 200;
  // Only two fields are flagged, though many more hold values of their own: what a field holds and
  // whether it counts as set are separate facts.
  format.SetFormatMask(TextFormat::kSetSize | TextFormat::kSetColor);
  return format;
}

TEST(TextFormatTest, ResetTakesTheSettingsFontAndCentresInTheMiddle) {
  const TextFormat format;
  EXPECT_EQ(format.GetFaceName(), L"Arial");
  EXPECT_EQ(format.m_font.lfHeight, 10);
  EXPECT_EQ(format.m_font.lfWeight, FW_NORMAL);
  EXPECT_EQ(format.m_font.lfCharSet, DEFAULT_CHARSET);
  EXPECT_EQ(format.m_para.bLineSpacingRule, 5);
  EXPECT_EQ(format.m_para.dyLineSpacing, 20);
  EXPECT_EQ(format.m_hAlign, DGText_Align_Center);
  EXPECT_EQ(format.m_vAlign, DGText_Align_Middle);
  EXPECT_EQ(format.m_color, DGColor(Color(0xFF000000)));
  // No back colour is a reserved colour value, not a separate flag; it is written to XML as
  // #FFFEFD.
  EXPECT_EQ(format.m_backColor, TextFormat::kNoBackColor);
  EXPECT_EQ(format.GetFormatMask(), 0u);
}

TEST(TextFormatTest, CopiesCarryEverythingButThePreviewMask) {
  TextFormat source = Styled();
  source.m_previewMask = 0x1000000;
  TextFormat copy;
  // Source and target start with different preview masks, so the last check can tell a kept mask
  // from a copied one.
  copy.m_previewMask = 0x80000000;
  copy = source;
  EXPECT_EQ(copy, source);
  EXPECT_EQ(copy.GetFormatMask(), source.GetFormatMask());
  // Needed beside the comparison of the formats, which would not notice a lost theme index or
  // alpha.
  EXPECT_EQ(copy.m_color, source.m_color);
  EXPECT_EQ(copy.m_previewMask, 0x80000000u);
}

TEST(TextFormatTest, AssignMaskCopiesExactlyTheFieldsOfTheChangeBits) {
  const TextFormat source = Styled();
  TextFormat format;
  // The subscript bit carries m_fontOffset. The extra 0xFF must bring nothing along: weight,
  // colour and start indent are checked below to be still at their defaults.
  format.AssignMask(source, TextFormat::kChangeSize | TextFormat::kChangeSubscript | TextFormat::kChangeBullet |
                                TextFormat::kChangeFaceName | 0xFF);
  EXPECT_EQ(format.m_font.lfHeight, 14);
  EXPECT_EQ(format.m_fontOffset, -1);
  EXPECT_EQ(format.m_bullet, 1);
  EXPECT_EQ(format.m_para.dxOffset, 240);  // the bullet brings its hanging indent
  EXPECT_EQ(format.GetFaceName(), L"Courier New");
  EXPECT_EQ(format.m_font.lfWeight, FW_NORMAL);
  EXPECT_EQ(format.m_color, DGColor(Color(0xFF000000)));
  EXPECT_EQ(format.m_para.dxStartIndent, 0);
  // The source flags size and colour, but its format mask is not among the things AssignMask
  // copies.
  EXPECT_EQ(format.GetFormatMask(), 0u);
}

TEST(TextFormatTest, AQuickTextStyleLeavesWhatTheUserSet) {
  TextFormat format;
  format.m_color = DGColor(Color(0xFF112233), 20, 8);
  // Changed but not flagged in the mask, so the style's 14 replaces the 30; the flagged colour
  // survives.
  format.m_font.lfHeight = 30;
  format.SetFormatMask(TextFormat::kSetColor);
  TextFormat style = Styled();
  // With the style's own mask empty, the target's mask alone decides what is kept.
  style.SetFormatMask(0);
  format.AssignQuickText(style);
  EXPECT_EQ(format.m_color, DGColor(Color(0xFF112233), 20, 8));
  EXPECT_EQ(format.m_font.lfHeight, 14);
  EXPECT_EQ(format.GetFaceName(), L"Courier New");
  EXPECT_EQ(format.m_hAlign, DGText_Align_Justify);
  EXPECT_EQ(format.GetFormatMask(), TextFormat::kSetColor);
}

// The result starts as 0xFFFFFF00 and loses the change bits of each field flagged as set.
// Horizontal alignment takes out 0x04000000, the offset takes out two bits, 0x600000, and size
// with face name take out 0x80000000 and 0x01000000. With all flags set, 0x8F00 remains, as no set
// flag clears those bits.
TEST(TextFormatTest, ExtractSetFlagClearsTheChangeBitsOfSetFields) {
  const std::pair<unsigned, unsigned> cases[] = {
      {0, 0xFFFFFF00},
      {TextFormat::kSetHAlign, 0xFBFFFF00},
      {TextFormat::kSetOffset, 0xFFFFFF00 & ~0x600000u},
      {TextFormat::kSetSize | TextFormat::kSetFaceName, 0x7EFFFF00},
      {0xFFFFFFFF, 0x00000F00 | 0x8000},
  };
  for (const auto& [formatMask, changeMask] : cases)
    EXPECT_EQ(TextFormat::ExtractSetFlag(formatMask), changeMask) << std::hex << formatMask;
}

TEST(TextFormatTest, EqualityIgnoresThemeIndexAlphaAndMasks) {
  TextFormat other;
  // Same black RGB as the default, with another alpha, tint and index. The mask and
  // bLineSpacingRule changed below do not count either, whereas a single unit of dySpaceAfter
  // does.
  other.m_color = DGColor(Color(0x80000000), 30, 5);
  other.SetFormatMask(0x100);
  other.m_para.bLineSpacingRule = 1;
  EXPECT_EQ(other, TextFormat());
  other.m_para.dySpaceAfter = 1;
  EXPECT_NE(other, TextFormat());
}

TEST(TextFormatTest, WritesEveryFieldInItsLayout) {
  EXPECT_EQ(WrittenChildren(TextFormat()),
            "TextFormatMask=0;FontFamily=Arial;FontWeight=400;FontHeight=10;FontItalic=FALSE;FontUnderline=FALSE;"
            "FontStrikeout=FALSE;AlignHorizontal=Center;AlignVertical=Middle;Color=;FontOffset=0;"
            "FontBackColor=#FFFEFD;FontBullet=0;LeftOffset=0;StartIndent=0;RightIndent=0;LineSpace=20;"
            "SpaceBefore=0;SpaceAfter=0;");
  TextFormat odd;
  // Each alignment gets a value of the other axis. Writing still yields a name of the right axis,
  // Justify across and Bottom down.
  odd.m_hAlign = DGText_Align_Top;
  odd.m_vAlign = DGText_Align_Left;
  const std::string written = WrittenChildren(odd);
  EXPECT_NE(written.find("AlignHorizontal=Justify;AlignVertical=Bottom;"), std::string::npos) << written;
  // This element belongs to no document, so there is no memory pool to allocate children from, and
  // SaveTo leaves it empty.
  rapidxml::xml_node<> detached(rapidxml::node_element);
  odd.SaveTo(&detached);
  EXPECT_EQ(detached.first_node(), nullptr);
}

TEST(TextFormatTest, RoundTripsThroughTheCurrentLayout) {
  // The defaults alone would prove little, since the target starts with them too; the styled
  // format shows that values are really read.
  for (const TextFormat& format : {TextFormat(), Styled()}) {
    rapidxml::xml_document<> document;
    format.SaveTo(&document);
    TextFormat back;
    EXPECT_TRUE(back.Parse(document.first_node("TextFormat")));
    EXPECT_EQ(back, format);
    EXPECT_EQ(back.m_color, format.m_color);
    EXPECT_EQ(back.GetFormatMask(), format.GetFormatMask());
  }
  EXPECT_FALSE(TextFormat().Parse(nullptr));
}

// Fields come in any order; of a repeated one the first counts, and
// elements of no field are passed over.
TEST(TextFormatTest, ReadsFieldsInAnyOrderAndTheFirstOfRepeatedOnes) {
  // Cloned nodes share the name and value text of their source, so both documents must stay alive
  // until the parse is done.
  rapidxml::xml_document<> styled, plain;
  Styled().SaveTo(&styled);
  TextFormat().SaveTo(&plain);
  rapidxml::xml_node<>* element = styled.allocate_node(rapidxml::node_element, "TextFormat");
  // Prepending each clone turns the field order round.
  for (const auto* child = styled.first_node("TextFormat")->first_node(); child; child = child->next_sibling())
    element->prepend_node(styled.clone_node(child));
  element->append_node(styled.allocate_node(rapidxml::node_element, "Stranger", "1"));
  // The defaults follow as second occurrences of the same fields. If the last one counted, the
  // result would be a plain format.
  for (const auto* child = plain.first_node("TextFormat")->first_node(); child; child = child->next_sibling())
    element->append_node(styled.clone_node(child));
  TextFormat back;
  ASSERT_TRUE(back.Parse(element));
  EXPECT_EQ(back, Styled());
  EXPECT_EQ(back.m_color, Styled().m_color);
  EXPECT_EQ(back.GetFormatMask(), Styled().GetFormatMask());
}

TEST(TextFormatTest, ReadingKeepsFieldsThatAreMissingOrMalformed) {
  const TextFormat styled = Styled();
  // Parsing over the styled format lets a kept value be told from a reset one: the empty weight
  // leaves bold, the vertical name up leaves Top, and the two colours without valid hex digits
  // leave the old ones.
  const TextFormat back = Read(
      "<TextFormat><FontWeight></FontWeight><AlignHorizontal>left</AlignHorizontal><AlignVertical>up</AlignVertical>"
      "<FontBackColor>#GG0000</FontBackColor><Color>#zz</Color><FontItalic/></TextFormat>",
      styled);
  EXPECT_EQ(back.m_font.lfWeight, FW_BOLD);
  EXPECT_EQ(back.m_hAlign, DGText_Align_Justify);
  EXPECT_EQ(back.m_vAlign, DGText_Align_Top);
  EXPECT_EQ(back.m_backColor, 0xFFFFEE00u);
  EXPECT_EQ(back.m_color, styled.m_color);
  EXPECT_EQ(back.m_font.lfItalic, 0);  // present but empty is false
}

TEST(TextFormatTest, ReadsValuesOfOlderWriters) {
  EXPECT_EQ(Read("<TextFormat><AlignHorizontal>justify</AlignHorizontal></TextFormat>").m_hAlign, DGText_Align_Justify);
  // Plain white, too, is read as no back colour.
  EXPECT_EQ(Read("<TextFormat><FontBackColor>#FFFFFF</FontBackColor></TextFormat>").m_backColor,
            TextFormat::kNoBackColor);
  // The number ends at the first character that is no digit, so 12pt gives 12, and an offset with
  // no digits does not make the parse fail.
  EXPECT_EQ(Read("<TextFormat><FontHeight>12pt</FontHeight><FontOffset>x</FontOffset></TextFormat>").m_font.lfHeight,
            12);
  TextFormat themed;
  themed.m_color = DGColor(Color(0xFF000000), 0, 6);
  // With an empty Value the element's text supplies the colour, and the theme index 6 held before
  // stays.
  const TextFormat back = Read("<TextFormat><Color Value=\"\">#FF112233</Color></TextFormat>", themed);
  EXPECT_EQ(back.m_color.GetColor().GetValue(), 0xFF112233u);
  EXPECT_EQ(back.m_color.ColorIndex(), 6);
}

// Face names are decoded from UTF-8 straight into the font: damaged bytes,
// a zero byte and a name of many-byte characters longer than the font
// holds read as the string decoder gives them, in both layouts.
TEST(TextFormatTest, FaceNamesReadAsTheirDecodedText) {
  std::string longName;
  // Forty characters of two bytes make 80 bytes. The cut counts decoded characters, leaving 31 of
  // them, or 62 bytes.
  for (int i = 0; i < 40; ++i) longName += "\xC3\xA9";
  // A sequence broken off at the end and a stray 0xFF each become one U+FFFD, a valid four-byte
  // character survives, and the zero character ends the name.
  const std::pair<std::string, std::wstring> cases[] = {
      {"Arial", L"Arial"},   {"\xE5\xBE\xAE\xE8\xBD\xAF Ya", L"\u5FAE\u8F6F Ya"},
      {"A\xC3", L"A\uFFFD"}, {"x\xF0\x9F\x98\x80\xFF", L"x\U0001F600\uFFFD"},
      {"Ar&#0;ial", L"Ar"},  {longName, std::wstring(LF_FACESIZE - 1, L'\u00E9')},
  };
  for (const auto& [name, face] : cases) {
    EXPECT_EQ(Read("<TextFormat><FontFamily>" + name + "</FontFamily></TextFormat>").GetFaceName(), face) << name;
    EXPECT_EQ(Read3("<text><font-family>" + name + "</font-family></text>").GetFaceName(), face) << name;
  }
}

// A face name from a file longer than the font record holds is cut to fit,
// and the rest of the format is still read.
TEST(TextFormatTest, AnOverlongFaceNameIsCutToFit) {
  const std::string longName(200, 'F');
  for (const TextFormat& back :
       {Read("<TextFormat><FontFamily>" + longName + "</FontFamily><FontHeight>18</FontHeight></TextFormat>"),
        Read3("<text><font-family>" + longName + "</font-family><font-height>18</font-height></text>")}) {
    EXPECT_EQ(back.GetFaceName(), std::wstring(LF_FACESIZE - 1, L'F'));
    // The last of the 32 places is kept for the terminator.
    EXPECT_EQ(back.m_font.lfFaceName[LF_FACESIZE - 1], L'\0');
    EXPECT_EQ(back.m_font.lfHeight, 18);
  }
  // A shorter name over a longer one must leave no old letters behind, as in Tahomar New, and the
  // other styled fields must not change.
  EXPECT_EQ(Read("<TextFormat><FontFamily>Tahoma</FontFamily></TextFormat>", Styled()), [] {
    TextFormat expected = Styled();
    expected.SetFaceName(L"Tahoma");
    return expected;
  }());
}

TEST(TextFormatTest, ReadsTheOldestLayout) {
  // In this layout horizontal middle gives Justify while vertical center gives Middle, the
  // six-digit colour becomes opaque, and the unknown element is passed over.
  const TextFormat back = Read3(
      "<text><font-family>Verdana</font-family><font-weight>bold</font-weight><font-italic>1</font-italic>"
      "<color>#102030</color><font-offset>2</font-offset><align-horizontal>middle</align-horizontal>"
      "<align-vertical>center</align-vertical><unknown>9</unknown></text>");
  EXPECT_EQ(back.GetFaceName(), L"Verdana");
  EXPECT_EQ(back.m_font.lfWeight, FW_BOLD);
  EXPECT_EQ(back.m_font.lfItalic, 1);
  EXPECT_EQ(back.m_color.GetColor().GetValue(), 0xFF102030u);
  EXPECT_EQ(back.m_fontOffset, 2);
  EXPECT_EQ(back.m_hAlign, DGText_Align_Justify);
  EXPECT_EQ(back.m_vAlign, DGText_Align_Middle);
  const std::pair<const char*, int> weights[] = {{"normal", 400}, {"0", 700}, {"600", 600}};
  for (const auto& [text, weight] : weights) {
    // Starting from bold makes the change to normal visible; the 700 expected for a weight of 0
    // equals this starting value.
    TextFormat bold;
    bold.m_font.lfWeight = FW_BOLD;
    EXPECT_EQ(Read3(std::string("<text><font-weight>") + text + "</font-weight></text>", bold).m_font.lfWeight, weight)
        << text;
  }
  EXPECT_FALSE(TextFormat().Parse3(nullptr));
}

}  // namespace
