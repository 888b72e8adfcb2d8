#pragma once
// A cubic Bezier from the previous segment's end point through two control
// points to its own end point. All three points are stored, like every
// point, as formulas relative to the shape's size.
#include "model/geometry/DGPathSeg.h"

class DGPathSegCurveTo final : public DGPathSeg {
 public:
  // The points are in page coordinates.
  DGPathSegCurveTo(Gdiplus::PointF control1, Gdiplus::PointF control2, Gdiplus::PointF end, DGPathSegList* section,
                   DGPathSegJointType joint);
  // Copies of the cells, formulas included.
  DGPathSegCurveTo(const FPoint& control1, const FPoint& control2, const FPoint& end, DGPathSegList* section,
                   DGPathSegJointType joint);
  // Default cells and a corner joint: a row for the XML reader to fill.
  explicit DGPathSegCurveTo(DGPathSegList* section);

  void SaveTo(xml_node* node, unsigned flags) override;
  std::string ToPathString(bool rounded) const override;
  DGPathSeg* Clone(bool page) const override;
  void GetLocalSegPath(Gdiplus::GraphicsPath& path, bool page) const override;
  void Zoom3(float factor) override;
  void EvaluateDataFormula() override;
  DGPathSegCurveTo* ToCurveTo() override { return this; }

  FPoint& GetDGFirstCtrlPt() { return m_ctrlPt1; }
  FPoint& GetDGSecondCtrlPt() { return m_ctrlPt2; }
  Gdiplus::PointF GetFirstCtrlPt(bool page) const { return GetPointValue(m_ctrlPt1, page); }
  Gdiplus::PointF GetSecondCtrlPt(bool page) const { return GetPointValue(m_ctrlPt2, page); }
  void SetFirstCtrlPt(Gdiplus::PointF point, bool page) { SetPointValue(point, m_ctrlPt1, page); }
  void SetSecondCtrlPt(Gdiplus::PointF point, bool page) { SetPointValue(point, m_ctrlPt2, page); }

  // Reads "JointType" and "X", "Y", "A", "B", "C", "D"; always true.
  bool Parse(const xml_node* element);

 private:
  std::vector<FPoint*> PlacedPoints() override { return {&m_ctrlPt1, &m_ctrlPt2}; }
  PathSegCells::CellList Cells() override {
    return {&m_endPt.X, &m_endPt.Y, &m_ctrlPt1.X, &m_ctrlPt1.Y, &m_ctrlPt2.X, &m_ctrlPt2.Y};
  }

  FPoint m_ctrlPt1;
  FPoint m_ctrlPt2;
};
