// Custom geometry: each shown geometry section of a shape becomes one path
// of DrawingML commands in the shape's own coordinates, and a connector's
// route becomes one path of the starts, lines and Bezier triples the model
// builds for it.
#include <cmath>
#include <vector>

#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/DrawingMLWriter.h"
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
#include "platform/gdiplus/geometry/Matrix.h"

namespace {

using DrawingMLNodes::Append;
using DrawingMLNodes::Node;
using DrawingMLNodes::SetWhole;
using DrawingMLNodes::Whole;
using Gdiplus::PointF;

// The quarter-ellipse Bezier handles as fractions of the size: 0.5 ∓ 0.276142.
constexpr float kEllipseNear = 0.223858f;
constexpr float kEllipseFar = 0.776142f;
// GDI+ point types, after masking the flag bits.
constexpr unsigned char kPathTypeMask = 0x07;
// The type bytes also carry flag bits above the mask: 0x83, the last point of a closed Bezier
// figure, masks to 3 and is still read as a Bezier point.
constexpr unsigned char kPathStart = 0;
constexpr unsigned char kPathLine = 1;
constexpr unsigned char kPathBezier = 3;

// Writes path commands in EMU for one path element.
class GeometryPathWriter {
 public:
  // The element is borrowed, not owned. Commands are appended in call order, and each one but a
  // move starts where the one before it ended.
  GeometryPathWriter(Node* path, int emuPerPixel) : m_path(path), m_emu(emuPerPixel) {}

  void MoveTo(PointF point) { Point(Append(m_path, "a:moveTo"), point); }
  void LineTo(PointF point) { Point(Append(m_path, "a:lnTo"), point); }
  // The three points differ only by their order in the element: both handles first, then the end.
  void CubicTo(PointF first, PointF second, PointF end) {
    Node* curve = Append(m_path, "a:cubicBezTo");
    Point(curve, first);
    Point(curve, second);
    Point(curve, end);
  }
  // Angles come in degrees and are written in 60000ths of a degree, so 90 becomes 5400000. The
  // element names no centre: a reader takes the current point as the place on the ellipse at the
  // start angle, so the pen must already stand there.
  void ArcTo(double widthRadius, double heightRadius, double startAngle, double sweep) {
    Node* arc = Append(m_path, "a:arcTo");
    SetWhole(arc, "wR", Length(widthRadius));
    SetWhole(arc, "hR", Length(heightRadius));
    SetWhole(arc, "stAng", Whole(startAngle * 60000, DrawingMLNodes::kIntLimit));
    SetWhole(arc, "swAng", Whole(sweep * 60000, DrawingMLNodes::kIntLimit));
  }
  void Close() { Append(m_path, "a:close"); }

  void Segment(DGPathSeg& segment, const DGPathSeg* next, const DGPathSeg* previous);
  void Ellipse(const Gdiplus::RectF& box);

 private:
  // With 9525 EMU per pixel, a length of 2 pixels is written as 19050.
  long long Length(double pixels) const { return Whole(m_emu * pixels); }
  void Point(Node* parent, PointF point) {
    Node* element = Append(parent, "a:pt");
    SetWhole(element, "x", Length(point.X));
    SetWhole(element, "y", Length(point.Y));
  }
  // The start of an arc by radii: its ellipse's centre is kept in the
  // segment's own end-point cells; the point one x radius to the right of
  // it, turned by the start angle about it.
  static PointF ArcByRadiiStart(DGPathSegArcTo2& arc);

  Node* m_path;
  int m_emu;
};

PointF GeometryPathWriter::ArcByRadiiStart(DGPathSegArcTo2& arc) {
  // The qualified call reads the base class's end point, which holds the centre here, whatever the
  // arc's own class returns as its end.
  const PointF centre = arc.DGPathSeg::GetEndPt(false);
  PointF start(centre.X + arc.GetXRadius().ResultFloat(), centre.Y);
  Gdiplus::Matrix turn;
  // With centre (50, 40), x radius 20 and start angle 90, the point (70, 40) turns to (50, 60), as
  // y grows downwards.
  turn.RotateAt(arc.GetSAngle().ResultFloat(), centre);
  turn.TransformPoints(&start, 1);
  return start;
}

// Four quarter curves from the middle of the left side over the top, right and bottom back to the
// start. For a box at (0, 0) sized 100 by 50, the first runs from (0, 25) with handles near (0,
// 11.19) and (22.39, 0) to (50, 0).
void GeometryPathWriter::Ellipse(const Gdiplus::RectF& box) {
  const float x = box.X, y = box.Y, w = box.Width, h = box.Height;
  const float cx = x + w / 2, cy = y + h / 2;
  MoveTo({x, cy});
  CubicTo({x, h * kEllipseNear + y}, {w * kEllipseNear + x, y}, {cx, y});
  CubicTo({w * kEllipseFar + x, y}, {x + w, h * kEllipseNear + y}, {x + w, cy});
  CubicTo({x + w, h * kEllipseFar + y}, {w * kEllipseFar + x, y + h}, {cx, y + h});
  CubicTo({w * kEllipseNear + x, y + h}, {x, h * kEllipseFar + y}, {x, cy});
}

// Appends the commands of one segment. The neighbours only decide who writes the starting point:
// next is null at the section's end, previous is null before its first segment.
void GeometryPathWriter::Segment(DGPathSeg& segment, const DGPathSeg* next, const DGPathSeg* previous) {
  switch (segment.GetType()) {
    case ePathSegMoveTo:
      // An ellipse or an arc by radii that follows writes its own start.
      if (!next || (next->GetType() != ePathSegEllipse && next->GetType() != ePathSegArcTo2))
        MoveTo(segment.GetEndPt(false));
      return;
    case ePathSegLineTo:
      LineTo(segment.GetEndPt(false));
      return;
    case ePathSegCurveTo:
      if (DGPathSegCurveTo* curve = segment.ToCurveTo())
        CubicTo(curve->GetFirstCtrlPt(false), curve->GetSecondCtrlPt(false), curve->GetEndPt(false));
      return;
    case ePathSegArcTo:
      if (DGPathSegArcTo* arc = segment.ToArcTo()) {
        float radius = 0, start = 0, sweep = 0;
        arc->GetPathData(radius, start, sweep);
        // With radius and sweep both 0 there is no arc to write; the line still takes the pen to
        // the segment's end, where the next one starts.
        if (radius != 0 || sweep != 0)
          ArcTo(radius, radius, start, sweep);
        else
          LineTo(arc->GetEndPt(false));
      }
      return;
    case ePathSegArcTo2:
      if (DGPathSegArcTo2* arc = segment.ToEllipticalArcTo2()) {
        // Counterpart of the move case, which leaves out its point before this kind of arc. After
        // any other segment the arc goes on from the current point.
        if (previous && previous->GetType() == ePathSegMoveTo) MoveTo(ArcByRadiiStart(*arc));
        ArcTo(arc->GetXRadius().ResultFloat(), arc->GetYRadius().ResultFloat(), arc->GetSAngle().ResultFloat(),
              arc->GetDegree().ResultFloat());
      }
      return;
    case ePathSegEllipticalArcTo:
      if (DGPathSegEllipticalArcTo* arc = segment.ToEllipticalArcTo()) {
        std::vector<PointF> points;
        arc->GetEllipseArcPoints(points);
        const size_t count = points.size();
        // The first point is where the pen already stands, so only the second is written.
        if (count == 2) LineTo(points[1]);
        // After the start point come triples of two handles and an end: 7 points give curves from
        // points 1 to 3 and 4 to 6. An incomplete last triple is left out.
        for (size_t k = 1; count >= 3 && k + 1 < count; k += 3)
          if (k + 2 < count) CubicTo(points[k], points[k + 1], points[k + 2]);
      }
      return;
    case ePathSegInfiniteLine:
      if (DGPathSegInfiniteLine* line = segment.ToInfiniteLine()) {
        // The line brings its own start, so it doesn't join the segment before it. It runs from
        // the end point to the start point.
        MoveTo(line->GetEndPt(false));
        LineTo(line->GetStartPt(false));
      }
      return;
    case ePathSegEllipse:
      if (DGPathSegEllipse* ellipse = segment.ToEllipse()) {
        Gdiplus::RectF box;
        ellipse->GetEllipseRect(box);
        Ellipse(box);
      }
      return;
    default:
      // Close path, polyline and NURBS: a line to where the segment ends.
      LineTo(segment.GetEndPt(false));
      return;
  }
}

}  // namespace

void DrawingMLWriter::ExportPath(DGShape* pShape, XmlNode* pParent, bool bNoFillStroke) {
  if (!pShape) return;
  Node* list = Append(pParent, "a:pathLst");
  if (!list) return;
  // The path's width and height span its coordinate space. Being the shape's own size in EMU, they
  // let the points be written unscaled; the absolute value keeps a negative size out of the
  // attributes.
  const long long width = Whole(m_nEmuPerPixel * std::fabs(static_cast<double>(pShape->GetWidth())));
  const long long height = Whole(m_nEmuPerPixel * std::fabs(static_cast<double>(pShape->GetHeight())));
  for (int s = 0; s < pShape->GetGeomCount(); ++s) {
    DGPathSegList* section = pShape->GetPathSegListAt(s);
    if (!section || section->IsGeometryNoShow()) continue;
    Node* path = Append(list, "a:path");
    SetWhole(path, "w", width);
    SetWhole(path, "h", height);
    if (!bNoFillStroke && section->IsGeometryNoFill()) DrawingMLNodes::Set(path, "fill", "none");
    if (!bNoFillStroke && section->IsGeometryNoLine()) DrawingMLNodes::Set(path, "stroke", "false");
    GeometryPathWriter writer(path, m_nEmuPerPixel);
    // Starts anew for each section, so a section's first arc never takes the last segment of the
    // section before for its own.
    const DGPathSeg* previous = nullptr;
    const int count = section->GetCount();
    for (int i = 0; i < count; ++i) {
      DGPathSeg* segment = section->GetAt(i);
      if (!segment) continue;
      writer.Segment(*segment, i + 1 < count ? section->GetAt(i + 1) : nullptr, previous);
      previous = segment;
    }
    // Closing comes after the last segment, since it joins the current point to the start of the
    // figure.
    if (section->IsGeometryClosed()) writer.Close();
  }
}

void DrawingMLWriter::ExportConnectLinePath(DGShape* pShape, XmlNode* pParent) {
  if (!pShape) return;
  Node* path = Append(Append(pParent, "a:pathLst"), "a:path");
  if (!path) return;
  SetWhole(path, "w", Whole(m_nEmuPerPixel * std::fabs(static_cast<double>(pShape->GetWidth()))));
  SetWhole(path, "h", Whole(m_nEmuPerPixel * std::fabs(static_cast<double>(pShape->GetHeight()))));
  // A route is a line only; without this a reader would fill the area between its bends.
  DrawingMLNodes::Set(path, "fill", "none");
  // The route in the connector's own coordinates.
  Gdiplus::GraphicsPath route;
  pShape->GetPath(route, false);
  const auto points = route.PathPoints();
  const auto types = route.PathTypes();
  GeometryPathWriter writer(path, m_nEmuPerPixel);
  for (size_t i = 0; i < points.size() && i < types.size(); ++i) {
    const unsigned char type = types[i] & kPathTypeMask;
    if (type == kPathStart) {
      writer.MoveTo(points[i]);
    } else if (type == kPathLine) {
      writer.LineTo(points[i]);
    } else if (type == kPathBezier && i + 2 < points.size()) {
      // GDI+ gives all three points of a curve the Bezier type, so one step takes them together.
      // For types 0, 1, 3, 3, 3 the curve is written at index 2 from points 2 to 4.
      writer.CubicTo(points[i], points[i + 1], points[i + 2]);
      // The loop's own increment adds the third step; without these two the handles would be read
      // as the start of further curves.
      i += 2;
    }
  }
}
