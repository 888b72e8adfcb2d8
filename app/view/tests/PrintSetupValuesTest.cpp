// The print set-up's values without a window: the scale shown, the sheets a
// page needs, typed counts and scales, the printer's paper taken, what OK
// stores (and that nothing else does), the printer defaults and the sketch.
#include <gtest/gtest.h>

#include <string>

#include "app/view/pagesetup/PrintLayoutSketch.h"
#include "app/view/pagesetup/PrintSetupValues.h"
#include "app/view/pagesetup/PrinterDefaults.h"
#include "model/document/page/PrintInfo.h"
#include "model/document/support/DGPreDefinedPaper.h"
#include "platform/core/DefaultPrinter.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

TEST(PrintSetupValuesTest, ScalesShowTheirEntryOrTheirPercentage) {
  EXPECT_EQ(PrintSetupValues::ScaleEntry(0.75f), 3);
  // A zoom without an entry of its own gives -1, and the percentage text is shown for it.
  EXPECT_EQ(PrintSetupValues::ScaleEntry(0.6f), -1);
  EXPECT_EQ(PrintSetupValues::ScaleText(0.6f), L"60 %");
  // 0.125 is 12.5 percent, an exact half, and shows as 13.
  EXPECT_EQ(PrintSetupValues::ScaleText(0.125f), L"13 %") << "halves away from zero";
  PrintSetupValues values;
  values.ChooseScaleEntry(1);
  EXPECT_FLOAT_EQ(values.zoom, 2);
  // Zoom is 2 at this point, so the expected 1 shows that choosing no entry resets the scale and
  // does not keep the last one.
  values.ChooseScaleEntry(-1);
  EXPECT_FLOAT_EQ(values.zoom, 1);
  // The rows build on each other: the first sets 1.5, and the empty, non-numeric, zero and
  // negative texts after it must leave that value. A percent sign is accepted, and a number that
  // is too large becomes the largest zoom.
  const struct {
    const wchar_t* text;
    float zoom;
  } typed[] = {{L"150", 1.5f},
               {L"", 1.5f},
               {L"abc", 1.5f},
               {L"0", 1.5f},
               {L"-5", 1.5f},
               {L"33.3 %", 0.333f},
               {L"99999999999999999999", PrintSetupValues::kLargestZoom}};
  // Set once before the loop and not per case, because the rejected texts are checked against the
  // zoom left by the row before.
  values.zoom = 1;
  for (const auto& c : typed) {
    values.TypeScale(c.text);
    EXPECT_FLOAT_EQ(values.zoom, c.zoom) << c.text;
  }
}

TEST(PrintSetupValuesTest, APageNeedsTheSheetsItCoversBeyondAOneTwentiethRest) {
  const DGPaperSize a4 = GetPrintPaperSize(kPaperA4, 1);
  EXPECT_EQ(PrintSetupValues::SheetsFor(a4.width, a4.width), 1);
  EXPECT_EQ(PrintSetupValues::SheetsFor(2 * a4.width, a4.width), 2);
  // A rest of up to a twentieth of a sheet is ignored: 1.04 sheets stay at 1, while 1.06 need 2.
  EXPECT_EQ(PrintSetupValues::SheetsFor(1.04f * a4.width, a4.width), 1) << "a rest of 0.04 needs no sheet";
  EXPECT_EQ(PrintSetupValues::SheetsFor(1.06f * a4.width, a4.width), 2);
  EXPECT_EQ(PrintSetupValues::SheetsFor(0, a4.width), 1);
  // The quotient is far beyond the range of int, so the limit has to be applied before it becomes
  // a count.
  EXPECT_EQ(PrintSetupValues::SheetsFor(1e30f, a4.width), PrintSetupValues::kMostSheets);
  // Paper without a width can't divide the page; the answer is one sheet.
  EXPECT_EQ(PrintSetupValues::SheetsFor(100, 0), 1);
}

TEST(PrintSetupValuesTest, TypedSheetCountsAreAtLeastOneAndTheSketchLimitsThem) {
  // Every case starts from a count of 3, so a 3 in the result of the empty, non-numeric and
  // negative texts means the old count was kept. Zero is read as a number and raised to 1, and a
  // number too large for int ends at its maximum. 60 passes, as no sheet limit applies at this
  // stage.
  const struct {
    const wchar_t* text;
    int count;
  } cases[] = {{L"3", 3}, {L"0", 1}, {L"", 3}, {L"x", 3}, {L"-2", 3}, {L"60", 60}, {L"99999999999", 2147483647}};
  for (const auto& c : cases) {
    int count = 3;
    PrintSetupValues::TypeSheets(c.text, count);
    EXPECT_EQ(count, c.count) << c.text;
  }
  PrintSetupValues values;
  values.across = 60;
  values.down = 0;
  // Lay writes the limited counts back into the values: 60 becomes 50 and 0 becomes 1.
  PrintLayoutSketch::Lay(values, {800, 600}, Gdiplus::Rect(0, 0, 300, 200), 40);
  EXPECT_EQ(values.across, 50);
  EXPECT_EQ(values.down, 1);
}

TEST(PrintSetupValuesTest, OkStoresTheValuesAndOnlyAChangeStopsTheSetUpFollowingThePage) {
  PrintInfo info;
  info.m_paperIndex = kPaperA4;
  info.m_portrait = true;
  // Shown gives a separate set of values; the set-up changes only when ApplyOK is called with it.
  PrintSetupValues values = PrintSetupValues::Shown(info);
  values.ApplyOK(info);
  EXPECT_TRUE(info.m_autoFitPage) << "OK without changes keeps it";
  // The first real difference from what was shown, and so the first OK that clears m_autoFitPage.
  values.paperRow = 0;
  values.ApplyOK(info);
  EXPECT_FALSE(info.m_autoFitPage);
  EXPECT_EQ(info.m_paperIndex, 0);

  // The controls change the values alone: a landscape chosen and then
  // cancelled leaves the set-up as it was.
  PrintInfo untouched;
  untouched.m_portrait = true;
  PrintSetupValues cancelled = PrintSetupValues::Shown(untouched);
  cancelled.portrait = false;
  cancelled.TakePrinter(8, 2);
  EXPECT_TRUE(untouched.m_portrait);
  EXPECT_EQ(untouched.m_paperIndex, PrintInfo::kCustomPaper);
}

TEST(PrintSetupValuesTest, APrintersPaperCodeChoosesItsRowOrStaysItself) {
  PrintSetupValues values;
  // The arguments are the printer's paper code and its orientation: 1 is portrait, 2 landscape and
  // 0 not reported. Code 9 finds the A4 row, while 999 has no row and is kept as the row itself.
  values.TakePrinter(9, 2);
  EXPECT_EQ(values.paperRow, kPaperA4);
  EXPECT_FALSE(values.portrait);
  values.TakePrinter(1, 0);
  EXPECT_EQ(values.paperRow, 0);
  EXPECT_FALSE(values.portrait) << "no orientation reported, none changed";
  values.TakePrinter(999, 1);
  EXPECT_EQ(values.paperRow, 999);
  EXPECT_TRUE(values.portrait);
}

TEST(PrintSetupValuesTest, PrinterDefaultsTakeTheRowsPaper) {
  // The default printer is shared by the whole process, so the test sets it explicitly first and
  // clears it again at the end.
  Platform::SetDefaultPrinter(std::nullopt);
  SetPrinterDefaults(false, kPaperA4);
  EXPECT_FALSE(Platform::DefaultPrinter()) << "no printer, nothing set";
  Platform::SetDefaultPrinter(Platform::DefaultPrinterInfo{Platform::PrinterPaperSettings{}});
  // Rows with a paper code of their own leave length and width at 0; rows 50 and -1 get code 256
  // with explicit measures. The printer is not reset between cases, so each row is applied over
  // the settings of the one before.
  const struct {
    int row;
    short code;
    short length;
    short width;
  } cases[] = {
      {kPaperA4, 9, 0, 0}, {0, 1, 0, 0}, {50, 256, 11890, 8410}, {-1, 256, 11890, 8410}, {777, 777, 11890, 8410}};
  for (const auto& c : cases) {
    // Even rows ask for portrait and odd ones for landscape. -1 % 2 is -1 in C++, not 0, so row -1
    // counts as landscape.
    SetPrinterDefaults(c.row % 2 == 0, c.row);
    const Platform::PrinterPaperSettings set = *Platform::DefaultPrinter()->settings;
    EXPECT_EQ(set.paperCode, c.code) << c.row;
    EXPECT_EQ(set.paperLength, c.length) << c.row;
    EXPECT_EQ(set.paperWidth, c.width) << c.row;
    EXPECT_EQ(set.orientation, c.row % 2 == 0 ? 1 : 2) << c.row;
  }
  Platform::SetDefaultPrinter(std::nullopt);
}

TEST(PrintLayoutSketchTest, ThePageLiesOnItsSheets) {
  PrintSetupValues values;
  values.paperRow = kPaperA4;
  values.fitToSheet = false;
  values.zoom = 2;
  const Gdiplus::SizeF a4 = PrintLayoutSketch::PaperOf(values);
  const Gdiplus::Rect client(0, 0, 300, 240);
  // The page has the paper's own size, so zoom 2 spreads it over two sheets each way.
  PrintLayoutSketch::Layout layout = PrintLayoutSketch::Lay(values, a4, client, 40);
  EXPECT_EQ(layout.across, 2);
  EXPECT_EQ(layout.down, 2);
  EXPECT_TRUE(layout.covers);
  EXPECT_FLOAT_EQ(layout.page.Width, 2 * layout.sheet.Width);
  values.fitToSheet = true;
  values.across = 3;
  values.down = 1;
  // Three sheets across would allow a scale of 3 but one sheet down only 1. The smaller wins, so
  // the height is what limits the page.
  layout = PrintLayoutSketch::Lay(values, a4, client, 40);
  EXPECT_FLOAT_EQ(layout.sheets.Width, 3 * layout.sheet.Width);
  EXPECT_FLOAT_EQ(layout.page.Height, layout.sheets.Height) << "the page fits the grid's height";

  Gdiplus::Bitmap bitmap(300, 240, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Color at;
  {
    // The Graphics ends with this block, so the drawing is finished before GetPixel reads the
    // bitmap.
    Gdiplus::Graphics g(&bitmap);
    PrintLayoutSketch::Draw(g, client, values, nullptr, L"Page", L"Paper");
  }
  bitmap.GetPixel(150, 120, &at);
  EXPECT_EQ(at.GetValue(), 0xFF9099AEu) << "without a page only the cleared area";
  {
    Gdiplus::Graphics g(&bitmap);
    PrintLayoutSketch::Draw(g, client, values, &a4, L"Page", L"Paper");
  }
  // The point comes from the layout that Lay returned, so the white pixel also ties what Draw
  // paints to that layout.
  const Gdiplus::PointF inside(layout.page.X + layout.page.Width / 2, layout.page.Y + layout.page.Height / 2);
  bitmap.GetPixel(static_cast<int>(inside.X), static_cast<int>(inside.Y), &at);
  EXPECT_EQ(at.GetValue(), 0xFFFFFFFFu) << "the page is white";
  // A point near the corner lies outside the sheets and keeps the cleared colour.
  bitmap.GetPixel(2, 2, &at);
  EXPECT_EQ(at.GetValue(), 0xFF9099AEu);
}

}  // namespace
