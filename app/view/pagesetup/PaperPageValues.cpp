/*
 * Turns a page's paper into values that a dialog can edit, and those values back into page
 * settings. Shown reads the page, the Type and Choose methods edit the copy, and Apply writes the
 * chosen mode to the page. Apply then passes the orientation to the print set-up, updates what
 * depends on the page size and centres the view.
 */
#include "app/view/pagesetup/PaperPageValues.h"

#include <algorithm>
#include <utility>

#include "app/view/pagesetup/TypedNumbers.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/render/DGView.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/FollowPageSize.h"

namespace {

// The printer reports this orientation for landscape paper.
constexpr short kPaperPagePrinterLandscape = 2;

float ClampedSide(float side) {
  return std::clamp(side, PaperPageValues::kSmallestSide, PaperPageValues::kLargestSide);
}

}  // namespace

PaperPageValues PaperPageValues::Shown(const DGPage& page, const Config& settings) {
  PaperPageValues values;
  values.unit = page.GetPageUnit();
  const int row = page.GetPreDefinedPaper();
  if (row == DGPage::kCustomPaper) {
    values.paperRow = static_cast<int>(settings.PaperSizeIndex);
    values.width = page.GetCustomPageSize().Width;
    values.height = page.GetCustomPageSize().Height;
    values.mode = kCustomSize;
  } else {
    values.paperRow = row;
    const DGPaperSize paper = GetPrintPaperSize(static_cast<unsigned>(row), 1);
    // Pixels in one page unit; dividing the paper's pixel sides by it gives them in that unit.
    const float perUnit = GetPixelValue(1, values.unit);
    values.width = paper.width / perUnit;
    values.height = paper.height / perUnit;
    values.mode = kPredefinedPaper;
  }
  values.landscape = page.GetHeight() < page.GetWidth();
  values.OrderSides();
  return values;
}

void PaperPageValues::OrderSides() {
  // Swaps the sides when they contradict the orientation: 210 by 297 in landscape becomes 297 by
  // 210.
  if (landscape != (width > height)) std::swap(width, height);
}

void PaperPageValues::TypeWidth(std::wstring_view text) {
  // Typing 0 gives 1 and typing 30000 gives 20000. The orientation is judged on the clamped side,
  // and equal sides count as portrait.
  width = ClampedSide(TypedNumbers::LeadingDecimal(text));
  landscape = width > height;
}

void PaperPageValues::TypeHeight(std::wstring_view text) {
  height = ClampedSide(TypedNumbers::LeadingDecimal(text));
  landscape = height < width;
}

void PaperPageValues::ChooseUnit(int newUnit) {
  // Converts by way of pixels: if the old unit is 10 pixels and the new one 5, the scale is 2 and
  // a side of 30 becomes 60. The result is not clamped here.
  const float scale = GetPixelValue(1, unit) / GetPixelValue(1, newUnit);
  width *= scale;
  height *= scale;
  unit = newUnit;
}

void PaperPageValues::ChoosePortrait() {
  landscape = false;
  if (mode == kCustomSize && height < width) std::swap(width, height);
}

void PaperPageValues::ChooseLandscape() {
  landscape = true;
  if (mode == kCustomSize && height > width) std::swap(width, height);
}

void PaperPageValues::ChoosePaper(int row) {
  paperRow = row;
  mode = kPredefinedPaper;
}

void PaperPageValues::ClampSides() {
  width = ClampedSide(width);
  height = ClampedSide(height);
}

void PaperPageValues::Apply(DGDocument& document, DGPage& page, DGView& view) const {
  if (mode == kFitToDrawing) return;
  bool turnLandscape = landscape;
  if (mode == kPrinterPaper) {
    int row = -1;
    short orientation = 0;
    GetDefaultPrinterPaperInfo(row, orientation);
    // A printer paper outside the table leaves paper and unit as they are.
    if (row >= 0 && row < kPreDefinedPaperCount) {
      page.SetPreDefinedPaper(row);
      // The printer's orientation replaces the one chosen in the dialog, also for the steps after
      // this branch.
      turnLandscape = orientation == kPaperPagePrinterLandscape;
      page.SetPortrait(!turnLandscape);
      page.SetPageUnit(GetPresetUnit(static_cast<unsigned>(row)), true);
    }
  } else if (mode == kPredefinedPaper) {
    // No selection (-1) or a row outside the table falls back to A4.
    const int row = paperRow >= 0 && paperRow < kPreDefinedPaperCount ? paperRow : kPaperA4;
    page.SetPreDefinedPaper(row);
    page.SetPageUnit(GetPresetUnit(static_cast<unsigned>(row)), true);
  } else {
    page.SetPageUnit(unit, false);
    // Clamped again because a change of unit can have moved the sides out of bounds.
    page.SetCustomPageSize(ClampedSide(width), ClampedSide(height));
    page.SetPageUnit(unit, true);
  }
  page.SetPortrait(!turnLandscape);
  document.GetPrintInfo().m_portrait = !turnLandscape;
  page.UpdateSpacings();
  if (FollowPageSize(page)) {
    // Both the tool set and the active tool may be null; the view is refreshed regardless.
    if (DGToolSet* tools = view.GetToolSet())
      if (DGTool* tool = tools->GetActiveTool()) tool->UpdateOperatingCpts(false);
    view.RefreshPageInfo(DGView::kRefreshPageSize);
  }
  view.CenterView();
}
