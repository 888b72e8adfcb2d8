// Damaged packages: thousands of copies of the real files with broken
// archives or broken parts, and hand-made ones with missing parts, wrong
// roots, relationship loops, deep groups and absurd numbers. Each opens
// what it can or fails with a result; none crashes, hangs or writes a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "archive/ZipReader.h"
#include "base/StringConversions.h"
#include "interchange/vsdx/VsdxPackage.h"
#include "interchange/vsdx/tests/VsdxTestSupport.h"
#include "model/document/page/DGPage.h"
#include "model/testing/DamagedBytes.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"
#include "platform/testing/RepeatCount.h"

// The sanitizer build, where each open costs many times more, opens fewer;
// QUILLO_DAMAGED_PACKAGES in the environment asks for another count.
#ifndef QUILLO_DAMAGED_PACKAGES
#define QUILLO_DAMAGED_PACKAGES 3000
#endif

namespace {

using namespace vsdx_test;

const std::filesystem::path kFixtures = QUILLO_TEST_DATA_DIR;

int DamagedPackages() { return RepeatCount("QUILLO_DAMAGED_PACKAGES", QUILLO_DAMAGED_PACKAGES); }

// A real drawing, read once: its bytes and its parts. Each copy is damaged
// from these in memory, so that a copy costs little more than its import.
struct Fixture {
  std::string name;
  std::string bytes;
  Parts parts;
};

Parts PartsOf(const std::filesystem::path& file) {
  Parts parts;
  std::unique_ptr<ZipArchive> archive = ZipReader::Open(file.wstring());
  ZipEntry entry;
  for (int i = 0; archive && ZipReader::GetItem(i, entry, archive.get()) == ZR_OK; ++i) {
    std::string content;
    if (ZipReader::ExtractItemToMemory(archive.get(), i, content) == ZR_OK) parts[WCSToUTF8(entry.name)] = content;
  }
  ZipReader::Close(archive);
  return parts;
}

const std::vector<Fixture>& Fixtures() {
  static const std::vector<Fixture> fixtures = [] {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kFixtures))
      if (entry.path().extension() == ".vsdx") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Fixture> read;
    for (const std::filesystem::path& file : files)
      read.push_back(
          {file.filename().string(), Platform::ReadFileContent(file).value_or(std::string()), PartsOf(file)});
    return read;
  }();
  return fixtures;
}

// What a test folder holds besides the package it wrote.
std::vector<std::filesystem::path> OtherFiles(const TestFolder& folder) {
  std::vector<std::filesystem::path> others;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
    if (entry.path().filename() != "drawing.vsdx") others.push_back(entry.path());
  return others;
}

class VsdxFuzzTest : public ::testing::Test {
 protected:
  // Opens the bytes as a file; a document that opened has at least its
  // first page.
  void OpenCleanly(const std::string& bytes, const std::string& what) {
    DGDocument document;
    if (Open(folder, bytes, document) == DocumentLoadResult::kLoaded) {
      EXPECT_GE(document.GetPagesCount(), 1) << what;
    }
  }
  // The same for parts that need no archive around them.
  void ImportCleanly(Parts parts, const std::string& what) {
    DGDocument document;
    if (VsdxImporter::ImportPackage(document, VsdxPackage(std::move(parts))) == DocumentLoadResult::kLoaded) {
      EXPECT_GE(document.GetPagesCount(), 1) << what;
    }
  }
  TestFolder folder;
};

TEST_F(VsdxFuzzTest, DamagedArchivesOpenWhatTheyCanOrFail) {
  std::mt19937 random(20261216);
  const std::vector<Fixture>& fixtures = Fixtures();
  ASSERT_FALSE(fixtures.empty());
  const int copies = DamagedPackages();
  for (int i = 0; i < copies; ++i) {
    const Fixture& fixture = fixtures[static_cast<size_t>(i) % fixtures.size()];
    OpenCleanly(Damaged(fixture.bytes, random), fixture.name + " copy " + std::to_string(i));
  }
  EXPECT_TRUE(OtherFiles(folder).empty()) << "the import writes no file";
}

TEST_F(VsdxFuzzTest, DamagedOrMissingPartsLeaveTheRestOfTheDrawing) {
  std::mt19937 random(61);
  const std::vector<Fixture>& fixtures = Fixtures();
  const int copies = DamagedPackages();
  for (int i = 0; i < copies; ++i) {
    const Fixture& fixture = fixtures[static_cast<size_t>(i) % fixtures.size()];
    Parts parts = fixture.parts;
    // Only the drawing's own parts are read; damage elsewhere tests nothing.
    const size_t drawingParts = static_cast<size_t>(
        std::count_if(parts.begin(), parts.end(), [](const auto& part) { return part.first.starts_with("visio/"); }));
    ASSERT_GT(drawingParts, 0u) << fixture.name;
    auto part = parts.lower_bound("visio/");
    std::advance(part, std::uniform_int_distribution<size_t>(0, drawingParts - 1)(random));
    if (random() % 4 == 0)
      parts.erase(part);
    else
      part->second = Damaged(part->second, random);
    ImportCleanly(std::move(parts), fixture.name + " copy " + std::to_string(i));
  }
}

// The text with up to eight attribute values replaced by numbers at the
// edges of what a reader may take for one.
std::string WithAbsurdValues(std::string text, std::mt19937& random) {
  static const char* const kValues[] = {"-2147483648", "2147483647", "1e308", "-1e308", "nan",
                                        "inf",         "-1",         "0",     "",       "PNT(1e308,-1e308)"};
  std::vector<size_t> quotes;
  for (size_t at = text.find("='"); at != std::string::npos; at = text.find("='", at + 1)) quotes.push_back(at + 2);
  for (size_t at = text.find("=\""); at != std::string::npos; at = text.find("=\"", at + 1)) quotes.push_back(at + 2);
  if (quotes.empty()) return text;
  std::sort(quotes.begin(), quotes.end());
  const int changes = std::uniform_int_distribution<int>(1, 8)(random);
  for (int i = 0; i < changes; ++i) {
    const size_t start = quotes[std::uniform_int_distribution<size_t>(0, quotes.size() - 1)(random)];
    const size_t end = text.find_first_of("'\"", start);
    if (end == std::string::npos) continue;
    text.replace(start, end - start, kValues[random() % std::size(kValues)]);
    // The places after the replaced value have moved; those before it stay.
    quotes.erase(std::remove_if(quotes.begin(), quotes.end(), [start](size_t at) { return at > start; }), quotes.end());
  }
  return text;
}

TEST_F(VsdxFuzzTest, AbsurdValuesInThePartsOpenCleanly) {
  std::mt19937 random(1216);
  const std::vector<Fixture>& fixtures = Fixtures();
  const int copies = DamagedPackages();
  for (int i = 0; i < copies; ++i) {
    const Fixture& fixture = fixtures[static_cast<size_t>(i) % fixtures.size()];
    Parts parts = fixture.parts;
    for (auto& [name, content] : parts)
      if (name.ends_with(".xml") && random() % 2 == 0) content = WithAbsurdValues(content, random);
    ImportCleanly(std::move(parts), fixture.name + " copy " + std::to_string(i));
  }
}

TEST_F(VsdxFuzzTest, HandMadePackagesOfWrongShapesOpenCleanly) {
  std::string deepGroup = "<Shape ID='1' Type='Group'><Cell N='Width' V='1'/>";
  std::string deepEnd = "</Shape>";
  for (int level = 0; level < 200; ++level) {
    deepGroup += "<Shapes><Shape ID='" + std::to_string(level + 2) + "' Type='Group'>";
    deepEnd += "</Shape></Shapes>";
  }
  const std::string absurd =
      "<Shape ID='2147483647' Type='Shape' LineStyle='-7'><Cell N='PinX' V='1e308'/><Cell N='Width' V='-1e38'/>"
      "<Cell N='Height' V='nan'/><Cell N='Angle' V='inf'/><Section N='Geometry' IX='99999'>"
      "<Row T='EllipticalArcTo' IX='-5'><Cell N='D' V='0'/></Row><Row T='ArcTo' IX='2147483647'/>"
      "<Row T='RelQuadBezTo' IX='1' Del='TRUE'/><Row T='LineTo' IX='-2147483648'/></Section></Shape>";
  const std::string glue =
      "<Connects><Connect FromSheet='2147483647' ToSheet='-2147483648' ToPart='2147483647'/>"
      "<Connect FromSheet='1' ToSheet='1' FromPart='7' ToPart='4'/></Connects>";
  const struct {
    const char* what;
    Parts parts;
    DocumentLoadResult result;
  } cases[] = {
      {"no archive", {}, DocumentLoadResult::kNotADocument},
      {"no document part", {{"visio/pages/pages.xml", "<Pages/>"}}, DocumentLoadResult::kNotADocument},
      {"wrong roots",
       {{"visio/document.xml", "<Drawing/>"},
        {"visio/pages/pages.xml", "<Page/>"},
        {"visio/masters/masters.xml", "<Pages/>"}},
       DocumentLoadResult::kLoaded},
      {"deep groups", Drawing({{"ID='0'", "", "<Shapes>" + deepGroup + deepEnd + "</Shapes>"}}),
       DocumentLoadResult::kLoaded},
      {"absurd numbers",
       Drawing({{"ID='0'", "<Cell N='PageWidth' V='1e300'/>", "<Shapes>" + absurd + "</Shapes>" + glue}}),
       DocumentLoadResult::kLoaded},
      {"own background", Drawing({{"ID='0' Background='1' BackPage='0'", "", "<Shapes/>"}}),
       DocumentLoadResult::kLoaded},
  };
  for (const auto& entry : cases) {
    Parts parts = entry.parts;
    if (std::string(entry.what) == "no archive") {
      DGDocument document;
      EXPECT_EQ(Open(folder, "not a zip", document), entry.result) << entry.what;
      continue;
    }
    DGDocument document;
    EXPECT_EQ(Open(folder, Zipped(parts), document), entry.result) << entry.what;
  }
}

TEST_F(VsdxFuzzTest, TheArchiveLimitsHoldAgainstBombsAndClaimedSizes) {
  // A part that inflates a thousand times and more is left out, and with
  // the document part gone the file is no drawing.
  Parts bomb = Drawing({{"ID='0'", "", "<Shapes/>"}});
  bomb["visio/document.xml"] = "<VisioDocument>" + std::string(std::size_t{8} << 20, ' ') + "</VisioDocument>";
  DGDocument document;
  EXPECT_EQ(Open(folder, Zipped(bomb), document), DocumentLoadResult::kNotADocument);
  // Entries claiming more than a package may hold fail the whole file
  // before anything is inflated.
  RawArchive claimed;
  for (const auto& [name, content] : Drawing({{"ID='0'", "", "<Shapes/>"}})) {
    claimed.entries.push_back({name, content});
    claimed.entries.back().statedSize = int64_t{300} << 20;
  }
  EXPECT_EQ(Open(folder, BuildZip(claimed), document), DocumentLoadResult::kDamaged);
  EXPECT_EQ(document.GetPagesCount(), 0);
}

TEST_F(VsdxFuzzTest, RelationshipsThatLoopOrLeadOutBuildNothingTwice) {
  Parts parts = Drawing({{"ID='0'", "", "<Shapes><Shape ID='1' Master='1'/></Shapes>"}});
  parts["visio/masters/masters.xml"] = "<Masters><Master ID='1'><Rel r:id='m'/></Master></Masters>";
  parts["visio/masters/_rels/masters.xml.rels"] =
      "<Relationships><Relationship Id='m' Type='master' Target='../pages/page1.xml'/></Relationships>";
  // The page names itself and the document part as its masters, and a
  // target outside the package.
  parts["visio/pages/_rels/page1.xml.rels"] =
      "<Relationships><Relationship Id='a' Type='master' Target='page1.xml'/>"
      "<Relationship Id='b' Type='master' Target='../../../../etc/passwd'/>"
      "<Relationship Id='c' Type='master' Target='../document.xml'/></Relationships>";
  DGDocument document;
  ASSERT_EQ(Open(folder, Zipped(parts), document), DocumentLoadResult::kLoaded);
  EXPECT_EQ(document.GetPagesCount(), 1);
}

}  // namespace
