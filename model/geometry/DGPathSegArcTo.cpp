/*
 * Turns a chord and a signed bulge into a circular arc, and draws, saves, reads and copies that
 * arc. ComputeArc holds all the geometry: the path builders and GetPathData feed it the previous
 * segment's end point, this segment's end point and the bulge's current result. Nothing is cached,
 * so a changed cell or neighbour shows at the next call.
 */
#include "model/geometry/DGPathSegArcTo.h"

#include <cmath>

#include "model/geometry/Angles.h"
#include "model/geometry/PathSegCells.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;

namespace {

// Lies within -180 to 180 and is 0 when the points coincide; as y grows downward, positive angles
// turn clockwise on the page.
float DirectionDegrees(PointF from, PointF to) {
  return float(std::atan2(double(to.Y) - from.Y, double(to.X) - from.X) * Angles::kDegreesPerRadianCutToFloat);
}

// Adds the arc or the line, as it stands, to the path.
void AddArcTo(Gdiplus::GraphicsPath& path, PointF start, PointF end, const DGPathSegArcTo::Arc& arc) {
  if (arc.straight)
    path.AddLine(start, end);
  else
    path.AddArc(arc.square, arc.startAngle, arc.sweep);
}

}  // namespace

DGPathSegArcTo::DGPathSegArcTo(PointF end, float bulge, DGPathSegList* section, DGPathSegJointType joint)
    : DGPathSeg(ePathSegArcTo, section, joint) {
  SetEndPt(end, true);
  m_bulge.SetFloatValue(bulge);
}

DGPathSegArcTo::DGPathSegArcTo(const FPoint& end, const FFloat& bulge, DGPathSegList* section, DGPathSegJointType joint)
    : DGPathSeg(ePathSegArcTo, end, section, joint), m_bulge(bulge) {}

DGPathSegArcTo::DGPathSegArcTo(DGPathSegList* section) : DGPathSeg(ePathSegArcTo, section, eJointCorner) {}

DGPathSegArcTo::Arc DGPathSegArcTo::ComputeArc(PointF start, PointF end, float bulge) {
  Arc arc;
  const float h = std::fabs(bulge);
  // NaN fails this test too and draws the chord.
  if (!(h >= 1)) return arc;
  const float dx = end.X - start.X;
  const float dy = end.Y - start.Y;
  // For chord c this is c*c / (8h) + h/2: from (0, 0) to (8, 0) with bulge 2, 64 / 16 + 1 = 5.
  // Coinciding points give h/2, which ends as a full circle of diameter h.
  const float radius = (dx * dx + dy * dy) * 0.125f / h + h * 0.5f;
  if (!std::isfinite(radius)) return arc;
  const PointF middle((start.X + end.X) / 2, (start.Y + end.Y) / 2);
  // Placed as if the chord ran along +x, then turned about the chord's midpoint. In the example
  // the centre is (4, -3), so the arc's midpoint is (4, 2).
  PointF centre(middle.X, bulge > 0 ? middle.Y - radius + h : middle.Y + radius - h);
  Gdiplus::Matrix rotation;
  // Each call is prepended, so a point meets them in reverse: midpoint to the origin, rotation,
  // then back.
  rotation.Translate(middle.X, middle.Y);
  rotation.Rotate(DirectionDegrees(start, end));
  rotation.Translate(-middle.X, -middle.Y);
  rotation.TransformPoints(&centre);
  const float alpha = DirectionDegrees(centre, start);
  const float beta = DirectionDegrees(centre, end);
  float sweep = std::fabs(beta - alpha);
  // A bulge below the radius needs the short way round, one above it the long way. In the example
  // the angles 143.13 and 36.87 differ by 106.26, which stands; bulge 8 on the same chord also has
  // radius 5 but takes 253.74.
  if ((h < radius && sweep > 180) || (h > radius && sweep < 180)) sweep = 360 - sweep;
  if (bulge > 0) sweep = -sweep;
  if (!centre.IsFinite() || !std::isfinite(sweep)) return arc;
  arc.straight = false;
  arc.square = Gdiplus::RectF(centre.X - radius, centre.Y - radius, 2 * radius, 2 * radius);
  arc.radius = radius;
  arc.startAngle = alpha;
  arc.sweep = sweep;
  return arc;
}

void DGPathSegArcTo::AddToPath(Gdiplus::GraphicsPath& path, const Gdiplus::Matrix* matrix) const {
  PointF start = GetStartPt(false);
  PointF end = GetEndPt(false);
  const Arc arc = ComputeArc(start, end, m_bulge.ResultFloat());
  if (!matrix) {
    AddArcTo(path, start, end, arc);
  } else if (arc.straight) {
    matrix->TransformPoints(&start);
    matrix->TransformPoints(&end);
    path.AddLine(start, end);
  } else {
    // The arc is transformed in a path of its own, because transforming the target would also move
    // the figures already in it.
    Gdiplus::GraphicsPath piece;
    AddArcTo(piece, start, end, arc);
    piece.Transform(matrix);
    path.AddPath(&piece, true);
  }
}

void DGPathSegArcTo::GetLocalSegPath(Gdiplus::GraphicsPath& path, bool page) const {
  path.Reset();
  const PointF start = GetStartPt(page);
  const PointF end = GetEndPt(page);
  AddArcTo(path, start, end, ComputeArc(start, end, m_bulge.ResultFloat()));
}

void DGPathSegArcTo::GetPathData(float& radius, float& startAngle, float& sweep) const {
  const Arc arc = ComputeArc(GetStartPt(false), GetEndPt(false), m_bulge.ResultFloat());
  radius = arc.radius;
  startAngle = arc.startAngle;
  sweep = arc.sweep;
}

void DGPathSegArcTo::SaveTo(xml_node* node, unsigned flags) {
  if (xml_node* element = SaveEndPoint(node, "ArcTo", flags)) m_bulge.SaveTo(element, "A", flags);
}

bool DGPathSegArcTo::Parse(const xml_node* element) {
  ParseEndPoint(element);
  if (element) ParseCell(*element, "A", m_bulge);
  return true;
}

std::string DGPathSegArcTo::ToPathString(bool rounded) const {
  std::string text = "A";
  // End point first, then the bulge, which keeps its decimals even when the coordinates are
  // rounded; this is not the radii-and-flags form of ArcText.
  text += PointText(m_endPt.ResultPointF(), rounded);
  text += ",";
  text += PathNumber(m_bulge.ResultFloat(), false);
  return text;
}

DGPathSeg* DGPathSegArcTo::Clone(bool page) const {
  if (page) return new DGPathSegArcTo(GetEndPt(true), m_bulge.ResultFloat(), nullptr, m_jointType);
  return new DGPathSegArcTo(m_endPt, m_bulge, nullptr, m_jointType);
}

void DGPathSegArcTo::EvaluateDataFormula() { PathSegCells::EvaluateInShape(m_parentList, Cells()); }
