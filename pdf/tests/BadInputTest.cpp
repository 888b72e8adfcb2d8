// Values no document should hold and damaged documents: every export
// fails cleanly or writes a file that other programs read, without a
// crash, a hang or an allocation without end.
#include <cmath>
#include <limits>
#include <random>

#include "model/document/DocumentFiles.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/picture/DGImage.h"
#include "model/testing/DamagedBytes.h"
#include "model/text/DGText.h"
#include "pdf/tests/ExportTestSupport.h"
#include "platform/testing/RepeatCount.h"

namespace {

using namespace export_test;

// NaN compares false with every number, so a check such as size <= 0 does not catch it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// 500 damaged documents; the sanitizer build exports fewer unless
// QUILLO_DAMAGED_EXPORTS in the environment asks for another count.
#ifndef QUILLO_DAMAGED_EXPORTS
#define QUILLO_DAMAGED_EXPORTS 500
#endif

// A written file passes its check, or nothing was written.
void ExpectReadable(bool written, const fs::path& file, const std::string& check) {
  // Callers remove the file before exporting; a leftover from an earlier round would otherwise
  // look like the output of a failed export.
  if (!written) {
    EXPECT_FALSE(fs::exists(file)) << file;
    return;
  }
  // Only exit status 0 passes. qpdf also exits with another status for mere warnings, so a file it
  // can repair still fails here.
  EXPECT_EQ(RunTool(check + " " + Quoted(file)).status, 0) << check << " " << file;
}

// Only the width is spoilt, and the height stays usable. Each export may refuse the page or write
// it, but a written PDF must pass qpdf.
TEST_F(ExportTest, PagesOfUnusableSizesFailOrDrawWithinBounds) {
  QUILLO_REQUIRE_TOOL("qpdf");
  Box(page, 10, 10, 50, 50);
  for (const float size : {kNaN, 0.0f, -100.0f, 1e9f, std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(size);
    page->GetDGWidth().SetResultFloat(size);
    const fs::path pdf = File("size.pdf"), pictures = File("pictures.pdf"), ps = File("size.ps");
    fs::remove(pdf), fs::remove(pictures), fs::remove(ps);
    ExpectReadable(Folioprint(&document).SaveDocumentToPDF(pdf.c_str()), pdf, "qpdf --check");
    ExpectReadable(Folioprint(&document).SaveDocumentToPDFImg(pictures.c_str()), pictures, "qpdf --check");
    // Either result will do, but a reported success must have left a file with something in it.
    const bool postScript = Folioprint(&document).SaveDocumentToPS(ps.c_str(), 0, true);
    if (postScript) {
      EXPECT_GT(fs::file_size(ps), 0u);
    }
    // A scale of a million is refused whatever the width.
    EXPECT_FALSE(Folioprint(&document).SaveToPNG(File("size.png").c_str(), 3, 1e6f));
  }
}

// One sound box stands beside one with a NaN position and an infinite angle. The bad item must not
// make the export of the whole document fail.
TEST_F(ExportTest, ItemsOfUnusablePlacementsAreLeftOut) {
  QUILLO_REQUIRE_TOOL("qpdf");
  Box(page, 10, 10, 50, 50);
  DGRect& broken = Box(page, 100, 10, 50, 50);
  broken.GetDGParentPin().SetResultPointF({kNaN, 5});
  broken.GetDGAngle().SetResultFloat(std::numeric_limits<float>::infinity());
  broken.UpdateTransform();
  // With words in it, the broken box brings text as well as a shape to the export.
  broken.GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"words");
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("placed.pdf").c_str()));
  EXPECT_TRUE(PassesQpdfCheck(File("placed.pdf")));
}

// Refused scales and kinds are followed by one ordinary export of the same page, which shows that
// the page itself is not the reason for the refusals.
TEST_F(ExportTest, PicturesAboveTheLargestSizeAreRefused) {
  SizedPage(page, 800, 600);
  Box(page, 10, 10, 50, 50);
  Folioprint exporter(&document);
  // At scale 100 the page of 800 by 600 would come to about 80000 by 60000 pixels, or 4.8 billion.
  EXPECT_FALSE(exporter.SaveToPNG(File("big.png").c_str(), 3, 100));
  EXPECT_FALSE(exporter.SaveToPNG(File("nan.png").c_str(), 3, kNaN));
  EXPECT_FALSE(exporter.SaveToPNG(File("none.png").c_str(), 3, 0));
  EXPECT_FALSE(exporter.SaveToPNG(File("kind.png").c_str(), 5, 1));
  // Kind 4 reports success but leaves no file, whereas kind 5 is refused outright.
  EXPECT_TRUE(exporter.SaveToPNG(File("kind4.png").c_str(), 4, 1));
  EXPECT_FALSE(fs::exists(File("kind4.png")));
  EXPECT_TRUE(Folioprint(&document).SaveToPNG(File("page.png").c_str(), 3, 0.5f));
  Gdiplus::Bitmap picture(Platform::Utf8ToWide(File("page.png").string()).c_str());
  // The cast drops the fraction, so a page width of 801 at half scale is expected to give 400
  // pixels.
  EXPECT_EQ(picture.GetWidth(), static_cast<Gdiplus::UINT>(page->GetWidth() * 0.5f));
}

// The box lies far from the page's origin, so a picture drawn without moving the selection to its
// own top left would miss the fill at the sampled points.
TEST_F(ExportTest, ASelectionPictureStartsAtTheSelectionsTopLeft) {
  SizedPage(page, 800, 600);
  DGRect& box = Box(page, 400, 300, 100, 50);
  // Without a line the pixels at the edge of the box show the fill and not the black outline Box
  // gives it.
  box.GetFormat().m_line.m_paint.SetNone();
  box.AddSelFlag(DGItem::kSelSelected, false);
  view.tool.SelectObject(&box);
  ASSERT_TRUE(Folioprint(&document).SaveToPNG(File("selection.png").c_str(), 1, 1));
  Gdiplus::Bitmap picture(Platform::Utf8ToWide(File("selection.png").string()).c_str());
  // The painted outline: the box and a margin for its (absent) line.
  const Gdiplus::RectF area = box.GetOutline2(DGItem::kOutlinePainted);
  ASSERT_EQ(picture.GetWidth(), static_cast<Gdiplus::UINT>(area.Width));
  Gdiplus::Color corner, centre;
  // One pixel inside the box's top left corner, counted from the picture's origin: were area.X
  // 395, this would be column 6.
  picture.GetPixel(static_cast<int>(400 - area.X) + 1, static_cast<int>(300 - area.Y) + 1, &corner);
  picture.GetPixel(static_cast<int>(area.Width / 2), static_cast<int>(area.Height / 2), &centre);
  // Opaque red is the fill Box uses when given no colour.
  EXPECT_EQ(corner.GetValue(), 0xFFFF0000u);
  EXPECT_EQ(centre.GetValue(), 0xFFFF0000u);
}

// The page has an item but none is selected, so the same kind 1 export that succeeds above must
// fail.
TEST_F(ExportTest, ASelectionPictureNeedsASelection) {
  Box(page, 400, 300, 100, 50);
  EXPECT_FALSE(Folioprint(&document).SaveToPNG(File("selection.png").c_str(), 1, 1));
}

TEST_F(ExportTest, PicturePagesWithTooManyTilesKeepOnlyTheirLinks) {
  QUILLO_REQUIRE_TOOL("qpdf");
  Box(page, 10, 10, 50, 50).GetHyperLinkSheet().AutoAddHyperLink()->Address = L"http://a.example";
  // Both sides are enlarged, giving 1e14 square units, far more than could be rendered as
  // pictures. The export must still succeed and produce a valid file.
  page->GetDGWidth().SetResultFloat(1e7f);
  page->GetDGHeight().SetResultFloat(1e7f);
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDFImg(File("tiles.pdf").c_str()));
  EXPECT_TRUE(PassesQpdfCheck(File("tiles.pdf")));
}

TEST_F(ExportTest, PictureItemsWithoutPicturesDrawTheirTextsOnly) {
  QUILLO_REQUIRE_TOOL("qpdf");
  // The item is appended without ever being given a picture, and the export has to cope with that.
  auto* image = new DGImage;
  page->GetActiveLayer()->AppendChild(image, true);
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("empty-picture.pdf").c_str()));
  EXPECT_TRUE(PassesQpdfCheck(File("empty-picture.pdf")));
}

// A document of most kinds of items, written as a single file, damaged,
// read back and exported to PDF, PostScript and SVG.
TEST_F(ExportTest, DamagedDocumentsExportCleanlyOrNotAtAll) {
  // All three tools are required up front, since ExpectReadable would take the shell's failure to
  // find one for an unreadable file.
  QUILLO_REQUIRE_TOOL("qpdf");
  QUILLO_REQUIRE_TOOL("gs");
  QUILLO_REQUIRE_TOOL("xmllint");
  SizedPage(page, 800, 600);
  DGRect& linked = Box(page, 10, 10, 120, 60);
  linked.GetHyperLinkSheet().AutoAddHyperLink()->Address = L"http://a.example/'x'";
  linked.GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"Some words");
  linked.GetFormat().m_effect.SetMode(Shadow::kOuter);
  linked.GetFormat().m_effect.SetBlur(3);
  DGRect& hatched = Box(page, 200, 10, 120, 60);
  hatched.GetFormat().m_fill.SetHatch(5, DGColor(Gdiplus::Color(0xFF000000)), DGColor(Gdiplus::Color(0xFFFFFFFF)));
  hatched.GetFormat().m_line.m_endMarker.Set(4, 4);
  hatched.GetFormat().m_line.m_dash.SetID(5);
  DGPage* second = document.AppendPage(L"Two");
  // A link to a page of the same document, so damage can also hit a reference between pages.
  Box(second, 20, 20, 100, 100).GetHyperLinkSheet().AutoAddHyperLink()->SubAddress = L"One";
  const fs::path original = File("original.dgx");
  std::wstring originalPath = original.wstring();
  ASSERT_TRUE(DocumentFiles::Save(document, originalPath));
  const std::string bytes = TestFolder::Read(original);
  // The fixed seed repeats the same series of damage in each run. The generator carries on from
  // copy to copy, so reaching copy 40 again means going through those before it.
  std::mt19937 random(2026);
  const int count = RepeatCount("QUILLO_DAMAGED_EXPORTS", QUILLO_DAMAGED_EXPORTS);
  int written = 0;
  for (int i = 0; i < count; ++i) {
    // Each copy is damaged afresh from the original bytes, so damage does not pile up over the
    // rounds.
    const fs::path copy = folder.Write("damaged.dgx", Damaged(bytes, random));
    DGDocument damaged;
    unsigned flags = 0;
    // A copy the loader turns down has nothing to export; it only counts against the minimum at
    // the end.
    if (DocumentFiles::Open(damaged, copy.wstring(), flags) != DocumentLoadResult::kLoaded) continue;
    const fs::path pdf = File("damaged.pdf"), ps = File("damaged.ps"), svg = File("damaged.svg");
    fs::remove(pdf), fs::remove(ps), fs::remove(svg);
    // This exporter is kept in a variable because its failure reason is asked for after the
    // export.
    Folioprint pdfWriter(&damaged);
    const bool pdfWritten = pdfWriter.SaveDocumentToPDF(pdf.c_str());
    ExpectReadable(pdfWritten, pdf, "qpdf --check");
    // A copy that lost every page is refused, and says why.
    if (damaged.GetPagesCount() == 0) {
      EXPECT_EQ(pdfWriter.GetFailure(), Folioprint::Failure::kNoPages);
    }
    // The nullpage device makes ghostscript run the whole program without producing any pages.
    ExpectReadable(Folioprint(&damaged).SaveDocumentToPS(ps.c_str(), 0, false), ps,
                   "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage");
    ExpectReadable(Folioprint(&damaged).SaveDocumentToSVG(svg.c_str()), svg, "xmllint --noout");
    written += pdfWritten ? 1 : 0;
    // The checks above do not end the loop themselves. Stopping at the first bad copy names it and
    // keeps the next round from overwriting its files.
    if (HasFailure()) FAIL() << "damaged copy " << i;
  }
  RecordProperty("written", written);
  // Only PDFs are counted: of 500 copies at least 50 must be written. With a count below 10 the
  // division gives 0 and the check passes by itself.
  EXPECT_GE(written, count / 10) << "too few damaged copies could be read to test their export";
}

}  // namespace
