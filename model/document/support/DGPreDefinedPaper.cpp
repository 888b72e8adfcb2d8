/*
 * Turns a paper index or a size into pixel sizes, names and printer codes by way of two parallel
 * tables, one of names and codes and one of sizes. The unit of a size has no column of its own:
 * UnitOf derives it from the display name, so both tables and the wording of the names must change
 * together. Lookups by index pass through TableIndex first, and the two printer functions search
 * just the leading rows that have real codes.
 */
#include "model/document/support/DGPreDefinedPaper.h"

#include <cmath>

#include "base/StringConversions.h"
#include "platform/core/DefaultPrinter.h"

// Pages store a position in this table, so a row that moves changes the paper of saved pages, and
// its size row has to move with it. Position 13 must stay A4 because kPaperA4 names it.
const DGPreDefinedPaper PreDefinedPaper[kPreDefinedPaperCount] = {
    {1, L"Letter, 8.5 in x 11 in"},
    {14, L"Folio, 8.5 in x 13 in"},
    {5, L"Legal, 8.5 in x 14 in"},
    {7, L"Executive, 7.25 in x 10.5 in"},
    {6, L"Statement, 5.5 in x 8.5 in"},
    {20, L"#10 Envelope, 4.125 in x 9.5 in"},
    {37, L"Monarch Envelope, 3.875 in x 7.5 in"},
    {3, L"Tabloid, 11 in x 17 in"},
    {2, L"Letter Small, 8 1/2 in x 11 in"},
    {24, L"C Sheet, 17 in x 22 in"},
    {25, L"D Sheet, 22 in x 34 in"},
    {26, L"E Sheet, 34 in x 44 in"},
    {8, L"A3 sheet, 297 mm x 420 mm"},
    {9, L"A4 sheet, 210 mm x 297 mm"},
    {11, L"A5 sheet, 148 mm x 210 mm"},
    {12, L"B4 sheet, 250 mm x 354 mm"},
    {13, L"B5 sheet, 182 mm x 257 mm"},
    {27, L"DL Envelope, 110 mm x 220 mm"},
    {28, L"C5 Envelope, 162 mm x 229 mm"},
    {15, L"Quarto, 215 mm x 275 mm"},
    {31, L"C6 Envelope, 114 mm x 162 mm"},
    {34, L"B5 Envelope, 176 mm x 250 mm"},
    {36, L"Italy Envelope 110 mm x 230 mm"},
    {10, L"A4 small sheet, 210 mm x 297 mm"},
    {40, L"German Std Fanfold, 8.5 in x 12 in"},
    {41, L"German Legal Fanfold, 8 in x 13 in"},
    {93, L"PRC 16K, 146 mm x 215 mm"},
    {94, L"PRC 32K, 97 mm x 151 mm"},
    {43, L"Japanese Postcard"},
    {82, L"Double Japanese Postcard"},
    {-3, L"22 in x 36 in"},
    {-3, L"24 in x 48 in"},
    {-3, L"24 in x 60 in"},
    {-3, L"24 in x 72 in"},
    {-3, L"24 in x 84 in"},
    {-3, L"24 in x 96 in"},
    {-3, L"24 in x 108 in"},
    {-3, L"36 in x 42 in"},
    {-3, L"36 in x 60 in"},
    {-3, L"36 in x 72 in"},
    {-3, L"36 in x 84 in"},
    {-3, L"36 in x 96 in"},
    {-3, L"36 in x 108 in"},
    {-3, L"8.5 in x 10 in"},
    {-3, L"ARCH A"},
    {-3, L"ARCH B"},
    {-3, L"ARCH C"},
    {-3, L"ARCH D"},
    {-3, L"ARCH E"},
    {-3, L"ARCH E1"},
    {-3, L"ISO A0 [841 x 1189 mm]"},
    {-3, L"ISO A1 [594 x 841 mm]"},
    {-3, L"ISO A2 [420 x 594 mm]"},
    {-3, L"ISO B1 [707 x 1000 mm]"},
    {-3, L"B1 (JIS) [728 x 1030 mm]"},
    {-3, L"B2 (JIS) [515 x 728 mm]"},
    {-3, L"B3 (JIS) [364 x 515 mm]"},
    {-3, L"B4 (JIS) [257 x 364 mm]"},
    {-3, L"B5 (JIS) [182 x 257 mm]"},
    {-3, L"2A [1189 x 1682 mm]"},
    {-3, L"4A [1682 x 2378 mm]"},
};

namespace {

// Portrait sizes, indexed as the paper table, in each paper's own unit.
const DGPaperSize kPaperSizes[kPreDefinedPaperCount] = {
    {8.5f, 11},        {8.5f, 13},     {8.5f, 14},       {7.25f, 10.5f},   {5.5f, 8.5f},     {4.125f, 9.5f},
    {3.875f, 7.5f},    {11, 17},       {8.5f, 11},       {17, 22},         {22, 34},         {34, 44},
    {297, 420},        {210, 297},     {148, 210},       {250, 354},       {182, 257},       {110, 220},
    {162, 229},        {215, 275},     {114, 162},       {176, 250},       {110, 230},       {210, 297},
    {8.5f, 12},        {8, 13},        {146, 215},       {97, 151},        {100, 148},       {148, 200},
    {22, 36},          {24, 48},       {24, 60},         {24, 72},         {24, 84},         {24, 96},
    {24, 108},         {36, 42},       {36, 60},         {36, 72},         {36, 84},         {36, 96},
    {36, 108},         {8.5f, 10},     {228.6f, 304.8f}, {304.8f, 457.2f}, {457.2f, 609.6f}, {609.6f, 914.4f},
    {914.4f, 1219.2f}, {762, 1066.8f}, {841, 1189},      {594, 841},       {420, 594},       {707, 1000},
    {728.1f, 1030.1f}, {515, 728.1f},  {364, 515},       {257.1f, 364},    {182, 257.1f},    {1189, 1682},
    {1682, 2378},
};

// Only the first 30 papers carry codes that printers report.
constexpr int kPrinterPaperCount = 30;
constexpr short kLandscape = 2;

bool InTable(unsigned index) { return index < kPreDefinedPaperCount; }

// A custom page's -1 arrives as 4294967295 in unsigned form, fails the range test and becomes 13.
unsigned TableIndex(unsigned index) { return InTable(index) ? index : kPaperA4; }

DGUnits UnitOf(unsigned index) {
  // "Letter, 8.5 in x 11 in" gives inches. "ARCH A" has no such text, which is why its size is
  // kept as 228.6 by 304.8 mm. The index must already be in range.
  return PreDefinedPaper[index].m_wsName.find(L"in x") != std::wstring::npos ? DGUnit_IN : DGUnit_MM;
}

}  // namespace

DGUnits GetPresetUnit(unsigned index) { return UnitOf(TableIndex(index)); }

DGPaperSize GetCustomPaperSize(float width, float height, float zoom, int unit) {
  // The ruler ticks of feet, yards and miles are no whole tenth of the unit,
  // so the tick arithmetic below made a 1 ft paper 12,000 pixels instead of
  // 1,152 (yards and miles were off as well): these units take the plain
  // conversion at the zoom.
  if (unit == DGUnit_FT || unit == DGUnit_YD || unit == DGUnit_MI)
    return {zoom * GetPixelValue(width, unit), zoom * GetPixelValue(height, unit)};
  // A unit without ruler spacing, such as points, leaves these start values alone; the size is
  // then 0 by 0 and the division still has a divisor of 1.
  int tick = 0;
  float step = 1;
  GetUnitSpaceInZoom(unit, zoom, tick, step);
  const float ticksPerStep = unit == DGUnit_IN ? 8.0f : 10.0f;
  // Letter at zoom 1 has a half-inch step of 8 ticks at 6 pixels: 6 * 8.5 * 8 / 0.5 = 816. The
  // tick was rounded first, so sizes move in jumps: A4 is 840 pixels wide at zoom 1 and also at
  // 1.1, where 4.4 pixels round to 4.
  return {tick * width * ticksPerStep / step, tick * height * ticksPerStep / step};
}

DGPaperSize GetPrintPaperSize(unsigned index, float zoom) {
  const unsigned paper = TableIndex(index);
  return GetCustomPaperSize(kPaperSizes[paper].width, kPaperSizes[paper].height, zoom, UnitOf(paper));
}

DGPaperSize GetRealPrintPaperSize(unsigned index) {
  const unsigned paper = TableIndex(index);
  // A4 becomes 210 * 3.78 = 793.8 pixels wide, while an inch keeps 96, so Letter is 816.
  const float factor = GetRealPixelValue(1, UnitOf(paper));
  return {kPaperSizes[paper].width * factor, kPaperSizes[paper].height * factor};
}

void GetPrintPaterIndexName(std::string& name, int& index) {
  if (name.empty()) {
    name = WCSToUTF8(PreDefinedPaper[TableIndex(static_cast<unsigned>(index))].m_wsName);
    return;
  }
  // Set before the search, so a name that no row has leaves -1. The comparison is made on the
  // UTF-8 form that the caller passes.
  index = -1;
  for (int i = 0; i < kPreDefinedPaperCount; ++i) {
    if (WCSToUTF8(PreDefinedPaper[i].m_wsName) == name) {
      index = i;
      return;
    }
  }
}

void GetDefaultPrinterPaperInfo(int& index, short& orientation) {
  const auto printer = Platform::DefaultPrinter();
  if (!printer) {
    index = kPaperA4;
    orientation = kLandscape;
    return;
  }
  // Both outputs stay as the caller set them here, so they need a value before the call.
  if (!printer->settings) return;
  for (int i = 0; i < kPrinterPaperCount; ++i) {
    if (PreDefinedPaper[i].m_nPaperCode == printer->settings->paperCode) {
      index = i;
      break;
    }
  }
  if (printer->settings->orientationSet) orientation = printer->settings->orientation;
}

int GetPrinterPaperCodeOfSize(float widthMm, float heightMm) {
  constexpr float kMmPerInch = 25.4f;
  constexpr float kTolerance = 0.5f;
  const auto near = [](float a, float b) { return std::fabs(a - b) <= kTolerance; };
  for (int i = 0; i < kPrinterPaperCount; ++i) {
    const float factor = UnitOf(static_cast<unsigned>(i)) == DGUnit_IN ? kMmPerInch : 1.0f;
    const float width = kPaperSizes[i].width * factor;
    const float height = kPaperSizes[i].height * factor;
    // Letter is 215.9 by 279.4 mm, so 279 by 216 matches it turned round and returns code 1.
    // Letter Small has the same size but sits later in the table, so its code 2 is not returned.
    if ((near(width, widthMm) && near(height, heightMm)) || (near(width, heightMm) && near(height, widthMm)))
      return PreDefinedPaper[i].m_nPaperCode;
  }
  return 0;
}
