#pragma once
// A poly-line row kept as it comes from an imported drawing: its last point
// as point cells and its intermediate points as the text of the poly-line
// formula ("POLYLINE(...)"), which this segment carries but does not
// interpret. It draws nothing and writes nothing into path strings; the
// importers turn poly-lines into line-to segments when they build drawable
// geometry.
#include "model/formula/cells/FString.h"
#include "model/geometry/DGPathSeg.h"

namespace Gdiplus {
class Matrix;
}

class DGPathSegPolyLineTo final : public DGPathSeg {
 public:
  // The end point is in page coordinates.
  DGPathSegPolyLineTo(Gdiplus::PointF end, std::string a, DGPathSegList* section, DGPathSegJointType joint);
  // Copies of the cells, formulas included.
  DGPathSegPolyLineTo(const FPoint& end, const FString& a, DGPathSegList* section, DGPathSegJointType joint);
  // Default cells and a corner joint: a row for the XML reader to fill.
  explicit DGPathSegPolyLineTo(DGPathSegList* section);

  void SaveTo(xml_node* node, unsigned flags) override;
  DGPathSeg* Clone(bool page) const override;
  void GetLocalSegPath(Gdiplus::GraphicsPath& path, bool page) const override;
  void ClearSegmentData() override;
  void EvaluateDataFormula() override;
  DGPathSegPolyLineTo* ToPolyLineTo() override { return this; }

  FString& GetDGA() { return m_a; }
  void AddToPath(Gdiplus::GraphicsPath& /*path*/, const Gdiplus::Matrix* /*matrix*/) const {}

  // Reads "JointType", "X", "Y" and the text "A"; always true.
  bool Parse(const xml_node* element);

 private:
  PathSegCells::CellList Cells() override { return {&m_endPt.X, &m_endPt.Y, &m_a}; }

  FString m_a;
};
