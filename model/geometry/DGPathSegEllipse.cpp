/*
 * Turns a centre and two points into an axis-aligned ellipse for drawing, path text and XML. Only
 * the three points are stored. Drawing and path text get the radii anew from the cells' current
 * results through Radii, so a changed or newly parsed cell counts at once and no cache needs
 * refreshing.
 */
#include "model/geometry/DGPathSegEllipse.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/geometry/PathSegCells.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::PointF;

DGPathSegEllipse::DGPathSegEllipse(PointF centre, PointF pointA, PointF pointB, DGPathSegList* section)
    : DGPathSeg(ePathSegEllipse, section, eJointCorner) {
  SetEndPt(centre, true);
  SetPointValue(pointA, m_pointA, true);
  SetPointValue(pointB, m_pointB, true);
}

DGPathSegEllipse::DGPathSegEllipse(const FPoint& centre, const FPoint& pointA, const FPoint& pointB,
                                   DGPathSegList* section)
    : DGPathSeg(ePathSegEllipse, centre, section, eJointCorner), m_pointA(pointA), m_pointB(pointB) {}

DGPathSegEllipse::DGPathSegEllipse(DGPathSegList* section) : DGPathSeg(ePathSegEllipse, section, eJointCorner) {}

// With the centre at (10, 10), A at (40, 10) and B at (10, 25), the horizontal offsets are 30 and
// 0 and the vertical ones 0 and 15, which gives radii 30 and 15. Swapping A and B, or mirroring
// either about the centre, changes nothing.
PointF DGPathSegEllipse::Radii() const {
  const PointF centre = m_endPt.ResultPointF();
  const PointF a = m_pointA.ResultPointF();
  const PointF b = m_pointB.ResultPointF();
  return PointF(std::max(std::fabs(a.X - centre.X), std::fabs(b.X - centre.X)),
                std::max(std::fabs(a.Y - centre.Y), std::fabs(b.Y - centre.Y)));
}

void DGPathSegEllipse::GetEllipseRect(Gdiplus::RectF& rect) const {
  const PointF centre = m_endPt.ResultPointF();
  const PointF radii = Radii();
  rect = Gdiplus::RectF(centre.X - radii.X, centre.Y - radii.Y, 2 * radii.X, 2 * radii.Y);
}

void DGPathSegEllipse::GetPathStringDate(float& cx, float& cy, float& rx, float& ry) const {
  const PointF radii = Radii();
  cx = m_endPt.X.ResultFloat();
  cy = m_endPt.Y.ResultFloat();
  rx = radii.X;
  ry = radii.Y;
}

void DGPathSegEllipse::AddToPath(Gdiplus::GraphicsPath& path, const Gdiplus::Matrix* matrix) const {
  Gdiplus::RectF rect;
  GetEllipseRect(rect);
  // A separate path holds the ellipse so that the matrix moves it alone and not the figures the
  // caller's path already has.
  Gdiplus::GraphicsPath piece;
  piece.AddEllipse(rect);
  piece.Transform(matrix);
  path.AddPath(&piece, true);
}

void DGPathSegEllipse::GetLocalSegPath(Gdiplus::GraphicsPath& path, bool /*page*/) const { path.Reset(); }

void DGPathSegEllipse::EvaluateDataFormula() {
  PathSegCells::EvaluateInShape(
      m_parentList, std::array<FValue*, 6>{&m_pointA.X, &m_pointA.Y, &m_pointB.X, &m_pointB.Y, &m_endPt.X, &m_endPt.Y});
}

void DGPathSegEllipse::SaveTo(xml_node* node, unsigned flags) {
  xml_node* element = SaveEndPoint(node, "Ellipse", flags);
  if (!element) return;
  m_pointA.X.SaveTo(element, "A", flags);
  m_pointA.Y.SaveTo(element, "B", flags);
  m_pointB.X.SaveTo(element, "C", flags);
  m_pointB.Y.SaveTo(element, "D", flags);
}

bool DGPathSegEllipse::Parse(const xml_node* element) {
  ParseEndPoint(element);
  if (!element) return true;
  ParseCell(*element, "A", m_pointA.X);
  ParseCell(*element, "B", m_pointA.Y);
  ParseCell(*element, "C", m_pointB.X);
  ParseCell(*element, "D", m_pointB.Y);
  return true;
}

std::string DGPathSegEllipse::ToPathString(bool /*rounded*/) const {
  float cx, cy, rx, ry;
  GetPathStringDate(cx, cy, rx, ry);
  // An SVG arc that ends where it starts draws nothing, so the ellipse is written as two halves.
  // Centre (50, 40) with radii 30 and 10 starts at (80, 40), runs to (20, 40) and comes back to
  // (80, 40).
  const PointF right(cx + rx, cy);
  return "M" + PointText(right, false) + " " + ArcText(rx, ry, 0, true, true, PointF(cx - rx, cy)) + " " +
         ArcText(rx, ry, 0, true, true, right);
}

// The copy belongs to no section, and the caller owns it. With page, the points are read as page
// coordinates and the cells' formulas are not carried over.
DGPathSeg* DGPathSegEllipse::Clone(bool page) const {
  if (page)
    return new DGPathSegEllipse(GetEndPt(true), GetPointValue(m_pointA, true), GetPointValue(m_pointB, true), nullptr);
  return new DGPathSegEllipse(m_endPt, m_pointA, m_pointB, nullptr);
}
