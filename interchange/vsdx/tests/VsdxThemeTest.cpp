// Theme parts: a real one through the whole import, and made-up ones for
// colour entries, transforms, style lists, patterns, line ends and shadows,
// and the formats the entries become.
#include <gtest/gtest.h>

#include <string>

#include "interchange/vsdx/VsdxTheme.h"
#include "interchange/vsdx/tests/VsdxTestSupport.h"
#include "model/render/LineFormat.h"
#include "model/render/TextFormat.h"
#include "model/render/format/Paint.h"

namespace {

using namespace vsdx_test;

// Loads theme parts into VsdxTheme and checks the values kept and the formats made of them.
// ThemeOf zips a theme of given elements into a package and reads it back through VsdxPackage and
// VsdxThemes, while one test runs a real drawing through the whole importer. Entries land in fixed
// slots that already hold defaults, so several tests check that a bad or surplus entry leaves a
// default alone. The last step turns theme entries into LineFormat and TextFormat.
const std::filesystem::path kThemeFixtures = QUILLO_TEST_DATA_DIR;

// A theme of the elements given, read from a package of its own.
VsdxTheme ThemeOf(const std::string& elements) {
  TestFolder folder;
  const Parts parts = {
      {"visio/theme/theme1.xml", "<a:theme><a:themeElements>" + elements + "</a:themeElements></a:theme>"}};
  VsdxPackage package;
  // These are EXPECT checks because the ASSERT forms return without a value, which a function
  // returning a theme cannot do.
  EXPECT_EQ(package.Read(folder.Write("theme.vsdx", Zipped(parts)).wstring()), DocumentLoadResult::kLoaded);
  VsdxTheme theme;
  EXPECT_TRUE(VsdxThemes::LoadTheme(package, "visio/theme/theme1.xml", theme));
  return theme;
}

TEST(VsdxThemeTest, TheImportKeepsTheThemeOfARealPackage) {
  VsdxPackage package;
  ASSERT_EQ(package.Read((kThemeFixtures / "poi-test.vsdx").wstring()), DocumentLoadResult::kLoaded);
  DGDocument document;
  VsdxImporter importer(&document);
  ASSERT_TRUE(importer.ImportVsdx(package));
  ASSERT_EQ(importer.Themes().size(), 1u);
  // The reference points into the importer's list, so the importer must outlive it.
  const VsdxTheme& theme = importer.Themes().front();
  EXPECT_EQ(Argb(theme.colors[0]), 0xFF000000u);
  EXPECT_EQ(Argb(theme.colors[4]), 0xFF5B9BD5u) << "accent1";
  EXPECT_EQ(theme.majorFont.latin, "Calibri");
  EXPECT_EQ(theme.colorSchemeID, 33);
  EXPECT_EQ(theme.fillStyles[2].type, VsdxFillStyle::kGradient);
}

TEST(VsdxThemeTest, SchemeColorsReadTheirEntriesAndSystemColorsReadBlack) {
  // Colours go to slots by their element name, not by their order: dk1 is slot 0, accent2 is slot
  // 5 and the background from the extension is slot 12, though only three are given here.
  const VsdxTheme theme = ThemeOf(
      "<a:clrScheme><a:dk1><a:sysClr val='windowText'/></a:dk1><a:accent2><a:srgbClr val='336699'/></a:accent2>"
      "<a:extLst><a:ext/><a:ext><vt:bkgnd><a:srgbClr val='ABCDEF'/></vt:bkgnd></a:ext></a:extLst></a:clrScheme>");
  EXPECT_EQ(Argb(theme.colors[0]), 0xFF000000u);
  EXPECT_EQ(Argb(theme.colors[5]), 0xFF336699u);
  EXPECT_EQ(Argb(theme.colors[12]), 0xFFABCDEFu) << "an extension entry without element is skipped";
}

TEST(VsdxThemeTest, ColorTransformsAreKeptAndAppliedInOrder) {
  const VsdxTheme theme = ThemeOf(
      "<a:clrScheme><a:accent2><a:srgbClr val='FF0000'/></a:accent2></a:clrScheme><a:fmtScheme><a:fillStyleLst>"
      "<a:solidFill><a:schemeClr val='accent2'><a:lumMod val='75000'/><a:lumOff val='25000'/></a:schemeClr>"
      "</a:solidFill><a:solidFill><a:schemeClr val='phClr'><a:hueOff val='600000'/></a:schemeClr></a:solidFill>"
      "</a:fillStyleLst></a:fmtScheme>");
  // A copy is taken because resolving writes the result into the colour itself, and the theme is
  // const.
  VsdxThemeColor accent = theme.fillStyles[0].stops[0];
  ASSERT_EQ(accent.modifiers.size(), 2u);
  EXPECT_EQ(accent.modifiers[0].name, "lumMod");
  // Percentages are stored in thousandths, so 75000 becomes 0.75. Angles are in 60000ths of a
  // degree, so the hue offset 600000 becomes 10.
  EXPECT_FLOAT_EQ(accent.modifiers[0].amount, 0.75f);
  EXPECT_FLOAT_EQ(accent.modifiers[1].amount, 0.25f);
  EXPECT_FLOAT_EQ(theme.fillStyles[1].stops[0].modifiers[0].amount, 10) << "hue offsets are degrees";
  VsdxThemeColor placeholder;
  placeholder.scheme = true;
  placeholder.schemeName = "phClr";
  // The name phClr stands for the colour the caller passes in, here red, and is not looked up in
  // the scheme.
  VsdxThemes::ResolveThemeColor(placeholder, DGColor(255, 255, 0, 0), theme);
  EXPECT_EQ(Argb(placeholder.color), 0xFFFF0000u);
  // This colour names accent2, so its base is the theme's red and not the blue passed in. The two
  // luminance changes then move it away from pure red.
  VsdxThemes::ResolveThemeColor(accent, DGColor(255, 0, 0, 255), theme);
  EXPECT_NE(Argb(accent.color), 0xFFFF0000u) << "the luminance transforms change the accent";
  EXPECT_TRUE(accent.scheme) << "resolving again starts from the base colour";
}

TEST(VsdxThemeTest, StyleListsFillTheirSlotsAndNoMore) {
  std::string fills;
  for (int i = 0; i < 8; ++i) fills += "<a:noFill/>";
  std::string stops;
  // Twelve stops are made, at 0, 8000 and so on up to 88000, two more than a fill can hold.
  for (int i = 0; i < 12; ++i) stops += "<a:gs pos='" + std::to_string(i * 8000) + "'><a:srgbClr val='000000'/></a:gs>";
  const VsdxTheme many = ThemeOf("<a:fmtScheme><a:fillStyleLst>" + fills + "</a:fillStyleLst></a:fmtScheme>");
  // A slot no entry reached would still be kSolid, so kNone throughout shows that the list was
  // filled to its end.
  for (const VsdxFillStyle& fill : many.fillStyles) EXPECT_EQ(fill.type, VsdxFillStyle::kNone);
  const VsdxTheme two = ThemeOf("<a:fmtScheme><a:fillStyleLst><a:noFill/><a:gradFill><a:gsLst>" + stops +
                                "</a:gsLst><a:lin ang='5400000'/></a:gradFill></a:fillStyleLst></a:fmtScheme>");
  EXPECT_EQ(two.fillStyles[1].count, VsdxFillStyle::kMaxStops) << "stops beyond the tenth are left out";
  // 5400000 divided by 60000 is 90 degrees.
  EXPECT_FLOAT_EQ(two.fillStyles[1].angle, 90);
  EXPECT_EQ(two.fillStyles[2].type, VsdxFillStyle::kSolid) << "the defaults stay";
}

TEST(VsdxThemeTest, PatternsAndLineEndsOutsideTheirTablesChangeNothing) {
  // Pattern 1 is a plain fill and 25 is past the hatch table, so both slots stay solid, while
  // pattern 2 becomes hatch 3. The unknown element before the first line style takes no slot.
  const VsdxTheme theme = ThemeOf(
      "<a:extLst><a:ext><vt:fillStyles><vt:fillStyle pattern='1'/><vt:fillStyle pattern='25'/>"
      "<vt:fillStyle pattern='2'/></vt:fillStyles></a:ext><a:ext><vt:lineStyles><vt:fmtSchemeLineStyles>"
      "<vt:skipped/><vt:lineStyle><vt:lineEx start='99' end='13' endSize='6' pattern='3'/></vt:lineStyle>"
      "<vt:lineStyle><vt:lineEx start='-1' startSize='7' pattern='0'/></vt:lineStyle>"
      "</vt:fmtSchemeLineStyles></vt:lineStyles></a:ext></a:extLst>");
  EXPECT_EQ(theme.fillStyles[0].type, VsdxFillStyle::kSolid);
  EXPECT_EQ(theme.fillStyles[1].type, VsdxFillStyle::kSolid);
  EXPECT_EQ(theme.fillStyles[2].type, VsdxFillStyle::kPattern);
  EXPECT_EQ(theme.fillStyles[2].direction, 3);
  // Start 99 is outside the arrow table and leaves 0. End 13 and size 6 are inside their tables
  // and are translated to 16 and 14.
  EXPECT_EQ(theme.lineStyles[0].beginArrow, 0);
  EXPECT_EQ(theme.lineStyles[0].endArrow, 16);
  EXPECT_EQ(theme.lineStyles[0].endArrowSize, 14);
  EXPECT_EQ(theme.lineStyles[0].dash, 3);
  // Size 7 is one past the table, so the default of 4 remains.
  EXPECT_EQ(theme.lineStyles[1].beginArrowSize, 4);
  // Pattern 0 means that no line is drawn, unlike a number outside the table.
  EXPECT_EQ(theme.lineStyles[1].fill.type, VsdxFillStyle::kNone);
}

TEST(VsdxThemeTest, LineWidthsShadowsAndFontsBecomeTheModelsFormats) {
  const VsdxTheme theme = ThemeOf(
      "<a:fontScheme><a:majorFont><a:latin typeface='A typeface whose name is longer than the field holds'/>"
      "</a:majorFont></a:fontScheme><a:fmtScheme><a:lnStyleLst><a:ln w='9525' cap='rnd'><a:prstDash val='dash'/>"
      "<a:tailEnd type='triangle' w='lg'/></a:ln><a:ln w='12700'/></a:lnStyleLst><a:effectStyleLst>"
      "<a:effectStyle><a:effectLst><a:outerShdw dist='0' dir='5400000' blurRad='19050' sx='50%' sy='120%'>"
      "<a:srgbClr val='112233'/></a:outerShdw></a:effectLst></a:effectStyle></a:effectStyleLst></a:fmtScheme>"
      "<a:extLst><a:ext><vt:fontStylesGroup><vt:fontStyles><vt:fontStyle style='3'><vt:color>"
      "<a:srgbClr val='00FF00'/></vt:color></vt:fontStyle></vt:fontStyles></vt:fontStylesGroup></a:ext></a:extLst>");
  // Widths are given in EMU, 9525 to a pixel at 96 per inch. So 9525 is 1 pixel, and 12700, one
  // point, is 1.3333.
  EXPECT_FLOAT_EQ(theme.lineStyles[0].width, 1);
  EXPECT_NEAR(theme.lineStyles[1].width, 1.3333, 1e-3);
  const Shadow& shadow = theme.effectStyles[0].shadow;
  EXPECT_EQ(shadow.GetMode(), Shadow::kOuter);
  // With a distance of 0 the direction has no effect, and both offsets are 0.
  EXPECT_FLOAT_EQ(shadow.GetOffset().X, 0);
  EXPECT_FLOAT_EQ(shadow.GetOffset().Y, 0);
  // The blur uses the same unit as widths: 19050 divided by 9525 is 2.
  EXPECT_FLOAT_EQ(shadow.GetBlur(), 2);
  // The shadow has a single scale, and of 50% across and 120% down it takes the 120%.
  EXPECT_FLOAT_EQ(shadow.GetScale(), 1.2f);
  LineFormat line;
  VsdxThemes::LineStyleToLineFormat(theme.lineStyles[0], line);
  EXPECT_FLOAT_EQ(line.m_weight, 1);
  EXPECT_EQ(line.m_cap, LineFormat::kCapRound);
  EXPECT_EQ(line.m_dash.GetID(), 2);
  // The tail end of the theme's line is the end marker of the model, and its width "lg" gives the
  // size 6 checked below.
  EXPECT_EQ(line.m_endMarker.GetID(), 4);
  EXPECT_EQ(line.m_endMarker.GetSize(), 6);
  TextFormat text;
  VsdxThemes::FontStyleToTextFormat(theme.fontStyles[0], text);
  // Font style 3 joins the bits for bold, 1, and italic, 2.
  EXPECT_EQ(text.m_font.lfWeight, 700);
  EXPECT_EQ(text.m_font.lfItalic, 1);
  EXPECT_EQ(Argb(text.m_color), 0xFF00FF00u);
  // The face field of a LOGFONT has 32 characters, one of them the terminating zero, which leaves
  // 31 for the name.
  EXPECT_EQ(text.GetFaceName().size(), 31u) << "a long typeface is cut to the field";
}

}  // namespace
