// The five save operations: the surfaces and page sizes other programs
// read back, what each operation refuses, and that a failed save leaves
// no partial file and an existing file as it was.
#include <algorithm>
#include <fstream>
#include <regex>
#include <type_traits>

#include "pdf/PageSizing.h"
#include "pdf/tests/ExportTestSupport.h"
#include "platform/core/Files.h"
#include "platform/core/Utf.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/FileSizeLimit.h"

namespace {

using namespace export_test;

static_assert(!std::is_copy_constructible_v<Folioprint> && !std::is_copy_assignable_v<Folioprint>,
              "two exporters would own one cairo context");

// "Page size: w x h pts" of every page, in order.
std::vector<std::pair<double, double>> PageSizes(const fs::path& pdf) {
  // Given a page range, pdfinfo prints one numbered size line per page, which the pattern below
  // relies on; without it there is a single "Page size" line. Pages past 1000 would not be listed.
  const ToolRun info = RunTool("pdfinfo -f 1 -l 1000 " + Quoted(pdf));
  std::vector<std::pair<double, double>> sizes;
  const std::regex line(R"(Page +\d+ size: +([0-9.]+) x ([0-9.]+) pts)");
  for (std::sregex_iterator it(info.output.begin(), info.output.end(), line), end; it != end; ++it)
    sizes.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
  return sizes;
}

TEST_F(ExportTest, PdfPagesArePaperPointsAndLargePagesShrinkToFit) {
  QUILLO_REQUIRE_TOOL("pdfinfo");
  // A4 in pixels: 793.7 * 0.75 is 595.28 points and 1122.5 * 0.75 is 841.88. The second page is
  // 30000 wide, so it is halved before the conversion and ends at 11250 x 3750.
  SizedPage(page, 793.7f, 1122.5f);
  Box(page, 100, 100, 200, 100);
  SizedPage(document.AppendPage(L"Two"), 30000, 10000);
  Folioprint exporter(&document);
  ASSERT_TRUE(exporter.SaveDocumentToPDF(File("pages.pdf").c_str()));
  const auto sizes = PageSizes(File("pages.pdf"));
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_NEAR(sizes[0].first, 595.28, 0.1);
  EXPECT_NEAR(sizes[0].second, 841.89, 0.1);
  EXPECT_NEAR(sizes[1].first, 11250, 0.5);
  EXPECT_NEAR(sizes[1].second, 3750, 0.5);
  const Gdiplus::SizeF paper = document.GetPageByIndex(1)->GetRealPagePaperSize();
  // The exporter keeps the scale of the page it wrote last, here the second: points per pixel,
  // times paper pixels per page unit, times the fit of 0.5.
  EXPECT_FLOAT_EQ(exporter.GetScale(), 0.75f * paper.Width / document.GetPageByIndex(1)->GetWidth() * 0.5f);
}

TEST_F(ExportTest, PostScriptPagesKeepTheWholePaper) {
  QUILLO_REQUIRE_TOOL("gs");
  SizedPage(page, 30000, 10000);
  Box(page, 100, 100, 2000, 1000);
  Folioprint exporter(&document);
  ASSERT_TRUE(exporter.SaveDocumentToPS(File("page.ps").c_str(), 0, true));
  std::ifstream in(File("page.ps"));
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // No fit is applied here: 30000 * 0.75 is 22500 points. At 72 points an inch that is 7937.5 mm,
  // which rounds to 7938.
  EXPECT_NE(text.find("%%DocumentMedia: 7938x2646mm 22500 7500"), std::string::npos) << text.substr(0, 400);
  // The nullpage device runs the whole program without producing a picture, so the exit status
  // alone tells whether the PostScript has errors.
  const ToolRun render = RunTool("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage " + Quoted(File("page.ps")));
  EXPECT_EQ(render.status, 0);
}

TEST_F(ExportTest, EpsBoundingBoxLiesWithinThePage) {
  QUILLO_REQUIRE_TOOL("gs");
  SizedPage(page, 800, 600);
  Box(page, 100, 100, 200, 100);
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPS(File("page.eps").c_str(), 1, true));
  // Ghostscript's bbox device reports the box on the error stream, so that stream has to be merged
  // into the captured output.
  const ToolRun box =
      RunTool("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + Quoted(File("page.eps")), Errors::kInOutput);
  std::smatch found;
  ASSERT_TRUE(std::regex_search(box.output, found, std::regex(R"(%%BoundingBox: (-?\d+) (-?\d+) (\d+) (\d+))")))
      << box.output;
  // The page is 800 x 600 pixels, hence 600 x 450 points. The pattern accepts a minus sign so that
  // a box beyond the page fails here with its value instead of not matching at all.
  EXPECT_GE(std::stoi(found[1]), 0);
  EXPECT_GE(std::stoi(found[2]), 0);
  EXPECT_LE(std::stoi(found[3]), 600);
  EXPECT_LE(std::stoi(found[4]), 450);
}

TEST_F(ExportTest, SvgOfTheActivePageIsWellFormed) {
  QUILLO_REQUIRE_TOOL("xmllint");
  SizedPage(page, 800, 600);
  Box(page, 100, 100, 200, 100);
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToSVG(File("page.svg").c_str()));
  // With --noout nothing is printed, and a nonzero status means the XML did not parse.
  EXPECT_EQ(RunTool("xmllint --noout " + Quoted(File("page.svg"))).status, 0);
}

TEST_F(ExportTest, SecondLayerPicturesShowThatLayersItemsAlone) {
  SizedPage(page, 800, 600);
  DGRect& user = Box(page, 300, 200, 100, 50);
  DGRect& background = Box(page, 10, 10, 30, 30, 0xFF0000FF);
  // The box is appended to another layer right after this, so the removal must not delete it.
  page->GetActiveLayer()->RemoveChild(&background, false);
  page->GetLayerByIndex(0)->AppendChild(&background, true);
  // Mode 2 pictures the second layer cropped to its painted outline, while mode 3 below pictures
  // the whole page. The last argument of 1 gives one pixel per unit.
  ASSERT_TRUE(Folioprint(&document).SaveToPNG(File("layer.png").c_str(), 2, 1));
  Gdiplus::Bitmap picture(Platform::Utf8ToWide(File("layer.png").string()).c_str());
  const Gdiplus::RectF area = page->GetOutline2(DGItem::kOutlinePainted);
  // The picture drops the fraction of the outline's width, so the expectation truncates too.
  EXPECT_EQ(picture.GetWidth(), static_cast<Gdiplus::UINT>(area.Width));
  // The user's box is 100 wide. With the background box at x = 10 included, the area would reach
  // to 400 and be about 390 wide.
  EXPECT_LT(area.Width, 200) << "the background layer's box is left out";
  EXPECT_NEAR(area.X, user.GetOutline().X, 2);
  ASSERT_TRUE(Folioprint(&document).SaveToPNG(File("page.png").c_str(), 3, 1));
  Gdiplus::Bitmap whole(Platform::Utf8ToWide(File("page.png").string()).c_str());
  Gdiplus::Color inBackgroundBox;
  // The background box spans 10 to 40 both ways, so this pixel lies inside it.
  whole.GetPixel(25, 25, &inBackgroundBox);
  EXPECT_EQ(inBackgroundBox.GetValue(), 0xFF0000FFu);
}

TEST_F(ExportTest, LargePagesArePicturedInTiles) {
  QUILLO_REQUIRE_TOOL("pdfimages");
  SizedPage(page, 4000, 2000);
  Box(page, 100, 100, 2000, 1000);
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDFImg(File("tiles.pdf").c_str()));
  const std::string list = RunTool("pdfimages -list " + Quoted(File("tiles.pdf"))).output;
  const PageSizing::TileGrid grid = PageSizing::TilesOf({page->GetWidth(), page->GetHeight()});
  // Two header lines, then one line per picture.
  const long pictures = std::count(list.begin(), list.end(), '\n') - 2;
  // The last column and row may be empty and then give no picture, so the count is a range. A page
  // of 4000 x 2000 units has a grid of 5 x 3, which allows 8 to 15.
  EXPECT_GE(pictures, (grid.columns - 1) * (grid.rows - 1)) << list;
  EXPECT_LE(pictures, grid.columns * grid.rows) << list;
  EXPECT_NE(list.find(" 2880  2880 "), std::string::npos) << "tiles of 960 units at 3 pixels a unit\n" << list;
}

TEST_F(ExportTest, PathsAreUtf8FileNames) {
  Box(page, 10, 10, 50, 50);
  // The name mixes an umlaut, a character outside Latin, spaces and an apostrophe, and reaches the
  // exporter as UTF-8 bytes. The file is then opened through the path itself, so a name converted
  // wrongly would not be found.
  const fs::path target = folder.Path() / fs::path(u8"Übersicht 図 it's.pdf");
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(target.c_str()));
  EXPECT_EQ(Platform::ReadFileStart(target, 5), "%PDF-");
}

// A file of one blank page would look like a written document.
TEST_F(ExportTest, ADocumentWithoutPagesIsRefusedWithItsReason) {
  // Lambdas without captures convert to plain function pointers, which lets three saves with
  // different parameters share one table.
  DGDocument empty;
  const struct {
    const char* name;
    bool (*save)(Folioprint&, const char*);
  } saves[] = {
      {"vector.pdf", [](Folioprint& writer, const char* path) { return writer.SaveDocumentToPDF(path); }},
      {"pictures.pdf", [](Folioprint& writer, const char* path) { return writer.SaveDocumentToPDFImg(path); }},
      {"pages.ps", [](Folioprint& writer, const char* path) { return writer.SaveDocumentToPS(path, 0, false); }},
  };
  for (const auto& each : saves) {
    // A fresh writer for each save keeps the failure of one from being read as that of the next.
    Folioprint writer(&empty);
    EXPECT_FALSE(each.save(writer, File(each.name).c_str())) << each.name;
    EXPECT_EQ(writer.GetFailure(), Folioprint::Failure::kNoPages) << each.name;
    EXPECT_FALSE(fs::exists(File(each.name))) << each.name;
  }
}

// A page of more tiles than a picture PDF takes fails the save with its
// reason, where it once wrote the page blank and reported success.
TEST_F(ExportTest, APageOfTooManyPicturesFailsWithItsReason) {
  // At 960 units a tile, 32000 units need 34 columns and 34 rows, or 1156 tiles.
  SizedPage(page, 32000, 32000);
  Box(page, 100, 100, 200, 100);
  Folioprint writer(&document);
  EXPECT_FALSE(writer.SaveDocumentToPDFImg(File("huge.pdf").c_str()));
  EXPECT_EQ(writer.GetFailure(), Folioprint::Failure::kPageTooLarge);
  EXPECT_FALSE(fs::exists(File("huge.pdf")));
  // The vector output draws no tiles, so the bound on them does not apply; the page is only scaled
  // down to fit.
  Folioprint vector(&document);
  EXPECT_TRUE(vector.SaveDocumentToPDF(File("vector.pdf").c_str())) << "a vector PDF takes the page";
  EXPECT_EQ(vector.GetFailure(), Folioprint::Failure::kNone);
}

TEST_F(ExportTest, SingleAndPictureOutputsNeedTheActivePage) {
  DGDocument empty;
  // EPS, SVG and PNG are made from the active page, and a document without pages has none.
  Folioprint exporter(&empty);
  EXPECT_FALSE(exporter.SaveDocumentToPS(File("a.eps").c_str(), 1, true));
  EXPECT_FALSE(exporter.SaveDocumentToSVG(File("a.svg").c_str()));
  EXPECT_FALSE(exporter.SaveToPNG(File("a.png").c_str(), 3, 1));
  // A null document is a valid argument to the constructor; the saves then report failure.
  Folioprint none(nullptr);
  EXPECT_FALSE(none.SaveDocumentToPDF(File("b.pdf").c_str()));
  EXPECT_FALSE(none.SaveDocumentToPDFImg(File("b.pdf").c_str()));
  EXPECT_FALSE(fs::exists(File("a.eps")) || fs::exists(File("a.svg")) || fs::exists(File("b.pdf")));
}

TEST_F(ExportTest, AFailedSaveLeavesTheExistingFileAndNoScratchFile) {
  Box(page, 100, 100, 200, 100);
  const fs::path target = File("kept.pdf");
  std::error_code error;
  ASSERT_TRUE(Platform::ReplaceFileContent(target, "old", error));
  // An unusable page size fails the save before anything is written.
  page->SetCustomPageSize(1, 1);
  page->SetPageBreaks(0, 0, 1, 1);
  // The first page is usable and the second has a width that is not a number. Comparisons such as
  // width > limit are false for NaN, so a bound has to be written so that NaN fails it.
  DGPage* broken = document.AppendPage(L"Broken");
  broken->GetDGWidth().SetResultFloat(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FALSE(Folioprint(&document).SaveDocumentToPDF(target.c_str()));
  // A missing or unreadable file turns into an empty string and so fails the comparison too.
  EXPECT_EQ(Platform::ReadFileContent(target).value_or(""), "old");
  // The target is the one entry expected in the folder; a scratch file left behind would make two.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(ExportTest, ASaveOntoAFullDiskFailsAndKeepsTheOldFile) {
  Box(page, 100, 100, 200, 100);
  const fs::path target = File("full.pdf");
  std::error_code error;
  ASSERT_TRUE(Platform::ReplaceFileContent(target, "old", error));
  {
    // 64 bytes are too few for a PDF or a PNG. The old content is written before the limit starts,
    // and the inner block confines the limit to the two saves.
    const FileSizeLimit disk(64);
    EXPECT_FALSE(Folioprint(&document).SaveDocumentToPDF(target.c_str()));
    EXPECT_FALSE(Folioprint(&document).SaveToPNG(target.c_str(), 3, 1));
  }
  EXPECT_EQ(Platform::ReadFileContent(target).value_or(""), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

}  // namespace
