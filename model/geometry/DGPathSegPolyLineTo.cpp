/*
 * Keeps a poly-line row's end point and its text cell through reading, copying, evaluating,
 * freezing and saving, and adds nothing to a drawn path. The base class's helpers read and write
 * the end point, and each method here adds the text cell to that work.
 */
#include "model/geometry/DGPathSegPolyLineTo.h"

#include <array>

#include "model/geometry/PathSegCells.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

DGPathSegPolyLineTo::DGPathSegPolyLineTo(Gdiplus::PointF end, std::string a, DGPathSegList* section,
                                         DGPathSegJointType joint)
    : DGPathSeg(ePathSegPolyLineTo, section, joint) {
  SetEndPt(end, true);
  m_a.SetResultStringU8(a);
}

DGPathSegPolyLineTo::DGPathSegPolyLineTo(const FPoint& end, const FString& a, DGPathSegList* section,
                                         DGPathSegJointType joint)
    : DGPathSeg(ePathSegPolyLineTo, end, section, joint), m_a(a) {}

DGPathSegPolyLineTo::DGPathSegPolyLineTo(DGPathSegList* section)
    : DGPathSeg(ePathSegPolyLineTo, section, eJointCorner) {}

void DGPathSegPolyLineTo::GetLocalSegPath(Gdiplus::GraphicsPath& path, bool /*page*/) const { path.Reset(); }

void DGPathSegPolyLineTo::ClearSegmentData() {
  DGPathSeg::ClearSegmentData();
  FreezeCell(m_a);
}

void DGPathSegPolyLineTo::EvaluateDataFormula() {
  // This override does not call the base version, so the end point's cells have to be in the list.
  PathSegCells::EvaluateInShape(m_parentList, std::array<FValue*, 3>{&m_a, &m_endPt.X, &m_endPt.Y});
}

void DGPathSegPolyLineTo::SaveTo(xml_node* node, unsigned flags) {
  // The text is written into the element made for the end point; when there is none, it is
  // skipped.
  if (xml_node* element = SaveEndPoint(node, "PolyLineTo", flags)) m_a.SaveTo(element, "A", flags);
}

bool DGPathSegPolyLineTo::Parse(const xml_node* element) {
  ParseEndPoint(element);
  // A missing element leaves the text cell as it was.
  if (element) ParseCell(*element, "A", m_a);
  return true;
}

// Both clones start as corners: the joint of imported rows is not kept.
DGPathSeg* DGPathSegPolyLineTo::Clone(bool page) const {
  if (page) return new DGPathSegPolyLineTo(m_endPt.ResultPointF(), m_a.ResultStringU8(), nullptr, eJointCorner);
  return new DGPathSegPolyLineTo(m_endPt, m_a, nullptr, eJointCorner);
}
