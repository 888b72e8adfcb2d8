#include "model/geometry/DGPathSegClosePath.h"

#include <cmath>

#include "model/formula/sheet/SectionXml.h"
#include "model/geometry/DGPathSegList.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

DGPathSegClosePath::DGPathSegClosePath(DGPathSegList* section) : DGPathSeg(ePathSegClosePath, section, eJointCorner) {}

// Close-paths in a row all end where the first segment after them ends. A
// closed section that holds nothing else would send them round in a circle,
// so the walk stops after one lap.
DGPathSeg* DGPathSegClosePath::EndSegment() const {
  if (!m_parentList) return nullptr;
  DGPathSeg* next = GetNextSeg();
  for (int steps = m_parentList->GetCount(); next && next->GetType() == ePathSegClosePath; --steps) {
    if (steps <= 0) return nullptr;
    next = m_parentList->GetNextSeg(next);
  }
  return next;
}

Gdiplus::PointF DGPathSegClosePath::GetEndPt(bool page) const {
  const DGPathSeg* end = EndSegment();
  return end ? end->GetEndPt(page) : Gdiplus::PointF();
}

void DGPathSegClosePath::SetEndPt(Gdiplus::PointF point, bool page) {
  if (DGPathSeg* end = EndSegment()) end->SetEndPt(point, page);
}

void DGPathSegClosePath::SaveTo(xml_node* node, unsigned /*flags*/) { SectionXml::AppendElement(node, "ClosePath"); }

DGPathSeg* DGPathSegClosePath::Clone(bool /*page*/) const { return new DGPathSegClosePath(nullptr); }

void DGPathSegClosePath::GetLocalSegPath(Gdiplus::GraphicsPath& path, bool page) const {
  path.Reset();
  path.AddLine(GetStartPt(page), GetEndPt(page));
}

bool DGPathSegClosePath::IsPathEmpty() const {
  const Gdiplus::PointF start = GetStartPt(false);
  const Gdiplus::PointF end = GetEndPt(false);
  return std::fabs(end.X - start.X) < 0.01f && std::fabs(end.Y - start.Y) < 0.01f;
}
