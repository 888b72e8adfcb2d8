/*
 * Checks the paper table, the paper sizes in drawing and real pixels, the name lookup, and the
 * choice of a paper from the default printer or from a size. Drawing sizes use 4 pixels to a
 * millimetre and follow the ruler at the zoom, while real sizes use 3.78 and take no zoom. The
 * printer is a setting shared between tests, so the test that changes it clears it at the end.
 */
#include "model/document/support/DGPreDefinedPaper.h"

#include "platform/core/DefaultPrinter.h"

#include <gtest/gtest.h>

namespace {

struct PaperCase {
  unsigned index;
  int code;
  DGUnits unit;
  float zoom;
  float width, height;          // drawing pixels at the zoom
  float realWidth, realHeight;  // real-paper pixels
};

class PaperSizeTest : public ::testing::TestWithParam<PaperCase> {};

TEST_P(PaperSizeTest, GivesCodeUnitAndSizes) {
  const PaperCase& c = GetParam();
  // An index past the table has no entry to read, but the size and unit functions must still
  // answer for it, so only the code check is skipped.
  if (c.index < kPreDefinedPaperCount) {
    EXPECT_EQ(PreDefinedPaper[c.index].m_nPaperCode, c.code);
  }
  EXPECT_EQ(GetPresetUnit(c.index), c.unit);
  const DGPaperSize size = GetPrintPaperSize(c.index, c.zoom);
  EXPECT_FLOAT_EQ(size.width, c.width);
  EXPECT_FLOAT_EQ(size.height, c.height);
  const DGPaperSize real = GetRealPrintPaperSize(c.index);
  EXPECT_FLOAT_EQ(real.width, c.realWidth);
  EXPECT_FLOAT_EQ(real.height, c.realHeight);
}

INSTANTIATE_TEST_SUITE_P(Papers, PaperSizeTest,
                         ::testing::Values(PaperCase{0, 1, DGUnit_IN, 1.0f, 816, 1056, 816, 1056},
                                           PaperCase{13, 9, DGUnit_MM, 1.0f, 840, 1188, 793.8f, 1122.66f},
                                           // the tick is whole pixels: 7 pixels to 50 mm, not 6.6
                                           PaperCase{13, 9, DGUnit_MM, 0.33f, 294, 415.8f, 793.8f, 1122.66f},
                                           PaperCase{23, 10, DGUnit_MM, 1.0f, 840, 1188, 793.8f, 1122.66f},
                                           PaperCase{61, 0, DGUnit_MM, 1.0f, 840, 1188, 793.8f, 1122.66f},
                                           PaperCase{8, 2, DGUnit_IN, 1.0f, 816, 1056, 816, 1056},
                                           PaperCase{28, 43, DGUnit_MM, 1.0f, 400, 592, 378, 559.44f},
                                           PaperCase{44, -3, DGUnit_MM, 1.0f, 914.4f, 1219.2f, 864.108f, 1152.144f},
                                           PaperCase{60, -3, DGUnit_MM, 1.0f, 6728, 9512, 6357.96f, 8988.84f},
                                           PaperCase{43, -3, DGUnit_IN, 2.0f, 1632, 1920, 816, 960}));

TEST(PaperSizes, EveryPaperIsPortraitAndCodedOnlyInTheFirst30) {
  for (unsigned i = 0; i < kPreDefinedPaperCount; ++i) {
    const DGPaperSize size = GetRealPrintPaperSize(i);
    EXPECT_LE(size.width, size.height) << i;
    // Checks both directions: -3 marks the papers from index 30 on, and none of the first 30 may
    // carry it.
    EXPECT_EQ(PreDefinedPaper[i].m_nPaperCode == -3, i >= 30) << i;
  }
}

TEST(PaperSizes, CustomSizesAlignToTheRulerOfTheirUnit) {
  // At zoom 1 the centimetre ruler has a step of 1 cm in ten ticks of 4 pixels, so 100 cm give 100
  // * 40 = 4000.
  const DGPaperSize size = GetCustomPaperSize(100, 50, 1.0f, DGUnit_CM);
  EXPECT_FLOAT_EQ(size.width, 4000);
  EXPECT_FLOAT_EQ(size.height, 2000);
  const DGPaperSize inches = GetCustomPaperSize(2, 3, 1.0f, DGUnit_IN);
  EXPECT_FLOAT_EQ(inches.width, 192);
  EXPECT_FLOAT_EQ(inches.height, 288);
}

// Feet, yards and miles have no ruler of whole tenths: their custom sizes
// are the unit conversion at the zoom.
TEST(PaperSizes, CustomSizesInFeetYardsAndMilesAreTheirLength) {
  for (const int unit : {DGUnit_FT, DGUnit_YD, DGUnit_MI}) {
    for (const float zoom : {1.0f, 0.5f, 2.0f}) {
      const DGPaperSize size = GetCustomPaperSize(1, 2, zoom, unit);
      EXPECT_FLOAT_EQ(size.width, zoom * GetPixelValue(1, unit)) << unit << " " << zoom;
      EXPECT_FLOAT_EQ(size.height, zoom * GetPixelValue(2, unit)) << unit << " " << zoom;
    }
  }
  EXPECT_FLOAT_EQ(GetCustomPaperSize(1, 1, 1.0f, DGUnit_FT).width, 1152);
  EXPECT_FLOAT_EQ(GetCustomPaperSize(1, 1, 1.0f, DGUnit_YD).width, 3456);
  // A mile counts as 1609 m at 4000 drawing pixels each, which makes 6436000.
  EXPECT_FLOAT_EQ(GetCustomPaperSize(1, 1, 1.0f, DGUnit_MI).width, 6436000);
}

TEST(PaperSizes, NamesAndIndexesConvertBothWays) {
  std::string name;
  int index = 13;
  GetPrintPaterIndexName(name, index);
  EXPECT_EQ(name, "A4 sheet, 210 mm x 297 mm");

  // The name decides the direction: an empty one is filled from the index, a filled one is looked
  // up and sets the index. It must therefore be cleared before each query by index. Indexes
  // outside the table, 99 and -1, give the A4 name.
  name.clear();
  index = 99;
  GetPrintPaterIndexName(name, index);
  EXPECT_EQ(name, "A4 sheet, 210 mm x 297 mm");

  name.clear();
  index = -1;
  GetPrintPaterIndexName(name, index);
  EXPECT_EQ(name, "A4 sheet, 210 mm x 297 mm");

  name = "ISO A0 [841 x 1189 mm]";
  GetPrintPaterIndexName(name, index);
  EXPECT_EQ(index, 50);

  // The lookup is exact: a different case or a trailing blank finds nothing and sets the index to
  // -1.
  name = "a4 sheet, 210 mm x 297 mm";
  GetPrintPaterIndexName(name, index);
  EXPECT_EQ(index, -1);

  name = "A4 sheet, 210 mm x 297 mm ";
  GetPrintPaterIndexName(name, index);
  EXPECT_EQ(index, -1);
}

// The outer optional is empty when there is no printer; the inner one, inside DefaultPrinterInfo,
// is empty when the printer's settings cannot be read.
struct PrinterCase {
  std::optional<Platform::DefaultPrinterInfo> printer;
  int index;
  short orientation;
};

TEST(PaperSizes, DefaultPrinterPaperFollowsThePrinter) {
  using Platform::DefaultPrinterInfo;
  using Platform::PrinterPaperSettings;
  const PrinterCase cases[] = {
      {std::nullopt, 13, 2},  // no printer: A4 landscape
      {DefaultPrinterInfo{PrinterPaperSettings{9, 1, true}}, 13, 1},
      {DefaultPrinterInfo{PrinterPaperSettings{10, 2, true}}, 23, 2},
      {DefaultPrinterInfo{PrinterPaperSettings{5, 2, false}}, 2, -7},   // orientation not set
      {DefaultPrinterInfo{PrinterPaperSettings{256, 2, true}}, -5, 2},  // unknown code
      {DefaultPrinterInfo{PrinterPaperSettings{-3, 1, true}}, -5, 1},   // past the first 30 only
      {DefaultPrinterInfo{std::nullopt}, -5, -7},                       // settings unreadable
  };
  for (const auto& c : cases) {
    Platform::SetDefaultPrinter(c.printer);
    // Start values that no successful lookup gives, so a result still at -5 or -7 shows that the
    // function left that argument alone. Index and orientation are written independently: an
    // unknown code keeps -5 but still sets the orientation.
    int index = -5;
    short orientation = -7;
    GetDefaultPrinterPaperInfo(index, orientation);
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(orientation, c.orientation);
  }
  Platform::SetDefaultPrinter(std::nullopt);
}

// A printer's paper by its size: the first printer paper of that size,
// either way round, within half a millimetre.
TEST(PaperSizes, PrinterPaperCodesFollowTheSize) {
  // Where two papers share a size the earlier one wins: A4 gives 9 rather than 10, and 215.9 x
  // 279.4 gives 1 rather than 2. 210.4 x 296.6 is 0.4 mm off on each side and still matches, while
  // 211 is a whole millimetre off and gives 0. 841 x 1189 is in the table, but past the papers
  // with a printer code, so it gives 0 too.
  const struct {
    float width;
    float height;
    int code;
  } cases[] = {
      {210, 297, 9},  {297, 210, 9},  {210.4f, 296.6f, 9}, {215.9f, 279.4f, 1}, {279.4f, 215.9f, 1},
      {297, 420, 8},  {148, 210, 11}, {100, 148, 43},      {215.9f, 355.6f, 5}, {211, 297, 0},
      {841, 1189, 0}, {0, 0, 0},      {-210, -297, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetPrinterPaperCodeOfSize(c.width, c.height), c.code) << c.width << "x" << c.height;
}

}  // namespace
