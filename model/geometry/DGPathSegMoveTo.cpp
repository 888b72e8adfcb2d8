/*
 * Puts the pen at a figure's start; the end point held by the base is the one point it works on,
 * and the joint type goes with it into copies.
 */
#include "model/geometry/DGPathSegMoveTo.h"

#include "platform/gdiplus/geometry/GraphicsPath.h"

DGPathSegMoveTo::DGPathSegMoveTo(Gdiplus::PointF point, DGPathSegList* section, DGPathSegJointType joint)
    : DGPathSeg(ePathSegMoveTo, section, joint) {
  SetEndPt(point, true);
}

DGPathSegMoveTo::DGPathSegMoveTo(const FPoint& point, DGPathSegList* section, DGPathSegJointType joint)
    : DGPathSeg(ePathSegMoveTo, point, section, joint) {}

DGPathSegMoveTo::DGPathSegMoveTo(DGPathSegList* section) : DGPathSeg(ePathSegMoveTo, section, eJointCorner) {}

void DGPathSegMoveTo::SaveTo(xml_node* node, unsigned flags) { SaveEndPoint(node, "MoveTo", flags); }

std::string DGPathSegMoveTo::ToPathString(bool rounded) const {
  return "M" + PointText(m_endPt.ResultPointF(), rounded);
}

DGPathSeg* DGPathSegMoveTo::Clone(bool page) const {
  // Built without a section, the page copy holds plain numbers; the other copy keeps the cells and
  // their formulas.
  if (page) return new DGPathSegMoveTo(GetEndPt(true), nullptr, m_jointType);
  return new DGPathSegMoveTo(m_endPt, nullptr, m_jointType);
}

void DGPathSegMoveTo::GetLocalSegPath(Gdiplus::GraphicsPath& path, bool /*page*/) const { path.Reset(); }
