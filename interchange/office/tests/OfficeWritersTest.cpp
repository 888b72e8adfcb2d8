// What the three Office writers (PowerPoint, Word, Excel) promise alike:
// the failures Export reports, the core properties, and documents a writer
// must survive (empty pages, coordinates that are huge or not numbers,
// items without size, texts XML cannot hold, thousands of nested groups,
// pictures that do not decode, absurd scales). Every package written is
// zipped and passes the strict check, never a crash or a malformed part;
// what differs between the formats is the writer's own row of the table.
#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "interchange/office/PPTExport.h"
#include "interchange/office/WordExport.h"
#include "interchange/office/XLExport.h"
#include "interchange/office/tests/HostileItems.h"
#include "interchange/office/tests/PPTExportFixture.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/picture/DGImage.h"
#include "model/text/DGText.h"
#include "platform/core/Folders.h"
#include "platform/core/LoginName.h"

namespace {

using namespace ppt_test;

struct Options {
  float scale;
  bool asGroup;
  bool background;
};

// One export's package folder, removed when the last copy goes.
class ExportedPackage {
 public:
  // The writer's export of the document (none, or the options given).
  template <class Writer>
  static ExportedPackage Of(DGDocument* document, const std::wstring& title, const std::optional<Options>& options) {
    const std::shared_ptr<Writer> writer(new Writer(document), [](Writer* done) {
      done->RemoveTempFiles();
      delete done;
    });
    if (options) writer->SetOptions(options->scale, options->asGroup, options->background, false);
    ExportedPackage package;
    package.exported = writer->Export(title);
    package.root = Platform::PathFromWide(writer->m_strRootDir);
    package.m_writer = writer;
    return package;
  }

  std::string Part(const std::string& name) const { return TestFolder::Read(root / name); }

  bool exported = false;
  fs::path root;

 private:
  std::shared_ptr<void> m_writer;
};

// A part and how often a text stands in it.
struct PartHolds {
  const char* part;
  const char* text;
  size_t count;
};

// Every placing attribute and offset is a whole number (connection sites
// name their guides).
::testing::AssertionResult PlacesAreWholeNumbers(const std::string& drawing) {
  const std::regex place("( (x|y|cx|cy|rot)=\"([^\"]*)\")|(<wp:posOffset>([^<]*)<)");
  for (auto it = std::sregex_iterator(drawing.begin(), drawing.end(), place); it != std::sregex_iterator(); ++it) {
    const std::string value = (*it)[3].matched ? (*it)[3].str() : (*it)[5].str();
    if (!value.starts_with("connsite") && !std::regex_match(value, std::regex("-?[0-9]+")))
      return ::testing::AssertionFailure() << it->str();
  }
  return ::testing::AssertionSuccess();
}

// Every cell position of the anchors is a whole number at or above zero,
// and there is at least one.
::testing::AssertionResult CellsAreWholeNumbers(const std::string& drawing) {
  const std::regex cell("<xdr:(col|colOff|row|rowOff)>([^<]*)</xdr:");
  int cells = 0;
  for (auto it = std::sregex_iterator(drawing.begin(), drawing.end(), cell); it != std::sregex_iterator(); ++it) {
    if (!std::regex_match((*it)[2].str(), std::regex("[0-9]+"))) return ::testing::AssertionFailure() << it->str();
    ++cells;
  }
  if (cells == 0) return ::testing::AssertionFailure() << "no anchor in " << drawing;
  return ::testing::AssertionSuccess();
}

// One writer's row: how to run it and what its format shows.
struct OfficeWriter {
  const char* name;
  ExportedPackage (*exportDocument)(DGDocument* document, const std::optional<Options>& options);
  std::vector<std::wstring> folders;
  const char* extension;
  float scale;  // its own default
  // The first page's drawing and its relationships.
  const char* drawingPart;
  const char* drawingRelationships;
  // Where pictures of items go; null when the page's own picture goes
  // there too.
  const char* mediaFolder;
  ::testing::AssertionResult (*placesAreWhole)(const std::string& drawing);
  const char* shapeStart;
  const char* pictureStart;
  // A box in 3000 groups: the group starts written down to the depth
  // limit.
  std::vector<std::pair<const char*, size_t>> nestedGroups;
  // What the first page's drawing shows of a page named with characters
  // XML cannot hold and an item with hostile texts.
  const char* hostileTextShows;
  // A document of the first page, an empty one and a colour-only one.
  std::vector<PartHolds> emptyPages;
};

const OfficeWriter kWriters[] = {
    {"PowerPoint",
     [](DGDocument* document, const std::optional<Options>& options) {
       return ExportedPackage::Of<PPTExport>(document, L"testPPT", options);
     },
     {L"_rels", L"docProps", L"ppt"},
     ".pptx",
     0.76f,
     "ppt/slides/slide1.xml",
     "ppt/slides/_rels/slide1.xml.rels",
     "ppt/media",
     &PlacesAreWholeNumbers,
     "<p:sp>",
     "<p:pic>",
     {{"<p:grpSp>", 64}},
     "<p:cNvPr name=\"Page \xEF\xBF\xBD\"",
     {{"docProps/app.xml", "<Slides>3</Slides>", 1}}},
    {"Word",
     [](DGDocument* document, const std::optional<Options>& options) {
       return ExportedPackage::Of<WordExport>(document, L"testWord", options);
     },
     {L"_rels", L"docProps", L"word"},
     ".docx",
     0.6f,
     "word/document.xml",
     "word/_rels/document.xml.rels",
     nullptr,
     &PlacesAreWholeNumbers,
     "<wps:wsp>",
     "pic:pic",
     // The group anchored alone, then nested group shapes.
     {{"<wpg:wgp>", 1}, {"<wpg:grpSp>", 63}},
     "name=\"Page \xEF\xBF\xBD\"",
     // One page paragraph each; a page that draws nothing has no picture
     // for readers without groups.
     {{"word/document.xml", "w:bookmarkStart", 3}, {"word/document.xml", "mc:Fallback", 0}}},
    {"Excel",
     [](DGDocument* document, const std::optional<Options>& options) {
       return ExportedPackage::Of<XLExport>(document, L"testXlsx", options);
     },
     {L"_rels", L"docProps", L"xl"},
     ".xlsx",
     1.0f,
     "xl/drawings/drawing1.xml",
     "xl/drawings/_rels/drawing1.xml.rels",
     "xl/media",
     &CellsAreWholeNumbers,
     "<xdr:sp ",
     "xdr:pic",
     {{"<xdr:grpSp>", 64}},
     "&lt;red&gt;&amp;",
     // Pages without shown items are worksheets without drawings.
     {{"[Content_Types].xml", "drawing", 0}}},
};

class OfficeWritersTest : public PPTExportTest, public ::testing::WithParamInterface<OfficeWriter> {
 protected:
  static const OfficeWriter& Writer() { return GetParam(); }

  ExportedPackage Exported(const std::optional<Options>& options = std::nullopt) {
    return Writer().exportDocument(&document, options);
  }

  // The document exported, zipped to name in the test folder and checked
  // as a strict reader opens it.
  ExportedPackage Written(const std::string& name, const std::optional<Options>& options = std::nullopt) {
    ExportedPackage package = Exported(options);
    EXPECT_TRUE(package.exported);
    const fs::path target = File(name + Writer().extension);
    std::string reason;
    EXPECT_TRUE(ZipPackageFolder(Platform::WideFromPath(package.root), Writer().folders, Platform::WideFromPath(target),
                                 reason))
        << reason;
    const std::string problems = PackageProblems(target);
    EXPECT_TRUE(problems.empty()) << problems;
    return package;
  }

  // The first page's drawing of the package written and checked.
  std::string WrittenDrawing(const std::string& name, const std::optional<Options>& options = std::nullopt) {
    return Written(name, options).Part(Writer().drawingPart);
  }

  Options Own(bool asGroup) const { return {Writer().scale, asGroup, false}; }
};

TEST_P(OfficeWritersTest, WithoutADocumentNothingIsExported) {
  const ExportedPackage package = Writer().exportDocument(nullptr, std::nullopt);
  EXPECT_FALSE(package.exported);
  EXPECT_TRUE(package.root.empty());
}

TEST_P(OfficeWritersTest, MissingTemplatesFailTheExport) {
  Box(page, 10, 10, 50, 30);
  Platform::SetProgramFolder(folder.Path() / "no-program");
  const ExportedPackage package = Exported();
  Platform::SetProgramFolder({});
  EXPECT_FALSE(package.exported);
}

TEST_P(OfficeWritersTest, AnExportFolderThatCannotBeMadeFailsTheExport) {
  Box(page, 10, 10, 50, 30);
  // The documents folder is a file: nothing can be made below it.
  folder.Write("documents", "a file");
  EXPECT_FALSE(Exported().exported);
}

TEST_P(OfficeWritersTest, ThePropertiesNameTheLoginAndTheUtcTimeOfWriting) {
  Box(page, 10, 10, 50, 30);
  const auto before = std::chrono::system_clock::now();
  const ExportedPackage package = Written("core");
  const auto after = std::chrono::system_clock::now();
  const std::string core = package.Part("docProps/core.xml");
  const std::string user = Platform::LoginName().empty() ? "Unknow" : Platform::LoginName();
  EXPECT_NE(core.find("<dc:creator>" + user + "</dc:creator>"), std::string::npos) << core;
  EXPECT_NE(core.find("<cp:lastModifiedBy>" + user + "</cp:lastModifiedBy>"), std::string::npos);
  std::smatch stamp;
  ASSERT_TRUE(std::regex_search(core, stamp,
                                std::regex("<dcterms:created xsi:type=\"dcterms:W3CDTF\">((\\d{4})-(\\d\\d)-(\\d\\d)T("
                                           "\\d\\d):(\\d\\d):(\\d\\d)Z)</dcterms:created>")))
      << core;
  std::tm fields{};
  fields.tm_year = std::stoi(stamp[2]) - 1900;
  fields.tm_mon = std::stoi(stamp[3]) - 1;
  fields.tm_mday = std::stoi(stamp[4]);
  fields.tm_hour = std::stoi(stamp[5]);
  fields.tm_min = std::stoi(stamp[6]);
  fields.tm_sec = std::stoi(stamp[7]);
  const auto written = std::chrono::system_clock::from_time_t(timegm(&fields));
  EXPECT_GE(written, std::chrono::floor<std::chrono::seconds>(before));
  EXPECT_LE(written, after);
  EXPECT_NE(core.find("<dcterms:modified xsi:type=\"dcterms:W3CDTF\">" + stamp[1].str() + "</dcterms:modified>"),
            std::string::npos)
      << core;
}

TEST_P(OfficeWritersTest, EmptyAndColourOnlyPagesGiveValidPackages) {
  document.AppendPage(L"");
  document.AppendPage(L"Coloured")->SetPageBackColor(0xFF3060A0);
  const ExportedPackage package = Written("empty-pages");
  for (const PartHolds& holds : Writer().emptyPages)
    EXPECT_EQ(Occurrences(package.Part(holds.part), holds.text), holds.count) << holds.part << ": " << holds.text;
}

TEST_P(OfficeWritersTest, CoordinatesThatAreHugeOrNoNumbersStillGiveWholeNumbers) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(), kInf = std::numeric_limits<float>::infinity();
  DGRect& lost = Box(page, 10, 10, 50, 50);
  lost.GetDGParentPin().SetResultPointF({kNaN, kInf});
  lost.GetDGLocalPin().SetResultPointF({0, 0});
  lost.GetDGAngle().SetResultFloat(kNaN);
  DGRect& far = Box(page, 10, 10, 50, 50);
  far.GetDGParentPin().SetResultPointF({1e30f, -1e30f});
  far.GetDGWidth().SetResultFloat(-1e35f);
  far.GetDGAngle().SetResultFloat(1e20f);
  far.SetFlipX(true);
  DGRect& pointed = Box(page, 10, 10, 50, 50);
  auto point = std::make_unique<DGCPoint>();
  point->Position.SetResultPointF({kNaN, 1e38f});
  pointed.GetCPointsSheet().AppendCPoint(std::move(point));
  for (const bool asGroup : {true, false})
    EXPECT_TRUE(Writer().placesAreWhole(WrittenDrawing(asGroup ? "huge-grouped" : "huge", Own(asGroup)))) << asGroup;
}

TEST_P(OfficeWritersTest, ItemsWithoutSizeAreWritten) {
  DGRect& dot = Box(page, 10, 10, 0, 0);
  dot.GetMiscSheet().AddMiscFlag(DGMiscSheet::kFillAsWhole);
  Line(30, 30, 30, 30);
  DGRect& flat = Box(page, 50, 50, 100, 0);
  flat.GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"flat");
  EXPECT_TRUE(Writer().placesAreWhole(WrittenDrawing("no-size")));
}

TEST_P(OfficeWritersTest, TextsXmlCannotHoldAreMadeFitForIt) {
  page->SetName8(std::string("Page\x01\x02 \xC3", 8));
  DGRect& box = Box(page, 10, 10, 50, 50);
  office_test::MakeTextsHostile(box);
  Box(page, 100, 10, 50, 50);
  const std::string drawing = WrittenDrawing("characters");
  EXPECT_NE(drawing.find(Writer().hostileTextShows), std::string::npos) << drawing;
  EXPECT_EQ(drawing.find('\x1b'), std::string::npos) << drawing;
}

TEST_P(OfficeWritersTest, ThousandsOfNestedGroupsAreWrittenWithoutDeepRecursion) {
  office_test::NestInGroups(*page, &Box(page, 10, 20, 40, 30), 3000);
  const std::string drawing = WrittenDrawing("nested");
  for (const auto& [start, count] : Writer().nestedGroups) EXPECT_EQ(Occurrences(drawing, start), count) << start;
  EXPECT_EQ(Occurrences(drawing, Writer().shapeStart), 1u);
}

TEST_P(OfficeWritersTest, PicturesThatDoNotDecodeAreLeftOutAndNameNoMedia) {
  auto* empty = new DGImage;
  page->GetActiveLayer()->AppendChild(empty, true);
  Place(*empty, 10, 10, 40, 30);
  auto* broken = new DGImage;
  page->GetActiveLayer()->AppendChild(broken, true);
  broken->SetPictureFile("not a picture at all");
  Place(*broken, 60, 10, 40, 30);
  Box(page, 100, 10, 50, 50);
  const ExportedPackage package = Written("no-picture");
  const std::string drawing = package.Part(Writer().drawingPart);
  EXPECT_EQ(drawing.find(Writer().pictureStart), std::string::npos) << drawing;
  EXPECT_EQ(Occurrences(drawing, Writer().shapeStart), 1u) << drawing;
  if (!Writer().mediaFolder) return;
  const fs::path media = package.root / Writer().mediaFolder;
  EXPECT_TRUE(!fs::exists(media) || fs::is_empty(media));
  EXPECT_EQ(package.Part(Writer().drawingRelationships).find("media"), std::string::npos);
}

TEST_P(OfficeWritersTest, AbsurdScalesGiveValidPackages) {
  Box(page, 10, 10, 50, 50);
  Box(page, 100, 10, 50, 50);
  for (const float scale : {0.0f, -1.0f, 2.5f, 0.004f, 1e9f, std::numeric_limits<float>::quiet_NaN()})
    EXPECT_TRUE(Writer().placesAreWhole(WrittenDrawing("scale", Options{scale, true, true}))) << scale;
}

INSTANTIATE_TEST_SUITE_P(Writers, OfficeWritersTest, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<OfficeWriter>& row) { return row.param.name; });

}  // namespace
