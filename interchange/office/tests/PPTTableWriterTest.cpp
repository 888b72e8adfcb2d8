// The table writer: the grid from the cells' edges, spans and merged
// cells, anchors and borders, and what it leaves out.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interchange/office/tests/PPTWriterTestSupport.h"
#include "model/render/DGText_Align.h"
#include "model/render/LineFormat.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"

namespace ppt_test {
namespace {

using Gdiplus::RectF;

// Builds tables out of free-standing cell rectangles and checks the DrawingML table written for
// them. The table has no rows or columns of its own: the writer derives the grid from the cells'
// edges, then writes one a:tc for each grid position, including those covered by a merged cell.
// AddCell fills the table, ExportTable writes it into the tree, and the other helpers read the
// grid, the spans and the attributes back.
class PPTTableWriter : public ::testing::Test, public SlideWriting {
 protected:
  // Hands the cell over to the table and returns a reference for further formatting. The reference
  // is taken before the move, because the pointer is empty afterwards.
  DGTableCell& AddCell(const RectF& box, unsigned borders = 0) {
    auto cell = std::make_unique<DGTableCell>(box);
    cell->SetCellBorders(borders);
    DGTableCell& added = *cell;
    table.AddCell(std::move(cell));
    return added;
  }

  // The attributes of every cell, row by row.
  std::vector<std::vector<std::string>> CellAttributes() {
    std::vector<std::vector<std::string>> rows;
    for (Node* tr : Children(Table(), "a:tr")) {
      rows.emplace_back();
      for (Node* tc : Children(tr, "a:tc")) rows.back().push_back(Attrs(tc));
    }
    return rows;
  }

  // Collects one attribute from the children of a given name. An empty list name means the table
  // element itself, which is where the rows are.
  std::vector<std::string> Widths(const char* list, const char* element, const char* attribute) {
    std::vector<std::string> widths;
    Node* parent = std::string(list).empty() ? Table() : At(Table(), list);
    for (Node* child : Children(parent, element)) widths.push_back(Attr(child, attribute));
    return widths;
  }

  Node* Table() { return At(tree, "p:graphicFrame/a:graphic/a:graphicData/a:tbl"); }

  DGTable table;
};

TEST_F(PPTTableWriter, UnmergedCellsMakeOneGridColumnAndOneCellEach) {
  // Each cell is 100 by 40 units, so at 7600 EMU a column is 760000 wide and a row 304000 high.
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column) AddCell(RectF(column * 100.0f, row * 40.0f, 100, 40));
  table.SetName8("Prices & <costs>");
  writer.ExportTable(&table, tree, {});

  Node* frame = tree->first_node("p:graphicFrame");
  ASSERT_NE(frame, nullptr);
  // A frame is placed as a shape is, under its own element name.
  EXPECT_EQ(ChildNames(frame), "p:nvGraphicFramePr p:xfrm a:graphic");
  EXPECT_EQ(ChildNames(At(frame, "p:xfrm")), "a:off a:ext");
  // Attrs shows the parsed value, so the ampersand and brackets appear unescaped here. The id is
  // the table's own and not one from the writer's counter.
  EXPECT_EQ(Attrs(At(frame, "p:nvGraphicFramePr/p:cNvPr")),
            "id=" + std::to_string(table.GetID()) + " name=Prices & <costs>");
  EXPECT_EQ(Attrs(At(frame, "p:nvGraphicFramePr/p:cNvGraphicFramePr/a:graphicFrameLocks")), "noGrp=1");
  EXPECT_EQ(Printed(*At(frame, "p:nvGraphicFramePr/p:nvPr")),
            "<p:nvPr><p:extLst><p:ext uri=\"{D42A27DB-BD31-4B8C-83A1-F6EECF244321}\"><p14:modId "
            "xmlns:p14=\"http://schemas.microsoft.com/office/powerpoint/2010/main\" val=\"4264270994\"/></p:ext>"
            "</p:extLst></p:nvPr>");
  EXPECT_EQ(Attrs(At(frame, "a:graphic/a:graphicData")), "uri=http://schemas.openxmlformats.org/drawingml/2006/table");
  EXPECT_EQ(Printed(*At(Table(), "a:tblPr")),
            "<a:tblPr><a:tableStyleId>{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}</a:tableStyleId></a:tblPr>");
  EXPECT_EQ(Widths("a:tblGrid", "a:gridCol", "w"), (std::vector<std::string>{"760000", "760000", "760000"}));
  EXPECT_EQ(Widths("", "a:tr", "h"), (std::vector<std::string>{"304000", "304000"}));
  const std::vector<std::string> plain(3, "");
  EXPECT_EQ(CellAttributes(), (std::vector<std::vector<std::string>>{plain, plain}));
}

TEST_F(PPTTableWriter, AMergedCellSpansColumnsAndRowsWithCoveredCellsAfterIt) {
  // This cell covers two columns and two rows. The edge at x = 100 that divides it comes from the
  // cells of the last row.
  AddCell(RectF(0, 0, 200, 80));
  AddCell(RectF(200, 0, 100, 40));
  AddCell(RectF(200, 40, 100, 40));
  for (int column = 0; column < 3; ++column) AddCell(RectF(column * 100.0f, 80, 100, 40));
  writer.ExportTable(&table, tree, {});

  // Every row keeps three cells. To the right of the merged cell the position has hMerge and
  // repeats the row span, below it vMerge and the column span, and the position diagonally
  // opposite has vMerge alone.
  EXPECT_EQ(CellAttributes(), (std::vector<std::vector<std::string>>{
                                  {"rowSpan=2 gridSpan=2", "hMerge=1 rowSpan=2", ""},
                                  {"gridSpan=2 vMerge=1", "vMerge=1", ""},
                                  {"", "", ""},
                              }));
  // A covered position is still a complete cell, with an empty paragraph and an empty tcPr.
  Node* covered = Children(Children(Table(), "a:tr")[0], "a:tc")[1];
  EXPECT_EQ(Printed(*covered),
            "<a:tc hMerge=\"1\" rowSpan=\"2\"><a:txBody><a:bodyPr/><a:lstStyle/><a:p/></a:txBody>"
            "<a:tcPr/></a:tc>");
}

TEST_F(PPTTableWriter, EdgesCloserThanHalfAPixelAreOneColumnAndRowsMissedByEveryCellAreLeftOut) {
  AddCell(RectF(0, 0, 100, 40));
  // The right edges at 100 and 100.4 are 0.4 apart and fall together, so there is one column, and
  // its width is taken from 100.
  AddCell(RectF(0, 80, 100.4f, 20));
  writer.ExportTable(&table, tree, {});
  EXPECT_EQ(Widths("a:tblGrid", "a:gridCol", "w"), (std::vector<std::string>{"760000"}));
  // The row from 40 to 100 is crossed at 70 by no cell.
  EXPECT_EQ(Widths("", "a:tr", "h"), (std::vector<std::string>{"304000"}));
}

TEST_F(PPTTableWriter, BordersComeInTheirOrderWithTheLinesWidthCapsAndDashes) {
  // Six bits are set, one for each of the four sides and the two diagonals.
  DGTableCell& cell = AddCell(RectF(0, 0, 100, 40), 0x3F);
  cell.GetCellFormat().m_line.m_weight = 2;
  writer.ExportTable(&table, tree, {});
  Node* properties = At(Table(), "a:tr/a:tc/a:tcPr");
  ASSERT_NE(properties, nullptr);
  // The six names joined by spaces are 45 characters long; cutting there keeps out whatever else
  // tcPr holds after the borders.
  EXPECT_EQ(ChildNames(properties).substr(0, 45), "a:lnL a:lnR a:lnT a:lnB a:lnTlToBr a:lnBlToTr");
  // Stops at the first child that is not a border. The weight of 2 gives 2 * 7600 = 15200 on all
  // six.
  for (Node* border = properties->first_node(); border && Name(border).starts_with("a:ln");
       border = border->next_sibling())
    EXPECT_EQ(Attrs(border), "w=15200 cap=flat cmpd=sng algn=ctr") << Name(border);

  struct Case {
    float weight;
    int dash;
    std::string width;
    std::string dashes;
  };
  // A weight of 0.3 would be 2280 EMU and is raised to 3000, while 0.5 gives 3800 unchanged, so
  // the floor lies between them. Dash ids 0 and 1 write no dash element.
  for (const Case& c : {Case{0.3f, 1, "3000", ""}, Case{0.5f, 0, "3800", ""},
                        Case{1, 10, "7600", "<a:custDash><a:ds d=\"250000\" sp=\"250000\"/></a:custDash>"}}) {
    LineFormat line;
    line.m_weight = c.weight;
    line.m_dash.SetID(c.dash);
    Node* border = slide.allocate_node(rapidxml::node_element, "a:lnL");
    // The border is attached before the call so that it belongs to the slide's document.
    tree->append_node(border);
    writer.ExportTableBorder(&line, border);
    EXPECT_EQ(Attr(border, "w"), c.width) << c.weight;
    Node* dash = border->first_node("a:custDash");
    EXPECT_EQ(dash ? Printed(*dash) : "", c.dashes) << c.dash;
  }
}

TEST_F(PPTTableWriter, TheCellsVerticalAlignmentGivesItsAnchor) {
  // A table cell is anchored at the top, centre or bottom here, so a justified one falls back to
  // ctr.
  const int aligns[] = {DGText_Align_Top, DGText_Align_Middle, DGText_Align_Bottom, DGText_Align_Justify};
  for (int i = 0; i < 4; ++i) AddCell(RectF(i * 50.0f, 0, 50, 20)).GetCellTextFormat().m_vAlign = aligns[i];
  writer.ExportTable(&table, tree, {});
  std::vector<std::string> anchors;
  for (Node* tc : Children(At(Table(), "a:tr"), "a:tc")) anchors.push_back(Attr(At(tc, "a:tcPr"), "anchor"));
  EXPECT_EQ(anchors, (std::vector<std::string>{"t", "ctr", "b", "ctr"}));
}

TEST_F(PPTTableWriter, NothingIsWrittenForAHiddenOrEmptyTableOrWithoutADocument) {
  writer.ExportTable(&table, tree, {});
  EXPECT_EQ(tree->first_node(), nullptr) << "a table without cells";
  // A cell of no size still counts as a cell: the table is written, with a column of width 0.
  AddCell(RectF(0, 0, 0, 0));
  writer.ExportTable(&table, tree, {});
  EXPECT_EQ(Widths("a:tblGrid", "a:gridCol", "w"), (std::vector<std::string>{"0"})) << "a cell of no size";
  tree->remove_all_nodes();

  // With a real cell in the table, an empty result from the calls below can come just from the
  // parent, the missing table or the hidden flag.
  AddCell(RectF(0, 0, 100, 40));
  rapidxml::xml_document<> other;
  Node* loose = other.allocate_node(rapidxml::node_element, "p:spTree");
  writer.ExportTable(&table, loose, {});
  writer.ExportTable(&table, nullptr, {});
  writer.ExportTable(nullptr, tree, {});
  // This comes last because the table stays hidden from here on, which would mask the other
  // reasons.
  table.GetMiscSheet().HideShape.SetResultBool(true);
  writer.ExportTable(&table, tree, {});
  EXPECT_EQ(loose->first_node(), nullptr);
  EXPECT_EQ(tree->first_node(), nullptr);
}

TEST_F(PPTTableWriter, HugeAndNonFiniteEdgesStayWithinTheNumbersAReaderTakes) {
  // 1e30 * 7600 is far beyond a 64-bit integer, and converting such a float is undefined in C++,
  // so the value has to be limited before it is converted.
  AddCell(RectF(0, 0, 1e30f, 40));
  writer.ExportTable(&table, tree, {});
  EXPECT_EQ(Widths("a:tblGrid", "a:gridCol", "w"), (std::vector<std::string>{"27273042316900"}))
      << "DrawingML's widest coordinate";
}

}  // namespace
}  // namespace ppt_test
