// The Gantt chart in a worksheet drawing: the same drawing as on a slide,
// inside the spreadsheet's group and shape containers, with the grid's row
// lines drawn once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interchange/office/tests/XLDrawingTestSupport.h"
#include "model/table/DGTable.h"
#include "pdf/tests/GanttChartFixture.h"

namespace xl_test {
namespace {

class XLGanttWriter : public export_test::GanttChartTest, public DrawingWriting {
 protected:
  XLGanttWriter() : DrawingWriting(&document) {}

  DGGantt& Chart() {
    DGGantt& chart = TwoWeekChart();
    Place(chart, 0, 0, export_test::kChartWidth, export_test::kChartHeight);
    return chart;
  }

  Node* Group() { return drawing->first_node("xdr:grpSp"); }

  Node* ShapeNamed(const std::string& name) {
    for (Node* shape : Children(Group(), "xdr:sp"))
      if (Attr(At(shape, "xdr:nvSpPr/xdr:cNvPr"), "name") == name) return shape;
    return nullptr;
  }
};

TEST_F(XLGanttWriter, TheChartIsTheSpreadsheetsGroupOfShapesTakingTheNextIds) {
  DGGantt& chart = Chart();
  chart.SetName8("Plan");
  writer.m_nShapeId = 500;
  writer.ExportGantt(&chart, drawing, {});
  Node* group = Group();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Printed(*group->first_node()), "<xdr:nvGrpSpPr><xdr:cNvPr id=\"" + std::to_string(chart.GetID()) +
                                               "\" name=\"Plan\"/><xdr:cNvGrpSpPr/></xdr:nvGrpSpPr>");
  EXPECT_EQ(Printed(*At(group, "xdr:grpSpPr")),
            "<xdr:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"5980000\" cy=\"1600000\"/><a:chOff x=\"0\" "
            "y=\"0\"/><a:chExt cx=\"5980000\" cy=\"1600000\"/></a:xfrm></xdr:grpSpPr>");
  const std::vector<Node*> shapes = Children(group, "xdr:sp");
  ASSERT_FALSE(shapes.empty());
  for (size_t i = 0; i < shapes.size(); ++i) {
    Node* name = At(shapes[i], "xdr:nvSpPr/xdr:cNvPr");
    EXPECT_EQ(Attr(name, "id"), std::to_string(501 + i));
    // The grid is the chart's own shape, not a primitive, and carries no macro.
    EXPECT_EQ(Attrs(shapes[i]), Attr(name, "name") == "border" ? "" : "macro= textlink=") << i;
    EXPECT_EQ(ChildNames(At(shapes[i], "xdr:nvSpPr")), "xdr:cNvPr xdr:cNvSpPr");
  }
  EXPECT_EQ(ChildNames(group).find("p:"), std::string::npos) << ChildNames(group);
}

TEST_F(XLGanttWriter, TheGridDrawsEachRowLineOnce) {
  DGGantt& chart = Chart();
  chart.Tasks[1]->Hidden = true;
  writer.ExportGantt(&chart, drawing, {});
  Node* border = ShapeNamed("border");
  ASSERT_NE(border, nullptr);
  EXPECT_EQ(Placement(border), "0,0 5980000,1600000");
  std::vector<std::string> lines;
  for (Node* path : Children(At(border, "xdr:spPr/a:custGeom/a:pathLst"), "a:path")) {
    EXPECT_EQ(Attrs(path), "w=5980000 h=1600000 fill=none");
    lines.push_back(Attr(At(path, "a:moveTo/a:pt"), "x") + "," + Attr(At(path, "a:moveTo/a:pt"), "y") + " " +
                    Attr(At(path, "a:lnTo/a:pt"), "x") + "," + Attr(At(path, "a:lnTo/a:pt"), "y"));
  }
  // The tier line, the three row lines (the hidden row's counted), the
  // week line, 13 day lines and the four column lines.
  ASSERT_EQ(lines.size(), 1 + 3 + 1 + 13 + 4u);
  EXPECT_EQ(
      std::vector<std::string>(lines.begin() + 1, lines.begin() + 4),
      (std::vector<std::string>{"0,400000 5980000,400000", "0,700000 5980000,700000", "0,1000000 5980000,1000000"}));
  EXPECT_EQ(lines.back(), "2900000,0 2900000,1600000");
}

TEST_F(XLGanttWriter, TheDispatchSendsTablesAndChartsToTheirWritersInAnchorsOfTheirOwn) {
  DGGantt& chart = Chart();
  DGTable& table = AddBorderedTable();
  EXPECT_TRUE(writer.ExportItem(&table, drawing, {}, false, true));
  EXPECT_TRUE(writer.ExportItem(&chart, drawing, {}, false, true));
  const std::vector<std::string> ids = {std::to_string(table.GetID()), std::to_string(chart.GetID())};
  for (size_t i = 0; i < ids.size(); ++i) {
    Node* anchor = Written(i);
    ASSERT_NE(anchor, nullptr);
    const std::string names = ChildNames(anchor);
    EXPECT_TRUE(names.ends_with("xdr:to xdr:grpSp xdr:clientData")) << names;
    EXPECT_EQ(Attr(At(anchor, "xdr:grpSp/xdr:nvGrpSpPr/xdr:cNvPr"), "id"), ids[i]);
  }
  // A member of a group is written straight into the group's shape.
  drawing->remove_all_nodes();
  EXPECT_TRUE(writer.ExportItem(&table, drawing, {}, false, false));
  EXPECT_EQ(ChildNames(drawing), "xdr:grpSp");
}

}  // namespace
}  // namespace xl_test
