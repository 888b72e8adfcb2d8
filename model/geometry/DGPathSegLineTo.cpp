/*
 * Provides the one-point line segment: it stores only its end, and takes its start from the base
 * when it is drawn.
 */
#include "model/geometry/DGPathSegLineTo.h"

#include "platform/gdiplus/geometry/GraphicsPath.h"

DGPathSegLineTo::DGPathSegLineTo(Gdiplus::PointF point, DGPathSegList* section, DGPathSegJointType joint)
    : DGPathSeg(ePathSegLineTo, section, joint) {
  SetEndPt(point, true);
}

DGPathSegLineTo::DGPathSegLineTo(const FPoint& point, DGPathSegList* section, DGPathSegJointType joint)
    : DGPathSeg(ePathSegLineTo, point, section, joint) {}

DGPathSegLineTo::DGPathSegLineTo(DGPathSegList* section) : DGPathSeg(ePathSegLineTo, section, eJointCorner) {}

void DGPathSegLineTo::SaveTo(xml_node* node, unsigned flags) { SaveEndPoint(node, "LineTo", flags); }

std::string DGPathSegLineTo::ToPathString(bool rounded) const {
  // No M is written, so this text has meaning only after the text of an earlier segment.
  return "L" + PointText(m_endPt.ResultPointF(), rounded);
}

DGPathSeg* DGPathSegLineTo::Clone(bool page) const {
  // A page copy keeps the position and joint but no formulas, because it is built from a plain
  // point.
  if (page) return new DGPathSegLineTo(GetEndPt(true), nullptr, m_jointType);
  return new DGPathSegLineTo(m_endPt, nullptr, m_jointType);
}

void DGPathSegLineTo::GetLocalSegPath(Gdiplus::GraphicsPath& path, bool page) const {
  path.Reset();
  path.AddLine(GetStartPt(page), GetEndPt(page));
}
