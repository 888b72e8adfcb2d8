#pragma once
// A straight line through two points of its own, meant to run across the
// whole page (guide lines are shapes of one such segment). It does not
// continue from the previous segment: its start point is its own first point.
// In memory the base's end-point cells hold the second point; in XML the
// first point takes the names "X", "Y" and the second "A", "B".
#include "model/geometry/DGPathSeg.h"

class DGPathSegInfiniteLine final : public DGPathSeg {
 public:
  // The points are in page coordinates; the joint type is always a corner.
  DGPathSegInfiniteLine(Gdiplus::PointF first, Gdiplus::PointF second, DGPathSegList* section);
  // Copies of the cells, formulas included.
  DGPathSegInfiniteLine(const FPoint& first, const FPoint& second, DGPathSegList* section);
  // Default cells and a corner joint: a row for the XML reader to fill.
  explicit DGPathSegInfiniteLine(DGPathSegList* section);

  Gdiplus::PointF GetStartPt(bool page) const override { return GetPointValue(m_startPt, page); }
  void SetStartPt(Gdiplus::PointF point, bool page) override { SetPointValue(point, m_startPt, page); }
  void SaveTo(xml_node* node, unsigned flags) override;
  std::string ToPathString(bool rounded) const override;
  DGPathSeg* Clone(bool page) const override;
  // The line between the two points, not lengthened across the page.
  void GetLocalSegPath(Gdiplus::GraphicsPath& path, bool page) const override;
  void EvaluateDataFormula() override;
  DGPathSegInfiniteLine* ToInfiniteLine() override { return this; }

  FPoint& GetDGStartPt() { return m_startPt; }

  // Reads "JointType", the first point from "X", "Y" and the second from
  // "A", "B"; always true.
  bool Parse(const xml_node* element);

 private:
  std::vector<FPoint*> PlacedPoints() override { return {&m_startPt}; }
  // The first point leads in the formula graph, the second in the row's
  // numbering.
  PathSegCells::CellList Cells() override { return {&m_endPt.X, &m_endPt.Y, &m_startPt.X, &m_startPt.Y}; }
  PathSegCells::CellList GraphCells() override { return {&m_startPt.X, &m_startPt.Y, &m_endPt.X, &m_endPt.Y}; }

  FPoint m_startPt;
};
