/*
 * Works out how a document's pages are cut into sheets. Build first reduces the print set-up to
 * usable values, then asks GridOf for the columns and rows of each page and lists one area per
 * sheet. Drawing code later takes a sheet by number and gets the page's scale from ScaleOf, with
 * the same set-up and printable area that Build kept. Grid and scale must come from the same
 * values, or neighbouring sheets would no longer join up.
 */
#include "app/view/print/PrintSheets.h"

#include <algorithm>
#include <cmath>

#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/PrintInfo.h"

namespace {

// Hundredths of an inch per millimetre, as an integer ratio.
constexpr int kHundredthsPerTenMm = 1000;
constexpr int kTenthsOfMmPerInchHundredth = 254;
constexpr float kScreenPixelsPerInch = 96;
// Keeps a page exactly the paper's size at zoom 1 on one sheet.
constexpr float kPaperSlack = 0.1f;

bool IsUsableSide(float side) { return std::isfinite(side) && side > 0; }
bool IsUsableSize(Gdiplus::SizeF size) { return IsUsableSide(size.Width) && IsUsableSide(size.Height); }

// An excessive count is not cut down to the limit: 32 stays 32, but 33 gives 1.
int UsableCount(int count) { return count >= 1 && count <= SheetSetup::kMostSheetsPerSide ? count : 1; }

// floor(x) + 1 sheets, held to the most a side may have.
int SheetsCovering(float x) {
  if (!std::isfinite(x) || x < 0) return 1;
  // The limit is applied while the value is still a float, so a huge quotient never reaches the
  // conversion to int. A quotient of 0.99 gives 1 sheet, exactly 1.0 gives 2.
  return static_cast<int>(std::min<float>(std::floor(x) + 1, SheetSetup::kMostSheetsPerSide));
}

}  // namespace

SheetSetup SheetSetup::From(const PrintInfo& info) {
  SheetSetup setup;
  setup.fitToSheet = info.m_fitToSheet;
  if (std::isfinite(info.m_zoom) && info.m_zoom > 0 && info.m_zoom <= kLargestZoom) setup.zoom = info.m_zoom;
  setup.across = UsableCount(info.m_sheetsAcross);
  setup.down = UsableCount(info.m_sheetsDown);
  const DGPaperSize paper = info.GetPrintPageSize();
  setup.paper = Gdiplus::SizeF(paper.width, paper.height);
  // GridOf and ScaleOf divide by the paper's sides, so both must be above zero from here on.
  if (!IsUsableSize(setup.paper)) {
    const DGPaperSize fallback = PrintInfo().GetPrintPageSize();
    setup.paper = Gdiplus::SizeF(fallback.width, fallback.height);
  }
  return setup;
}

Gdiplus::SizeF PrintSheets::PrintableOf(int widthMm, int heightMm) {
  // Multiplying before the integer division keeps the precision; the fraction is then dropped: 210
  // mm gives 210000 / 254 = 826.
  return Gdiplus::SizeF(static_cast<float>(widthMm * kHundredthsPerTenMm / kTenthsOfMmPerInchHundredth),
                        static_cast<float>(heightMm * kHundredthsPerTenMm / kTenthsOfMmPerInchHundredth));
}

SheetGrid PrintSheets::GridOf(const SheetSetup& setup, Gdiplus::SizeF pageSize) {
  if (setup.fitToSheet) return {setup.across, setup.down};
  if (!IsUsableSize(pageSize)) return {};
  // A page 800 wide on paper 800 wide gives just under 1 at zoom 1, so one sheet, and just under 2
  // at zoom 2, so two.
  return {SheetsCovering(setup.zoom * (pageSize.Width - kPaperSlack) / setup.paper.Width),
          SheetsCovering(setup.zoom * (pageSize.Height - kPaperSlack) / setup.paper.Height)};
}

float PrintSheets::ScaleOf(const SheetSetup& setup, Gdiplus::SizeF printable, Gdiplus::SizeF pageSize) {
  if (setup.fitToSheet) {
    if (!IsUsableSize(pageSize)) return 0;
    // The smaller ratio lets both sides fit the joined sheets. With 800 printable, 2 across and a
    // page 1600 wide, the width allows a scale of 1.
    return std::min(printable.Width * setup.across / pageSize.Width, printable.Height * setup.down / pageSize.Height);
  }
  return std::min(printable.Width / setup.paper.Width, printable.Height / setup.paper.Height) * setup.zoom;
}

void PrintSheets::Build(const DGDocument& document, const PrintInfo& info, Gdiplus::SizeF printable) {
  m_sheets.clear();
  m_setup = SheetSetup::From(info);
  m_printable = IsUsableSize(printable) ? printable
                                        : Gdiplus::SizeF(m_setup.paper.Width * 100 / kScreenPixelsPerInch,
                                                         m_setup.paper.Height * 100 / kScreenPixelsPerInch);
  for (int index = 0; index < document.GetPagesCount(); ++index) {
    const DGPage* page = document.GetPageByIndex(index);
    // A missing page ends the list; the sheets of earlier pages stay in it.
    if (!page) return;
    const SheetGrid grid = GridOf(m_setup, page->GetPagePaperSize());
    int inPage = 0;
    for (int row = 0; row < grid.rows; ++row)
      for (int column = 0; column < grid.columns; ++column) {
        // One page can take 32 x 32 = 1024 sheets, so four such pages already fill the list.
        if (m_sheets.size() >= kMostSheets) return;
        m_sheets.push_back({index, inPage++, column, row,
                            Gdiplus::RectF(column * m_printable.Width, row * m_printable.Height, m_printable.Width,
                                           m_printable.Height)});
      }
  }
}

const PrintSheet* PrintSheets::Sheet(int number) const {
  if (number < 1 || static_cast<std::size_t>(number) > m_sheets.size()) return nullptr;
  return &m_sheets[static_cast<std::size_t>(number) - 1];
}

Gdiplus::RectF PrintSheets::PageAreaOf(const PrintSheet& sheet, Gdiplus::SizeF pageSize) const {
  const float scale = ScaleOf(m_setup, m_printable, pageSize);
  // An unusable page size gives scale 0 when fitting; the empty area avoids dividing by it.
  if (!IsUsableSide(scale)) return {};
  return Gdiplus::RectF(sheet.area.X / scale, sheet.area.Y / scale, sheet.area.Width / scale,
                        sheet.area.Height / scale);
}
