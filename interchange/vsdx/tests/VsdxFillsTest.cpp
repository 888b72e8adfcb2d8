// Fill pattern numbers, gradient directions, colour cells and the stops of
// gradient sections turned into paints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "interchange/vsdx/VsdxFills.h"
#include "interchange/vsdx/tests/VsdxTestSupport.h"
#include "model/render/format/Paint.h"

namespace {

using vsdx_test::Argb;

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

// A solid paint of red with blue as its second colour.
Paint RedAndBlue() {
  // A solid paint shows only colour 0. The blue waits in colour 1 until a pattern turns the paint
  // into a hatch or gradient that uses both.
  Paint paint;
  paint.SetSolidColor(DGColor(kRed));
  paint.SetColorAt(1, DGColor(kBlue));
  return paint;
}

// Fields do double duty by type, so a row must be read together with its type: count is 3 hatch
// style for pattern 2 but 2 stops for pattern 25. Zeros stand in the fields that a type does not
// use.
struct PatternCase {
  int pattern;
  short type;
  short gradientType;  // gradients only
  int count;           // gradients: stops; hatches: the hatch style
  float param;         // gradients: the angle or centre
};

class VsdxFillPatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(VsdxFillPatternTest, ThePatternGivesItsPaint) {
  const PatternCase& expected = GetParam();
  Paint paint = RedAndBlue();
  VsdxFills::SetFromPattern(paint, expected.pattern);
  EXPECT_EQ(paint.GetType(), expected.type);
  if (expected.type == Paint::ePaintHatch) {
    EXPECT_EQ(paint.GetHatchIdx(), expected.count);
  }
  // Stops, parameter and both colours are compared for gradients alone; a solid or empty paint has
  // been checked in full by its type.
  if (expected.type != Paint::ePaintGradient) return;
  EXPECT_EQ(paint.GetGradientType(), expected.gradientType);
  EXPECT_EQ(paint.GetCount(), expected.count);
  EXPECT_FLOAT_EQ(paint.GetParam(), expected.param);
  EXPECT_EQ(Argb(paint.GetColorAt(0)), kRed);
  EXPECT_EQ(Argb(paint.GetColorAt(1)), kBlue);
}

// Hatch styles follow no fixed offset, as 2 gives 3 but 17 gives 49 and 24 gives 10. Gradients
// begin right after, at 25, so 24 and 25 hold that border. Patterns 26 and 29 are left to the next
// test, because they have three stops rather than two.
INSTANTIATE_TEST_SUITE_P(Patterns, VsdxFillPatternTest,
                         ::testing::Values(PatternCase{0, Paint::ePaintNone, 0, 0, 0},
                                           PatternCase{1, Paint::ePaintSolid, 0, 0, 0},
                                           PatternCase{2, Paint::ePaintHatch, 0, 3, 0},
                                           PatternCase{17, Paint::ePaintHatch, 0, 49, 0},
                                           PatternCase{24, Paint::ePaintHatch, 0, 10, 0},
                                           PatternCase{25, Paint::ePaintGradient, Paint::eGradientLinear, 2, 0},
                                           PatternCase{27, Paint::ePaintGradient, Paint::eGradientLinear, 2, 180},
                                           PatternCase{30, Paint::ePaintGradient, Paint::eGradientLinear, 2, 270},
                                           PatternCase{31, Paint::ePaintGradient, Paint::eGradientRectangular, 2, 9},
                                           PatternCase{35, Paint::ePaintGradient, Paint::eGradientRectangular, 2, 7},
                                           PatternCase{36, Paint::ePaintGradient, Paint::eGradientRadial, 2, 4},
                                           PatternCase{39, Paint::ePaintGradient, Paint::eGradientRadial, 2, 0},
                                           PatternCase{45, Paint::ePaintGradient, Paint::eGradientRadial, 2, 0},
                                           // A negative pattern leaves the paint as it was.
                                           PatternCase{-3, Paint::ePaintSolid, 0, 0, 0}));

// The second colour sits halfway at 0.5 and the first returns at 1, so the paint's third stop must
// be written by the pattern itself; RedAndBlue sets just two.
TEST(VsdxFillsTest, ThreeStopPatternsRepeatTheFirstColourAtBothEnds) {
  for (const int pattern : {26, 29}) {
    SCOPED_TRACE(pattern);
    Paint paint = RedAndBlue();
    VsdxFills::SetFromPattern(paint, pattern);
    ASSERT_EQ(paint.GetCount(), 3);
    EXPECT_EQ(Argb(paint.GetColorAt(0)), kRed);
    EXPECT_EQ(Argb(paint.GetColorAt(1)), kBlue);
    EXPECT_EQ(Argb(paint.GetColorAt(2)), kRed);
    EXPECT_FLOAT_EQ(paint.GetOffsetAt(1), 0.5f);
    EXPECT_FLOAT_EQ(paint.GetOffsetAt(2), 1);
  }
}

// Radial centres do not follow from the direction by subtraction: 1 and 2 give 0 and 1, but 4
// gives 2 and 6 gives 3. Every row starts from a new paint, so a centre left by an earlier
// direction cannot pass for the right one.
TEST(VsdxFillsTest, GradientDirectionsGiveTheirShapesAndCentres) {
  const struct {
    int direction;
    short gradientType;
    int centre;
  } kCases[] = {{0, Paint::eGradientLinear, 0},       {1, Paint::eGradientRadial, 0}, {2, Paint::eGradientRadial, 1},
                {4, Paint::eGradientRadial, 2},       {6, Paint::eGradientRadial, 3}, {7, Paint::eGradientRadial, 4},
                {10, Paint::eGradientRectangular, 2}, {13, Paint::eGradientPath, 0}};
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.direction);
    Paint paint = RedAndBlue();
    VsdxFills::SetPaintGradientDir(paint, expected.direction);
    EXPECT_EQ(paint.GetType(), Paint::ePaintGradient);
    EXPECT_EQ(paint.GetGradientType(), expected.gradientType);
    EXPECT_EQ(paint.GetRadialIdx(), expected.centre);
  }
}

// Direction 6 comes first to leave centre 3 in the paint. Direction 40 then changes the type to
// rectangular but has no preset centre, so the 3 must survive.
TEST(VsdxFillsTest, ARectangleBeyondThePresetsKeepsThePaintsCentre) {
  Paint paint = RedAndBlue();
  VsdxFills::SetPaintGradientDir(paint, 6);
  VsdxFills::SetPaintGradientDir(paint, 40);
  EXPECT_EQ(paint.GetGradientType(), Paint::eGradientRectangular);
  EXPECT_EQ(paint.GetRadialIdx(), 3);
}

// Document colours end at 23, so 24 and -1 are refused, as are five hexadecimal digits, an empty
// text and a colour's name. A refusal returns false and must leave the caller's colour alone,
// which is why each row starts from 0xFF010203, a value that no accepted row gives.
TEST(VsdxFillsTest, ColourCellsAreHexadecimalOrDocumentColours) {
  const struct {
    const char* text;
    bool read;
    uint32_t argb;
  } kCases[] = {{"#336699", true, 0xFF336699}, {"2", true, kRed},         {"23", true, 0xFF1A1A1A},
                {"24", false, 0xFF010203},     {"-1", false, 0xFF010203}, {"#12345", false, 0xFF010203},
                {"", false, 0xFF010203},       {"red", false, 0xFF010203}};
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.text);
    DGColor color(0xFF010203);
    EXPECT_EQ(VsdxFills::ColorOfCell(expected.text, color), expected.read);
    EXPECT_EQ(Argb(color), expected.argb);
  }
}

// A gradient section of the rows given, each a list of cells.
class VsdxGradientSectionTest : public ::testing::Test {
 protected:
  // The parser works inside m_text, and the returned node points into it. Both are members so that
  // the node outlives this call; a second call replaces the text and ends the use of the first
  // node.
  const rapidxml::xml_node<>& Section(const std::string& rows) {
    m_text = "<Section N='FillGradient'>" + rows + "</Section>";
    m_document.parse<0>(m_text.data());
    return *m_document.first_node();
  }
  // The extra cells go inside the same row, after the colour and position, so a transparency
  // passed here belongs to this stop.
  static std::string Stop(const std::string& color, const std::string& position, const std::string& extra = {}) {
    return "<Row><Cell N='GradientStopColor' V='" + color + "'/><Cell N='GradientStopPosition' V='" + position + "'/>" +
           extra + "</Row>";
  }

 private:
  std::string m_text;
  rapidxml::xml_document<> m_document;
};

// Every row has a colour of its own, from #000000 to #000004 and then #000015 to #000019. Stop 7
// must be #000017, the eighth row; #000019 there would mean that later rows had overwritten the
// last stop.
TEST_F(VsdxGradientSectionTest, TenRowsFillTheFirstEightStops) {
  std::string rows;
  for (int i = 0; i < 10; ++i) rows += Stop("#0000" + std::string(i < 5 ? "0" : "1") + std::to_string(i), "0.1");
  Paint paint;
  VsdxFills::ReadGradientStops(Section(rows), paint);
  EXPECT_EQ(paint.GetCount(), 8);
  EXPECT_EQ(Argb(paint.GetColorAt(7)), 0xFF000017u);
}

// The deleted row stands between two live ones, so blue must move up to stop 1 and bring its
// position 1 along. A count of 3 or a green stop would mean that the row was taken.
TEST_F(VsdxGradientSectionTest, DeletedRowsUseUpNoStop) {
  Paint paint;
  VsdxFills::ReadGradientStops(
      Section(Stop("#FF0000", "0") + "<Row Del='True'><Cell N='GradientStopColor' V='#00FF00'/></Row>" +
              Stop("#0000FF", "1")),
      paint);
  ASSERT_EQ(paint.GetCount(), 2);
  EXPECT_EQ(Argb(paint.GetColorAt(1)), kBlue);
  EXPECT_FLOAT_EQ(paint.GetOffsetAt(1), 1);
}

TEST_F(VsdxGradientSectionTest, AColourThatDoesNotParseRepeatsThePreviousStopsAndKeepsTheAlpha) {
  Paint paint;
  // Stop 1 gets its alpha before the reading, since its row has no transparency cell. It must come
  // out as 128, hexadecimal 80, with the red borrowed from stop 0 but not that stop's alpha of 7F.
  paint.SetColorAlpha(1, 128);
  VsdxFills::ReadGradientStops(
      Section(Stop("#FF0000", "0", "<Cell N='GradientStopColorTrans' V='0.5'/>") + Stop("#12345", "1")), paint);
  EXPECT_EQ(Argb(paint.GetColorAt(0)), 0x7FFF0000u) << "half transparent";
  EXPECT_EQ(Argb(paint.GetColorAt(1)), 0x80FF0000u);
}

// Transparency runs against alpha: -7 is held to 0 and gives 255, 1e9 is held to 1 and gives 0.
// Unheld, either could wrap into some arbitrary alpha. The position 1e400 is too large for a
// double and must not disturb the stop's alpha.
TEST_F(VsdxGradientSectionTest, AbsurdTransparenciesAreHeldToTheirEnds) {
  Paint paint;
  VsdxFills::ReadGradientStops(Section(Stop("#FF0000", "0", "<Cell N='GradientStopColorTrans' V='-7'/>") +
                                       Stop("#FF0000", "1e400", "<Cell N='GradientStopColorTrans' V='1e9'/>")),
                               paint);
  EXPECT_EQ(paint.GetColorAlpha(0), 255);
  EXPECT_EQ(paint.GetColorAlpha(1), 0);
}

}  // namespace
