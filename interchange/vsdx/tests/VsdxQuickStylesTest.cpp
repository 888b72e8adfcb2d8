// Quick styles: theme colours and styles picked by their indexes and made
// the item's fill, line, shadow and text format; lines and connectors from
// the connector styles; the indexes a master parks for its page shapes.
#include <gtest/gtest.h>

#include <vector>

#include "interchange/vsdx/VsdxQuickStyles.h"
#include "interchange/vsdx/tests/VsdxTestSupport.h"
#include "model/connect/DGConnectLine.h"
#include "model/geometry/DGShape.h"
#include "model/render/LineFormat.h"
#include "model/render/TextFormat.h"
#include "model/render/format/Paint.h"

namespace {

using vsdx_test::Argb;

// The colours differ from one another, so a check on the result tells which theme slot it came
// from.
constexpr uint32_t kAccent1 = 0xFF5B9BD5;
constexpr uint32_t kDark1 = 0xFF101010;
constexpr uint32_t kFirstVariationColour = 0xFFA5A5A5;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// "phClr" is DrawingML's placeholder: a style that holds it has no colour of its own and takes the
// one its user hands in.
VsdxThemeColor Placeholder() {
  VsdxThemeColor color;
  color.scheme = true;
  color.schemeName = "phClr";
  return color;
}

VsdxFillStyle SolidPlaceholder() {
  VsdxFillStyle fill;
  fill.type = VsdxFillStyle::kSolid;
  fill.stops[0] = Placeholder();
  return fill;
}

// A theme whose first fill style, second line style and first font style
// take the quick-style colour; connector line style 2 carries arrows.
VsdxTheme Theme(int schemeID = 0) {
  // Quick-style indexes count from one where these arrays count from zero: matrix 2 reads
  // lineStyles[1] and matrix 3 reads effectStyles[2].
  VsdxTheme theme;
  theme.themeSchemeID = schemeID;
  theme.colors[0] = DGColor(kDark1);
  // A colour index lies two above its slot here: index 6 reads colors[4], index 2 reads colors[0].
  theme.colors[4] = DGColor(kAccent1);
  theme.variationColors[1][0] = DGColor(kFirstVariationColour);
  theme.fillStyles[0] = SolidPlaceholder();
  theme.lineStyles[1].fill = SolidPlaceholder();
  theme.lineStyles[1].width = 3;
  theme.connectorLineStyles[1].fill = SolidPlaceholder();
  // Only the connector style gets arrows. The plain line style in the same slot has none, so a
  // marker in a result shows which of the two lists was read.
  theme.connectorLineStyles[1].beginArrow = 5;
  theme.connectorLineStyles[1].endArrow = 6;
  theme.fontStyles[0].typeface = "Calibri";
  theme.fontStyles[0].style = VsdxFontStyle::kBold;
  theme.fontStyles[0].color = Placeholder();
  theme.effectStyles[2].shadow.SetMode(Shadow::kOuter);
  theme.effectStyles[2].color = Placeholder();
  // Entry 1 of the second variation style scheme names fill style 1.
  theme.variationStyleSchemes[1].styles[1].fill = 1;
  return theme;
}

class VsdxQuickStylesTest : public ::testing::Test {
 protected:
  // No theme here has the scheme ID -1, so the first one is taken. The context points at the
  // fixture's vector, so a test may change the themes between two calls and the next call sees it.
  VsdxQuickStyleTheme Context(int variation = 0) const { return {&themes, -1, variation, variation}; }
  std::vector<VsdxTheme> themes{Theme()};
};

TEST_F(VsdxQuickStylesTest, TheColourIndexReplacesThePlaceholderOfTheStyleTheMatrixPicks) {
  // Matrix 1 leads to the one fill style the theme fills in. Matrix 7 and 104 lead to none, and
  // then the valid colour index 6 has no effect either.
  const struct {
    int color;
    int matrix;
    uint32_t expected;
  } kCases[] = {{6, 1, kAccent1},
                {2, 1, kDark1},
                // A colour index that picks nothing gives white.
                {300, 1, kWhite},
                // A matrix that picks nothing gives the plain white default.
                {6, 7, kWhite},
                {6, 104, kWhite}};
  for (const auto& entry : kCases) {
    SCOPED_TRACE(::testing::Message() << entry.color << " " << entry.matrix);
    Paint fill;
    // This start colour is none of the expected ones, so a call that left the fill alone would
    // fail.
    fill.SetSolidColor(DGColor(0xFF123456));
    VsdxQuickStyles::ApplyQuickFill(Context(), entry.color, entry.matrix, fill);
    EXPECT_EQ(fill.GetType(), Paint::ePaintSolid);
    EXPECT_EQ(Argb(fill.GetColorAt(0)), entry.expected);
  }
}

// The drawing program's own themes write their light fill styles as plain
// white; a shape of such a style is filled in its quick-style colour, as
// the drawing program and the other reader fill it.
TEST_F(VsdxQuickStylesTest, AThemeFillOfAFixedColourTakesTheColourIndex) {
  // Only the stop's colour is set and no scheme name, which makes it a fixed colour and not a
  // placeholder.
  VsdxFillStyle plainWhite;
  plainWhite.type = VsdxFillStyle::kSolid;
  plainWhite.stops[0].color = DGColor(kWhite);
  themes.front().fillStyles[1] = plainWhite;
  Paint fill;
  VsdxQuickStyles::ApplyQuickFill(Context(), 6, 2, fill);
  EXPECT_EQ(fill.GetType(), Paint::ePaintSolid);
  EXPECT_EQ(Argb(fill.GetColorAt(0)), kAccent1);
  // A fixed stop of a gradient stays as the theme gives it.
  VsdxFillStyle gradient = plainWhite;
  // The copy keeps the fixed white in stop 0, so one gradient holds both a fixed stop and a
  // placeholder stop.
  gradient.type = VsdxFillStyle::kGradient;
  gradient.gradientKind = 1;
  gradient.count = 2;
  gradient.stops[1] = Placeholder();
  themes.front().fillStyles[1] = gradient;
  VsdxQuickStyles::ApplyQuickFill(Context(), 6, 2, fill);
  EXPECT_EQ(Argb(fill.GetColorAt(0)), kWhite);
  EXPECT_EQ(Argb(fill.GetColorAt(1)), kAccent1);
}

TEST_F(VsdxQuickStylesTest, AMonotoneVariationTurnsItsColoursIntoTheFirst) {
  // Indexes from 100 up read the variation's own tables. Colour 103 is entry 3 of
  // variationColors[1], and matrix 101 is entry 1 of style scheme 1, which names fill style 1,
  // thus fillStyles[0]. With the flag set, entry 0 replaces entry 3.
  themes.front().monotone[1] = true;
  themes.front().variationColors[1][3] = DGColor(0xFF00FF00);
  Paint fill;
  VsdxQuickStyles::ApplyQuickFill(Context(1), 103, 101, fill);
  EXPECT_EQ(Argb(fill.GetColorAt(0)), kFirstVariationColour);
  themes.front().monotone[1] = false;
  VsdxQuickStyles::ApplyQuickFill(Context(1), 103, 101, fill);
  EXPECT_EQ(Argb(fill.GetColorAt(0)), 0xFF00FF00u);
}

TEST_F(VsdxQuickStylesTest, TheThemeIsTheOneThePageNamesElseTheFirst) {
  // The page names a theme by its scheme ID and not by its position: 7 finds the second of these
  // two.
  themes = {Theme(5), Theme(7)};
  themes[1].colors[4] = DGColor(0xFF00FF00);
  // Both start at -1, so the zeros below must have been written by the call, which turns the
  // variations 9 and -2, out of range on either side, into 0.
  int variationColor = -1;
  int variationStyle = -1;
  VsdxQuickStyleTheme context{&themes, 7, 9, -2};
  EXPECT_EQ(VsdxQuickStyles::ResolveQuickStyleTheme(context, variationColor, variationStyle), &themes[1]);
  EXPECT_EQ(variationColor, 0);
  EXPECT_EQ(variationStyle, 0);
  context.themeIndex = 8;
  EXPECT_EQ(VsdxQuickStyles::ResolveQuickStyleTheme(context, variationColor, variationStyle), &themes[0]);
}

// An empty theme list leaves the fill as it was, unlike an index that picks nothing in a theme,
// which gives white.
TEST_F(VsdxQuickStylesTest, WithoutThemesNothingChanges) {
  themes.clear();
  Paint fill;
  fill.SetSolidColor(DGColor(0xFF123456));
  VsdxQuickStyles::ApplyQuickFill(Context(), 6, 1, fill);
  EXPECT_EQ(Argb(fill.GetColorAt(0)), 0xFF123456u);
}

TEST_F(VsdxQuickStylesTest, LinesEffectsAndFontsTakeTheirStyles) {
  LineFormat line;
  VsdxQuickStyles::ApplyQuickLine(Context(), 6, 2, line);
  EXPECT_EQ(Argb(line.m_paint.GetColorAt(0)), kAccent1);
  EXPECT_FLOAT_EQ(line.m_weight, 3);
  Shadow shadow;
  // Colour index 0 gives the same dark colour as index 2.
  VsdxQuickStyles::ApplyQuickEffect(Context(), 0, 3, shadow);
  EXPECT_EQ(shadow.GetMode(), Shadow::kOuter);
  EXPECT_EQ(Argb(shadow.Color), kDark1);
  TextFormat font;
  VsdxQuickStyles::ApplyQuickFont(Context(), 6, 1, font);
  EXPECT_EQ(font.GetFaceName(), L"Calibri");
  // 700 is the Windows weight for bold, which comes from the font style's kBold.
  EXPECT_EQ(font.m_font.lfWeight, 700);
  EXPECT_EQ(Argb(font.m_color), kAccent1);
}

TEST_F(VsdxQuickStylesTest, AConnectorKeepsItsStylesArrowsAndAPlainLineLosesThem) {
  for (const bool connector : {true, false}) {
    SCOPED_TRACE(connector);
    LineFormat line;
    VsdxQuickStyles::ApplyConnectorQuickLine(Context(), 6, 2, line, connector);
    EXPECT_EQ(Argb(line.m_paint.GetColorAt(0)), kAccent1);
    // The style's arrow numbers become the marker IDs unchanged, and 0 stands for no marker.
    EXPECT_EQ(line.m_beginMarker.GetID(), connector ? 5 : 0);
    EXPECT_EQ(line.m_endMarker.GetID(), connector ? 6 : 0);
  }
}

TEST_F(VsdxQuickStylesTest, AConnectorMatrixBeyondTheThreeStylesGivesTheDefaultFill) {
  Paint fill;
  // Starting from no fill shows that the default is really written and not just left standing.
  fill.SetNone();
  VsdxQuickStyles::ApplyConnectorQuickFill(Context(), 6, 5, fill);
  EXPECT_EQ(fill.GetType(), Paint::ePaintSolid);
  EXPECT_EQ(Argb(fill.GetColorAt(0)), kWhite);
}

// The order matters: the master's indexes are parked on the shape first, then applied, then
// cleared. Clearing must leave the selection flag and the area mask at zero.
TEST_F(VsdxQuickStylesTest, APageShapeTakesWhatItLeavesOutFromItsMastersParkedIndexes) {
  DGShape shape;
  VsdxQuickStyleIndex parked;
  parked.FillMatrix = 1;
  VsdxQuickStyles::ParkQuickStyles(parked, shape);
  VsdxQuickStyleIndex index;
  index.FillColor = 6;
  VsdxQuickStyles::ApplyQuickStyles(Context(), index, shape, false);
  // The index is filled in by the call: FillMatrix was left out and comes back as the parked 1,
  // while FillColor 6 stays the shape's own.
  EXPECT_EQ(index.FillMatrix, 1);
  EXPECT_EQ(Argb(shape.GetFillFormat().GetColorAt(0)), kAccent1);
  VsdxQuickStyles::ClearParkedQuickStyles(shape);
  EXPECT_EQ(shape.GetSelFlag(), 0u);
  EXPECT_EQ(shape.GetAreaMask(), 0u);
}

// With nothing parked, FillMatrix keeps its unset value of -1, so no style is picked and colour
// index 6 goes unused.
TEST_F(VsdxQuickStylesTest, AShapeWithoutMasterTakesNothingParked) {
  DGShape shape;
  VsdxQuickStyleIndex index;
  index.FillColor = 6;
  VsdxQuickStyles::ApplyQuickStyles(Context(), index, shape, false);
  EXPECT_EQ(index.FillMatrix, -1);
  EXPECT_EQ(Argb(shape.GetFillFormat().GetColorAt(0)), kWhite) << "the plain default fill";
}

TEST_F(VsdxQuickStylesTest, AConnectorTakesTheConnectorStyles) {
  DGConnectLine connector;
  VsdxQuickStyleIndex index;
  index.Type = 3;
  index.LineColor = 6;
  index.LineMatrix = 2;
  VsdxQuickStyles::ApplyQuickStyles(Context(), index, connector, true);
  // Matrix 2 has an end arrow only in the connector list, so marker 6 proves that the plain line
  // styles were not read.
  EXPECT_EQ(connector.GetLineFormat().m_endMarker.GetID(), 6);
}

}  // namespace
