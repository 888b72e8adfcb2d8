// Documents the Excel writer must survive: empty pages, coordinates that
// are huge or not numbers, texts XML cannot hold, thousands of nested
// groups, pictures that do not decode and absurd scales. Each gives a workbook that passes the strict
// check with anchors of whole cells, never a crash or a malformed part.
#include <cmath>
#include <limits>
#include <regex>

#include "interchange/office/tests/HostileItems.h"
#include "interchange/office/tests/XLExportFixture.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/picture/DGImage.h"
#include "model/text/DGText.h"

namespace {

using namespace xl_test;
using ppt_test::Occurrences;

// Puts damaging items on a page, exports it with the Excel writer and inspects the drawing part
// that results. Most tests go through ExportedDrawing, which writes and checks the workbook and
// returns the drawing's markup; those that look at other parts call WriteWorkbook themselves. In
// both cases the parts must be read before RemoveTempFiles.
class XLBadInput : public XLExportTest {
 protected:
  // The workbook written and checked; its first drawing.
  std::string ExportedDrawing(XLExport& exporter, const std::string& name) {
    WriteWorkbook(exporter, name);
    std::string drawing = XLPart(exporter, "xl/drawings/drawing1.xml");
    exporter.RemoveTempFiles();
    return drawing;
  }

  // Every cell position is a whole number at or above zero.
  static ::testing::AssertionResult CellsAreWholeNumbers(const std::string& drawing) {
    // The second group also matches an empty text, a sign or "nan", so such a value is found and
    // then fails the test for digits alone instead of being skipped.
    const std::regex cell("<xdr:(col|colOff|row|rowOff)>([^<]*)</xdr:");
    int cells = 0;
    for (auto it = std::sregex_iterator(drawing.begin(), drawing.end(), cell); it != std::sregex_iterator(); ++it) {
      if (!std::regex_match((*it)[2].str(), std::regex("[0-9]+"))) return ::testing::AssertionFailure() << it->str();
      ++cells;
    }
    // Without this a drawing that lost all its anchors would pass, as no wrong cell is found in
    // it.
    if (cells == 0) return ::testing::AssertionFailure() << "no anchor in " << drawing;
    return ::testing::AssertionSuccess();
  }
};

TEST_F(XLBadInput, EmptyPagesAreWorksheetsWithoutDrawings) {
  document.AppendPage(L"");
  XLExport exporter(&document);
  WriteWorkbook(exporter, "empty-pages");
  EXPECT_EQ(XLPart(exporter, "[Content_Types].xml").find("drawing"), std::string::npos);
  exporter.RemoveTempFiles();
}

TEST_F(XLBadInput, CoordinatesThatAreHugeOrNoNumbersStillAnchorOnWholeCells) {
  // A NaN compares false with everything, so a plain limit check lets it through, and converting
  // it to an integer is undefined in C++. The same holds for 1e30, far beyond any integer type.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(), kInf = std::numeric_limits<float>::infinity();
  DGRect& lost = Box(page, 10, 10, 50, 50);
  lost.GetDGParentPin().SetResultPointF({kNaN, kInf});
  lost.GetDGAngle().SetResultFloat(kNaN);
  DGRect& far = Box(page, 10, 10, 50, 50);
  far.GetDGParentPin().SetResultPointF({1e30f, -1e30f});
  far.GetDGWidth().SetResultFloat(-1e35f);
  // Both settings are run, as either may place the items in its own way.
  for (const bool asGroup : {true, false}) {
    XLExport exporter(&document);
    exporter.SetOptions(1.0f, asGroup, false, false);
    EXPECT_TRUE(CellsAreWholeNumbers(ExportedDrawing(exporter, asGroup ? "huge-grouped" : "huge")));
  }
}

TEST_F(XLBadInput, TextsXmlCannotHoldAreMadeFitForIt) {
  DGRect& box = Box(page, 10, 10, 50, 50);
  office_test::MakeTextsHostile(box);
  XLExport exporter(&document);
  const std::string drawing = ExportedDrawing(exporter, "characters");
  EXPECT_EQ(drawing.find('\x1b'), std::string::npos) << drawing;
  EXPECT_NE(drawing.find("&lt;red&gt;&amp;"), std::string::npos) << drawing;
}

TEST_F(XLBadInput, ThousandsOfNestedGroupsAreWrittenWithoutDeepRecursion) {
  office_test::NestInGroups(*page, &Box(page, 10, 20, 40, 30), 3000);
  XLExport exporter(&document);
  const std::string drawing = ExportedDrawing(exporter, "nested");
  // Of the 3000 levels 64 are expected as groups, yet the innermost box must still be written
  // once. The ">" and the blank in the searched texts keep grpSpPr and spPr from being counted.
  EXPECT_EQ(Occurrences(drawing, "<xdr:grpSp>"), 64u);
  EXPECT_EQ(Occurrences(drawing, "<xdr:sp "), 1u);
}

TEST_F(XLBadInput, PicturesThatDoNotDecodeAreLeftOutAndNameNoMedia) {
  auto* empty = new DGImage;
  page->GetActiveLayer()->AppendChild(empty, true);
  Place(*empty, 10, 10, 40, 30);
  auto* broken = new DGImage;
  page->GetActiveLayer()->AppendChild(broken, true);
  broken->SetPictureFile("not a picture at all");
  Place(*broken, 60, 10, 40, 30);
  // A sound box beside the two bad pictures gives the drawing one shape, so the test shows that
  // only the pictures are dropped.
  Box(page, 100, 10, 50, 50);
  XLExport exporter(&document);
  WriteWorkbook(exporter, "no-picture");
  const std::string drawing = XLPart(exporter, "xl/drawings/drawing1.xml");
  EXPECT_EQ(drawing.find("xdr:pic"), std::string::npos) << drawing;
  EXPECT_EQ(Occurrences(drawing, "<xdr:sp "), 1u) << drawing;
  // The media folder is looked up in the writer's own directory, so the temporary files must still
  // be there.
  const fs::path media = Platform::PathFromWide(exporter.m_strRootDir) / "xl" / "media";
  EXPECT_TRUE(!fs::exists(media) || fs::is_empty(media));
  EXPECT_EQ(XLPart(exporter, "xl/drawings/_rels/drawing1.xml.rels").find("media"), std::string::npos);
  exporter.RemoveTempFiles();
}

TEST_F(XLBadInput, AbsurdScalesGiveValidWorkbooks) {
  Box(page, 10, 10, 50, 50);
  Box(page, 100, 10, 50, 50);
  // Zero would collapse every size and a negative scale turn it round, while 1e9 makes 50 pixels
  // into 5e10, more than 32 bits hold.
  for (const float scale : {0.0f, -1.0f, 2.5f, 0.004f, 1e9f}) {
    XLExport exporter(&document);
    exporter.SetOptions(scale, true, false, false);
    EXPECT_TRUE(CellsAreWholeNumbers(ExportedDrawing(exporter, "scale")));
  }
}

}  // namespace
