#pragma once
// A NURBS curve row kept as it comes from an imported drawing: the end point
// as point cells, the last knot (A), last weight (B), first knot (C) and
// first weight (D) as plain numbers, and the text of the spline's formula
// ("NURBS(...)", the rest of the knots, weights and control points) in E.
// The segment carries the data but interprets none of it: it draws nothing
// and writes nothing into path strings, so no knot or weight read from a
// file can disturb drawing; the importers convert the curve into cubic
// Bezier segments when they build drawable geometry.
#include "model/formula/cells/FString.h"
#include "model/geometry/DGPathSeg.h"

namespace Gdiplus {
class Matrix;
}

class DGPathSegNURBSTo final : public DGPathSeg {
 public:
  // The end point is in page coordinates; A to D and E are stored as plain
  // values.
  DGPathSegNURBSTo(Gdiplus::PointF end, float a, float b, float c, float d, std::string e, DGPathSegList* section,
                   DGPathSegJointType joint);
  // Copies of the cells, formulas included.
  DGPathSegNURBSTo(const FPoint& end, const FFloat& a, const FFloat& b, const FFloat& c, const FFloat& d,
                   const FString& e, DGPathSegList* section, DGPathSegJointType joint);
  // Default cells and a corner joint: a row for the XML reader to fill.
  explicit DGPathSegNURBSTo(DGPathSegList* section);

  void SaveTo(xml_node* node, unsigned flags) override;
  DGPathSeg* Clone(bool page) const override;
  void GetLocalSegPath(Gdiplus::GraphicsPath& path, bool page) const override;
  void ClearSegmentData() override;
  void EvaluateDataFormula() override;
  DGPathSegNURBSTo* ToNURBSTo() override { return this; }

  FFloat& GetDGA() { return m_a; }
  FFloat& GetDGB() { return m_b; }
  FFloat& GetDGC() { return m_c; }
  FFloat& GetDGD() { return m_d; }
  FString& GetDGE() { return m_e; }
  void AddToPath(Gdiplus::GraphicsPath& /*path*/, const Gdiplus::Matrix* /*matrix*/) const {}

  // Reads "JointType", "X", "Y", "A", "B", "C", "D" and "E"; always true.
  bool Parse(const xml_node* element);

 private:
  PathSegCells::CellList Cells() override { return {&m_endPt.X, &m_endPt.Y, &m_a, &m_b, &m_c, &m_d, &m_e}; }

  FFloat m_a;
  FFloat m_b;
  FFloat m_c;
  FFloat m_d;
  FString m_e;
};
