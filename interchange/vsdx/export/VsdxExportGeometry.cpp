// The geometry sections of a shape: its own segments as rows, and the
// rectangles, strokes and polylines the item writers draw for pieces the
// model keeps no geometry of.
//
// Rows that follow the shape's size (moves, lines, curves) are written as
// fractions of its width and height; rows Visio keeps absolute (arcs,
// ellipses, infinite lines) carry the segment's cells with their formulas.
// Visio's y axis points up, so the fractions of an ordinary shape are
// mirrored; a connector's route is written as the model keeps it, its
// transform already mirrored.
#include <cmath>
#include <string>
#include <utility>

#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/export/VsdxPartXml.h"
#include "interchange/vsdx/export/VsdxSheetXml.h"
#include "model/core/DGItem.h"
#include "model/formula/cells/FFloat.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegArcTo.h"
#include "model/geometry/DGPathSegArcTo2.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipse.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegInfiniteLine.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace {

using XmlNode = rapidxml::xml_node<>;

// Two ends closer than this (drawing pixels) close the figure by themselves.
constexpr float kGeometryCloseTolerance = 0.1f;

// GDI+ path point types: the low three bits.
constexpr unsigned char kGeometryPathTypeMask = 0x7;
constexpr unsigned char kGeometryPathStart = 0;
constexpr unsigned char kGeometryPathLine = 1;
constexpr unsigned char kGeometryPathBezier = 3;

// Appends one row to a section, with its type in T and its number in IX. The caller does the
// numbering, and every caller here starts a section at 1.
XmlNode* GeometryRow(rapidxml::xml_document<>& document, XmlNode& section, const char* type, int index) {
  XmlNode* row = VsdxSheetXml::AppendElement(document, section, "Row");
  VsdxPartXml::Attribute(document, row, "T", type);
  VsdxPartXml::Attribute(document, row, "IX", std::to_string(index));
  return row;
}

// Section numbers start at 0, unlike row numbers, and must differ within one shape, so a caller
// that writes several sections passes its own index.
XmlNode* GeometrySectionElement(rapidxml::xml_document<>& document, XmlNode& shape, int index) {
  XmlNode* section = VsdxSheetXml::AppendElement(document, shape, "Section");
  VsdxPartXml::Attribute(document, section, "N", "Geometry");
  VsdxPartXml::Attribute(document, section, "IX", std::to_string(index));
  return section;
}

// A fraction of the size, or 0 where the size gives none (a shape of width
// or height 0 has its whole outline on one line).
float GeometryFraction(float part, float whole) {
  // Float division by zero gives infinity or NaN rather than a trap, and the finite check below
  // turns both into 0. For example 5 / 0 and 0 / 0 both come back as 0.
  const float fraction = part / whole;
  return std::isfinite(fraction) ? fraction : 0.0f;
}

// Either kind of connector counts. The answer decides whether GeometrySection mirrors y for the
// whole shape.
bool GeometryIsConnector(DGItem& item) { return item.ObjToConnectLine() || item.ObjToFlexibleLine(); }

}  // namespace

// The frame of a section's relative rows and the state its rows share.
struct VsdxExporter::GeometryState {
  // Width and height are the divisors of the relative rows. Either may be 0, which
  // GeometryFraction takes care of.
  float width = 0;
  float height = 0;
  bool mirrored = true;
  // The counterpart of mirrored for the absolute rows: it tells the cell writer how to turn a y
  // formula. The two must be set together, or the relative and absolute rows of one figure would
  // not meet.
  vsInvertMode yMode = vsInvHeight;
  // The IX the next row gets. It runs on through the whole section, across flattened arcs as well.
  int row = 1;
  // Where the current figure began, set by moves only. With last, the end of the latest line,
  // curve or arc, it decides whether a closing line is needed.
  Gdiplus::PointF start;
  Gdiplus::PointF last;
  bool started = false;
  // A move held back for the ellipse or arc that follows it. It points into the segment list and
  // is not owned here.
  DGPathSeg* pendingMove = nullptr;
};

// Writes one section per segment list of m_pItem, which must already be the item being exported. A
// missing list is skipped but keeps its index, so the written section numbers match the model's
// and may have gaps.
void VsdxExporter::GeometrySection(XmlNode* shape) {
  DGShape* item = m_pItem ? m_pItem->ObjToShape() : nullptr;
  if (!shape || !item) return;
  const bool connector = GeometryIsConnector(*m_pItem);
  for (int i = 0; i < item->GetGeomCount(); ++i) {
    DGPathSegList* segments = item->GetPathSegListAt(i);
    if (!segments) continue;
    XmlNode* section = GeometrySectionElement(*m_pXmlDoc, *shape, i);
    section->append_node(CellBoolNode(segments->GetDGNoFill(), "NoFill"));
    section->append_node(CellBoolNode(segments->GetDGNoLine(), "NoLine"));
    section->append_node(CellBoolNode(segments->GetDGNoShow(), "NoShow"));
    section->append_node(CellValInt(0, "NoSnap"));
    section->append_node(CellValInt(0, "NoQuickDrag"));
    // A fresh state for each section restarts the row numbers at 1 and forgets the figure before
    // it.
    GeometryState state;
    state.width = m_pItem->GetWidth();
    state.height = m_pItem->GetHeight();
    // With a height of 100, a point at y 25 is written as 0.75 for an ordinary shape and as 0.25
    // for a connector.
    state.mirrored = !connector;
    state.yMode = connector ? vsInvNegate : vsInvHeight;
    for (int k = 0; k < segments->GetCount(); ++k)
      if (DGPathSeg* segment = segments->GetAt(k)) GeometryRowOf(section, *segments, k, *segment, state);
    // A closed list gets an explicit line back to its start only if its ends lie apart on either
    // axis. With the start at (0, 0), a last point of (0, 0.05) adds nothing, while (0, 0.2) adds
    // a line.
    const bool closed = segments->GetDGClosed().ResultBool();
    const bool apart = std::fabs(state.start.X - state.last.X) > static_cast<double>(kGeometryCloseTolerance) ||
                       std::fabs(state.start.Y - state.last.Y) > static_cast<double>(kGeometryCloseTolerance);
    // This is the last row of the section, so state.row is used without being advanced.
    if (state.started && closed && apart) RelativeRow(section, "RelLineTo", state.row, {state.start}, state);
  }
}

// Writes the row of one segment and keeps the shared state in step. A case that ends in break uses
// up one row number at the bottom of the function; a case that returns has used none, or has
// counted its rows itself.
void VsdxExporter::GeometryRowOf(XmlNode* section, DGPathSegList& segments, int index, DGPathSeg& segment,
                                 GeometryState& state) {
  // The plain point feeds the relative rows and the start and last positions. The cells below feed
  // the absolute rows, which need the formulas.
  const Gdiplus::PointF end = segment.GetEndPt(false);
  FPoint& endCells = segment.GetDGEndPt();
  switch (segment.GetType()) {
    case ePathSegMoveTo: {
      // A move that only places an ellipse or an arc's start is taken up by
      // that row.
      const DGPathSeg* next = segments.GetAt(index + 1);
      // Returning here leaves the row number alone, so the ellipse or arc takes the number this
      // move would have had.
      if (next && (next->GetType() == ePathSegEllipse || next->GetType() == ePathSegArcTo2)) {
        state.pendingMove = &segment;
        return;
      }
      RelativeRow(section, "RelMoveTo", state.row, {end}, state);
      state.start = end;
      state.started = true;
      break;
    }
    case ePathSegLineTo:
      RelativeRow(section, "RelLineTo", state.row, {end}, state);
      state.last = end;
      break;
    case ePathSegCurveTo: {
      const DGPathSegCurveTo* curve = segment.ToCurveTo();
      if (!curve) break;
      // The end point comes first because RelativeRow hands out names in order: X and Y are the
      // end of the curve, A and B its first control point, C and D its second.
      RelativeRow(section, "RelCubBezTo", state.row, {end, curve->GetFirstCtrlPt(false), curve->GetSecondCtrlPt(false)},
                  state);
      state.last = end;
      break;
    }
    case ePathSegArcTo: {
      DGPathSegArcTo* arc = segment.ToArcTo();
      if (!arc) break;
      // Only Y goes through yMode. A holds a distance, not a coordinate, and so passes unturned.
      XmlNode* row = GeometryRow(*m_pXmlDoc, *section, "ArcTo", state.row);
      row->append_node(CellFloatNode(endCells.X, "X", vsInvNone, 0));
      row->append_node(CellFloatNode(endCells.Y, "Y", state.yMode, 0));
      row->append_node(CellFloatNode(arc->GetDGDist(), "A", vsInvNone, 0));
      state.last = end;
      break;
    }
    case ePathSegArcTo2:
      // One arc may become several rows, so FlattenedArcRows advances state.row itself. Leaving by
      // break would skip a number after it.
      if (const DGPathSegArcTo2* arc = segment.ToEllipticalArcTo2()) FlattenedArcRows(section, *arc, state);
      return;
    case ePathSegEllipticalArcTo: {
      DGPathSegEllipticalArcTo* arc = segment.ToEllipticalArcTo();
      if (!arc) break;
      XmlNode* row = GeometryRow(*m_pXmlDoc, *section, "EllipticalArcTo", state.row);
      row->append_node(CellFloatNode(endCells.X, "X", vsInvNone, 0));
      row->append_node(CellFloatNode(endCells.Y, "Y", state.yMode, 0));
      row->append_node(CellFloatNode(arc->GetDGCtrlPt().X, "A", vsInvNone, 0));
      row->append_node(CellFloatNode(arc->GetDGCtrlPt().Y, "B", state.yMode, 0));
      // Visio turns the major axis against its upward y axis, as it turns a
      // shape.
      row->append_node(CellFloatNode(arc->GetDGAxisRotation(), "C", vsInvAngle, 0));
      // The ratio of the axes has neither a unit nor a direction, so it is written as a plain
      // number.
      row->append_node(PlainNumberCell(arc->GetDGRadiusRatio(), "D"));
      state.last = end;
      break;
    }
    case ePathSegInfiniteLine: {
      DGPathSegInfiniteLine* line = segment.ToInfiniteLine();
      if (!line) break;
      // The line is given by two points, X and Y for one, A and B for the other. It leaves start
      // and last alone, since it is no part of a figure that could be closed.
      XmlNode* row = GeometryRow(*m_pXmlDoc, *section, "InfiniteLine", state.row);
      row->append_node(CellFloatNode(line->GetDGStartPt().X, "X", vsInvNone, 0));
      row->append_node(CellFloatNode(line->GetDGStartPt().Y, "Y", state.yMode, 0));
      row->append_node(CellFloatNode(endCells.X, "A", vsInvNone, 0));
      row->append_node(CellFloatNode(endCells.Y, "B", state.yMode, 0));
      break;
    }
    case ePathSegEllipse: {
      DGPathSegEllipse* ellipse = segment.ToEllipse();
      if (!ellipse) break;
      // X and Y are the centre, A and B with C and D two points on the outline. Like the infinite
      // line, it does not touch start or last.
      XmlNode* row = GeometryRow(*m_pXmlDoc, *section, "Ellipse", state.row);
      row->append_node(CellFloatNode(endCells.X, "X", vsInvNone, 0));
      row->append_node(CellFloatNode(endCells.Y, "Y", state.yMode, 0));
      row->append_node(CellFloatNode(ellipse->GetDGPointA().X, "A", vsInvNone, 0));
      row->append_node(CellFloatNode(ellipse->GetDGPointA().Y, "B", state.yMode, 0));
      row->append_node(CellFloatNode(ellipse->GetDGPointB().X, "C", vsInvNone, 0));
      row->append_node(CellFloatNode(ellipse->GetDGPointB().Y, "D", state.yMode, 0));
      break;
    }
    default:
      // A close path, polyline or NURBS segment has no row, but its place in
      // the numbering stays taken.
      break;
  }
  // Reached also when a case broke off without a row. A move, a line, a close segment and another
  // move are thus numbered 1, 2 and 4.
  ++state.row;
}

// Lets the arc draw itself into a GDI+ path, then turns the path's points into relative lines and
// curves. Row numbers, start and last go back to the caller through state.
void VsdxExporter::FlattenedArcRows(XmlNode* section, const DGPathSegArcTo2& arc, GeometryState& state) {
  Gdiplus::GraphicsPath path;
  arc.AddToPath(path, nullptr);
  const auto points = path.PathPoints();
  const auto types = path.PathTypes();
  // The flattened arc is drawn in the model's frame whatever the shape is.
  GeometryState mirrored = state;
  // Only the frame is changed, and only in the copy. Counters and positions must be updated in
  // state, or the rows after the arc would repeat numbers.
  mirrored.mirrored = true;
  for (size_t i = 0; i < points.size() && i < types.size(); ++i) {
    switch (types[i] & kGeometryPathTypeMask) {
      case kGeometryPathStart:
        // The path's first point becomes a move only if one was held back for this arc. Otherwise
        // the arc carries on from the previous segment, and a move would break the figure in two.
        // Clearing pendingMove keeps later starts from using it again.
        if (state.pendingMove && state.pendingMove->GetType() == ePathSegMoveTo) {
          RelativeRow(section, "RelMoveTo", state.row++, {points[i]}, mirrored);
          state.start = points[i];
          state.started = true;
          state.pendingMove = nullptr;
        }
        break;
      case kGeometryPathLine:
        RelativeRow(section, "RelLineTo", state.row++, {points[i]}, mirrored);
        state.last = points[i];
        break;
      case kGeometryPathBezier:
        // A curve takes three points, two controls and an end, so a run cut short ends the work.
        // At i = 1 the controls are points 1 and 2 and the end is point 3; the step of 2 and the
        // loop's own step then lead to point 4.
        if (i + 2 >= points.size()) return;
        RelativeRow(section, "RelCubBezTo", state.row++, {points[i + 2], points[i], points[i + 1]}, mirrored);
        state.last = points[i + 2];
        i += 2;
        break;
      default:
        break;
    }
  }
}

// Writes each point as a pair of fractions of the state's size. In a mirrored frame of 200 by 100,
// the point (50, 25) gives X 0.25 and Y 0.75. The row number is the caller's to advance.
void VsdxExporter::RelativeRow(XmlNode* section, const char* type, int index,
                               std::initializer_list<Gdiplus::PointF> points, const GeometryState& state) {
  // Six names hold three points at most; a longer list would run past the end of the array.
  static constexpr const char* kNames[] = {"X", "Y", "A", "B", "C", "D"};
  XmlNode* row = GeometryRow(*m_pXmlDoc, *section, type, index);
  const char* const* name = kNames;
  for (const Gdiplus::PointF& point : points) {
    const float y = GeometryFraction(point.Y, state.height);
    row->append_node(CellValFloat(GeometryFraction(point.X, state.width), *name++));
    row->append_node(CellValFloat(state.mirrored ? 1 - y : y, *name++));
  }
}

// Writes a cell from its result, and adds the formula as F only if there is one, so a constant
// stays a bare value.
XmlNode* VsdxExporter::PlainNumberCell(FFloat& cell, std::string name) {
  XmlNode* plain = CellValFloat(cell.ResultFloat(), std::move(name));
  const std::string formula = VisioFormula(cell.GetFormulaU8(), vsInvNone);
  if (!formula.empty()) CellAttribute(plain, "F", formula);
  return plain;
}

// Draws the whole box of the shape in fractions, whatever its size. The order of the flags
// differs: this method takes line before fill, GeometryFlagCells takes fill before line.
void VsdxExporter::RectGeometrySection(XmlNode* shape, bool bNoLine, bool bNoFill) {
  if (!shape) return;
  XmlNode* section = GeometrySectionElement(*m_pXmlDoc, *shape, 0);
  GeometryFlagCells(section, bNoFill ? "1" : "0", bNoLine ? "1" : "0");
  // The fifth corner repeats the first, which closes the outline without a closing row.
  static constexpr const char* kCorners[][2] = {{"0", "0"}, {"1", "0"}, {"1", "1"}, {"0", "1"}, {"0", "0"}};
  int index = 1;
  for (const auto& corner : kCorners) {
    XmlNode* row = GeometryRow(*m_pXmlDoc, *section, index == 1 ? "RelMoveTo" : "RelLineTo", index);
    row->append_node(CellValString(corner[0], "X"));
    row->append_node(CellValString(corner[1], "Y"));
    ++index;
  }
}

// The ends must come as fractions of the shape with y pointing up, as they are written unscaled
// and unmirrored. Fill is switched off, and the index lets a caller put several lines on one
// shape.
void VsdxExporter::LineGeometrySection(XmlNode* shape, float x1, float y1, float x2, float y2, int index) {
  if (!shape) return;
  XmlNode* section = GeometrySectionElement(*m_pXmlDoc, *shape, index);
  GeometryFlagCells(section, "1", "0");
  XmlNode* move = GeometryRow(*m_pXmlDoc, *section, "RelMoveTo", 1);
  move->append_node(CellValString(VsdxPartXml::Number(x1), "X"));
  move->append_node(CellValString(VsdxPartXml::Number(y1), "Y"));
  XmlNode* line = GeometryRow(*m_pXmlDoc, *section, "RelLineTo", 2);
  line->append_node(CellValString(VsdxPartXml::Number(x2), "X"));
  line->append_node(CellValString(VsdxPartXml::Number(y2), "Y"));
}

// Puts a single polyline into section 0. One point is accepted and gives a section with only a
// move.
void VsdxExporter::LinesGeometrySection(XmlNode* shape, const Gdiplus::PointF* points, int count, Gdiplus::RectF box) {
  if (!shape || !points || count < 1) return;
  PolylineSection(shape, points, count, box, 0);
}

// Each polyline gets the section number of its place in the list, and those under two points are
// left out. Lengths of 3, 1 and 2 thus give sections 0 and 2.
void VsdxExporter::LinesGeometrySection(XmlNode* shape, std::vector<std::vector<Gdiplus::PointF>>& polylines,
                                        Gdiplus::RectF box) {
  if (!shape) return;
  for (size_t l = 0; l < polylines.size(); ++l)
    if (polylines[l].size() >= 2)
      PolylineSection(shape, polylines[l].data(), static_cast<int>(polylines[l].size()), box, static_cast<int>(l));
}

// Only the size of the box is used, so the points must be measured from its top left corner. In a
// box 120 high, a y of 30 is written as 0.75. Both callers check the shape and the points first.
void VsdxExporter::PolylineSection(XmlNode* shape, const Gdiplus::PointF* points, int count, Gdiplus::RectF box,
                                   int index) {
  XmlNode* section = GeometrySectionElement(*m_pXmlDoc, *shape, index);
  GeometryFlagCells(section, "0", "0");
  for (int i = 0; i < count; ++i) {
    XmlNode* row = GeometryRow(*m_pXmlDoc, *section, i == 0 ? "RelMoveTo" : "RelLineTo", i + 1);
    row->append_node(CellValString(VsdxPartXml::Number(GeometryFraction(points[i].X, box.Width)), "X"));
    row->append_node(CellValString(VsdxPartXml::Number(1 - GeometryFraction(points[i].Y, box.Height)), "Y"));
  }
}

// The flags of drawn pieces are constants, written as strings. GeometrySection writes its own
// because there the first three come from the model's cells.
void VsdxExporter::GeometryFlagCells(XmlNode* section, const char* noFill, const char* noLine) {
  section->append_node(CellValString(noFill, "NoFill"));
  section->append_node(CellValString(noLine, "NoLine"));
  section->append_node(CellValString("0", "NoShow"));
  section->append_node(CellValString("0", "NoSnap"));
  section->append_node(CellValString("0", "NoQuickDrag"));
}
