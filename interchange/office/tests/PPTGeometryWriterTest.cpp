// The custom geometry writer: each segment kind's path commands in EMU,
// the sections that are left out or marked, and a connector's route.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "interchange/office/tests/PPTWriterFixture.h"
#include "model/connect/tests/ConnectorFixture.h"
#include "model/geometry/DGPathSegArcTo.h"
#include "model/geometry/DGPathSegArcTo2.h"
#include "model/geometry/DGPathSegClosePath.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipse.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegInfiniteLine.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGPathSegMoveTo.h"
#include "model/geometry/DGPathSegNURBSTo.h"
#include "model/geometry/DGPathSegPolyLineTo.h"
#include "model/geometry/tests/ShapeTestSupport.h"

namespace {

using Gdiplus::PointF;
using ppt_test::Occurrences;
using ppt_test::WriterTest;
using Segments = std::function<void(DGPathSegList&)>;

// At the default 7600 EMU per pixel.
std::string Pt(long long x, long long y) {
  // The numbers are already EMU, so a caller scales by hand: a point at 10.5 pixels is passed as
  // 10.5 * 7600 = 79800.
  return "<a:pt x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/>";
}
std::string MoveCmd(long long x, long long y) { return "<a:moveTo>" + Pt(x, y) + "</a:moveTo>"; }
std::string LnTo(long long x, long long y) { return "<a:lnTo>" + Pt(x, y) + "</a:lnTo>"; }

// Every test draws on one shape of 100 by 50 pixels, which at the default scale gives the path
// width 760000 and height 380000 that the expectations repeat. Sections gather on the shape and
// written markup gathers under root, so a test that runs several rounds has to renew both between
// them.
class GeometryWriter : public WriterTest {
 protected:
  GeometryWriter() : shape(ShapeTest::MakeShape(100, 50)) { shape->UpdateTransform(); }

  DGPathSegList& AddSection(const Segments& fill) {
    auto* section = new DGPathSegList(shape.get());
    shape->AddPathSegList(section);
    // Set before fill runs, so that an ordinary section carries no fill mark while a test can
    // still turn the mark on from its own function.
    section->SetGeometryNoFill(false);
    fill(*section);
    return *section;
  }
  // The one path of a shape of one section.
  std::string PathOf(const Segments& fill) {
    // Adds the section to the current shape, exports it, and cuts away the list and path tags so
    // that a case compares the commands alone. The shape must have no section yet, or the other
    // section's path would end up in the result.
    AddSection(fill);
    writer.ExportPath(shape.get(), root, false);
    const std::string written = Written();
    const std::string head = "<a:pathLst><a:path w=\"760000\" h=\"380000\">", tail = "</a:path></a:pathLst>";
    // A result without the expected head comes back whole behind a word no case expects, so the
    // failure message shows what was written. The length check also keeps the subtraction in the
    // next line from wrapping below zero.
    if (written.rfind(head, 0) != 0 || written.size() < head.size() + tail.size()) return "unexpected: " + written;
    return written.substr(head.size(), written.size() - head.size() - tail.size());
  }

  std::unique_ptr<DGShape> shape;
};

// The commands are what stands between the opening and closing path tags, in EMU; the segments
// function fills a section that is already attached to the shape.
struct SegmentCase {
  const char* name;
  Segments segments;
  std::string commands;
};

// Segments with a direct counterpart become that command, and the others fall back to a straight
// line to their end point. The infinite line starts at its second defining point and runs to its
// first, so (90, 30) comes before (10, 20).
TEST_F(GeometryWriter, EachSegmentKindGivesItsCommands) {
  const SegmentCase cases[] = {
      {"move and line, with a point rounded half away from zero",
       [](DGPathSegList& s) {
         // Fractions of a pixel and negative positions outside the shape are kept: 10.5 * 7600 =
         // 79800 and -0.25 * 7600 = -1900.
         s.AddTail(new DGPathSegMoveTo(PointF(10.5f, -0.25f), &s, eJointCorner));
         s.AddTail(new DGPathSegLineTo(PointF(100, 50), &s, eJointCorner));
       },
       MoveCmd(79800, -1900) + LnTo(760000, 380000)},
      {"curve",
       [](DGPathSegList& s) {
         s.AddTail(new DGPathSegMoveTo(PointF(0, 0), &s, eJointCorner));
         s.AddTail(new DGPathSegCurveTo(PointF(10, 0), PointF(20, 10), PointF(30, 40), &s, eJointCorner));
       },
       MoveCmd(0, 0) + "<a:cubicBezTo>" + Pt(76000, 0) + Pt(152000, 76000) + Pt(228000, 304000) + "</a:cubicBezTo>"},
      {"flat arc",
       [](DGPathSegList& s) {
         s.AddTail(new DGPathSegMoveTo(PointF(0, 0), &s, eJointCorner));
         // A bow of 0 leaves no circle to describe, so the arc is written as its chord.
         s.AddTail(new DGPathSegArcTo(PointF(100, 0), 0, &s, eJointCorner));
       },
       MoveCmd(0, 0) + LnTo(760000, 0)},
      {"polyline to its last vertex",
       [](DGPathSegList& s) {
         s.AddTail(new DGPathSegMoveTo(PointF(0, 0), &s, eJointCorner));
         // The vertices in the formula don't reach the output; only the end point (90, 40) does,
         // as 684000 and 304000.
         s.AddTail(new DGPathSegPolyLineTo(PointF(90, 40), "POLYLINE(0,0,10,10,20,0,30,30)", &s, eJointCorner));
       },
       MoveCmd(0, 0) + LnTo(684000, 304000)},
      {"NURBS to its last point",
       [](DGPathSegList& s) {
         s.AddTail(new DGPathSegMoveTo(PointF(0, 0), &s, eJointCorner));
         // As with the polyline, the knots and control points are dropped and one line goes to
         // (80, 20).
         s.AddTail(new DGPathSegNURBSTo(PointF(80, 20), 1, 1, 0, 1, "NURBS(1,3,0,0,0.5,0.5,0.5,1)", &s, eJointSmooth));
       },
       MoveCmd(0, 0) + LnTo(608000, 152000)},
      {"infinite line between its defining points",
       [](DGPathSegList& s) { s.AddTail(new DGPathSegInfiniteLine(PointF(10, 20), PointF(90, 30), &s)); },
       MoveCmd(684000, 228000) + LnTo(76000, 152000)},
      {"move then ellipse: the ellipse's own start and four quarters",
       [](DGPathSegList& s) {
         s.AddTail(new DGPathSegMoveTo(PointF(0, 0), &s, eJointCorner));
         // The radii are 50 and 25 pixels, or 380000 and 190000 EMU. Each quarter's control points
         // lie about 0.5523 of a radius from its ends: 190000 * 0.5523 is about 104934, and 190000
         // - 104934 = 85066. The figure starts at the left end, and the move to (0, 0) before it
         // leaves no command, as it would otherwise open an empty figure.
         s.AddTail(new DGPathSegEllipse(PointF(50, 25), PointF(100, 25), PointF(50, 50), &s));
       },
       MoveCmd(0, 190000) + "<a:cubicBezTo>" + Pt(0, 85066) + Pt(170132, 0) + Pt(380000, 0) + "</a:cubicBezTo>" +
           "<a:cubicBezTo>" + Pt(589868, 0) + Pt(760000, 85066) + Pt(760000, 190000) + "</a:cubicBezTo>" +
           "<a:cubicBezTo>" + Pt(760000, 294934) + Pt(589868, 380000) + Pt(380000, 380000) + "</a:cubicBezTo>" +
           "<a:cubicBezTo>" + Pt(170132, 380000) + Pt(0, 294934) + Pt(0, 190000) + "</a:cubicBezTo>"},
      {"move then arc by radii: a start on the circle at the start angle",
       [](DGPathSegList& s) {
         s.AddTail(new DGPathSegMoveTo(PointF(0, 0), &s, eJointCorner));
         // The start takes the place of the plain move: 20 pixels below the centre (50, 25) is
         // (50, 45), or 380000 and 342000. Angles count 60000 to the degree, so 90 and 180 become
         // 5400000 and 10800000.
         s.AddTail(new DGPathSegArcTo2(PointF(50, 25), 20, 10, 90, 180, &s, eJointCorner));
       },
       MoveCmd(380000, 342000) + "<a:arcTo wR=\"152000\" hR=\"76000\" stAng=\"5400000\" swAng=\"10800000\"/>"},
      {"line then arc by radii: the arc goes on from the current point",
       [](DGPathSegList& s) {
         s.AddTail(new DGPathSegMoveTo(PointF(0, 0), &s, eJointCorner));
         s.AddTail(new DGPathSegLineTo(PointF(10, 10), &s, eJointCorner));
         // After a line there is a figure under way, so no new start is written and the earlier
         // points stay. A negative start angle is passed on as it is, not brought into the range
         // from 0 to 360: -45 * 60000 = -2700000.
         s.AddTail(new DGPathSegArcTo2(PointF(50, 25), 20, 10, -45, 30, &s, eJointCorner));
       },
       MoveCmd(0, 0) + LnTo(76000, 76000) +
           "<a:arcTo wR=\"152000\" hR=\"76000\" stAng=\"-2700000\" swAng=\"1800000\"/>"},
      {"elliptical arc through a point on its straight line",
       [](DGPathSegList& s) {
         s.AddTail(new DGPathSegMoveTo(PointF(0, 0), &s, eJointCorner));
         // The three points (0, 0), (50, 0) and (100, 0) lie on one line, so no ellipse passes
         // through them and the arc becomes a line to its end.
         s.AddTail(new DGPathSegEllipticalArcTo(PointF(100, 0), PointF(50, 0), 0, 1, &s, eJointCorner));
       },
       MoveCmd(0, 0) + LnTo(760000, 0)},
      {"a close-path segment lines back to the figure's start",
       [](DGPathSegList& s) {
         // The closing tag comes from this flag on the section, while the line back to (10, 10)
         // comes from the close-path segment; the expected commands hold both.
         s.SetGeometryClosed(true);
         s.AddTail(new DGPathSegMoveTo(PointF(10, 10), &s, eJointCorner));
         s.AddTail(new DGPathSegLineTo(PointF(90, 10), &s, eJointCorner));
         s.AddTail(new DGPathSegClosePath(&s));
       },
       MoveCmd(76000, 76000) + LnTo(684000, 76000) + LnTo(76000, 76000) + "<a:close/>"},
  };
  for (const SegmentCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new shape for each case, since PathOf adds a section to whatever shape is current, and an
    // emptied root, since an export appends to it.
    shape = ShapeTest::MakeShape(100, 50);
    shape->UpdateTransform();
    root->remove_all_nodes();
    EXPECT_EQ(PathOf(c.segments), c.commands);
  }
}

TEST_F(GeometryWriter, TheScaleSetsTheEmuOfEveryLength) {
  // The scale counts to two decimals: 1.234 gives 12300 EMU per pixel, not 12340. So the width is
  // 100 * 12300 = 1230000, the point 10.25 becomes 126075 and the radius 2 becomes 24600, while
  // angles don't depend on the scale.
  writer.SetOptions(1.234f, true, true, false);
  AddSection([](DGPathSegList& s) {
    s.AddTail(new DGPathSegMoveTo(PointF(0.5f, -0.5f), &s, eJointCorner));
    s.AddTail(new DGPathSegLineTo(PointF(10.25f, 1), &s, eJointCorner));
    s.AddTail(new DGPathSegArcTo2(PointF(50, 25), 2, 1, 0, 90, &s, eJointCorner));
  });
  writer.ExportPath(shape.get(), root, false);
  EXPECT_EQ(Written(), "<a:pathLst><a:path w=\"1230000\" h=\"615000\">" + MoveCmd(6150, -6150) + LnTo(126075, 12300) +
                           "<a:arcTo wR=\"24600\" hR=\"12300\" stAng=\"0\" swAng=\"5400000\"/></a:path></a:pathLst>");
}

TEST_F(GeometryWriter, AnArcToGivesTheArcOfItsBulge) {
  const std::string path = PathOf([](DGPathSegList& s) {
    s.AddTail(new DGPathSegMoveTo(PointF(0, 25), &s, eJointCorner));
    // A bow of 50 over a chord of 100 makes the radius 50, or 380000 EMU. Both angles stand one
    // unit, a 60000th of a degree, past the exact half turn of 10800000, and the comparison is
    // exact, so a change in the order of the angle arithmetic can show up here.
    s.AddTail(new DGPathSegArcTo(PointF(100, 25), 50, &s, eJointCorner));
  });
  // A half circle of radius 50 over the chord, from its left end over the top.
  EXPECT_EQ(path, MoveCmd(0, 190000) + "<a:arcTo wR=\"380000\" hR=\"380000\" stAng=\"10800001\" swAng=\"-10800001\"/>");
}

TEST_F(GeometryWriter, AnEllipticalArcThroughAPointGivesItsBezierPieces) {
  const std::string path = PathOf([](DGPathSegList& s) {
    s.AddTail(new DGPathSegMoveTo(PointF(0, 25), &s, eJointCorner));
    // The middle point (50, 0) lies off the chord and the axis ratio is 2, so this arc is truly
    // elliptical. The number of pieces is left open; the test fixes the start, the kind of command
    // and the end.
    s.AddTail(new DGPathSegEllipticalArcTo(PointF(100, 25), PointF(50, 0), 0, 2, &s, eJointCorner));
  });
  EXPECT_EQ(path.rfind(MoveCmd(0, 190000), 0), 0u) << path;
  EXPECT_NE(path.find("<a:cubicBezTo>"), std::string::npos) << path;
  // Every piece has three points, the last ending where the arc ends.
  EXPECT_EQ(Occurrences(path, "<a:pt "), 1 + 3 * Occurrences(path, "<a:cubicBezTo>")) << path;
  // The wanted text is 44 characters long and the search begins 60 from the end, so only the last
  // piece can match. For a path shorter than 60 the unsigned start wraps to a huge value and the
  // find fails, which fails the test.
  EXPECT_NE(path.find(Pt(760000, 190000) + "</a:cubicBezTo>", path.size() - 60), std::string::npos) << path;
}

// A section that isn't shown leaves no path at all, but a shown section without segments still
// leaves an empty one. With the last argument true the fill and stroke marks are left out, while
// the closing tag stays.
TEST_F(GeometryWriter, SectionsAreLeftOutOrMarkedByTheirCells) {
  AddSection([](DGPathSegList& s) {
    s.SetGeometryNoShow(true);
    s.AddTail(new DGPathSegMoveTo(PointF(0, 0), &s, eJointCorner));
  });
  AddSection([](DGPathSegList& s) {
    s.SetGeometryNoFill(true);
    s.SetGeometryNoLine(true);
  });
  AddSection([](DGPathSegList& s) { s.SetGeometryClosed(true); });
  // A negative width is written by its size: -100 still gives 760000, since a path's width can't
  // be negative in the format.
  shape->GetDGWidth().SetResultFloat(-100);
  writer.ExportPath(shape.get(), root, false);
  writer.ExportPath(shape.get(), root, true);
  EXPECT_EQ(Written(),
            "<a:pathLst><a:path w=\"760000\" h=\"380000\" fill=\"none\" stroke=\"false\"/>"
            "<a:path w=\"760000\" h=\"380000\"><a:close/></a:path></a:pathLst>"
            "<a:pathLst><a:path w=\"760000\" h=\"380000\"/><a:path w=\"760000\" h=\"380000\"><a:close/></a:path>"
            "</a:pathLst>");
}

TEST_F(GeometryWriter, ABadShapeOrParentWritesNothingAndBadNumbersStayNumbers) {
  AddSection([](DGPathSegList& s) {
    s.AddTail(new DGPathSegMoveTo(PointF(std::numeric_limits<float>::quiet_NaN(), 1e30f), &s, eJointCorner));
    s.AddTail(new DGPathSegLineTo(PointF(std::numeric_limits<float>::infinity(), -1e30f), &s, eJointCorner));
  });
  // Each exporter gets a missing shape and a parent it can't write to. Nothing may appear under
  // root or under the loose node, and none of the calls may fail.
  writer.ExportPath(shape.get(), nullptr, false);
  writer.ExportPath(shape.get(), &loose, false);
  writer.ExportPath(nullptr, root, false);
  writer.ExportConnectLinePath(shape.get(), &loose);
  writer.ExportConnectLinePath(nullptr, root);
  EXPECT_EQ(Written(), "");
  EXPECT_EQ(loose.first_node(), nullptr);
  // Of the four bad coordinates only the infinite x keeps a value, the largest coordinate
  // DrawingML allows; NaN and both huge values come out as 0.
  writer.ExportPath(shape.get(), root, false);
  // The model keeps no huge coordinate; what is left is held to the widest coordinate.
  EXPECT_EQ(Written(), "<a:pathLst><a:path w=\"760000\" h=\"380000\">" + MoveCmd(0, 0) + LnTo(27273042316900, 0) +
                           "</a:path></a:pathLst>");
}

TEST_F(GeometryWriter, ARouteGivesItsStartsLinesAndBezierTriplesWithoutClosing) {
  // The section is closed, yet the route stops at its last corner (0, 50) with no closing tag,
  // because a connector is an open line; for the same reason its path is marked as having no fill.
  ShapeTest::AddPolygon(*shape, {{0, 0}, {100, 0}, {100, 50}, {0, 50}})->SetGeometryClosed(true);
  writer.ExportConnectLinePath(shape.get(), root);
  EXPECT_EQ(Written(), "<a:pathLst><a:path w=\"760000\" h=\"380000\" fill=\"none\">" + MoveCmd(0, 0) + LnTo(760000, 0) +
                           LnTo(760000, 380000) + LnTo(0, 380000) + "</a:path></a:pathLst>");
  // The second round needs an emptied root and a shape without the polygon, or the curve would
  // follow the earlier route in the output.
  root->remove_all_nodes();
  shape = ShapeTest::MakeShape(100, 50);
  AddSection([](DGPathSegList& s) {
    s.AddTail(new DGPathSegMoveTo(PointF(0, 0), &s, eJointCorner));
    s.AddTail(new DGPathSegCurveTo(PointF(10, 0), PointF(20, 10), PointF(30, 40), &s, eJointCorner));
  });
  writer.ExportConnectLinePath(shape.get(), root);
  EXPECT_EQ(Written(), "<a:pathLst><a:path w=\"760000\" h=\"380000\" fill=\"none\">" + MoveCmd(0, 0) +
                           "<a:cubicBezTo>" + Pt(76000, 0) + Pt(152000, 76000) + Pt(228000, 304000) +
                           "</a:cubicBezTo></a:path></a:pathLst>");
}

class ConnectorPath : public WriterTest {};

// The route's first page point (10, 10) becomes the origin. The corner (60, 10) is then 50 pixels
// along, or 380000, and the end (110, 40) is 100 along and 30 down, or 760000 and 228000.
TEST_F(ConnectorPath, ARoutedConnectorIsWrittenInItsOwnCoordinates) {
  DGConnectLine& connector = connector_fixture::Place(*page, {{10, 10}, {60, 10}, {60, 40}, {110, 40}});
  writer.ExportConnectLinePath(&connector, root);
  const std::string written = Written();
  // The 12 skips the mark itself, whose text is 12 characters long, leaving just the commands and
  // the closing tags.
  const std::string commands = written.substr(written.find("fill=\"none\">") + 12);
  EXPECT_EQ(commands,
            "<a:moveTo><a:pt x=\"0\" y=\"0\"/></a:moveTo><a:lnTo><a:pt x=\"380000\" y=\"0\"/></a:lnTo>"
            "<a:lnTo><a:pt x=\"380000\" y=\"228000\"/></a:lnTo><a:lnTo><a:pt x=\"760000\" y=\"228000\"/>"
            "</a:lnTo></a:path></a:pathLst>");
}

TEST_F(ConnectorPath, ACurvedRouteIsWrittenAsBezierTriples) {
  DGConnectLine& connector =
      connector_fixture::Place(*page, {{10, 10}, {60, 10}, {60, 40}, {110, 40}}, DGConnectLine::kCurved);
  writer.ExportConnectLinePath(&connector, root);
  const std::string written = Written();
  EXPECT_NE(written.find("fill=\"none\"><a:moveTo><a:pt x=\"0\" y=\"0\"/></a:moveTo><a:cubicBezTo>"), std::string::npos)
      << written;
  EXPECT_EQ(written.find("<a:lnTo>"), std::string::npos) << written;
  // One point for the start and three for each curve piece; a stray point of any other command
  // would break the count.
  EXPECT_EQ(Occurrences(written, "<a:pt "), 1 + 3 * Occurrences(written, "<a:cubicBezTo>")) << written;
}

}  // namespace
