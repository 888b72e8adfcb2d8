// Real drawings of other writers against what another reader finds in them:
// each row of the shared "refs.tsv" names a page of a drawing with the
// drawing's page count, the shapes declared on that page (group members
// included) and the text snippets read there. Some of these drawings may not
// be copied into the project, so they are read where they are shared.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/document/DGDocument.h"
#include "model/import/DrawingXmlImport.h"
#include "model/testing/ReferenceDrawings.h"
#include "model/testing/ReferenceRendering.h"
#include "model/text/DGText.h"

namespace {

using namespace reference_drawings;
using namespace reference_rendering;

const std::filesystem::path kSharedFiles = QUILLO_SHARED_TEST_FILES;

// Texts the drawing holds that the other reader reads otherwise, each with
// the reason it is the other reader's reading and not a fault of ours.
struct OtherReading {
  const char* file;
  const char* text;
};
constexpr OtherReading kOtherReadings[] = {
    // The block starts "... " before its next character run; those
    // characters stand in the Text element like every other run, but the
    // other reader hands over only "s" and "poly-gon".
    {"vdx/dia-render-test-vdx-from-svg.vdx", "... as poly-gon"},
};

bool ReadOtherwise(const std::string& file, const std::string& text) {
  return std::any_of(std::begin(kOtherReadings), std::end(kOtherReadings),
                     [&](const OtherReading& reading) { return file == reading.file && text == reading.text; });
}

::testing::AssertionResult DrawingMatches(const std::string& file, const std::vector<ReferencePage>& pages) {
  DGDocument document;
  DrawingXmlImport reader;
  if (!reader.BuildFromFile((kSharedFiles / file).wstring(), &document))
    return ::testing::AssertionFailure() << "the drawing cannot be read";
  if (document.GetPagesCount() != pages.front().pages)
    return ::testing::AssertionFailure() << document.GetPagesCount() << " pages instead of " << pages.front().pages;
  ::testing::AssertionResult matches = ::testing::AssertionSuccess();
  for (const ReferencePage& reference : pages) {
    if (reference.page < 1 || reference.page > document.GetPagesCount())
      return ::testing::AssertionFailure() << "the reference names page " << reference.page;
    if (auto page = PageMatches(*document.GetPageByIndex(reference.page - 1), reference, &ReadOtherwise); !page) {
      if (matches) matches = ::testing::AssertionFailure();
      matches << page.message() << "\n";
    }
  }
  return matches;
}

TEST(DrawingXmlReferenceTest, SharedDrawingsGiveThePagesShapesAndTextsOfTheirReference) {
  if (!std::filesystem::exists(kSharedFiles / "refs.tsv"))
    GTEST_SKIP() << "the shared test files are not at " << kSharedFiles << " (a checkout without ../shared/testfiles)";
  std::map<std::string, std::vector<ReferencePage>> byFile;
  for (ReferencePage& row : ReferencePages(kSharedFiles / "refs.tsv", ".vdx"))
    byFile[row.file].push_back(std::move(row));
  ASSERT_FALSE(byFile.empty()) << "refs.tsv names no drawing";
  for (const auto& [file, pages] : byFile) {
    EXPECT_TRUE(DrawingMatches(file, pages)) << file;
  }
}

// Drawings still drawn wrong, each with what is wrong: their share of
// differing blocks stays above the tolerance until the fault is mended,
// and then the entry goes.
const std::map<std::string, std::string> kKnownFaults = {
    {"vdx/diaexport-arcs.vdx", "dots and dashes are drawn longer than the other reader's (2 and 5 line widths a dot)"},
    {"vdx/dia-render-test-vdx-from-svg.vdx", "dots and dashes are drawn longer than the other reader's"},
};

// Drawings that the other reader draws otherwise where the drawing is not
// at fault, with the share of blocks that differ for that reason.
struct DrawnOtherwise {
  double most;
  const char* why;
};
const std::map<std::string, DrawnOtherwise> kDrawnOtherwise = {
    {"vdx/xvdtosvg-animation_tests.vdx",
     {0.2, "lines of weight 0 are hairlines of a pixel; the other reader strokes them 0 wide, barely seen"}},
    {"vdx/xvdtosvg-basic_tests.vdx", {0.27, "hairlines as above, and the other reader fills hatched shapes solid"}},
    {"vdx/xvdtosvg-pattern_tests.vdx", {0.5, "the other reader fills every fill pattern solid"}},
};

// Each shared drawing's first page as we draw its shapes against the other
// reader's drawing of them (texts left out of both): colours and outlines
// agree but for a small share of the drawing's blocks. A drawing that opens
// with the right counts but draws a fill, a line or an arc wrong fails
// here.
TEST(DrawingXmlReferenceTest, EachSharedDrawingLooksAsTheOtherReaderDrawsIt) {
  if (!std::filesystem::exists(kSharedFiles / "refs.tsv"))
    GTEST_SKIP() << "the shared test files are not at " << kSharedFiles << " (a checkout without ../shared/testfiles)";
  if (!HasCommand("vsd2xhtml") || !HasCommand("rsvg-convert"))
    GTEST_SKIP() << "vsd2xhtml (libvisio-tools) or rsvg-convert (librsvg2-bin) is not installed";
  constexpr double kMostDiffering = 0.05;
  std::map<std::string, std::vector<ReferencePage>> byFile;
  for (ReferencePage& row : ReferencePages(kSharedFiles / "refs.tsv", ".vdx"))
    byFile[row.file].push_back(std::move(row));
  TestFolder folder;
  for (const auto& [file, pages] : byFile) {
    SCOPED_TRACE(file);
    const std::unique_ptr<Gdiplus::Bitmap> theirs = DrawnByTheTools(kSharedFiles / file, folder);
    ASSERT_TRUE(theirs);
    DGDocument document;
    ASSERT_TRUE(DrawingXmlImport().BuildFromFile((kSharedFiles / file).wstring(), &document));
    const double share = DifferingShare(*DrawnShapes(*document.GetPageByIndex(0)), *theirs);
    if (const auto known = kKnownFaults.find(file); known != kKnownFaults.end())
      EXPECT_GT(share, kMostDiffering) << "drawn right now (" << known->second << "): drop it from the known faults";
    else if (const auto otherwise = kDrawnOtherwise.find(file); otherwise != kDrawnOtherwise.end())
      EXPECT_LE(share, otherwise->second.most) << otherwise->second.why;
    else
      EXPECT_LE(share, kMostDiffering);
  }
}

// Texts drawn where their blocks are and at their size, and connectors'
// labels beside their connectors, on every page of every shared drawing: a
// text drawn far larger than its block, a label at the foot of the page,
// or a page of texts that draws none fails here.
TEST(DrawingXmlReferenceTest, EachTextIsDrawnWithItsBlockAndEachLabelWithItsConnector) {
  if (!std::filesystem::exists(kSharedFiles / "refs.tsv"))
    GTEST_SKIP() << "the shared test files are not at " << kSharedFiles << " (a checkout without ../shared/testfiles)";
  constexpr float kTextSlack = 8;
  constexpr float kLabelSlack = 48;
  std::map<std::string, std::vector<ReferencePage>> byFile;
  for (ReferencePage& row : ReferencePages(kSharedFiles / "refs.tsv", ".vdx"))
    byFile[row.file].push_back(std::move(row));
  for (const auto& [file, pages] : byFile) {
    SCOPED_TRACE(file);
    DGDocument document;
    ASSERT_TRUE(DrawingXmlImport().BuildFromFile((kSharedFiles / file).wstring(), &document));
    for (DGPage* page : document.GetPages()) {
      EXPECT_EQ(TextsDrawnAwayFromTheirBlocks(*page, kTextSlack), "");
      EXPECT_EQ(LabelsAwayFromTheirConnectors(*page, kLabelSlack), "");
    }
  }
}

// Dia's page of texts in many sizes: each of its three sizes is drawn, the
// larger ones taller.
TEST(DrawingXmlReferenceTest, DiasTextsOfManySizesAreDrawnEachAtItsSize) {
  const std::filesystem::path file = kSharedFiles / "vdx" / "dia-render-test-vdx-from-svg.vdx";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "the shared test files are not at " << kSharedFiles;
  DGDocument document;
  ASSERT_TRUE(DrawingXmlImport().BuildFromFile(file.wstring(), &document));
  DGPage& page = *document.GetPageByIndex(0);
  const wchar_t* const firstLines[] = {L"large", L"Medium", L"small bold"};
  std::vector<int> heights;
  for (const wchar_t* first : firstLines) {
    DGItem* holder = nullptr;
    for (DGItem* item : PageItems(page))
      if (DGText* text = item->GetTextSheet().GetAt(0); text && text->GetPlainText().starts_with(first)) holder = item;
    ASSERT_NE(holder, nullptr);
    const Gdiplus::Rect ink = TextInkBox(page, *holder);
    EXPECT_FALSE(ink.IsEmptyArea());
    heights.push_back(ink.Height);
  }
  EXPECT_GT(heights[0], heights[1]);
  EXPECT_GT(heights[1], heights[2]);
}

}  // namespace
