// Real packaged drawings of other writers against two other readings of
// them: the pages, shapes and texts that another reader finds (the
// "references.tsv" beside the files), and, where libvisio-tools are
// installed, what they read and draw at run time: the pages, their sizes,
// names and texts, the box each shape is drawn in, and the shapes each
// glued line end is drawn on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "interchange/vsdx/VsdxImporter.h"
#include "interchange/vsdx/tests/VsdxTestSupport.h"
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/testing/ReferenceDrawings.h"
#include "model/testing/ReferenceRendering.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/TestFolder.h"

namespace {

using namespace reference_drawings;
using namespace reference_rendering;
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

// How far the edges of the drawn shapes, of a page or of one shape, may lie
// from the other reader's (a sixteenth of an inch): the lines of either are
// drawn half outside the shapes' edges, the two draw them and their arrow
// heads of other widths, and a glued line end lies on the edge of its
// shape.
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

// Drawings still drawn wrong, each with what is wrong: their share of
// differing blocks stays above the tolerance until the fault is mended,
// and then the entry goes.
const std::map<std::string, std::string> kKnownFaults = {
    {"libvisio-testfile1.vsdx",
     "the disc inside the black ring takes its theme's third fill style, a green gradient, which the other reader "
     "leaves white"},
    {"poi-test.vsdx", "the star is filled with the quick style's accent where the other reader leaves it white"},
};

// Each drawing's first page as we draw its shapes against the other
// reader's drawing of them (texts left out of both): colours and outlines
// agree but for a small share of the drawing's blocks. A drawing that opens
// with the right counts but draws a fill, a line or an arc wrong fails
// here.
TEST(VsdxReferenceTest, EachDrawingLooksAsTheOtherReaderDrawsIt) {
  if (!HasCommand("vsd2xhtml") || !HasCommand("rsvg-convert"))
    GTEST_SKIP() << "vsd2xhtml (libvisio-tools) or rsvg-convert (librsvg2-bin) is not installed";
  constexpr double kMostDiffering = 0.05;
  TestFolder folder;
  for (const auto& [file, pages] : ReferenceFiles()) {
    SCOPED_TRACE(file);
    const std::unique_ptr<Gdiplus::Bitmap> theirs = DrawnByTheTools(kData / file, folder);
    ASSERT_TRUE(theirs);
    DGDocument document;
    ASSERT_EQ(VsdxImporter::OpenPackage(document, (kData / file).wstring()), DocumentLoadResult::kLoaded);
    const double share = DifferingShare(*DrawnShapes(*document.GetPageByIndex(0)), *theirs);
    const auto known = kKnownFaults.find(file);
    if (known == kKnownFaults.end())
      EXPECT_LE(share, kMostDiffering);
    else
      EXPECT_GT(share, kMostDiffering) << "drawn right now (" << known->second << "): drop it from the known faults";
  }
}

// Texts drawn where their blocks are and at their size, and connectors'
// labels beside their connectors, on every page of every drawing: a text
// drawn far larger than its block, or a label at the foot of the page, fails
// here. The slacks: a glyph's overhang and a line's gap to its label.
TEST(VsdxReferenceTest, EachTextIsDrawnWithItsBlockAndEachLabelWithItsConnector) {
  constexpr float kTextSlack = 8;
  constexpr float kLabelSlack = 48;
  for (const auto& [file, pages] : ReferenceFiles()) {
    SCOPED_TRACE(file);
    DGDocument document;
    ASSERT_EQ(VsdxImporter::OpenPackage(document, (kData / file).wstring()), DocumentLoadResult::kLoaded);
    for (DGPage* page : document.GetPages()) {
      EXPECT_EQ(TextsDrawnAwayFromTheirBlocks(*page, kTextSlack), "");
      EXPECT_EQ(LabelsAwayFromTheirConnectors(*page, kLabelSlack), "");
    }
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

// What vsd2raw reports of a file, page by page: the page's name, the texts
// read there and, in drawing order, the objects drawn: a group ("g"), a
// path, a picture ("image") or a text block, each with the ID of the shape
// it draws where the tool gives one. vsd2xhtml writes the same objects in
// the same order as SVG elements of those names, each object's markup
// taken from there; the tools report no shape names and no glue.
struct DrawnObject {
  std::string kind;
  int shapeID = 0;
  std::string markup;
};

struct ToolPage {
  std::string name;
  std::vector<std::string> texts;
  std::vector<DrawnObject> objects;
  std::string svgStart;  // the page picture's opening tag
};

std::vector<ToolPage> RawReadingOf(const std::filesystem::path& file) {
  static const std::regex kPage(R"(^\s*startPage\(draw:name: (.*?), svg:height)");
  static const std::regex kObject(R"(^\s*(startLayer|drawPath|drawGraphicObject|startTextObject)\b)");
  static const std::regex kShapeID(R"(draw:id: id([0-9]+))");
  static const std::regex kText(R"(^\s*insertText \((.*)\)$)");
  static const std::map<std::string, std::string> kElements = {
      {"startLayer", "g"}, {"drawPath", "path"}, {"drawGraphicObject", "image"}, {"startTextObject", "text"}};
  std::vector<ToolPage> pages;
  std::istringstream lines(OutputOf("vsd2raw '" + file.string() + "' 2>/dev/null"));
  std::smatch match;
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_search(line, match, kPage)) pages.push_back({match[1], {}, {}, {}});
    if (pages.empty()) continue;
    if (std::regex_search(line, match, kText)) pages.back().texts.push_back(match[1]);
    if (std::regex_search(line, match, kObject)) {
      DrawnObject object{kElements.at(match[1]), 0, {}};
      if (std::regex_search(line, match, kShapeID)) object.shapeID = std::stoi(match[1]);
      pages.back().objects.push_back(std::move(object));
    }
  }
  return pages;
}

// The element that starts at the position, up to its end tag.
std::string ElementAt(const std::string& svg, size_t start, const std::string& kind) {
  if (kind == "path" || kind == "image") return svg.substr(start, svg.find("/>", start) + 2 - start);
  const std::string open = "<svg:" + kind + " ", close = "</svg:" + kind + ">";
  int depth = 0;
  for (size_t at = start; at < svg.size(); ++at) {
    if (svg.compare(at, open.size(), open) == 0) ++depth;
    if (svg.compare(at, close.size(), close) == 0 && --depth == 0) return svg.substr(start, at + close.size() - start);
  }
  return svg.substr(start);
}

// The reading of both tools put together; empty when their objects do not
// pair up one for one.
std::vector<ToolPage> ReadingOfTheTools(const std::filesystem::path& file) {
  std::vector<ToolPage> pages = RawReadingOf(file);
  const std::string output = Vsd2xhtmlOf(file);
  static const std::regex kElement(R"(<svg:(svg|g|path|image|text)[ >])");
  int page = -1;
  size_t object = 0;
  for (auto match = std::sregex_iterator(output.begin(), output.end(), kElement); match != std::sregex_iterator();
       ++match) {
    const std::string kind = (*match)[1];
    const size_t at = static_cast<size_t>(match->position());
    if (kind == "svg") {
      if (++page >= static_cast<int>(pages.size())) return {};
      pages[page].svgStart = output.substr(at, output.find('>', at) + 1 - at);
      object = 0;
      continue;
    }
    if (page < 0 || object >= pages[page].objects.size() || pages[page].objects[object].kind != kind) return {};
    pages[page].objects[object++].markup = ElementAt(output, at, kind);
  }
  for (const ToolPage& read : pages)
    for (const DrawnObject& drawn : read.objects)
      if (drawn.markup.empty()) return {};
  return pages;
}
bool HaveTheTools() { return HasCommand("vsd2raw") && HasCommand("vsd2xhtml") && HasCommand("rsvg-convert"); }
constexpr const char* kNoTools = "vsd2raw, vsd2xhtml (libvisio-tools) or rsvg-convert (librsvg2-bin) is not installed";

TEST(VsdxReferenceTest, EachPageHasTheNameAndTextsThatVsd2rawReads) {
  if (!HasCommand("vsd2raw")) GTEST_SKIP() << "vsd2raw (libvisio-tools) is not installed";
  for (const auto& [file, pages] : ReferenceFiles()) {
    SCOPED_TRACE(file);
    const std::vector<ToolPage> read = RawReadingOf(kData / file);
    DGDocument document;
    ASSERT_EQ(VsdxImporter::OpenPackage(document, (kData / file).wstring()), DocumentLoadResult::kLoaded);
    ASSERT_EQ(static_cast<size_t>(document.GetPagesCount()), read.size());
    for (const ReferencePage& reference : pages) {
      const DGPage& page = *document.GetPageByIndex(reference.page - 1);
      const ToolPage& tool = read[static_cast<size_t>(reference.page - 1)];
      EXPECT_EQ(page.GetName8(), tool.name) << "page " << reference.page;
      // The tool declares no shape count; that stays the recorded one.
      EXPECT_TRUE(
          PageMatches(page, {file, reference.page, reference.pages, reference.shapes, tool.texts}, &NoOtherReading));
    }
  }
}

// The item the importer made of the drawing's shape of that ID: the page's
// shape IDs are the drawing's own, past the page's ID and ten.
DGItem* ItemOfShape(DGPage& page, int shapeID) {
  DGObject* object = page.GetObjectByID(static_cast<ShapeID>(page.GetID() + 10 + shapeID));
  return object ? object->ObjToItem() : nullptr;
}

// An item of ours and the object the tools draw of the same shape, with
// the box they draw it in. The tools give pictures no shape ID: those pair
// with our pictures in drawing order.
struct PairedShape {
  DGItem* item;
  const DrawnObject* object;
  Gdiplus::Rect box;
};

std::vector<PairedShape> ShapesDrawnByBoth(DGPage& page, const ToolPage& tool, const TestFolder& folder) {
  std::vector<DGItem*> pictures;
  for (DGItem* item : ShapesOf(page))
    if (item->ObjToImage()) pictures.push_back(item);
  size_t picture = 0;
  std::vector<PairedShape> pairs;
  for (const DrawnObject& object : tool.objects) {
    if (object.shapeID == 0 && object.kind != "image") continue;
    DGItem* item = object.shapeID              ? ItemOfShape(page, object.shapeID)
                   : picture < pictures.size() ? pictures[picture++]
                                               : nullptr;
    const auto drawn = RenderedSvg(tool.svgStart + object.markup + "</svg:svg>", folder);
    pairs.push_back({item, &object, drawn ? InkBox(*drawn) : Gdiplus::Rect()});
  }
  // A picture of ours that the tools do not draw pairs with nothing.
  for (; picture < pictures.size(); ++picture) pairs.push_back({pictures[picture], nullptr, {}});
  return pairs;
}

// Each shape the tools draw with its ID, and each picture (the tools give
// pictures no ID; they pair with ours in drawing order), lies where ours
// does: the box of the drawn pixels of either within kEdgeTolerance.
TEST(VsdxReferenceTest, EachShapeIsDrawnInTheBoxTheToolsDrawItIn) {
  if (!HaveTheTools()) GTEST_SKIP() << kNoTools;
  TestFolder folder;
  for (const auto& [file, pages] : ReferenceFiles()) {
    SCOPED_TRACE(file);
    const std::vector<ToolPage> read = ReadingOfTheTools(kData / file);
    ASSERT_FALSE(read.empty()) << "the objects of vsd2raw and vsd2xhtml do not pair up";
    DGDocument document;
    ASSERT_EQ(VsdxImporter::OpenPackage(document, (kData / file).wstring()), DocumentLoadResult::kLoaded);
    ASSERT_EQ(static_cast<size_t>(document.GetPagesCount()), read.size());
    for (size_t index = 0; index < read.size(); ++index) {
      DGPage& page = *document.GetPageByIndex(static_cast<int>(index));
      for (const PairedShape& shape : ShapesDrawnByBoth(page, read[index], folder)) {
        const int id = shape.object ? shape.object->shapeID : 0;
        SCOPED_TRACE("page " + std::to_string(index + 1) + (id ? " shape " + std::to_string(id) : " picture"));
        ASSERT_TRUE(shape.item) << "no such item of ours";
        ASSERT_TRUE(shape.object) << "the tools draw no such picture";
        ASSERT_GT(shape.box.Width, 0) << "the tools draw nothing of it";
        const Gdiplus::Rect ours = InkBox(*DrawnItems(page, {shape.item}));
        EXPECT_NEAR(ours.X, shape.box.X, kEdgeTolerance);
        EXPECT_NEAR(ours.Y, shape.box.Y, kEdgeTolerance);
        EXPECT_NEAR(ours.GetRight(), shape.box.GetRight(), kEdgeTolerance);
        EXPECT_NEAR(ours.GetBottom(), shape.box.GetBottom(), kEdgeTolerance);
      }
    }
  }
}

// The first and the last point of the first path of an object's markup, in
// drawing units (the picture counts 72 to the inch).
std::pair<Gdiplus::PointF, Gdiplus::PointF> PathEnds(const std::string& markup) {
  static const std::regex kPoint(R"((-?[0-9.]+),(-?[0-9.]+))");
  const size_t start = markup.find(" d=\"");
  const std::string d = markup.substr(start, markup.find('"', start + 4) - start);
  std::vector<Gdiplus::PointF> points;
  for (auto match = std::sregex_iterator(d.begin(), d.end(), kPoint); match != std::sregex_iterator(); ++match)
    points.emplace_back(std::stof((*match)[1]) * 96 / 72, std::stof((*match)[2]) * 96 / 72);
  if (points.empty()) return {};
  return {points.front(), points.back()};
}

// The tools keep no glue, but they draw each line where the file put it:
// every end of ours glued to a shape must be drawn by them on that shape,
// within kEdgeTolerance of the box they draw it in.
TEST(VsdxReferenceTest, EachGlueJoinsShapesThatTheToolsDrawJoined) {
  if (!HaveTheTools()) GTEST_SKIP() << kNoTools;
  TestFolder folder;
  int glues = 0;
  for (const auto& [file, pages] : ReferenceFiles()) {
    SCOPED_TRACE(file);
    const std::vector<ToolPage> read = ReadingOfTheTools(kData / file);
    ASSERT_FALSE(read.empty()) << "the objects of vsd2raw and vsd2xhtml do not pair up";
    DGDocument document;
    ASSERT_EQ(VsdxImporter::OpenPackage(document, (kData / file).wstring()), DocumentLoadResult::kLoaded);
    for (size_t index = 0; index < read.size(); ++index) {
      DGPage& page = *document.GetPageByIndex(static_cast<int>(index));
      if (page.GetConnects().empty()) continue;
      const std::vector<PairedShape> shapes = ShapesDrawnByBoth(page, read[index], folder);
      const auto drawn = [&shapes](const DGItem* item) {
        return std::find_if(shapes.begin(), shapes.end(),
                            [item](const PairedShape& shape) { return item && shape.item == item && shape.object; });
      };
      for (const DGConnect& glue : page.GetConnects()) {
        DGObject* line = page.GetObjectByID(glue.FromShape);
        DGObject* target = page.GetObjectByID(glue.ToShape);
        SCOPED_TRACE("glue of part " + std::to_string(glue.FromPart) + " of " + std::to_string(glue.FromShape) +
                     " to " + std::to_string(glue.ToShape));
        ASSERT_TRUE(glue.FromPart == DGConnectTo::kPartBegin || glue.FromPart == DGConnectTo::kPartEnd);
        const auto lineDrawn = drawn(line ? line->ObjToItem() : nullptr);
        const auto targetDrawn = drawn(target ? target->ObjToItem() : nullptr);
        ASSERT_TRUE(lineDrawn != shapes.end() && targetDrawn != shapes.end()) << "the tools draw no such shape";
        const auto [begin, end] = PathEnds(lineDrawn->object->markup);
        const Gdiplus::PointF at = glue.FromPart == DGConnectTo::kPartBegin ? begin : end;
        Gdiplus::Rect box = targetDrawn->box;
        box.Inflate(kEdgeTolerance, kEdgeTolerance);
        EXPECT_TRUE(box.Contains(static_cast<int>(std::lround(at.X)), static_cast<int>(std::lround(at.Y))))
            << "the tools draw the end at " << at.X << "," << at.Y << ", off the shape";
        ++glues;
      }
    }
  }
  EXPECT_GT(glues, 0) << "no drawing holds glue";
}

}  // namespace
