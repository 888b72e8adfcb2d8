// Printing a document through the toolkit's print loop into a PDF file:
// one PDF page per sheet in the sheet list's order, a valid file, and
// each sheet as the model draws that part of the page headlessly. The
// preview opened by the view's command shows the same sheets.
#include <gtest/gtest.h>

#include <wx/gtk/print.h>
#include <wx/print.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "app/shell/CommandIds.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "app/view/print/SheetPreviewFrame.h"
#include "app/view/print/SheetPrintout.h"
#include "app/view/tests/PrintoutPdfSupport.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/PrintInfo.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/text/DGText.h"
#include "pdf/tests/ExportTestSupport.h"
#include "pdf/tests/RenderMatch.h"
#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/TestFolder.h"

namespace {

using export_test::PassesQpdfCheck;
using export_test::Quoted;
using export_test::RunTool;

constexpr float kPixelsPerHundredth = 0.96f;
// The set-up's paper as poppler renders it at 96 pixels per inch.
const wxSize kA4LandscapePixels(1123, 794);

// The preview's picture of a sheet at a size of the test's choosing, made
// by the toolkit's own preview behind the program's.
class SheetPicturePreview : public wxGtkPrintPreview {
 public:
  using wxGtkPrintPreview::wxGtkPrintPreview;
  wxBitmap Sheet(int number, wxSize size) {
    wxBitmap picture(size);
    if (!RenderPageIntoBitmap(picture, number)) return wxBitmap();
    return picture;
  }
};

SheetPreviewFrame* ShownPreview() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* preview = dynamic_cast<SheetPreviewFrame*>(window)) return preview;
  return nullptr;
}

class PrintTest : public ShownViewFixture {
 protected:
  // Pages of boxes in colours of their own, so that a sheet of the wrong
  // page or part shows.
  void FitPagesOnSixSheets(int pages) {
    AddPages(pages);
    PrintInfo& info = document.GetPrintInfo();
    info.m_fitToSheet = true;
    info.m_sheetsAcross = 3;
    info.m_sheetsDown = 2;
  }

  void AddPages(int count) {
    for (int i = 0; i < count; ++i) {
      DGPage* page = document.AppendPage(L"Page");
      Box(*page, 40 + 60 * i, 40, 500, 300, 0xFFE02020);
      Box(*page, 600, 200 + 40 * i, 300, 400, 0xFF2040E0);
    }
  }

  static DGRect& Box(DGPage& page, float x, float y, float w, float h, Gdiplus::ARGB fill) {
    auto* box = static_cast<DGRect*>(page.CreateObject("Rectangle", true));
    page.GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize(Gdiplus::PointF(x, y), Gdiplus::PointF(x + w, y + h));
    box->GetFormat().m_fill.SetSolidColorForce(DGColor(Gdiplus::Color(fill)));
    box->GetFormat().m_line.m_paint.SetSolidColorForce(DGColor(Gdiplus::Color(0xFF000000)));
    return *box;
  }

  // The part of the page a sheet shows, as the model draws it headlessly
  // at 96 pixels per inch over the whole paper (the printable area is a
  // whole number of hundredths of an inch, a pixel short of the paper).
  std::unique_ptr<Gdiplus::Bitmap> HeadlessSheet(const PrintSheets& sheets, const PrintSheet& sheet,
                                                 wxSize paperPixels) {
    DGPage* page = document.GetPageByIndex(sheet.page);
    const Gdiplus::SizeF size = page->GetPagePaperSize();
    const Gdiplus::RectF area = sheets.PageAreaOf(sheet, size);
    const float pixels = PrintSheets::ScaleOf(sheets.Setup(), sheets.Printable(), size) * kPixelsPerHundredth;
    return std::unique_ptr<Gdiplus::Bitmap>(
        page->RegionToBitmap(static_cast<int>(std::lround(area.X)), static_cast<int>(std::lround(area.Y)),
                             static_cast<int>(std::lround(paperPixels.GetWidth() / pixels)),
                             static_cast<int>(std::lround(paperPixels.GetHeight() / pixels)), pixels));
  }

  // The printout printed into a PDF file of the set-up's paper.
  static void PrintToPdf(SheetPrintout& printout, const PrintInfo& info, const std::filesystem::path& pdf) {
    const wxSize points = printout_pdf::PaperPoints(info);
    const Gdiplus::CairoSurfacePtr surface(
        cairo_pdf_surface_create(pdf.c_str(), points.GetWidth(), points.GetHeight()));
    const Gdiplus::CairoPtr cr(cairo_create(surface.get()));
    EXPECT_TRUE(printout_pdf::Print(printout, info, cr.get()));
    cairo_surface_finish(surface.get());
    ASSERT_EQ(cairo_surface_status(surface.get()), CAIRO_STATUS_SUCCESS);
  }

  TestFolder folder;
};

TEST_F(PrintTest, FittedPagesPrintOneSheetPerPdfPageInOrder) {
  QUILLO_REQUIRE_TOOL("pdftoppm");
  FitPagesOnSixSheets(3);
  Show("Print");
  const std::unique_ptr<SheetPrintout> printout = view->NewPrintout();
  const std::filesystem::path pdf = folder.Path() / "sheets.pdf";
  PrintToPdf(*printout, document.GetPrintInfo(), pdf);
  EXPECT_TRUE(PassesQpdfCheck(pdf));
  ASSERT_EQ(RunTool("qpdf --show-npages " + Quoted(pdf)).output, "18\n");
  const PrintSheets& sheets = printout->Sheets();
  for (int n = 1; n <= 18; ++n) {
    const PrintSheet& sheet = *sheets.Sheet(n);
    EXPECT_EQ(sheet.page, (n - 1) / 6) << n;
    EXPECT_EQ(sheet.indexInPage, (n - 1) % 6) << n;
    const std::filesystem::path png = folder.Path() / "sheet.png";
    RunTool("pdftoppm -r 96 -png -singlefile -f " + std::to_string(n) + " -l " + std::to_string(n) + " " + Quoted(pdf) +
            " " + Quoted(folder.Path() / "sheet"));
    const auto expected = HeadlessSheet(sheets, sheet, kA4LandscapePixels);
    ASSERT_TRUE(expected);
    EXPECT_TRUE(export_test::MatchesRender(png, *expected, export_test::kMostDiffering)) << "sheet " << n;
  }
}

// A damaged set-up prints each page with the defaults: one sheet a page.
TEST_F(PrintTest, UnusableZoomsAndSheetCountsPrintWithTheDefaults) {
  struct Case {
    bool fit;
    float zoom;
    int across;
    int down;
  };
  const Case cases[] = {
      {false, std::numeric_limits<float>::quiet_NaN(), 1, 1},
      {false, -std::numeric_limits<float>::infinity(), 1, 1},
      {false, 1e30f, 1, 1},
      {false, 0, 1, 1},
      {true, 1, 2000000000, -7},
      {true, 1, 0, std::numeric_limits<int>::min()},
  };
  AddPages(2);
  Show("Damaged set-up");
  for (const Case& c : cases) {
    PrintInfo& info = document.GetPrintInfo();
    info.m_fitToSheet = c.fit;
    info.m_zoom = c.zoom;
    info.m_sheetsAcross = c.across;
    info.m_sheetsDown = c.down;
    const std::unique_ptr<SheetPrintout> printout = view->NewPrintout();
    const std::filesystem::path pdf = folder.Path() / "damaged.pdf";
    PrintToPdf(*printout, info, pdf);
    EXPECT_EQ(RunTool("qpdf --show-npages " + Quoted(pdf)).output, "2\n") << c.zoom << " " << c.across;
  }
}

// The picture of the page with its texts drawn over it, for devices that
// cannot blend transparent fills, prints the same sheet as the vectors.
TEST_F(PrintTest, PageAsPictureWithTextsPrintsTheSameSheet) {
  QUILLO_REQUIRE_TOOL("pdftoppm");
  AddPages(1);
  DGPage& page = *document.GetPageByIndex(0);
  Box(page, 200, 420, 400, 200, 0x8020A040).GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"Printed label");
  Show("Picture");
  const std::unique_ptr<SheetPrintout> printout = view->NewPrintout();
  printout->SetPath(SheetPrintout::Path::kPictureWithText);
  const std::filesystem::path pdf = folder.Path() / "picture.pdf";
  PrintToPdf(*printout, document.GetPrintInfo(), pdf);
  EXPECT_TRUE(PassesQpdfCheck(pdf));
  ASSERT_EQ(RunTool("qpdf --show-npages " + Quoted(pdf)).output, "1\n");
  RunTool("pdftoppm -r 96 -png -singlefile " + Quoted(pdf) + " " + Quoted(folder.Path() / "picture"));
  const auto expected = HeadlessSheet(printout->Sheets(), *printout->Sheets().Sheet(1), kA4LandscapePixels);
  ASSERT_TRUE(expected);
  EXPECT_TRUE(export_test::MatchesRender(folder.Path() / "picture.png", *expected, export_test::kMostDiffering));
}

TEST_F(PrintTest, PreviewShowsTheSameSheets) {
  FitPagesOnSixSheets(3);
  Show("Preview");
  wxPrintData data = SheetPrintout::PrintDataOf(document.GetPrintInfo());
  std::unique_ptr<SheetPrintout> shown = view->NewPrintout();
  SheetPrintout& printout = *shown;
  SheetPicturePreview preview(shown.release(), nullptr, &data);
  ASSERT_TRUE(preview.IsOk());
  ASSERT_TRUE(preview.Sheet(1, kA4LandscapePixels).IsOk());
  ASSERT_EQ(printout.Sheets().Sheets().size(), 18u);
  for (int n = 1; n <= 18; ++n) {
    const std::filesystem::path png = folder.Path() / "preview.png";
    ASSERT_TRUE(preview.Sheet(n, kA4LandscapePixels).SaveFile(png.string(), wxBITMAP_TYPE_PNG));
    const auto expected = HeadlessSheet(printout.Sheets(), *printout.Sheets().Sheet(n), kA4LandscapePixels);
    ASSERT_TRUE(expected);
    EXPECT_TRUE(export_test::MatchesRender(png, *expected, export_test::kMostDiffering)) << "sheet " << n;
  }
}

TEST_F(PrintTest, PreviewCommandOpensThePreviewOfEverySheet) {
  FitPagesOnSixSheets(3);
  Show("Preview command");
  wxUpdateUIEvent update(CommandIds::kFilePrintPreview);
  view->ProcessWindowEvent(update);
  EXPECT_TRUE(update.GetEnabled());
  wxCommandEvent command(wxEVT_MENU, CommandIds::kFilePrintPreview);
  view->ProcessWindowEvent(command);
  SheetPreviewFrame* shown = ShownPreview();
  ASSERT_NE(shown, nullptr);
  // The preview counts the sheets when it draws its first page.
  QuilloGuiTest::PumpEventsUntil([&] { return shown->Preview().GetMaxPage() > 1; });
  EXPECT_EQ(shown->Preview().GetMinPage(), 1);
  EXPECT_EQ(shown->Preview().GetMaxPage(), 18);
  EXPECT_TRUE(shown->Preview().SetCurrentPage(18));
  wxCommandEvent whole(wxEVT_MENU, CommandIds::kPreviewWholePage);
  shown->ProcessWindowEvent(whole);
  wxUpdateUIEvent wholeState(CommandIds::kPreviewWholePage);
  shown->ProcessWindowEvent(wholeState);
  EXPECT_TRUE(wholeState.GetChecked());
  shown->Close(true);
  QuilloGuiTest::PumpEvents();
}

}  // namespace
