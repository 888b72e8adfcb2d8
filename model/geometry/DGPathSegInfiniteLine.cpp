/*
 * Keeps a line segment that carries both of its points, and draws it, writes it to XML, reads it
 * back and copies it. A segment starts from page points, from existing cells, or from defaults
 * that Parse then fills. SaveTo and Parse must agree on the four cell names, since Parse looks up
 * what SaveTo wrote.
 */
#include "model/geometry/DGPathSegInfiniteLine.h"

#include "model/formula/sheet/SectionXml.h"
#include "model/geometry/PathSegCells.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::PointF;

DGPathSegInfiniteLine::DGPathSegInfiniteLine(PointF first, PointF second, DGPathSegList* section)
    : DGPathSeg(ePathSegInfiniteLine, section, eJointCorner) {
  // The base already holds the section here, so the page point can be converted against its shape.
  SetStartPt(first, true);
  SetEndPt(second, true);
}

DGPathSegInfiniteLine::DGPathSegInfiniteLine(const FPoint& first, const FPoint& second, DGPathSegList* section)
    : DGPathSeg(ePathSegInfiniteLine, second, section, eJointCorner), m_startPt(first) {}

DGPathSegInfiniteLine::DGPathSegInfiniteLine(DGPathSegList* section)
    : DGPathSeg(ePathSegInfiniteLine, section, eJointCorner) {}

void DGPathSegInfiniteLine::GetLocalSegPath(Gdiplus::GraphicsPath& path, bool page) const {
  path.Reset();
  path.AddLine(GetStartPt(page), GetEndPt(page));
}

void DGPathSegInfiniteLine::EvaluateDataFormula() { PathSegCells::EvaluateInShape(m_parentList, GraphCells()); }

void DGPathSegInfiniteLine::SaveTo(xml_node* node, unsigned flags) {
  xml_node* element = SectionXml::AppendElement(node, "InfiniteLine");
  if (!element) return;
  m_startPt.X.SaveTo(element, "X", flags);
  m_startPt.Y.SaveTo(element, "Y", flags);
  m_endPt.X.SaveTo(element, "A", flags);
  m_endPt.Y.SaveTo(element, "B", flags);
  AddJointType(element);
}

bool DGPathSegInfiniteLine::Parse(const xml_node* element) {
  if (!element) return true;
  ParseJointType(*element);
  ParseCell(*element, "X", m_startPt.X);
  ParseCell(*element, "Y", m_startPt.Y);
  ParseCell(*element, "A", m_endPt.X);
  ParseCell(*element, "B", m_endPt.Y);
  return true;
}

std::string DGPathSegInfiniteLine::ToPathString(bool rounded) const {
  // Its own M starts a new figure, so the text does not depend on the segment before it.
  std::string text = "M";
  text += PointText(m_startPt.ResultPointF(), rounded);
  text += "L";
  text += PointText(m_endPt.ResultPointF(), rounded);
  return text;
}

DGPathSeg* DGPathSegInfiniteLine::Clone(bool page) const {
  // A page copy is built from plain numbers, so formulas are lost.
  if (page) return new DGPathSegInfiniteLine(GetStartPt(true), GetEndPt(true), nullptr);
  return new DGPathSegInfiniteLine(m_startPt, m_endPt, nullptr);
}
