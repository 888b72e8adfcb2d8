// The Excel writer's options, the workbook's folder and fixed parts, and
// the worksheets and drawings of the exported pages; what it shares with
// the other Office writers is checked in OfficeWritersTest.cpp.
#include <cmath>
#include <regex>

#include "interchange/office/tests/XLExportFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGMiscSheet.h"

namespace {

using namespace xl_test;
using ppt_test::Occurrences;

// Checks the factors SetOptions derives from a scale, then whole exported workbooks. A workbook
// test fills the document's pages, has WriteWorkbook export, zip and check the package, and reads
// single parts back as text. The parts come from the package folder, which stays on disk until
// RemoveTempFiles, so that call has to follow the last read. Two rules run through these tests: a
// workbook has at least three worksheets, and a worksheet gets a drawing when its page has items
// to show. The struct is one row of the scale table.
struct XLScaleCase {
  float scale;
  // Expected for line widths too, which use the same factor.
  int emuPerPixel;
  int fontScale;
};

TEST(XLExportOptions, TheScaleAloneSetsTheFactorsAndBadScalesKeepThem) {
  // Zero, negative, not-a-number and huge scales leave the factors alone. As a float 0.76 is
  // slightly less than 0.76, so cutting off the exact products would give 7599 and 75 in place of
  // 7600 and 76.
  const XLScaleCase cases[] = {{1.0f, 10000, 100},  {0.76f, 7600, 76}, {0.5f, 5000, 50},  {0.0f, 10000, 100},
                               {-1.0f, 10000, 100}, {NAN, 10000, 100}, {1e9f, 10000, 100}};
  for (const XLScaleCase& c : cases) {
    // A new exporter for each case, so that a refused scale shows the starting factors and not
    // those of the case before. Setting options needs no document.
    OpenXLExport exporter(nullptr);
    exporter.SetOptions(c.scale, false, true, true);
    EXPECT_EQ(exporter.m_nEmuPerPixel, c.emuPerPixel) << c.scale;
    EXPECT_EQ(exporter.m_nFontScale, c.fontScale) << c.scale;
    EXPECT_EQ(exporter.m_nLineEmuPerPixel, c.emuPerPixel) << c.scale;
  }
  // The same scale gives the same factors whatever came before it.
  OpenXLExport exporter(nullptr);
  exporter.SetOptions(0.76f, true, false, false);
  // Multiplied onto the 7600 of the call before, a scale of 1 would leave 7600.
  exporter.SetOptions(1.0f, true, false, false);
  EXPECT_EQ(exporter.m_nEmuPerPixel, 10000);
  EXPECT_EQ(exporter.m_nFontScale, 100);
}

class XLPackage : public XLExportTest {
 protected:
  // The count includes the page the fixture starts with: AddPages(6) appends five, P2 to P6, with
  // a box on each. The first page stays as it is, so a test that wants a drawing there adds its
  // own box.
  void AddPages(int count) {
    for (int k = 2; k <= count; ++k) Box(document.AppendPage(L"P" + std::to_wstring(k)), 10, 10, 50, 30);
  }
};

TEST_F(XLPackage, OnePageIsThreeWorksheetsWithOneDrawing) {
  Box(page, 10, 10, 50, 30);
  Box(page, 100, 10, 50, 30);
  XLExport exporter(&document);
  WriteWorkbook(exporter, "one-page");
  const std::string types = XLPart(exporter, "[Content_Types].xml");
  // Sheets 2 and 3 have no page behind them; they fill the workbook up to three.
  for (int k = 1; k <= 3; ++k)
    EXPECT_NE(types.find("<Override PartName=\"/xl/worksheets/sheet" + std::to_string(k) +
                         ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml."
                         "worksheet+xml\"/>"),
              std::string::npos);
  EXPECT_EQ(Occurrences(types, "/xl/drawings/drawing"), 1u);
  EXPECT_NE(types.find("/xl/drawings/drawing1.xml"), std::string::npos);
  const std::string app = XLPart(exporter, "docProps/app.xml");
  EXPECT_NE(app.find("<vt:i4>3</vt:i4>"), std::string::npos) << app;
  EXPECT_NE(app.find("<vt:vector size=\"3\" baseType=\"lpstr\">"), std::string::npos) << app;
  EXPECT_NE(app.find("<vt:lpstr>sheet3</vt:lpstr>"), std::string::npos);
  const std::string workbook = XLPart(exporter, "xl/workbook.xml");
  EXPECT_NE(workbook.find("<sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/>"), std::string::npos) << workbook;
  EXPECT_NE(workbook.find("<sheet name=\"Sheet3\" sheetId=\"3\" r:id=\"rId3\"/>"), std::string::npos);
  const std::string rels = XLPart(exporter, "xl/_rels/workbook.xml.rels");
  // Styles and theme are numbered after the worksheets: rId1 to rId3 are the sheets, so these are
  // rId4 and rId5.
  EXPECT_NE(rels.find("<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                      "relationships/styles\" Target=\"styles.xml\"/>"),
            std::string::npos)
      << rels;
  EXPECT_NE(rels.find("Id=\"rId5\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                      "theme\" Target=\"theme/theme1.xml\""),
            std::string::npos);
  EXPECT_NE(XLPart(exporter, "xl/worksheets/sheet1.xml").find("<drawing r:id=\"rId1\"/>"), std::string::npos);
  EXPECT_NE(XLPart(exporter, "xl/worksheets/_rels/sheet1.xml.rels")
                .find("<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                      "relationships/drawing\" Target=\"../drawings/drawing1.xml\"/>"),
            std::string::npos);
  EXPECT_TRUE(HasXLPart(exporter, "xl/drawings/drawing1.xml"));
  // Nothing links, so the drawing has no relationship part.
  EXPECT_FALSE(HasXLPart(exporter, "xl/drawings/_rels/drawing1.xml.rels"));
  for (const char* empty : {"xl/worksheets/sheet2.xml", "xl/worksheets/sheet3.xml"}) {
    EXPECT_EQ(XLPart(exporter, empty).find("<drawing"), std::string::npos) << empty;
  }
  EXPECT_FALSE(HasXLPart(exporter, "xl/worksheets/_rels/sheet2.xml.rels"));
  EXPECT_NE(XLPart(exporter, "xl/sharedStrings.xml").find("<sst xmlns="), std::string::npos);
  exporter.RemoveTempFiles();
  EXPECT_FALSE(fs::exists(Platform::PathFromWide(exporter.m_strRootDir)));
}

// A worksheet with a drawing declares the column width its anchors count
// in, 0.75 inch: in digits of the styles' Calibri 11 (7 pixels wide, 5 of
// padding) the width a reader turns back into 72 pixels at 96 to the inch.
// A worksheet of rows alone keeps the reader's own widths.
TEST_F(XLPackage, DrawnWorksheetsDeclareTheColumnWidthOfTheAnchors) {
  Box(page, 10, 10, 50, 30);
  XLExport exporter(&document);
  WriteWorkbook(exporter, "columns");
  // Kept in a named string because match holds iterators into it.
  const std::string drawn = XLPart(exporter, "xl/worksheets/sheet1.xml");
  // The delimiter re is needed because the pattern contains a closing bracket followed by a quote,
  // which would end a plain raw string. 16384 is a worksheet's last column, so one col element
  // covers the whole sheet.
  const std::regex column(R"re(<cols>\s*<col min="1" max="16384" width="([0-9.]+)" customWidth="1"/>\s*</cols>)re");
  std::smatch match;
  ASSERT_TRUE(std::regex_search(drawn, match, column)) << drawn;
  constexpr double kDigitPixels = 7;
  const double width = std::stod(match[1]);
  // The reader's rounding from width to pixels: a width of 10.28515625, for example, gives (2633 +
  // 18) / 256 * 7 = 72.49, cut to 72.
  const int pixels = static_cast<int>((256 * width + std::trunc(128 / kDigitPixels)) / 256 * kDigitPixels);
  // 685800 EMU is the anchors' column and 9525 EMU one pixel at 96 to the inch, which makes 72.
  EXPECT_EQ(pixels, 685800 / 9525);
  EXPECT_EQ(XLPart(exporter, "xl/worksheets/sheet2.xml").find("<cols>"), std::string::npos);
  exporter.RemoveTempFiles();
}

TEST_F(XLPackage, SixPagesAreSixWorksheetsWithStylesAndThemeAfterThem) {
  Box(page, 10, 10, 50, 30);
  AddPages(6);
  XLExport exporter(&document);
  WriteWorkbook(exporter, "six-pages");
  const std::string rels = XLPart(exporter, "xl/_rels/workbook.xml.rels");
  // Six sheets take rId1 to rId6, which moves the styles to rId7 and the theme to rId8.
  EXPECT_NE(rels.find("Id=\"rId7\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                      "styles\""),
            std::string::npos)
      << rels;
  EXPECT_NE(rels.find("Id=\"rId8\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                      "theme\""),
            std::string::npos);
  EXPECT_NE(XLPart(exporter, "docProps/app.xml").find("<vt:i4>6</vt:i4>"), std::string::npos);
  EXPECT_EQ(Occurrences(XLPart(exporter, "[Content_Types].xml"), "/xl/drawings/drawing"), 6u);
  // Six pages are past the minimum of three, so no sheet is added.
  EXPECT_FALSE(HasXLPart(exporter, "xl/worksheets/sheet7.xml"));
  exporter.RemoveTempFiles();
}

TEST_F(XLPackage, PagesWithoutShownItemsHaveWorksheetsWithoutDrawings) {
  // Even a document without pages gives the three worksheets, and no content type mentions a
  // drawing.
  document.RemovePage(0);
  XLExport empty(&document);
  WriteWorkbook(empty, "no-pages");
  EXPECT_NE(XLPart(empty, "xl/workbook.xml").find("name=\"Sheet3\""), std::string::npos);
  EXPECT_EQ(XLPart(empty, "[Content_Types].xml").find("drawing"), std::string::npos);
  empty.RemoveTempFiles();

  // The document has no pages left, so this one becomes sheet 1 and the next sheet 2. The first
  // holds a hidden box, the second a visible box on a background layer; neither counts as an item
  // to show.
  DGPage* hidden = document.AppendPage(L"Hidden");
  Box(hidden, 10, 10, 50, 30).GetMiscSheet().HideShape.SetResultBool(true);
  DGPage* background = document.AppendPage(L"Background");
  background->GetActiveLayer()->SetBackground(true);
  Box(background, 10, 10, 50, 30);
  XLExport exporter(&document);
  WriteWorkbook(exporter, "hidden");
  for (const char* sheet : {"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"})
    EXPECT_EQ(XLPart(exporter, sheet).find("<drawing"), std::string::npos) << sheet;
  EXPECT_FALSE(HasXLPart(exporter, "xl/drawings/drawing1.xml"));
  EXPECT_FALSE(HasXLPart(exporter, "xl/drawings/drawing2.xml"));
  exporter.RemoveTempFiles();
}

TEST_F(XLPackage, TheActivePageAloneIsTheFirstOfThreeWorksheets) {
  AddPages(3);
  // The second box marks the page: the first page has no items and P3 has one, so two anchors can
  // come from P2 alone.
  Box(document.GetPageByIndex(1), 200, 10, 50, 30);
  document.SetActivePageIndex(1);
  XLExport exporter(&document);
  // Grouping is off so that the two boxes stand in two anchors; grouped, they would share one.
  exporter.SetOptions(1.0f, false, false, true);
  WriteWorkbook(exporter, "active");
  // The active page has index 1 but is written as the first worksheet, with drawing 1.
  const std::string drawing = XLPart(exporter, "xl/drawings/drawing1.xml");
  EXPECT_EQ(Occurrences(drawing, "<xdr:twoCellAnchor"), 2u) << drawing;
  EXPECT_FALSE(HasXLPart(exporter, "xl/drawings/drawing2.xml"));
  EXPECT_NE(XLPart(exporter, "xl/workbook.xml").find("name=\"Sheet3\""), std::string::npos);
  EXPECT_EQ(XLPart(exporter, "xl/workbook.xml").find("name=\"Sheet4\""), std::string::npos);
  exporter.RemoveTempFiles();
}

}  // namespace
