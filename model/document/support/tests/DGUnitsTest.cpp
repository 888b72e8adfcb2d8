/*
 * Checks the conversions between units and pixels, the unit names and the ruler's choice of step
 * and tick. Two scales run side by side: drawing pixels, with 4 to a millimetre, and real pixels,
 * with 3.78. Inches, feet and yards are the same in both. PixelToUnit and SwitchUnit work on the
 * drawing scale.
 */
#include "model/document/support/DGUnits.h"

#include <gtest/gtest.h>

namespace {

struct ConversionCase {
  float value;
  int unit;
  float pixels;
  float realPixels;
};

TEST(DGUnits, ConvertsEveryUnitToDrawingAndRealPixels) {
  // Feet and yards build on the inch: 12 * 96 = 1152 and 3 * 1152 = 3456. Points, pixels, angles
  // and unknown unit numbers pass through unchanged.
  const ConversionCase cases[] = {
      {1, DGUnit_MM, 4, 3.78f},
      {25.4f, DGUnit_MM, 101.6f, 96.012f},
      {1, DGUnit_CM, 40, 37.8f},
      {1, DGUnit_M, 4000, 3780},
      {1, DGUnit_MI, 4000.0f * 1609, 3.78f * 1000 * 1609},
      {1, DGUnit_KM, 4000000, 3780000},
      {1, DGUnit_YD, 3456, 3456},
      {1, DGUnit_FT, 1152, 1152},
      {1, DGUnit_IN, 96, 96},
      {2, DGUnit_PT, 2, 2},
      {5, DGUnit_PIXEL, 5, 5},
      {5, DGUnit_DEG, 5, 5},
      {5, DGUnit_RAD, 5, 5},
      {5, DGUnit_DA, 5, 5},
      {5, 12345, 5, 5},
      {5, 0, 5, 5},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(GetPixelValue(c.value, c.unit), c.pixels) << c.unit;
    EXPECT_FLOAT_EQ(GetRealPixelValue(c.value, c.unit), c.realPixels) << c.unit;
    // The way back starts from the drawing pixels, not the real ones, and must return the original
    // value.
    EXPECT_FLOAT_EQ(PixelToUnit(c.pixels, c.unit), c.value) << c.unit;
  }
}

TEST(DGUnits, ADrawingInchIs24Millimetres) {
  // The value goes through drawing pixels: 1 inch is 96 pixels, and 96 / 4 gives 24 mm rather than
  // 25.4.
  EXPECT_FLOAT_EQ(SwitchUnit(1, DGUnit_IN, DGUnit_MM), 24);
  EXPECT_FLOAT_EQ(SwitchUnit(2, DGUnit_CM, DGUnit_MM), 20);
  EXPECT_FLOAT_EQ(SwitchUnit(3, DGUnit_FT, DGUnit_IN), 36);
}

TEST(DGUnits, NamedUnitsGoThroughTheFormulaVocabulary) {
  EXPECT_FLOAT_EQ(GetPixelValue(1.0f, "in"), 96);
  EXPECT_FLOAT_EQ(GetPixelValue(2.0f, "mm"), 8);
  EXPECT_FLOAT_EQ(PixelToUnit(40.0f, "cm"), 1);
  EXPECT_FLOAT_EQ(GetPixelValue(7.0f, ""), 7);         // 0: no unit
  EXPECT_FLOAT_EQ(GetPixelValue(7.0f, "furlong"), 7);  // 10000: not in the table
  // A null name counts as no unit, so the value comes back unchanged, as for the empty and the
  // unknown name.
  EXPECT_FLOAT_EQ(GetPixelValue(7.0f, static_cast<const char*>(nullptr)), 7);
}

TEST(DGUnits, UnitNamesComeFromTheTable) {
  EXPECT_EQ(GetUnitName(DGUnit_IN), L"in");
  EXPECT_EQ(GetUnitName(DGUnit_MM), L"mm");
  EXPECT_EQ(GetUnitName(DGUnit_PIXEL), L"pixel");
  EXPECT_EQ(GetUnitName(DGUnit_DA), L"da");
  EXPECT_EQ(GetUnitName(10000), L"");
  EXPECT_EQ(GetUnitName(-5), L"");
}

struct RulerCase {
  int unit;
  float zoom;
  float step;
  int tick;
};

class RulerStepTest : public ::testing::TestWithParam<RulerCase> {};

TEST_P(RulerStepTest, PicksARoundStepForTheZoom) {
  // Neither start value is a valid result, so an output left unwritten fails the checks below.
  int tick = -1;
  float step = -1;
  GetUnitSpaceInZoom(GetParam().unit, GetParam().zoom, tick, step);
  EXPECT_FLOAT_EQ(step, GetParam().step);
  EXPECT_EQ(tick, GetParam().tick);
}

// The tick is the step's length in pixels divided by ten, or by eight for inches, and rounded. For
// millimetres at zoom 0.37 the step of 50 is 50 * 4 * 0.37 = 74 pixels, so the tick is 7. For
// inches at zoom 0.29 the step of 2.5 is 69.6 pixels, and 69.6 / 8 = 8.7 gives 9.
INSTANTIATE_TEST_SUITE_P(DGUnits, RulerStepTest,
                         ::testing::Values(RulerCase{DGUnit_MM, 1.0f, 10, 4}, RulerCase{DGUnit_CM, 1.0f, 1, 4},
                                           RulerCase{DGUnit_IN, 1.0f, 0.5f, 6}, RulerCase{DGUnit_FT, 1.0f, 0.005f, 6},
                                           RulerCase{DGUnit_MM, 0.005f, 1000, 2},
                                           // upper bounds belong to their row
                                           RulerCase{DGUnit_MM, 0.01f, 1000, 4}, RulerCase{DGUnit_MM, 0.37f, 50, 7},
                                           RulerCase{DGUnit_MM, 0.38f, 20, 3}, RulerCase{DGUnit_MM, 7.61f, 2, 6},
                                           RulerCase{DGUnit_MM, 7.62f, 1, 3}, RulerCase{DGUnit_MM, 30, 1, 12},
                                           RulerCase{DGUnit_IN, 0.29f, 2.5f, 9}, RulerCase{DGUnit_IN, 0.3f, 1, 4},
                                           RulerCase{DGUnit_IN, 25, 0.03125f, 9},
                                           // beyond the table the inch ruler returns to half inches
                                           RulerCase{DGUnit_IN, 30, 0.5f, 180}, RulerCase{DGUnit_M, 1.0f, 0.01f, 4},
                                           RulerCase{DGUnit_KM, 0.005f, 0.001f, 2},
                                           RulerCase{DGUnit_MI, 0.005f, 0.001f, 3},
                                           RulerCase{DGUnit_YD, 1.0f, 0.015f, 6}));

TEST(DGUnits, NonLengthUnitsLeaveTheRulerAlone) {
  // The casts give the list one element type; enumerators mixed with a plain 0 would not compile
  // in this loop.
  for (int unit : {int(DGUnit_PT), int(DGUnit_PIXEL), int(DGUnit_DEG), 0}) {
    int tick = 77;
    float step = 3.5f;
    GetUnitSpaceInZoom(unit, 1.0f, tick, step);
    EXPECT_EQ(tick, 77);
    EXPECT_EQ(step, 3.5f);
  }
}

}  // namespace
