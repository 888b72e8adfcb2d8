// Fills, lines, arrows and quick styles of shapes through the whole
// import: chosen shapes of the real packages against what their cells say,
// and packages built in place for what those do not show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "interchange/vsdx/tests/VsdxTestSupport.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/render/LineFormat.h"
#include "model/render/format/Paint.h"

namespace {

using namespace vsdx_test;

const std::filesystem::path kRealPackages = QUILLO_TEST_DATA_DIR;
// Page shapes get the drawing's IDs plus the page's and this.
constexpr ShapeID kPageIDOffset = 10;
// Colours are held in 64 bits so that this marker stays apart from every ARGB value; in 32 bits
// opaque white, FFFFFFFF, would equal -1.
constexpr int kNoColour = -1;

// One shape and the look expected of it. A type of -1 is left unchecked, as are the marked
// colours, weights and caps, so a row states just what its shape is there to show.
struct RealShapeCase {
  const char* file;
  int shape;  // the drawing's ID on page 1
  short fillType;
  int64_t fillColour;  // of stop 0, or kNoColour
  short lineType;
  int64_t lineColour;
  float lineWeight;  // drawing units; negative: not checked
  int lineCap;       // -1: not checked
};

// What each shape's cells, and its theme where they name it, give.
constexpr RealShapeCase kRealShapes[] = {
    // The line's own colour and weight over its quick style.
    {"libvisio-qs-box.vsdx", 75, Paint::ePaintSolid, kNoColour, Paint::ePaintSolid, 0xFFC8C8C8, 1.0f / 3, -1},
    {"libvisio-bgcolor.vsdx", 1, Paint::ePaintSolid, 0xFFFFF2CC, -1, kNoColour, -1, -1},
    // The outer disc of a ring: its gradient switched off, filled black.
    {"libvisio-testfile1.vsdx", 4, Paint::ePaintSolid, 0xFF000000, Paint::ePaintSolid, 0xFF308547, -1, -1},
    // Weight 0.0104 inches; cap 2 is the drawing's square cap.
    {"poi-test.vsdx", 5, -1, kNoColour, -1, kNoColour, 1, LineFormat::kCapSquare},
    // Fill and line patterns 0: a text box without fill or line.
    {"poi-test.vsdx", 1, Paint::ePaintNone, kNoColour, Paint::ePaintNone, kNoColour, -1, -1},
    {"poi-test_text_extraction.vsdx", 1, Paint::ePaintNone, kNoColour, Paint::ePaintNone, kNoColour, -1, -1},
};

// Each row opens its package into a new document, so no IDs or formats carry over from the row
// before. A failed ASSERT ends the whole test and leaves the later rows unrun; the trace names the
// row that stopped it.
TEST(VsdxFillLineTest, ChosenShapesOfRealPackagesGetTheFillsAndLinesTheirCellsGive) {
  for (const RealShapeCase& expected : kRealShapes) {
    SCOPED_TRACE(std::string(expected.file) + " shape " + std::to_string(expected.shape));
    DGDocument document;
    ASSERT_EQ(VsdxImporter::OpenPackage(document, (kRealPackages / expected.file).wstring()),
              DocumentLoadResult::kLoaded);
    DGPage* page = document.GetPageByIndex(0);
    // The import shifts the drawing's IDs by the page's own ID and the offset, so shape 75 is
    // looked up as page ID + 85. An ID that is not found leaves item null, and the ASSERT stops
    // before it is used.
    DGObject* object = page->GetObjectByID(page->GetID() + kPageIDOffset + expected.shape);
    DGItem* item = object ? object->ObjToItem() : nullptr;
    ASSERT_NE(item, nullptr);
    const Paint& fill = item->GetFillFormat();
    const LineFormat& line = item->GetLineFormat();
    if (expected.fillType != -1) {
      EXPECT_EQ(fill.GetType(), expected.fillType);
    }
    if (expected.fillColour != kNoColour) {
      EXPECT_EQ(Argb(fill.GetColorAt(0)), expected.fillColour);
    }
    if (expected.lineType != -1) {
      EXPECT_EQ(line.m_paint.GetType(), expected.lineType);
    }
    if (expected.lineColour != kNoColour) {
      EXPECT_EQ(Argb(line.m_paint.GetColorAt(0)), expected.lineColour);
    }
    // Any negative weight skips the check, whereas 0 would be compared as a real weight.
    if (expected.lineWeight >= 0) {
      EXPECT_NEAR(line.m_weight, expected.lineWeight, 1e-3);
    }
    if (expected.lineCap != -1) {
      EXPECT_EQ(line.m_cap, expected.lineCap);
    }
  }
}

// A page of 8 by 4 inches with one box of the cells and sections given.
Parts PageWithBox(const std::string& inside) {
  // The local pin is the middle of the 2 by 1 inch box, so it spans 1 to 3 inches across and 1.5
  // to 2.5 up, well within the page. The caller's text follows these cells inside the Shape
  // element and may therefore hold both cells and sections.
  const std::string box =
      "<Shape ID='1' NameU='Box' Type='Shape'><Cell N='PinX' V='2'/><Cell N='PinY' V='2'/><Cell N='Width' V='2'/>"
      "<Cell N='Height' V='1'/><Cell N='LocPinX' V='1'/><Cell N='LocPinY' V='0.5'/>" +
      inside + "</Shape>";
  return Drawing(
      {{"ID='0'", "<Cell N='PageWidth' V='8'/><Cell N='PageHeight' V='4'/>", "<Shapes>" + box + "</Shapes>"}});
}

// An empty unit leaves the U attribute out altogether, so the importer applies its default for
// that cell. Values go in unescaped and must not contain an apostrophe.
std::string LookCell(const std::string& name, const std::string& value, const std::string& unit = {}) {
  return "<Cell N='" + name + "' V='" + value + "'" + (unit.empty() ? "" : " U='" + unit + "'") + "/>";
}

// The document is a member so that references into its shapes stay valid for the whole test body.
// It is declared after the folder and is therefore destroyed before it.
class VsdxFillLineCellsTest : public ::testing::Test {
 protected:
  // The page has a single shape, so the layer's first child is the box. ASSERT macros need a
  // function returning void, which is why the checks here are EXPECTs. Call it once per test, as
  // it imports into the fixture's one document.
  DGItem& ImportedBox(const std::string& inside) {
    EXPECT_EQ(Open(folder, Zipped(PageWithBox(inside)), document), DocumentLoadResult::kLoaded);
    DGObject* child = document.GetPageByIndex(0)->GetActiveLayer()->GetFirstChild();
    EXPECT_NE(child, nullptr);
    return *child->ObjToItem();
  }
  TestFolder folder;
  DGDocument document;
};

// The weight is 0.0416667 * 96 = 4 despite its PT unit, and 9 / 4 = 2.25 is cut to the whole size
// 2. Arrow 13 becomes marker 16, so drawing numbers and marker IDs are not interchangeable. The
// end arrow's size of 1e300 has to pass through the import without upsetting the other values.
TEST_F(VsdxFillLineCellsTest, ArrowsAreMappedAndSizedToAWideLine) {
  const LineFormat& line =
      ImportedBox(LookCell("LineWeight", "0.0416667", "PT") + LookCell("BeginArrow", "13") +
                  LookCell("BeginArrowSize", "4") + LookCell("EndArrow", "99") + LookCell("EndArrowSize", "1e300"))
          .GetLineFormat();
  EXPECT_NEAR(line.m_weight, 4, 1e-3) << "three points kept in inches";
  EXPECT_EQ(line.m_beginMarker.GetID(), 16);
  EXPECT_EQ(line.m_beginMarker.GetSize(), 2) << "size 9 divided by the weight";
  EXPECT_EQ(line.m_endMarker.GetID(), 0) << "an arrow outside the table is ignored";
}

// No cell names a paint type: pattern 2 alone must make the line solid and choose dash 2. The
// transparency of 0.5 leaves an alpha of 127.5, cut to 7F, and cap 0 is the round one.
TEST_F(VsdxFillLineCellsTest, ALinePatternTurnsTheLineOnWithItsColourDashAndCap) {
  const LineFormat& line = ImportedBox(LookCell("LineColor", "#FF0000") + LookCell("LinePattern", "2") +
                                       LookCell("LineCap", "0") + LookCell("LineColorTrans", "0.5"))
                               .GetLineFormat();
  EXPECT_EQ(line.m_paint.GetType(), Paint::ePaintSolid);
  EXPECT_EQ(Argb(line.m_paint.GetColorAt(0)), 0x7FFF0000u);
  EXPECT_EQ(line.m_dash.GetID(), 2);
  EXPECT_EQ(line.m_cap, LineFormat::kCapRound);
}

// FillGradientEnabled 0 switches off the gradient section, not a gradient that comes from the
// pattern number, so pattern 26 still gives three stops. The background "4" is an index into the
// document colours and reads as blue, which becomes the middle stop between two of the foreground.
TEST_F(VsdxFillLineCellsTest, AGradientPatternRunsBetweenTheCellsColours) {
  const Paint& fill = ImportedBox(LookCell("FillForegnd", "#FF0000") + LookCell("FillBkgnd", "4") +
                                  LookCell("FillGradientEnabled", "0") + LookCell("FillPattern", "26"))
                          .GetFillFormat();
  ASSERT_EQ(fill.GetType(), Paint::ePaintGradient);
  ASSERT_EQ(fill.GetCount(), 3);
  EXPECT_EQ(Argb(fill.GetColorAt(0)), 0xFFFF0000u);
  EXPECT_EQ(Argb(fill.GetColorAt(1)), 0xFF0000FFu);
  EXPECT_EQ(Argb(fill.GetColorAt(2)), 0xFFFF0000u);
}

// Hatch styles have their own numbering, here pattern 3 to style 4. The foreground must land in
// colour 0 and the background in colour 1, because a swap would draw the lines in the wrong
// colour.
TEST_F(VsdxFillLineCellsTest, AHatchTakesBothColours) {
  const Paint& fill =
      ImportedBox(LookCell("FillForegnd", "#FF0000") + LookCell("FillBkgnd", "#00FF00") + LookCell("FillPattern", "3"))
          .GetFillFormat();
  ASSERT_EQ(fill.GetType(), Paint::ePaintHatch);
  EXPECT_EQ(fill.GetHatchIdx(), 4);
  EXPECT_EQ(Argb(fill.GetColorAt(0)), 0xFFFF0000u);
  EXPECT_EQ(Argb(fill.GetColorAt(1)), 0xFF00FF00u);
}

// The section lists red at 0 and blue at 1, but direction 1 is radial, and the import turns the
// stops round for it. Blue therefore comes first in the paint; without the turn the centre and rim
// colours would change places.
TEST_F(VsdxFillLineCellsTest, AnEnabledGradientTakesItsDirectionAndStopsTurnedOutwardOnThePage) {
  const std::string stops =
      "<Section N='FillGradient'><Row IX='0'><Cell N='GradientStopColor' V='#FF0000'/>"
      "<Cell N='GradientStopPosition' V='0'/></Row><Row IX='1'><Cell N='GradientStopColor' V='#0000FF'/>"
      "<Cell N='GradientStopPosition' V='1'/></Row></Section>";
  const Paint& fill =
      ImportedBox(LookCell("FillGradientEnabled", "1") + LookCell("FillGradientDir", "1") + stops).GetFillFormat();
  ASSERT_EQ(fill.GetType(), Paint::ePaintGradient);
  EXPECT_EQ(fill.GetGradientType(), Paint::eGradientRadial);
  ASSERT_EQ(fill.GetCount(), 2);
  EXPECT_EQ(Argb(fill.GetColorAt(0)), 0xFF0000FFu) << "the model's radial gradients run from the rim";
  EXPECT_EQ(Argb(fill.GetColorAt(1)), 0xFFFF0000u);
}

// With neither a direction cell nor a stops section the gradient must still come into being, as a
// linear one. The angle cell is in radians, so pi / 2 reads as 90 degrees.
TEST_F(VsdxFillLineCellsTest, AnAngleAloneMakesALinearGradient) {
  const Paint& fill =
      ImportedBox(LookCell("FillGradientEnabled", "1") + LookCell("FillGradientAngle", "1.5707963267948966"))
          .GetFillFormat();
  ASSERT_EQ(fill.GetType(), Paint::ePaintGradient);
  EXPECT_EQ(fill.GetGradientType(), Paint::eGradientLinear);
  EXPECT_NEAR(fill.GetLinearAngle(), 90, 1e-3);
}

// Each cell stands twice, first with a value and then as Themed. The order is the point: the later
// Themed must neither clear the green nor reset the arrow to none.
TEST_F(VsdxFillLineCellsTest, ValuesLeftToTheThemeChangeNothing) {
  const LineFormat& line =
      ImportedBox(LookCell("LineColor", "#00FF00") + LookCell("LinePattern", "1") + LookCell("EndArrow", "4") +
                  LookCell("LineColor", "Themed") + LookCell("EndArrow", "Themed"))
          .GetLineFormat();
  EXPECT_EQ(Argb(line.m_paint.GetColorAt(0)), 0xFF00FF00u);
  EXPECT_EQ(line.m_endMarker.GetID(), 4);
}

// The page's group names member 11 through MasterShape but says nothing of 12, so 12 comes from
// the master alone. Both must end with a select flag and area mask of zero, and both keep the
// radial gradient of the master's cells.
TEST_F(VsdxFillLineCellsTest, MembersNoPageShapeNamesKeepNoneOfTheirMastersParkedWords) {
  Parts parts = Drawing({{"ID='0'", LookCell("PageWidth", "8") + LookCell("PageHeight", "4"),
                          "<Shapes><Shape ID='1' Master='2'><Shapes><Shape ID='2' MasterShape='11'/></Shapes>"
                          "</Shape></Shapes>"}});
  // The master is reached in steps: ID 2 in the list, its Rel m, then the relationship that leads
  // to master1.xml. The page has its own relationship to the same part, with a target relative to
  // the pages folder.
  parts["visio/masters/masters.xml"] = "<Masters><Master ID='2' NameU='Pair'><Rel r:id='m'/></Master></Masters>";
  parts["visio/masters/_rels/masters.xml.rels"] =
      "<Relationships><Relationship Id='m' Type='master' Target='master1.xml'/></Relationships>";
  parts["visio/pages/_rels/page1.xml.rels"] =
      "<Relationships><Relationship Id='a' Type='master' Target='../masters/master1.xml'/></Relationships>";
  // Both members get the same cells, so a difference between them can come only from whether the
  // page names them.
  const std::string member = LookCell("Width", "1") + LookCell("QuickStyleFillMatrix", "2") +
                             LookCell("FillGradientEnabled", "1") + LookCell("FillGradientDir", "1");
  parts["visio/masters/master1.xml"] =
      "<MasterContents><Shapes><Shape ID='10' Type='Group'><Shapes>"
      "<Shape ID='11' Type='Shape'>" +
      member + "</Shape><Shape ID='12' Type='Shape'>" + member + "</Shape></Shapes></Shape></Shapes></MasterContents>";
  ASSERT_EQ(Open(folder, Zipped(parts), document), DocumentLoadResult::kLoaded);
  DGObject* group = document.GetPageByIndex(0)->GetActiveLayer()->GetFirstChild();
  ASSERT_NE(group, nullptr);
  int members = 0;
  // The comma moves the child and the count on together, so the trace gives the member's index.
  // The count is checked after the loop because an empty group would otherwise pass without a
  // single check.
  for (DGObject* child = group->GetFirstChild(); child; child = child->GetNext(), ++members) {
    SCOPED_TRACE(members);
    DGItem* item = child->ObjToItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetSelFlag(), 0u);
    EXPECT_EQ(item->GetAreaMask(), 0u);
    EXPECT_EQ(item->GetFillFormat().GetGradientType(), Paint::eGradientRadial);
  }
  EXPECT_EQ(members, 2);
}

// The shapes name the sheet through LineStyle only, yet its quick style cells decide their fill.
// Matrix 1 picks the first fill style, whose phClr placeholder is replaced by the theme colour
// 336699. The second shape has the same sheet plus a FillForegnd of its own, which must win.
TEST_F(VsdxFillLineCellsTest, AShapeTakesTheQuickStylesOfItsSheetAndItsOwnCellsOverThem) {
  const std::string box = "<Shape ID='1' Type='Shape' LineStyle='3'><Cell N='Width' V='1'/></Shape>";
  const std::string red =
      "<Shape ID='2' Type='Shape' LineStyle='3'><Cell N='Width' V='1'/><Cell N='FillForegnd' V='#FF0000'/></Shape>";
  Parts parts = Drawing({{"ID='0'", {}, "<Shapes>" + box + red + "</Shapes>"}},
                        "<StyleSheet ID='3'><Cell N='QuickStyleFillColor' V='6'/>"
                        "<Cell N='QuickStyleFillMatrix' V='1'/></StyleSheet>");
  // The theme is a part of its own, tied to the document by this relationship, whose type ends in
  // "theme".
  parts["visio/_rels/document.xml.rels"] =
      "<Relationships><Relationship Id='t' Type='http://x/theme' Target='theme/theme1.xml'/></Relationships>";
  parts["visio/theme/theme1.xml"] =
      "<a:theme><a:themeElements><a:clrScheme><a:accent1><a:srgbClr val='336699'/></a:accent1></a:clrScheme>"
      "<a:fmtScheme><a:fillStyleLst><a:solidFill><a:schemeClr val='phClr'/></a:solidFill></a:fillStyleLst>"
      "</a:fmtScheme></a:themeElements></a:theme>";
  ASSERT_EQ(Open(folder, Zipped(parts), document), DocumentLoadResult::kLoaded);
  // Siblings follow the order of the page's XML: the first child is the plain themed box and its
  // next the red one.
  DGObject* first = document.GetPageByIndex(0)->GetActiveLayer()->GetFirstChild();
  ASSERT_TRUE(first && first->GetNext());
  const Paint& themed = first->ObjToItem()->GetFillFormat();
  EXPECT_EQ(themed.GetType(), Paint::ePaintSolid);
  EXPECT_EQ(Argb(themed.GetColorAt(0)), 0xFF336699u) << "accent1 in the placeholder of the first fill style";
  EXPECT_EQ(Argb(first->GetNext()->ObjToItem()->GetFillFormat().GetColorAt(0)), 0xFFFF0000u);
}

// The values are out of range, not numbers or unreadable, and the sections have rows without
// cells, a cell without attributes and a cell outside any row. The import must still load, and the
// two checks hold what drawing relies on: a weight that is not negative and a marker size above
// zero.
TEST_F(VsdxFillLineCellsTest, AbsurdValuesLeaveWhatTheyNameAsItWas) {
  DGItem& box =
      ImportedBox(LookCell("FillPattern", "1e300") + LookCell("FillGradientDir", "nan") + LookCell("LineWeight", "-5") +
                  LookCell("LineCap", "-1e300") + LookCell("FillForegnd", "#zz") + LookCell("BeginArrowSize", "-3") +
                  "<Section N='LineGradient' Del='1'><Row/></Section>" +
                  "<Section N='FillGradient'><Row><Cell/></Row><Row Del='0'/><Cell N='GradientStopPosition'/>"
                  "</Section>");
  const LineFormat& line = box.GetLineFormat();
  EXPECT_GE(line.m_weight, 0);
  EXPECT_GT(line.m_beginMarker.GetSize(), 0);
}

// A quick style whose fill is a gradient, and a shape of it that switches
// the gradient off: its own colour fills it plainly (a real ring's outer
// disc was drawn in the theme's green gradient where its cells say black).
TEST_F(VsdxFillLineCellsTest, AGradientSwitchedOffGivesWayToTheShapesColour) {
  // The two shapes share the sheet, so the first proves that the quick style really gives a
  // gradient. Without it the solid fill of the second could pass just because the theme was not
  // applied.
  const std::string themed = "<Shape ID='1' Type='Shape' LineStyle='3'><Cell N='Width' V='1'/></Shape>";
  const std::string plain =
      "<Shape ID='2' Type='Shape' LineStyle='3'><Cell N='Width' V='1'/><Cell N='FillForegnd' V='0'/>"
      "<Cell N='FillGradientEnabled' V='0'/></Shape>";
  Parts parts = Drawing({{"ID='0'", {}, "<Shapes>" + themed + plain + "</Shapes>"}},
                        "<StyleSheet ID='3'><Cell N='QuickStyleFillColor' V='4'/>"
                        "<Cell N='QuickStyleFillMatrix' V='1'/></StyleSheet>");
  parts["visio/_rels/document.xml.rels"] =
      "<Relationships><Relationship Id='t' Type='http://x/theme' Target='theme/theme1.xml'/></Relationships>";
  // Positions run to 100000 for the whole length and angles count 60000ths of a degree, so 5400000
  // is 90 degrees. The first stop takes the placeholder's colour and the second has a fixed one.
  parts["visio/theme/theme1.xml"] =
      "<a:theme><a:themeElements><a:clrScheme><a:accent1><a:srgbClr val='3CA057'/></a:accent1></a:clrScheme>"
      "<a:fmtScheme><a:fillStyleLst><a:gradFill><a:gsLst><a:gs pos='0'><a:schemeClr val='phClr'/></a:gs>"
      "<a:gs pos='100000'><a:srgbClr val='45B664'/></a:gs></a:gsLst><a:lin ang='5400000'/></a:gradFill>"
      "</a:fillStyleLst></a:fmtScheme></a:themeElements></a:theme>";
  ASSERT_EQ(Open(folder, Zipped(parts), document), DocumentLoadResult::kLoaded);
  DGObject* first = document.GetPageByIndex(0)->GetActiveLayer()->GetFirstChild();
  ASSERT_TRUE(first && first->GetNext());
  EXPECT_EQ(first->ObjToItem()->GetFillFormat().GetType(), Paint::ePaintGradient);
  // FillForegnd 0 is an index, document colour 0, and reads as opaque black; it does not mean that
  // there is no colour.
  const Paint& switchedOff = first->GetNext()->ObjToItem()->GetFillFormat();
  EXPECT_EQ(switchedOff.GetType(), Paint::ePaintSolid);
  EXPECT_EQ(Argb(switchedOff.GetColorAt(0)), 0xFF000000u);
}

}  // namespace
