// Real packaged drawings of other writers against two other readings of
// them: the pages, shapes and texts that another reader finds (the
// "references.tsv" beside the files), and the pages and page sizes that
// vsd2xhtml writes, where it is installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "interchange/vsdx/VsdxImporter.h"
#include "interchange/vsdx/tests/VsdxTestSupport.h"
#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/render/DrawFlags.h"
#include "model/testing/ReferenceDrawings.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/TestFolder.h"

namespace {

using namespace reference_drawings;
using vsdx_test::IDsAreUnique;

const std::filesystem::path kData = QUILLO_TEST_DATA_DIR;

// None of these files holds a text that the other reader reads otherwise.
bool NoOtherReading(const std::string&, const std::string&) { return false; }

std::map<std::string, std::vector<ReferencePage>> ReferenceFiles() {
  std::map<std::string, std::vector<ReferencePage>> byFile;
  for (ReferencePage& row : ReferencePages(kData / "references.tsv", ".vsdx")) byFile[row.file].push_back(row);
  return byFile;
}

struct PageSize {
  double width = 0;  // inches
  double height = 0;
};

// What the command writes on its standard output.
std::string OutputOf(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  std::array<char, 4096> buffer{};
  while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
  return output;
}

std::string Vsd2xhtmlOf(const std::filesystem::path& file) {
  return OutputOf("vsd2xhtml '" + file.string() + "' 2>/dev/null");
}

// The pages vsd2xhtml writes of the file, one SVG picture each with its
// size in inches; empty when it cannot read it.
std::vector<PageSize> PagesOfTheTool(const std::filesystem::path& file) {
  const std::string output = Vsd2xhtmlOf(file);
  std::vector<PageSize> pages;
  static const std::regex kPicture(R"(<svg:svg[^>]*width="([0-9.]+)in" height="([0-9.]+)in")");
  for (auto match = std::sregex_iterator(output.begin(), output.end(), kPicture); match != std::sregex_iterator();
       ++match)
    pages.push_back({std::stod((*match)[1]), std::stod((*match)[2])});
  return pages;
}

TEST(VsdxReferenceTest, EachFileGivesThePagesShapesAndTextsOfItsReference) {
  const auto files = ReferenceFiles();
  ASSERT_FALSE(files.empty()) << "references.tsv names no drawing";
  for (const auto& [file, pages] : files) {
    SCOPED_TRACE(file);
    DGDocument document;
    ASSERT_EQ(VsdxImporter::OpenPackage(document, (kData / file).wstring()), DocumentLoadResult::kLoaded);
    ASSERT_EQ(document.GetPagesCount(), pages.front().pages);
    for (const ReferencePage& reference : pages)
      EXPECT_TRUE(PageMatches(*document.GetPageByIndex(reference.page - 1), reference, &NoOtherReading));
  }
}

TEST(VsdxReferenceTest, EveryObjectOfAnImportedPageHasItsOwnID) {
  for (const auto& [file, pages] : ReferenceFiles()) {
    SCOPED_TRACE(file);
    DGDocument document;
    ASSERT_EQ(VsdxImporter::OpenPackage(document, (kData / file).wstring()), DocumentLoadResult::kLoaded);
    for (DGPage* page : document.GetPages()) EXPECT_TRUE(IDsAreUnique(*page));
  }
}

// The texts agree but for numbers within a hundredth of a drawing unit
// (or 1e-5 of the larger one). A file keeps six significant digits, and an
// arc's centre is computed anew from the digits read back, which moves the
// centre of a flat arc by up to a few thousandths.
::testing::AssertionResult EqualButForDigits(const std::string& actual, const std::string& expected) {
  static const std::regex kNumber(R"(-?[0-9]+(\.[0-9]+)?(e[-+]?[0-9]+)?)");
  const std::vector<std::string> parts[2] = {
      {std::sregex_token_iterator(actual.begin(), actual.end(), kNumber, {-1, 0}), {}},
      {std::sregex_token_iterator(expected.begin(), expected.end(), kNumber, {-1, 0}), {}}};
  if (parts[0].size() != parts[1].size()) return ::testing::AssertionFailure() << "the texts differ in their shape";
  for (size_t i = 0; i < parts[0].size(); ++i) {
    const std::string& a = parts[0][i];
    const std::string& b = parts[1][i];
    if (a == b) continue;
    // Even pieces lie between numbers, odd ones are numbers.
    const double x = i % 2 ? std::stod(a) : 0, y = i % 2 ? std::stod(b) : 1;
    if (i % 2 == 0 || std::fabs(x - y) > std::max({0.01, 1e-5 * std::fabs(x), 1e-5 * std::fabs(y)}))
      return ::testing::AssertionFailure() << "\"" << a << "\" instead of \"" << b << "\" at piece " << i;
  }
  return ::testing::AssertionSuccess();
}

TEST(VsdxReferenceTest, EachImportedFileSavedAsOurPackageOpensAgainEqual) {
  TestFolder folder;
  for (const auto& [file, pages] : ReferenceFiles()) {
    SCOPED_TRACE(file);
    DGDocument imported;
    ASSERT_EQ(VsdxImporter::OpenPackage(imported, (kData / file).wstring()), DocumentLoadResult::kLoaded);
    const std::wstring saved = (folder.Path() / (file + ".dgdx")).wstring();
    ASSERT_TRUE(imported.SaveToZEV(saved, true));
    DGDocument reopened;
    unsigned flags = 0;
    ASSERT_EQ(reopened.LoadPackage(saved, flags), DocumentLoadResult::kLoaded);
    EXPECT_TRUE(EqualButForDigits(reopened.PrintSingleFile(true), imported.PrintSingleFile(true)));
  }
}

bool HasCommand(const char* name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

// The box of the pixels that are not blank (transparent or near white).
Gdiplus::Rect InkBox(const Gdiplus::Bitmap& bitmap) {
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
  for (int y = 0; y < static_cast<int>(bitmap.GetHeight()); ++y)
    for (int x = 0; x < static_cast<int>(bitmap.GetWidth()); ++x) {
      Gdiplus::Color pixel;
      bitmap.GetPixel(x, y, &pixel);
      if (pixel.GetA() < 64 || (pixel.GetR() > 240 && pixel.GetG() > 240 && pixel.GetB() > 240)) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  return right < 0 ? Gdiplus::Rect() : Gdiplus::Rect(left, top, right - left + 1, bottom - top + 1);
}

// The page's shapes drawn at one pixel a drawing unit, without paper and
// without their texts.
std::unique_ptr<Gdiplus::Bitmap> DrawnShapes(DGPage& page) {
  auto bitmap =
      std::make_unique<Gdiplus::Bitmap>(static_cast<int>(std::ceil(page.GetWidth())),
                                        static_cast<int>(std::ceil(page.GetHeight())), Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(bitmap.get());
  page.SetDisplayRegion(Gdiplus::RectF(0, 0, page.GetWidth(), page.GetHeight()));
  for (int i = 0; i < page.GetLayerNums(); ++i)
    for (DGObject* child = page.GetLayerByIndex(i)->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem()) item->Draw(g, DrawFlags::kNoText);
  return bitmap;
}

// The shapes of the first page vsd2xhtml writes of the file, drawn by
// rsvg-convert at one pixel a drawing unit on white.
std::unique_ptr<Gdiplus::Bitmap> DrawnByTheTools(const std::filesystem::path& file, const TestFolder& folder) {
  const std::string output = Vsd2xhtmlOf(file);
  const size_t start = output.find("<svg:svg");
  const size_t end = output.find("</svg:svg>");
  if (start == std::string::npos || end == std::string::npos) return nullptr;
  // Texts are left out: the other reader runs them past their blocks.
  const std::string svg = std::regex_replace(
      std::regex_replace(output.substr(start, end + 10 - start), std::regex("<svg:text[^>]*>[^]*?</svg:text>"), ""),
      std::regex("svg:"), "");
  const std::filesystem::path picture = folder.Write("page.svg", svg);
  const std::filesystem::path drawn = folder.Path() / "page.png";
  if (std::system(
          ("rsvg-convert -d 96 -p 96 -b white -o '" + drawn.string() + "' '" + picture.string() + "'").c_str()) != 0)
    return nullptr;
  return std::unique_ptr<Gdiplus::Bitmap>(Gdiplus::Bitmap::FromFile(drawn.wstring().c_str()));
}

// How far the edges of the drawn shapes may lie from the other reader's
// (a sixteenth of an inch): the lines of either are drawn half outside the
// shapes' edges, and the two draw them of other widths.
constexpr int kEdgeTolerance = 6;

TEST(VsdxReferenceTest, TheDrawnShapesCoverTheAreaTheOtherReaderDraws) {
  if (!HasCommand("vsd2xhtml") || !HasCommand("rsvg-convert"))
    GTEST_SKIP() << "vsd2xhtml (libvisio-tools) or rsvg-convert (librsvg2-bin) is not installed";
  TestFolder folder;
  for (const auto& [file, pages] : ReferenceFiles()) {
    SCOPED_TRACE(file);
    const std::unique_ptr<Gdiplus::Bitmap> theirs = DrawnByTheTools(kData / file, folder);
    ASSERT_TRUE(theirs);
    DGDocument document;
    ASSERT_EQ(VsdxImporter::OpenPackage(document, (kData / file).wstring()), DocumentLoadResult::kLoaded);
    const Gdiplus::Rect expected = InkBox(*theirs);
    const Gdiplus::Rect actual = InkBox(*DrawnShapes(*document.GetPageByIndex(0)));
    EXPECT_NEAR(actual.X, expected.X, kEdgeTolerance);
    EXPECT_NEAR(actual.Y, expected.Y, kEdgeTolerance);
    EXPECT_NEAR(actual.GetRight(), expected.GetRight(), kEdgeTolerance);
    EXPECT_NEAR(actual.GetBottom(), expected.GetBottom(), kEdgeTolerance);
  }
}

TEST(VsdxReferenceTest, EachFileGivesThePagesAndSizesThatVsd2xhtmlWrites) {
  if (!HasCommand("vsd2xhtml")) GTEST_SKIP() << "vsd2xhtml (libvisio-tools) is not installed";
  for (const auto& [file, pages] : ReferenceFiles()) {
    SCOPED_TRACE(file);
    const std::vector<PageSize> expected = PagesOfTheTool(kData / file);
    DGDocument document;
    ASSERT_EQ(VsdxImporter::OpenPackage(document, (kData / file).wstring()), DocumentLoadResult::kLoaded);
    ASSERT_EQ(static_cast<size_t>(document.GetPagesCount()), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      const DGPage* page = document.GetPageByIndex(static_cast<int>(i));
      // The tool writes four decimals of an inch.
      EXPECT_NEAR(page->GetWidth() / 96, expected[i].width, 1e-3) << "page " << i + 1;
      EXPECT_NEAR(page->GetHeight() / 96, expected[i].height, 1e-3) << "page " << i + 1;
    }
  }
}

}  // namespace
