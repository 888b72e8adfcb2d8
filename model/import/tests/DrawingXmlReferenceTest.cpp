// Real drawings of other writers against what another reader finds in them:
// each row of the shared "refs.tsv" names a page of a drawing with the
// drawing's page count, the shapes declared on that page (group members
// included) and the text snippets read there. Some of these drawings may not
// be copied into the project, so they are read where they are shared.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/document/DGDocument.h"
#include "model/import/DrawingXmlImport.h"
#include "model/testing/ReferenceDrawings.h"

namespace {

using namespace reference_drawings;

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

}  // namespace
