// Real packaged drawings of other writers against two other readings of
// them: the pages, shapes and texts that another reader finds (the
// "references.tsv" beside the files), and the pages and page sizes that
// vsd2xhtml writes, where it is installed.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "interchange/vsdx/VsdxImporter.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/testing/ReferenceDrawings.h"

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
