/*
 * Carries a spline row's cells through reading, copying, evaluating, freezing and saving while
 * adding nothing to a drawn path. The end point goes through the base class's helpers, and the
 * five data cells are handled here. Parse and SaveTo both walk the list from Cells() alongside
 * kDataNames, so the order of the two lists must agree.
 */
#include "model/geometry/DGPathSegNURBSTo.h"

#include <array>

#include "model/geometry/PathSegCells.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace {

// The XML names of the cells after the end point, in written order.
constexpr const char* kDataNames[] = {"A", "B", "C", "D", "E"};

}  // namespace

DGPathSegNURBSTo::DGPathSegNURBSTo(Gdiplus::PointF end, float a, float b, float c, float d, std::string e,
                                   DGPathSegList* section, DGPathSegJointType joint)
    : DGPathSeg(ePathSegNURBSTo, section, joint) {
  SetEndPt(end, true);
  m_e.SetResultStringU8(e);
  m_a.SetResultFloat(a);
  m_b.SetResultFloat(b);
  m_c.SetResultFloat(c);
  m_d.SetResultFloat(d);
}

DGPathSegNURBSTo::DGPathSegNURBSTo(const FPoint& end, const FFloat& a, const FFloat& b, const FFloat& c,
                                   const FFloat& d, const FString& e, DGPathSegList* section, DGPathSegJointType joint)
    : DGPathSeg(ePathSegNURBSTo, end, section, joint), m_a(a), m_b(b), m_c(c), m_d(d), m_e(e) {}

DGPathSegNURBSTo::DGPathSegNURBSTo(DGPathSegList* section) : DGPathSeg(ePathSegNURBSTo, section, eJointCorner) {}

void DGPathSegNURBSTo::GetLocalSegPath(Gdiplus::GraphicsPath& path, bool /*page*/) const { path.Reset(); }

void DGPathSegNURBSTo::ClearSegmentData() {
  DGPathSeg::ClearSegmentData();
  // The element type is spelled out because the list mixes FFloat and FString cells, which meet
  // only as FValue.
  for (FValue* cell : std::array<FValue*, 5>{&m_a, &m_b, &m_c, &m_d, &m_e}) FreezeCell(*cell);
}

void DGPathSegNURBSTo::EvaluateDataFormula() {
  // The end point's cells are listed as well, since this override does not call the base version.
  PathSegCells::EvaluateInShape(m_parentList,
                                std::array<FValue*, 7>{&m_a, &m_b, &m_c, &m_d, &m_e, &m_endPt.X, &m_endPt.Y});
}

void DGPathSegNURBSTo::SaveTo(xml_node* node, unsigned flags) {
  xml_node* element = SaveEndPoint(node, "NURBSTo", flags);
  if (!element) return;
  const auto cells = Cells();
  // The offset of 2 skips X and Y, which belong to the end point: A is cells[2] and E is cells[6].
  for (size_t i = 0; i < std::size(kDataNames); ++i) cells[i + 2]->SaveTo(element, kDataNames[i], flags);
}

bool DGPathSegNURBSTo::Parse(const xml_node* element) {
  ParseEndPoint(element);
  // Without an element the data cells stay as they are, and the row still counts as read.
  if (!element) return true;
  const auto cells = Cells();
  for (size_t i = 0; i < std::size(kDataNames); ++i) ParseCell(*element, kDataNames[i], *cells[i + 2]);
  return true;
}

// Both clones start as corners: the joint of imported rows is not kept.
DGPathSeg* DGPathSegNURBSTo::Clone(bool page) const {
  if (page)
    return new DGPathSegNURBSTo(m_endPt.ResultPointF(), m_a.ResultFloat(), m_b.ResultFloat(), m_c.ResultFloat(),
                                m_d.ResultFloat(), m_e.ResultStringU8(), nullptr, eJointCorner);
  return new DGPathSegNURBSTo(m_endPt, m_a, m_b, m_c, m_d, m_e, nullptr, eJointCorner);
}
