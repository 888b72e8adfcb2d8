// Real packaged drawings of other writers against two other readings of
// them: the pages, shapes and texts that another reader finds (the
// "references.tsv" beside the files), and the pages and page sizes that
// vsd2xhtml writes, where it is installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "interchange/vsdx/VsdxImporter.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/testing/ReferenceDrawings.h"
#include "platform/testing/TestFolder.h"

namespace {

using namespace reference_drawings;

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

// The pages vsd2xhtml writes of the file, one SVG picture each with its
// size in inches; empty when it cannot read it.
std::vector<PageSize> PagesOfTheTool(const std::filesystem::path& file) {
  const std::string command = "vsd2xhtml '" + file.string() + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  std::array<char, 4096> buffer{};
  while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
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

// Glue records and formulas find objects by ID: no two objects of a page
// may share one, and each must be the one the page's map finds.
::testing::AssertionResult IDsAreUnique(DGPage& page) {
  std::set<ShapeID> seen;
  DGObject* node = nullptr;
  while (page.PreTraverseIterate(node, true)) {
    if (!seen.insert(node->GetID()).second)
      return ::testing::AssertionFailure() << "two objects of ID " << node->GetID();
    if (page.GetObjectByID(node->GetID()) != node)
      return ::testing::AssertionFailure() << "the page's map does not find the object of ID " << node->GetID();
  }
  return ::testing::AssertionSuccess();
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

TEST(VsdxReferenceTest, EachFileGivesThePagesAndSizesThatVsd2xhtmlWrites) {
  if (std::system("command -v vsd2xhtml >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "vsd2xhtml (libvisio-tools) is not installed";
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
