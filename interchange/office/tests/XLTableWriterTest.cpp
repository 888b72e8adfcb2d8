// The Excel table writer: a table as a group of cell shapes, each painting
// its fill with one path, stroking the sides its borders name with others
// and holding its text.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interchange/office/tests/XLDrawingTestSupport.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "pdf/tests/ExportTestSupport.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace xl_test {
namespace {

using Gdiplus::RectF;

// A table is put on the document's page, exported into the inherited drawing node, and read back
// as one group whose children are the cell shapes. Helpers turn each cell's geometry into short
// strings, so that the fill path and the border strokes can be compared as lists in their written
// order. The shape counter starts at 40 and is moved by the cells alone, which makes the first
// cell 41. A test that exports twice clears the drawing in between, because the cells are looked
// up in the first group found.
class XLTableWriter : public export_test::ExportTest, public DrawingWriting {
 protected:
  // ExportTest stands first among the bases, so the document is constructed before its address is
  // passed on here.
  XLTableWriter() : DrawingWriting(&document) { writer.m_nShapeId = 40; }
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_FONTS_CONF)); }
  // The font system is one shared instance, so the system's configuration is put back for the
  // suites that run after this one.
  static void TearDownTestSuite() { Gdiplus::FontSystem::Instance().UseSystemConfiguration(); }

  // A table of the cells, upright with its top left at (10, 20).
  DGTable& Table(const std::vector<RectF>& cells, unsigned borders = DGTableCell::kBorderFrame) {
    auto* table = new DGTable;
    page->GetActiveLayer()->AppendChild(table, true);
    table->SetMaster();
    Place(*table, 10, 20, 200, 80);
    // The boxes are relative to the table's top left corner and are used at their own size; the
    // 200 by 80 given to the table does not stretch them.
    for (const RectF& box : cells) {
      auto cell = std::make_unique<DGTableCell>(box);
      // Parent and borders are set before the cell is handed over, as the local pointer is null
      // after the move.
      cell->SetParent(table);
      cell->SetCellBorders(borders);
      table->AddCell(std::move(cell));
    }
    return *table;
  }

  std::vector<Node*> Cells() { return Children(drawing->first_node("xdr:grpSp"), "xdr:sp"); }

  // Each path of the cell as "attributes: x,y x,y" in EMU.
  static std::vector<std::string> Paths(Node* cell) {
    std::vector<std::string> paths;
    for (Node* path : Children(At(cell, "xdr:spPr/a:custGeom/a:pathLst"), "a:path")) {
      std::string points;
      // Steps without a point, such as a:close, are passed over, so these strings cannot tell a
      // closed path from an open one.
      for (Node* step = path->first_node(); step; step = step->next_sibling())
        if (Node* pt = step->first_node("a:pt")) points += " " + Attr(pt, "x") + "," + Attr(pt, "y");
      paths.push_back(Attrs(path) + ":" + points);
    }
    return paths;
  }
};

TEST_F(XLTableWriter, ACellIsATextBoxOfAFillPathThenItsBordersThenItsPaints) {
  DGTable& table = Table({RectF(0, 0, 100, 20)});
  // The cell's place is the sum of table, cell and offset: (10 + 0 + 5) * 10000 = 150000 and (20 +
  // 0 + 5) * 10000 = 250000.
  writer.ExportTable(&table, drawing, {5, 5});
  ASSERT_EQ(Cells().size(), 1u);
  Node* cell = Cells()[0];
  const std::string written = Printed(*cell);
  EXPECT_EQ(written.substr(0, written.find("<a:pathLst>")),
            "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"41\" name=\"Text 41\"/>"
            "<xdr:cNvSpPr txBox=\"1\"/></xdr:nvSpPr><xdr:spPr><a:xfrm><a:off x=\"150000\" y=\"250000\"/>"
            "<a:ext cx=\"1000000\" cy=\"200000\"/></a:xfrm><a:custGeom><a:avLst/><a:rect l=\"l\" t=\"t\" r=\"r\" "
            "b=\"b\"/>");
  // The fill path comes first and takes no stroke; each border is a path without fill, in the
  // order left, right, top, bottom. Keeping them apart lets a cell be filled all over while only
  // some sides are drawn.
  EXPECT_EQ(Paths(cell), (std::vector<std::string>{
                             "stroke=false w=1000000 h=200000: 0,0 1000000,0 1000000,200000 0,200000 0,0",
                             "fill=none w=1000000 h=200000: 0,0 0,200000",
                             "fill=none w=1000000 h=200000: 1000000,0 1000000,200000",
                             "fill=none w=1000000 h=200000: 0,0 1000000,0",
                             "fill=none w=1000000 h=200000: 0,200000 1000000,200000",
                         }));
  // The outline returns to its first corner with a fourth lnTo and is closed as well, which the
  // point strings above do not show.
  EXPECT_EQ(ChildNames(At(cell, "xdr:spPr/a:custGeom/a:pathLst")->first_node()),
            "a:moveTo a:lnTo a:lnTo a:lnTo a:lnTo a:close");
  EXPECT_EQ(ChildNames(At(cell, "xdr:spPr")), "a:xfrm a:custGeom a:solidFill a:ln");
  EXPECT_EQ(ChildNames(cell), "xdr:nvSpPr xdr:spPr") << "an empty cell has no body";
}

TEST_F(XLTableWriter, TheGroupCarriesTheTableItsTurnAndTheCellsTheNextIds) {
  DGTable& table = AddBorderedTable();
  table.SetName8("Prices & costs");
  // Angles are written in 60000ths of a degree, so 90 becomes 5400000.
  table.GetDGAngle().SetResultFloat(90);
  writer.ExportTable(&table, drawing, {});
  Node* group = drawing->first_node("xdr:grpSp");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(ChildNames(group), "xdr:nvGrpSpPr xdr:grpSpPr xdr:sp xdr:sp xdr:sp xdr:sp");
  // The group carries the table's own id instead of one from the counter, so the cells still start
  // at 41.
  EXPECT_EQ(Printed(*group->first_node()), "<xdr:nvGrpSpPr><xdr:cNvPr id=\"" + std::to_string(table.GetID()) +
                                               "\" name=\"Prices &amp; costs\"/><xdr:cNvGrpSpPr/></xdr:nvGrpSpPr>");
  // The child offset and extent repeat the group's own, so the cells' coordinates count in the
  // drawing's units without shift or scale. The turn is on the group alone; on the cells too, it
  // would be applied twice.
  EXPECT_EQ(Printed(*At(group, "xdr:grpSpPr")),
            "<xdr:grpSpPr><a:xfrm rot=\"5400000\"><a:off x=\"300000\" y=\"300000\"/><a:ext cx=\"2000000\" "
            "cy=\"800000\"/><a:chOff x=\"300000\" y=\"300000\"/><a:chExt cx=\"2000000\" cy=\"800000\"/></a:xfrm>"
            "</xdr:grpSpPr>");
  std::vector<std::string> cells;
  for (Node* cell : Cells()) {
    cells.push_back(Attr(At(cell, "xdr:nvSpPr/xdr:cNvPr"), "id") + " " + Placement(cell));
    EXPECT_EQ(Attrs(At(cell, "xdr:spPr/a:xfrm")), "") << "the cells stand upright in the group";
  }
  EXPECT_EQ(cells, (std::vector<std::string>{"41 300000,300000 1000000,400000", "42 1300000,300000 1000000,400000",
                                             "43 300000,700000 1000000,400000", "44 1300000,700000 1000000,400000"}));
  // Four cells move the counter from 40 to 44; the group takes nothing from it.
  EXPECT_EQ(writer.m_nShapeId, 44);
}

TEST_F(XLTableWriter, EachBorderBitStrokesItsOwnSideOrDiagonal) {
  DGTable& table = AddBorderedTable();
  writer.ExportTable(&table, drawing, {});
  const std::vector<Node*> cells = Cells();
  ASSERT_EQ(cells.size(), 4u);
  const auto Strokes = [&](size_t i) {
    std::vector<std::string> strokes = Paths(cells[i]);
    // The first path is the fill, so dropping it leaves only the borders. Without that path the
    // erase would act on an empty list.
    strokes.erase(strokes.begin());
    // The attributes end at the colon, and the 2 skips the colon and the blank after it.
    for (std::string& stroke : strokes) stroke = stroke.substr(stroke.find(':') + 2);
    return strokes;
  };
  EXPECT_EQ(Strokes(0), (std::vector<std::string>{"0,0 0,400000", "1000000,0 1000000,400000", "0,0 1000000,0",
                                                  "0,400000 1000000,400000"}));
  EXPECT_EQ(Strokes(1), (std::vector<std::string>{"0,0 1000000,0", "0,400000 1000000,400000"}));
  // Each diagonal is a path of its own, from the top left to the bottom right and from the top
  // right to the bottom left.
  EXPECT_EQ(Strokes(2), (std::vector<std::string>{"0,0 1000000,400000", "1000000,0 0,400000"})) << "an X, no side";
  EXPECT_EQ(Strokes(3), (std::vector<std::string>{"0,0 0,400000"}));
  // Without any border the cell is its fill path alone, still with its
  // stroke, which no path takes.
  table.GetCellList()[3]->SetCellBorders(0);
  // The old group has to go, or Cells() would find it again instead of the new one. The nodes held
  // in the list above belong to the first export and are not used after this.
  drawing->remove_all_nodes();
  writer.ExportTable(&table, drawing, {});
  EXPECT_EQ(Paths(Cells()[3]).size(), 1u);
  EXPECT_NE(At(Cells()[3], "xdr:spPr/a:ln"), nullptr);
}

TEST_F(XLTableWriter, AMergedCellIsOneLargerShapeAndACellsTextItsBody) {
  DGTable& table = Table({RectF(0, 0, 200, 40), RectF(0, 40, 100, 40), RectF(100, 40, 100, 40)});
  table.GetCellList()[0]->SetPlainText(L"Merged");
  writer.ExportTable(&table, drawing, {});
  const std::vector<Node*> cells = Cells();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(Placement(cells[0]), "100000,200000 2000000,400000") << "two columns of 100 merged";
  EXPECT_EQ(ChildNames(cells[0]), "xdr:nvSpPr xdr:spPr xdr:txBody");
  EXPECT_NE(Printed(*cells[0]).find("<a:t>Merged</a:t>"), std::string::npos) << Printed(*cells[0]);
  EXPECT_EQ(ChildNames(cells[1]), "xdr:nvSpPr xdr:spPr");
}

TEST_F(XLTableWriter, AHiddenTableOrOneOutsideADocumentWritesNothing) {
  DGTable& table = Table({RectF(0, 0, 100, 20)});
  rapidxml::xml_document<> other;
  Node* loose = other.allocate_node(rapidxml::node_element, "xdr:grpSp");
  // The refusals for a loose node, a null table and a null parent are tried while the table is
  // still visible; once it is hidden, they would pass for the wrong reason.
  writer.ExportTable(&table, loose, {});
  writer.ExportTable(nullptr, drawing, {});
  writer.ExportTableCell(table.GetCellList()[0].get(), nullptr, {}, &table);
  table.GetMiscSheet().HideShape.SetResultBool(true);
  writer.ExportTable(&table, drawing, {});
  EXPECT_EQ(loose->first_node(), nullptr);
  EXPECT_EQ(drawing->first_node(), nullptr);
  EXPECT_EQ(writer.m_nShapeId, 40);
}

TEST_F(XLTableWriter, CellsOfNoNumberOrNoSizeStillGiveWholeNumbersAndNoNegativeExtent) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  DGTable& table = Table({RectF(kNaN, 0, kNaN, 1e30f), RectF(0, 0, -50, -20)});
  writer.ExportTable(&table, drawing, {});
  const std::vector<Node*> cells = Cells();
  ASSERT_EQ(cells.size(), 2u);
  // A position or width that is not a number becomes 0, even though the table stands at x 10,
  // while the valid y still gives 200000. The height of 1e30 is capped at 27273042316900.
  EXPECT_EQ(Placement(cells[0]), "0,200000 0,27273042316900");
  // A size of -50 by -20 is written as its absolute value, and the offset is not shifted to make
  // up for it.
  EXPECT_EQ(Placement(cells[1]), "100000,200000 500000,200000");
  // The path's declared size is positive as well, but its points keep the sign of the box and run
  // to the left of and above the origin.
  EXPECT_EQ(Paths(cells[1])[0], "stroke=false w=500000 h=200000: 0,0 -500000,0 -500000,-200000 0,-200000 0,0");
}

}  // namespace
}  // namespace xl_test
