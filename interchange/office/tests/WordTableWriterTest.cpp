// The Word table writer: a floating table of the body in twips, its grid
// rebuilt from the cells' edges, spans over columns, vertical merges with
// continuation cells, borders, and what it leaves out.
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "interchange/office/WordExport.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/render/DGText_Align.h"
#include "model/render/format/DGColor.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"

namespace {

using Gdiplus::RectF;

// Fills a DGTable with cells given as rectangles in the table's own coordinates, passes it to
// ExportTable and compares the children of w:body with strings put together from the constants and
// helpers below. The table's place is its parent pin less its local pin plus the offset, and
// lengths become twips at 15 times the scale, which is 9 a unit at 0.6. Rows and columns are not
// given to the writer: it works them out from the cells' edges, so the rectangles alone decide the
// grid.
class OpenWordTableExport : public WordExport {
 public:
  using WordExport::ExportTable;
  using WordExport::WordExport;
};

class WordTableWriter : public ::testing::Test {
 protected:
  WordTableWriter() {
    body = xml.allocate_node(rapidxml::node_element, "w:body");
    xml.append_node(body);
    // The top left corner at (50, 40).
    table.GetDGParentPin().SetResultPointF({60, 50});
    // The two pins are one point seen from the parent and from the table, so the corner is (60 -
    // 10, 50 - 10).
    table.GetDGLocalPin().SetResultPointF({10, 10});
  }

  DGTableCell& AddCell(const RectF& box, unsigned borders = 0) {
    auto cell = std::make_unique<DGTableCell>(box);
    // These bits decide which sides are written. With 0 the red line set below still gives an
    // empty w:tcBorders.
    cell->SetCellBorders(borders);
    cell->GetCellFormat().m_fill.SetSolidColorForce(DGColor(Gdiplus::Color(0xFF2040E0)));
    cell->GetCellFormat().m_line.m_paint.SetSolidColorForce(DGColor(Gdiplus::Color(0xFFFF0000)));
    // Taken before the move, which empties the local pointer. The cell itself stays where it was
    // allocated, so a test can go on changing its format.
    DGTableCell& added = *cell;
    table.AddCell(std::move(cell));
    return added;
  }

  // Prints the body's children without the w:body tags, so a writer that wrote nothing gives an
  // empty string.
  std::string Written() const {
    std::string out;
    for (const rapidxml::xml_node<>* child = body->first_node(); child; child = child->next_sibling())
      PrintXmlNode(out, *child, true);
    return out;
  }

  rapidxml::xml_document<> xml;
  rapidxml::xml_node<>* body = nullptr;
  // The writer gets no document here, as these tests need only the table and the body.
  OpenWordTableExport writer{nullptr};
  DGTable table;
};

const std::string kWordTableLook =
    "<w:tblCellMar><w:left w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"0\" w:type=\"dxa\"/></w:tblCellMar>"
    "<w:tblLook w:val=\"0600\" w:firstRow=\"0\" w:lastRow=\"0\" w:firstColumn=\"0\" w:lastColumn=\"0\" "
    "w:noHBand=\"1\" w:noVBand=\"1\"/></w:tblPr>";
// The paragraph that follows every table.
const std::string kWordTableEnd =
    "<w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"20\" w:lineRule=\"exact\"/></w:pPr></w:p>";
const std::string kWordRow = "<w:tr w:rsidR=\"00BB6B35\" w:rsidRPr=\"00BB6B35\" w:rsidTr=\"00BB6B35\">";
const std::string kWordEmptyParagraph = "<w:p w:rsidR=\"00B87C61\" w:rsidRDefault=\"00902FA2\" w:rsidP=\"00B87C61\"/>";
const std::string kWordCellEnd =
    "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"2040E0\"/><w:tcMar><w:top w:w=\"0\" w:type=\"dxa\"/>"
    "<w:left w:w=\"72\" w:type=\"dxa\"/><w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"72\" w:type=\"dxa\"/>"
    "</w:tcMar><w:vAlign w:val=\"center\"/><w:hideMark/></w:tcPr>" +
    kWordEmptyParagraph + "</w:tc>";

// The three numbers are twips. kWordTableLook closes w:tblPr, so a caller goes on with the grid.
std::string WordTablePosition(const char* x, const char* y, const char* width) {
  return std::string(
             "<w:tbl><w:tblPr><w:tblpPr w:leftFromText=\"180\" w:rightFromText=\"180\" w:vertAnchor=\"text\" "
             "w:horzAnchor=\"text\" w:tblpX=\"") +
         x + "\" w:tblpY=\"" + y + "\"/><w:tblW w:w=\"" + width + "\" w:type=\"dxa\"/>" + kWordTableLook;
}
std::string WordRowHeight(const char* twips) {
  return "<w:trPr><w:trHeight w:val=\"" + std::string(twips) + "\"/></w:trPr>";
}
// A cell written in full, without borders: its width and its spans.
std::string WordCell(const char* width, const std::string& spans = "") {
  // The spans stand between the width and the borders, where the schema's order puts them.
  return "<w:tc><w:tcPr><w:tcW w:w=\"" + std::string(width) + "\" w:type=\"dxa\"/>" + spans + "<w:tcBorders/>" +
         kWordCellEnd;
}

TEST_F(WordTableWriter, ATwoByTwoTableFloatsAtItsCornerInTwips) {
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 2; ++column) AddCell(RectF(column * 100.0f, row * 20.0f, 100, 20));
  table.GetDGWidth().SetResultFloat(200);
  writer.ExportTable(&table, body, {});
  // A column of 100 units is 900 twips wide and a row of 20 is 180 high. The corner (50, 40) gives
  // 450 and 360.
  const std::string row = kWordRow + WordRowHeight("180") + WordCell("900") + WordCell("900") + "</w:tr>";
  EXPECT_EQ(Written(), WordTablePosition("450", "360", "1800") +
                           "<w:tblGrid><w:gridCol w:w=\"900\"/><w:gridCol w:w=\"900\"/></w:tblGrid>" + row + row +
                           "</w:tbl>" + kWordTableEnd);
}

TEST_F(WordTableWriter, TheOffsetAndTheScaleMoveAndSizeTheTableUprightWhateverItsTurn) {
  AddCell(RectF(0, 0, 100, 20));
  table.GetDGWidth().SetResultFloat(100);
  table.GetDGAngle().SetResultFloat(30);
  table.SetFlipX(true);
  writer.SetOptions(0.5f, true, false, false);
  // At the scale of 0.5 a unit is 7.5 twips. So x is (50 - 20) * 7.5 = 225, and y is (40 + 10.5) *
  // 7.5 = 378.75, rounded to 379. The turn and the flip change none of the numbers.
  writer.ExportTable(&table, body, {-20, 10.5f});
  EXPECT_EQ(Written(), WordTablePosition("225", "379", "750") + "<w:tblGrid><w:gridCol w:w=\"750\"/></w:tblGrid>" +
                           kWordRow + WordRowHeight("150") + WordCell("750") + "</w:tr></w:tbl>" + kWordTableEnd);
}

TEST_F(WordTableWriter, CellsOverSeveralColumnsSpanThemAndOverSeveralRowsMergeDownwards) {
  // A cell over two columns and two rows, beside two cells of one each,
  // above a row of three.
  AddCell(RectF(0, 0, 200, 40), DGTableCell::kBorderTop | DGTableCell::kBorderBottom).GetCellFormat().m_line.m_weight =
      1.2f;
  AddCell(RectF(200, 0, 100, 20));
  AddCell(RectF(200, 20, 100, 20));
  for (int column = 0; column < 3; ++column) AddCell(RectF(column * 100.0f, 40, 100, 20));
  table.GetDGWidth().SetResultFloat(300);
  // The offset cancels the corner at (50, 40), so the table lands at 0, 0.
  writer.ExportTable(&table, body, {-50, -40});
  // w:sz counts eighths of a point. The weight of 1.2 gives 5 here, where a cell of the default
  // weight gives 4 in the border test.
  const std::string merged =
      "<w:tcBorders><w:top w:val=\"single\" w:sz=\"5\" w:space=\"0\" w:color=\"FF0000\"/>"
      "<w:bottom w:val=\"single\" w:sz=\"5\" w:space=\"0\" w:color=\"FF0000\"/></w:tcBorders>";
  // The edges at 0, 100, 200 and 300 make three columns. The big cell spans two of them and opens
  // its merge with restart. In the second row a continuation cell has to hold its place, or the
  // next cell would slide into the first column. That cell repeats the span and the borders under
  // a bare w:vMerge, but has an automatic width and neither fill nor margins.
  EXPECT_EQ(Written(),
            WordTablePosition("0", "0", "2700") +
                "<w:tblGrid><w:gridCol w:w=\"900\"/><w:gridCol w:w=\"900\"/><w:gridCol w:w=\"900\"/></w:tblGrid>" +
                kWordRow + WordRowHeight("180") + "<w:tc><w:tcPr><w:tcW w:w=\"1800\" w:type=\"dxa\"/>" +
                "<w:gridSpan w:val=\"2\"/><w:vMerge w:val=\"restart\"/>" + merged + kWordCellEnd + WordCell("900") +
                "</w:tr>" + kWordRow + WordRowHeight("180") +
                "<w:tc><w:tcPr><w:tcW w:w=\"0\" w:type=\"auto\"/><w:gridSpan w:val=\"2\"/><w:vMerge/>" + merged +
                "<w:vAlign w:val=\"center\"/><w:hideMark/></w:tcPr>" + kWordEmptyParagraph + "</w:tc>" +
                WordCell("900") + "</w:tr>" + kWordRow + WordRowHeight("180") + WordCell("900") + WordCell("900") +
                WordCell("900") + "</w:tr></w:tbl>" + kWordTableEnd);
}

TEST_F(WordTableWriter, EdgesWithinHalfAPixelAreOneGridLine) {
  AddCell(RectF(0, 0, 100, 20));
  AddCell(RectF(100, 0, 100, 20));
  // The right edges at 200 and 200.4 fall into one grid line, which stays at 200. As two lines
  // they would add a third column of 0.4 * 9 = 3.6 twips.
  AddCell(RectF(0, 20, 200.4f, 20.3f));
  writer.ExportTable(&table, body, {});
  const std::string written = Written();
  EXPECT_EQ(PrintXml(*body->first_node()->first_node("w:tblGrid"), true),
            "<w:tblGrid><w:gridCol w:w=\"900\"/><w:gridCol w:w=\"900\"/></w:tblGrid>");
  // The cell's own width is not snapped to the grid: 200.4 * 9 = 1803.6 is rounded to 1804 over
  // two columns of 900.
  EXPECT_NE(written.find("<w:tcW w:w=\"1804\" w:type=\"dxa\"/><w:gridSpan w:val=\"2\"/><w:tcBorders/>"),
            std::string::npos)
      << written;
}

TEST_F(WordTableWriter, NonFiniteOrNegativeSizesGiveNoSignedOrNonNumericLengths) {
  AddCell(RectF(-50, 0, 40, 20));
  AddCell(RectF(-10, 0, 110, std::numeric_limits<float>::quiet_NaN()));
  table.GetDGWidth().SetResultFloat(-30);
  table.GetDGParentPin().SetResultPointF({std::numeric_limits<float>::infinity(), 50});
  writer.ExportTable(&table, body, {});
  const std::string written = Written();
  // A quote followed by a minus sign finds a negative attribute value; nan and inf are how
  // non-finite floats print.
  for (const char* bad : {"\"-", "nan", "inf"})
    EXPECT_EQ(written.find(bad), std::string::npos) << bad << " in " << written;
  // The infinite x is held at the largest 32-bit int, while y keeps its plain value of (50 - 10) *
  // 9 = 360.
  EXPECT_NE(written.find("w:tblpX=\"2147483647\" w:tblpY=\"360\""), std::string::npos) << written;
}

TEST_F(WordTableWriter, EachBorderBitGivesItsSideInTheSchemaOrder) {
  // 0x3F sets all six border bits, the two diagonals included.
  AddCell(RectF(0, 0, 100, 20), 0x3F).GetCellTextFormat().m_vAlign = DGText_Align_Bottom;
  writer.ExportTable(&table, body, {});
  const std::string written = Written();
  std::string sides;
  // The sides are joined in the order the schema fixes for w:tcBorders, diagonals last, so a
  // writer that gives all six in another order fails here.
  for (const char* side : {"top", "left", "bottom", "right", "tl2br", "tr2bl"})
    sides += std::string("<w:") + side + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"FF0000\"/>";
  EXPECT_NE(written.find("<w:tcBorders>" + sides + "</w:tcBorders>"), std::string::npos) << written;
  EXPECT_NE(written.find("<w:vAlign w:val=\"bottom\"/>"), std::string::npos) << written;
}

TEST_F(WordTableWriter, HiddenTablesTablesWithoutCellsAndUnplacedParentsGiveNothing) {
  // Runs before a cell is added, so it covers the empty table. From the next line on the table has
  // a cell, and each later call has to be stopped by a cause of its own.
  writer.ExportTable(&table, body, {});
  AddCell(RectF(0, 0, 100, 20));
  rapidxml::xml_node<> loose{rapidxml::node_element};
  writer.ExportTable(&table, &loose, {});
  writer.ExportTable(&table, nullptr, {});
  writer.ExportTable(nullptr, body, {});
  table.GetMiscSheet().HideShape.SetResultBool(true);
  writer.ExportTable(&table, body, {});
  // Shown again, so that the TogglerID set next is the one reason left for the last call to write
  // nothing.
  table.GetMiscSheet().HideShape.SetResultBool(false);
  table.GetMiscSheet().TogglerID = 7;
  writer.ExportTable(&table, body, {});
  EXPECT_EQ(Written(), "");
  EXPECT_EQ(loose.first_node(), nullptr);
}

TEST_F(WordTableWriter, EveryTableIsFollowedByAParagraphSoTwoInARowStaySeparate) {
  AddCell(RectF(0, 0, 100, 20));
  writer.ExportTable(&table, body, {});
  // Word joins two tables that follow each other directly, so the same table written twice must
  // have a paragraph in between.
  writer.ExportTable(&table, body, {});
  std::string names;
  // rapidxml does not promise a closing zero on its names, so each one is built with its length.
  for (const rapidxml::xml_node<>* child = body->first_node(); child; child = child->next_sibling())
    names += std::string(child->name(), child->name_size()) + " ";
  EXPECT_EQ(names, "w:tbl w:p w:tbl w:p ");
}

}  // namespace
