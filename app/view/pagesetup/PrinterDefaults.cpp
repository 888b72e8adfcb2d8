#include "app/view/pagesetup/PrinterDefaults.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/document/support/DGPreDefinedPaper.h"
#include "platform/core/DefaultPrinter.h"

namespace {

constexpr short kDefaultsPortrait = 1;
constexpr short kDefaultsLandscape = 2;
// The printer list's papers come first in the table; the large papers
// after them have no printer code and go as user-defined sizes.
constexpr int kDefaultsPrinterPapers = 30;
constexpr short kUserDefinedPaper = 256;
// Drawing pixels to tenths of a millimetre.
constexpr float kTenthsPerPixel = 10.0f / 4.0f;

short Tenths(float pixels) { return static_cast<short>(std::lround(pixels * kTenthsPerPixel)); }

}  // namespace

void SetPrinterDefaults(bool portrait, int row) {
  std::optional<Platform::DefaultPrinterInfo> printer = Platform::DefaultPrinter();
  if (!printer) return;
  Platform::PrinterPaperSettings settings = printer->settings.value_or(Platform::PrinterPaperSettings{});
  settings.orientation = portrait ? kDefaultsPortrait : kDefaultsLandscape;
  settings.orientationSet = true;
  if (row >= 0 && row < kDefaultsPrinterPapers) {
    settings.paperCode = static_cast<short>(PreDefinedPaper[row].m_nPaperCode);
  } else if (row >= kDefaultsPrinterPapers && row < kPreDefinedPaperCount) {
    const DGPaperSize paper = GetPrintPaperSize(static_cast<unsigned>(row), 1);
    settings.paperCode = kUserDefinedPaper;
    settings.paperLength = Tenths(std::max(paper.width, paper.height));
    settings.paperWidth = Tenths(std::min(paper.width, paper.height));
  } else if (row != -1) {
    settings.paperCode = static_cast<short>(row);
  }
  printer->settings = settings;
  Platform::SetDefaultPrinter(printer);
}
