/*
 * Holds the print choices while they are edited. Shown copies them from the document's PrintInfo
 * and settles on a paper from the table, the Choose, Type and Take methods change the copy, and
 * ApplyOK writes it back and sets the printer defaults. SheetsFor decides how many sheets a zoomed
 * side needs.
 */
#include "app/view/pagesetup/PrintSetupValues.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/view/pagesetup/PrinterDefaults.h"
#include "app/view/pagesetup/TypedNumbers.h"
#include "model/document/page/PrintInfo.h"
#include "model/document/support/DGPreDefinedPaper.h"

namespace {

constexpr float kSetupPercent = 100;
// The part of a paper beyond which a page needs one sheet more.
constexpr float kSetupSheetRest = 0.05f;
constexpr short kSetupPrinterPortrait = 1;
constexpr int kSetupPrinterPapers = 30;

bool InTable(int row) { return row >= 0 && row < kPreDefinedPaperCount; }

}  // namespace

PrintSetupValues PrintSetupValues::Shown(const PrintInfo& info) {
  PrintSetupValues values;
  values.paperRow = info.m_paperIndex;
  if (!InTable(values.paperRow)) {
    // If the call leaves the row at -1, it is outside the table and A4 is taken.
    int row = -1;
    short orientation = 0;
    GetDefaultPrinterPaperInfo(row, orientation);
    values.paperRow = InTable(row) ? row : kPaperA4;
  }
  values.zoom = info.m_zoom;
  values.portrait = info.m_portrait;
  values.showGrid = info.m_showGrid;
  values.showGuideLines = info.m_showGuideLines;
  values.furtherOption = info.m_furtherOption;
  values.fitToSheet = info.m_fitToSheet;
  values.across = info.m_sheetsAcross;
  values.down = info.m_sheetsDown;
  return values;
}

int PrintSetupValues::ScaleEntry(float zoom) {
  // Compared exactly, so a zoom between the entries gives -1 for no entry.
  for (size_t i = 0; i < std::size(kScales); ++i)
    if (kScales[i] == zoom) return static_cast<int>(i);
  return -1;
}

std::wstring PrintSetupValues::ScaleText(float zoom) {
  return std::to_wstring(std::lround(static_cast<double>(zoom) * kSetupPercent)) + L" %";
}

int PrintSetupValues::SheetsFor(float zoomedSide, float paperSide) {
  // The negated comparisons also catch NaN, which a plain test for 0 or less would let through.
  if (!(paperSide > 0) || !(zoomedSide > 0)) return 1;
  const float ratio = zoomedSide / paperSide;
  // Tested before the conversion to int, which is undefined for a float beyond the range of int.
  if (!std::isfinite(ratio) || ratio >= static_cast<float>(kMostSheets)) return kMostSheets;
  const float whole = std::floor(ratio);
  // A rest below 0.05 of the paper adds no sheet: a ratio of 2.04 gives 2 and 2.06 gives 3. A
  // ratio of 0.02 gives 0, which is then raised to 1.
  const int sheets = static_cast<int>(whole) + (ratio - whole >= kSetupSheetRest ? 1 : 0);
  return std::max(sheets, 1);
}

void PrintSetupValues::ChooseScaleEntry(int entry) {
  // An entry outside the list, such as -1 for no selection, gives 100 percent.
  zoom = entry >= 0 && entry < static_cast<int>(std::size(kScales)) ? kScales[entry] : 1;
}

void PrintSetupValues::TypeScale(std::wstring_view text) {
  const float typed = TypedNumbers::LeadingDecimal(text) / kSetupPercent;
  // Zero, a negative number or NaN keeps the old zoom; a typed 150 arrives here as 1.5.
  if (!(typed > 0)) return;
  zoom = std::min(typed, kLargestZoom);
}

void PrintSetupValues::TypeSheets(std::wstring_view text, int& count) {
  // An emptied field, or one that does not start with a digit, keeps the old count. No upper limit
  // applies while typing; LimitSheets and ApplyOK set it.
  if (text.empty() || text.front() < L'0' || text.front() > L'9') return;
  count = std::max(TypedNumbers::LeadingWhole(text), kFewestSheets);
}

void PrintSetupValues::LimitSheets() {
  across = std::clamp(across, kFewestSheets, kMostSheets);
  down = std::clamp(down, kFewestSheets, kMostSheets);
}

void PrintSetupValues::TakePrinter(int paperCode, short orientation) {
  paperRow = paperCode;
  for (int row = 0; row < kSetupPrinterPapers; ++row)
    if (PreDefinedPaper[row].m_nPaperCode == paperCode) paperRow = row;
  // Orientation 0 keeps the current choice.
  if (orientation != 0) portrait = orientation == kSetupPrinterPortrait;
}

void PrintSetupValues::ApplyOK(PrintInfo& info) const {
  const PrintInfo old = info;
  info.m_portrait = portrait;
  info.m_showGrid = showGrid;
  info.m_showGuideLines = showGuideLines;
  info.m_furtherOption = furtherOption;
  info.m_fitToSheet = fitToSheet;
  info.m_sheetsAcross = std::clamp(across, kFewestSheets, kMostSheets);
  info.m_sheetsDown = std::clamp(down, kFewestSheets, kMostSheets);
  info.m_zoom = zoom;
  info.m_paperIndex = paperRow;
  const bool changed = old.m_portrait != info.m_portrait || old.m_showGrid != info.m_showGrid ||
                       old.m_showGuideLines != info.m_showGuideLines || old.m_furtherOption != info.m_furtherOption ||
                       old.m_fitToSheet != info.m_fitToSheet || old.m_sheetsAcross != info.m_sheetsAcross ||
                       old.m_sheetsDown != info.m_sheetsDown || old.m_zoom != info.m_zoom ||
                       old.m_paperIndex != info.m_paperIndex;
  // Judged against the copy taken before the writes. OK without a change leaves m_autoFitPage
  // alone, while the printer defaults are set either way.
  if (changed) info.m_autoFitPage = false;
  SetPrinterDefaults(portrait, paperRow);
}
