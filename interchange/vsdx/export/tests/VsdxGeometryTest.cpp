// The geometry sections as exact XML: row kinds and their indexes, the
// closing row, ellipses that take up their move, arcs flattened to curves,
// connectors written unmirrored, and the rectangles, strokes and polylines
// of the item writers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "interchange/vsdx/export/tests/VsdxWritersPeer.h"
#include "model/connect/DGConnectLine.h"
#include "model/geometry/DGPathSegArcTo.h"
#include "model/geometry/DGPathSegArcTo2.h"
#include "model/geometry/DGPathSegClosePath.h"
#include "model/geometry/DGPathSegEllipse.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/geometry/tests/ShapeTestSupport.h"
#include "model/table/DGTable.h"

namespace {

using namespace vsdx_writers_test;
using Gdiplus::PointF;

// The five flag cells that open a section which is filled, drawn and shown. They precede the first
// row, so a test that puts this string directly before a row also proves that nothing stands
// between the two.
constexpr const char* kFlags =
    "<Cell N=\"NoFill\" V=\"0\"/><Cell N=\"NoLine\" V=\"0\"/><Cell N=\"NoShow\" V=\"0\"/>"
    "<Cell N=\"NoSnap\" V=\"0\"/><Cell N=\"NoQuickDrag\" V=\"0\"/>";

// Builds the expected text of one relative row. The coordinates are passed as strings, so the
// comparison covers the writer's number formatting too: "0.25" would not match "0.250". Row
// indexes count from 1.
std::string Rel(const char* type, int index, const char* x, const char* y) {
  return std::string("<Row T=\"") + type + "\" IX=\"" + std::to_string(index) + "\"><Cell N=\"X\" V=\"" + x +
         "\"/><Cell N=\"Y\" V=\"" + y + "\"/></Row>";
}

using ShapeTest::MakeShape;

// A connector without geometry whose local frame is its parent's.
std::unique_ptr<DGConnectLine> MakeConnector(float width, float height) {
  // Whatever sections the connector has after SetMaster are removed one by one from the front, so
  // that the section a test adds is the first and gets IX 0.
  auto connector = std::make_unique<DGConnectLine>();
  connector->GetDGWidth().SetResultFloat(width);
  connector->GetDGHeight().SetResultFloat(height);
  connector->SetMaster();
  while (connector->GetGeomCount() > 0) connector->RemovePathSegList(0);
  return connector;
}

// Hands the shape a new section by raw pointer and returns a reference, through which the tests go
// on adding segments. The fill is switched on explicitly because kFlags expects NoFill to be 0.
DGPathSegList& AddSection(DGShape& shape) {
  auto* section = new DGPathSegList(&shape);
  shape.AddPathSegList(section);
  section->SetGeometryNoFill(false);
  return *section;
}

// Writes the geometry of one item at a time. Geometry() clears the output first, so a test can
// change a segment and call it again, or compare two items, without seeing the earlier section in
// the result.
class VsdxGeometry : public WriterTest {
 protected:
  std::string Geometry(DGItem& item) {
    Clear();
    Write(&item);
    Writers::GeometrySection(writer, sheet);
    return Written();
  }
};

TEST_F(VsdxGeometry, ItemsWithoutGeometryWriteNoSection) {
  auto shape = MakeShape(100, 50);
  EXPECT_EQ(Geometry(*shape), "");
  DGTable table;
  EXPECT_EQ(Geometry(table), "");
}

// Y is turned over: in a shape 50 high the point (0, 0) becomes "0","1" and (100, 50) becomes
// "1","0". The close segment writes no row but uses up index 4, so the closing line back to the
// start carries index 5, not 4.
TEST_F(VsdxGeometry, ACloseUsesAnIndexAndTheClosingRowComesAfterIt) {
  auto shape = MakeShape(100, 50);
  DGPathSegList& section = AddSection(*shape);
  section.MoveTo({0, 0}, true);
  section.LineTo({100, 0}, true);
  section.LineTo({100, 50}, true);
  section.AddTail(new DGPathSegClosePath(&section));
  section.SetGeometryClosed(true);
  EXPECT_EQ(Geometry(*shape), std::string("<Section N=\"Geometry\" IX=\"0\">") + kFlags +
                                  Rel("RelMoveTo", 1, "0", "1") + Rel("RelLineTo", 2, "1", "1") +
                                  Rel("RelLineTo", 3, "1", "0") + Rel("RelLineTo", 5, "0", "1") + "</Section>");
}

// Whether the closing row is written depends on the distance from the last point to the first. An
// end at (0.05, 0.05) counts as the start itself, one at (0.2, 0) does not and gets a line back to
// it. This figure has no close segment to use up an index, so that line is row 4. An open figure
// gets none at either distance.
TEST_F(VsdxGeometry, AFigureEndingAtItsStartOrLeftOpenGetsNoClosingRow) {
  auto shape = MakeShape(100, 50);
  DGPathSegList& section = AddSection(*shape);
  section.MoveTo({0, 0}, true);
  section.LineTo({100, 50}, true);
  section.LineTo({0.05f, 0.05f}, true);
  section.SetGeometryClosed(true);
  std::string written = Geometry(*shape);
  EXPECT_EQ(written.find("IX=\"4\""), std::string::npos) << written;
  // Segment 2 is the second line, after the move and the first line; moving its end 0.2 pixels
  // from the start is enough to bring the closing row back.
  section.GetAt(2)->SetEndPt({0.2f, 0}, false);
  written = Geometry(*shape);
  EXPECT_NE(written.find(Rel("RelLineTo", 4, "0", "1")), std::string::npos) << written;
  section.SetGeometryClosed(false);
  written = Geometry(*shape);
  EXPECT_EQ(written.find("IX=\"4\""), std::string::npos) << written;
}

// The move writes no row, and the ellipse takes index 1 in its place. The values are inches at 96
// pixels each: the centre (48, 48) gives 0.5, 0.5 and the axis point (96, 48) gives A = 1, B =
// 0.5. The point (48, 0) at the top edge gives D = 1, since heights are measured from the bottom.
TEST_F(VsdxGeometry, AnEllipseTakesUpTheMoveBeforeIt) {
  auto shape = MakeShape(96, 96);
  DGPathSegList& section = AddSection(*shape);
  section.MoveTo({0, 0}, true);
  section.AddTail(new DGPathSegEllipse(PointF(48, 48), PointF(96, 48), PointF(48, 0), &section));
  const std::string written = Geometry(*shape);
  // The cells keep their formulas, the vertical ones measured upwards.
  EXPECT_EQ(written, std::string("<Section N=\"Geometry\" IX=\"0\">") + kFlags +
                         "<Row T=\"Ellipse\" IX=\"1\"><Cell N=\"X\" V=\"0.5\" F=\"Width*0.5\"/>"
                         "<Cell N=\"Y\" V=\"0.5\" F=\"Height*0.5\"/><Cell N=\"A\" V=\"1\" F=\"Width*1\"/>"
                         "<Cell N=\"B\" V=\"0.5\" F=\"Height*0.5\"/><Cell N=\"C\" V=\"0.5\" F=\"Width*0.5\"/>"
                         "<Cell N=\"D\" V=\"1\" F=\"Height*1\"/></Row></Section>");
}

// A flattened arc is mirrored for both kinds of item, while the line after it is mirrored for the
// plain shape only: y = 25 of 100 gives 0.75 there and 0.25 in the connector. The arc starts at
// half height, so its move row is the same either way. Its first control point lies at y =
// 77.6142, which turned over is the 0.223858 in cell B.
TEST_F(VsdxGeometry, ArcsByRadiiAreFlattenedToCurvesMirroredForConnectorsToo) {
  for (const bool connector : {false, true}) {
    std::unique_ptr<DGShape> item = connector ? MakeConnector(100, 100) : MakeShape(100, 100);
    DGPathSegList& section = AddSection(*item);
    section.MoveTo({100, 50}, true);
    section.AddTail(new DGPathSegArcTo2(PointF(50, 50), 50, 50, 0, 90, &section, eJointCorner));
    section.LineTo({0, 25}, true);
    const std::string written = Geometry(*item);
    // The arc from (100, 50) a quarter round to (50, 100), y growing down.
    EXPECT_NE(written.find(std::string(kFlags) + Rel("RelMoveTo", 1, "1", "0.5") +
                           "<Row T=\"RelCubBezTo\" IX=\"2\"><Cell N=\"X\" V=\"0.5\"/><Cell N=\"Y\" V=\"0\"/>"
                           "<Cell N=\"A\" V=\"1\"/><Cell N=\"B\" V=\"0.223858\"/>"
                           "<Cell N=\"C\" V=\"0.776142\"/><Cell N=\"D\" V=\"0\"/></Row>"),
              std::string::npos)
        << connector << written;
    EXPECT_NE(written.find(Rel("RelLineTo", 3, "0", connector ? "0.25" : "0.75")), std::string::npos)
        << connector << written;
  }
}

// The same line is written from both kinds of item. Its end at y = 10 of 40 stays 0.25 in the
// connector and becomes 1 - 0.25 = 0.75 in the plain shape.
TEST_F(VsdxGeometry, AConnectorsLinesAreNotMirrored) {
  auto connector = MakeConnector(100, 40);
  DGPathSegList& section = AddSection(*connector);
  section.MoveTo({0, 0}, true);
  section.LineTo({100, 10}, true);
  EXPECT_NE(Geometry(*connector).find(Rel("RelLineTo", 2, "1", "0.25")), std::string::npos) << Written();
  auto plain = MakeShape(100, 40);
  DGPathSegList& same = AddSection(*plain);
  same.MoveTo({0, 0}, true);
  same.LineTo({100, 10}, true);
  EXPECT_NE(Geometry(*plain).find(Rel("RelLineTo", 2, "1", "0.75")), std::string::npos) << Written();
}

// These rows hold inches instead of fractions: 96 pixels give X = 1 and the arc's bow of 24 gives
// A = 0.25. The angle of 90 degrees is written as -1.5708 radians, its sign changed along with the
// direction of y.
TEST_F(VsdxGeometry, AbsoluteRowsCarryTheirCellsAndAFormulaWithoutVisioFormIsLeftOut) {
  auto shape = MakeShape(96, 96);
  DGPathSegList& section = AddSection(*shape);
  section.MoveTo({0, 0}, true);
  section.AddTail(new DGPathSegArcTo(PointF(96, 0), 24, &section, eJointCorner));
  section.ArcTo({96, 96}, {48, 72}, 90, 0.5f, true);
  section.InfiniteLine({0, 48}, {96, 48}, true);
  auto* arc = section.GetAt(2)->ToEllipticalArcTo();
  ASSERT_NE(arc, nullptr);
  // Puts a formula on the ratio that cannot be translated. The cell must then be written with its
  // value alone, and the writer must count one untranslated formula.
  arc->GetDGRadiusRatio().SetFormulaForce("Foo+1");
  const std::string written = Geometry(*shape);
  EXPECT_NE(written.find("<Row T=\"ArcTo\" IX=\"2\"><Cell N=\"X\" V=\"1\""), std::string::npos) << written;
  EXPECT_NE(written.find("<Cell N=\"A\" V=\"0.25\""), std::string::npos) << written;
  // The ratio is no length: written as kept, its formula has no Visio form.
  EXPECT_NE(written.find("<Row T=\"EllipticalArcTo\" IX=\"3\">"), std::string::npos) << written;
  EXPECT_NE(written.find("<Cell N=\"C\" V=\"-1.5708\""), std::string::npos) << written;
  EXPECT_NE(written.find("<Cell N=\"D\" V=\"0.5\"/></Row>"), std::string::npos) << written;
  EXPECT_EQ(Writers::Untranslated(writer), 1);
  EXPECT_NE(written.find("<Row T=\"InfiniteLine\" IX=\"4\"><Cell N=\"X\" V=\"0\""), std::string::npos) << written;
}

// Dividing x by a width of 0 would give NaN, which must not reach the XML. The x fraction is
// written as 0 instead, while y = 50 of 50 is still turned over to 0 in the usual way.
TEST_F(VsdxGeometry, AShapeWithoutWidthWritesZeroFractions) {
  auto shape = MakeShape(0, 50);
  DGPathSegList& section = AddSection(*shape);
  section.MoveTo({0, 0}, true);
  section.LineTo({0, 50}, true);
  const std::string written = Geometry(*shape);
  EXPECT_NE(written.find(Rel("RelLineTo", 2, "0", "0")), std::string::npos) << written;
  EXPECT_EQ(written.find("nan"), std::string::npos) << written;
}

// The two flags ask for a fill and no line, which come out inverted as NoFill 0 and NoLine 1. The
// rectangle ends with a fifth row back at its start rather than relying on a close.
TEST_F(VsdxGeometry, TheItemWritersRectanglesStrokesAndPolylines) {
  Writers::RectGeometrySection(writer, sheet, true, false);
  EXPECT_EQ(Written(), std::string("<Section N=\"Geometry\" IX=\"0\"><Cell N=\"NoFill\" V=\"0\"/>"
                                   "<Cell N=\"NoLine\" V=\"1\"/><Cell N=\"NoShow\" V=\"0\"/>"
                                   "<Cell N=\"NoSnap\" V=\"0\"/><Cell N=\"NoQuickDrag\" V=\"0\"/>") +
                           Rel("RelMoveTo", 1, "0", "0") + Rel("RelLineTo", 2, "1", "0") +
                           Rel("RelLineTo", 3, "1", "1") + Rel("RelLineTo", 4, "0", "1") +
                           Rel("RelLineTo", 5, "0", "0") + "</Section>");
  Clear();
  // The ends are given directly as fractions, with y already counted upwards, and the last
  // argument is the section's index. A single stroke encloses nothing, so NoFill is 1.
  Writers::LineGeometrySection(writer, sheet, 0, 1, 1, 1, 3);
  EXPECT_EQ(Written(), std::string("<Section N=\"Geometry\" IX=\"3\"><Cell N=\"NoFill\" V=\"1\"/>"
                                   "<Cell N=\"NoLine\" V=\"0\"/><Cell N=\"NoShow\" V=\"0\"/>"
                                   "<Cell N=\"NoSnap\" V=\"0\"/><Cell N=\"NoQuickDrag\" V=\"0\"/>") +
                           Rel("RelMoveTo", 1, "0", "1") + Rel("RelLineTo", 2, "1", "1") + "</Section>");
  Clear();
  const PointF points[] = {{0, 0}, {50, 20}, {100, 40}};
  // The points are relative to the rectangle's own corner: only its size counts, not its position
  // at (500, 500). So (50, 20) in 100 by 40 gives 0.5, 0.5.
  Writers::LinesGeometrySection(writer, sheet, points, 3, Gdiplus::RectF(500, 500, 100, 40));
  EXPECT_EQ(Written(), std::string("<Section N=\"Geometry\" IX=\"0\">") + kFlags + Rel("RelMoveTo", 1, "0", "1") +
                           Rel("RelLineTo", 2, "0.5", "0.5") + Rel("RelLineTo", 3, "1", "0") + "</Section>");
  Clear();
  // One section is written for each polyline. The single point in the middle writes none but still
  // uses up index 1, so the last polyline stands in section 2.
  std::vector<std::vector<PointF>> polylines = {{{0, 0}, {10, 0}, {10, 10}}, {{5, 5}}, {{0, 10}, {10, 0}}};
  Writers::LinesGeometrySection(writer, sheet, polylines, Gdiplus::RectF(0, 0, 10, 10));
  const std::string written = Written();
  EXPECT_NE(written.find("<Section N=\"Geometry\" IX=\"0\">"), std::string::npos);
  EXPECT_EQ(written.find("IX=\"1\"><Cell N=\"NoFill\""), std::string::npos) << "a single point draws nothing";
  EXPECT_NE(written.find(std::string("<Section N=\"Geometry\" IX=\"2\">") + kFlags + Rel("RelMoveTo", 1, "0", "0") +
                         Rel("RelLineTo", 2, "1", "1") + "</Section>"),
            std::string::npos)
      << written;
}

}  // namespace
