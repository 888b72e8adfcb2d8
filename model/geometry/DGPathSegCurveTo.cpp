/*
 * Draws, saves, reads and copies a cubic Bézier segment that starts at the previous segment's end
 * point and is shaped by two control points of its own. The control points are stored and
 * converted by the same rules as the end point, so the three stay in one frame. Operations on the
 * end point alone would distort the curve, which is why the code here handles the control points
 * alongside it.
 */
#include "model/geometry/DGPathSegCurveTo.h"

#include <array>

#include "model/geometry/PathSegCells.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::PointF;

DGPathSegCurveTo::DGPathSegCurveTo(PointF control1, PointF control2, PointF end, DGPathSegList* section,
                                   DGPathSegJointType joint)
    : DGPathSeg(ePathSegCurveTo, section, joint) {
  // The base already holds the section at this point, which SetPointValue needs to find the shape
  // and store the page points relative to it.
  SetPointValue(control1, m_ctrlPt1, true);
  SetPointValue(control2, m_ctrlPt2, true);
  SetEndPt(end, true);
}

DGPathSegCurveTo::DGPathSegCurveTo(const FPoint& control1, const FPoint& control2, const FPoint& end,
                                   DGPathSegList* section, DGPathSegJointType joint)
    : DGPathSeg(ePathSegCurveTo, end, section, joint), m_ctrlPt1(control1), m_ctrlPt2(control2) {}

DGPathSegCurveTo::DGPathSegCurveTo(DGPathSegList* section) : DGPathSeg(ePathSegCurveTo, section, eJointCorner) {}

void DGPathSegCurveTo::GetLocalSegPath(Gdiplus::GraphicsPath& path, bool page) const {
  path.Reset();
  path.AddBezier(GetStartPt(page), GetFirstCtrlPt(page), GetSecondCtrlPt(page), GetEndPt(page));
}

void DGPathSegCurveTo::Zoom3(float factor) {
  // The base scales the end point; the control points must take the same factor for the curve to
  // keep its form.
  DGPathSeg::Zoom3(factor);
  PathSegCells::ZoomPoint(m_ctrlPt1, factor);
  PathSegCells::ZoomPoint(m_ctrlPt2, factor);
}

void DGPathSegCurveTo::EvaluateDataFormula() {
  // The control points come before the end point here, unlike in a row's numbering, where the end
  // point is first.
  PathSegCells::EvaluateInShape(m_parentList, std::array<FValue*, 6>{&m_ctrlPt1.X, &m_ctrlPt1.Y, &m_ctrlPt2.X,
                                                                     &m_ctrlPt2.Y, &m_endPt.X, &m_endPt.Y});
}

void DGPathSegCurveTo::SaveTo(xml_node* node, unsigned flags) {
  xml_node* element = SaveEndPoint(node, "CurveTo", flags);
  if (!element) return;
  // A and B are the first control point, C and D the second; Parse relies on the same pairing.
  m_ctrlPt1.X.SaveTo(element, "A", flags);
  m_ctrlPt1.Y.SaveTo(element, "B", flags);
  m_ctrlPt2.X.SaveTo(element, "C", flags);
  m_ctrlPt2.Y.SaveTo(element, "D", flags);
}

bool DGPathSegCurveTo::Parse(const xml_node* element) {
  ParseEndPoint(element);
  if (!element) return true;
  ParseCell(*element, "A", m_ctrlPt1.X);
  ParseCell(*element, "B", m_ctrlPt1.Y);
  ParseCell(*element, "C", m_ctrlPt2.X);
  ParseCell(*element, "D", m_ctrlPt2.Y);
  return true;
}

std::string DGPathSegCurveTo::ToPathString(bool rounded) const {
  // Both control points, then the end, all as local values; the start is implied by the preceding
  // command.
  return std::string("C") + PointText(m_ctrlPt1.ResultPointF(), rounded) + " " +
         PointText(m_ctrlPt2.ResultPointF(), rounded) + " " + PointText(m_endPt.ResultPointF(), rounded);
}

DGPathSeg* DGPathSegCurveTo::Clone(bool page) const {
  if (page)
    return new DGPathSegCurveTo(GetFirstCtrlPt(true), GetSecondCtrlPt(true), GetEndPt(true), nullptr, m_jointType);
  return new DGPathSegCurveTo(m_ctrlPt1, m_ctrlPt2, m_endPt, nullptr, m_jointType);
}
