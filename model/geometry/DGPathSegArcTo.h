#pragma once
// A circular arc from the previous segment's end point to its own, bent by a
// signed bulge: the distance from the chord's midpoint to the arc's midpoint.
// A positive bulge bends the arc to the right of the direction of travel (the
// page's y grows downward); a bulge below 1 in magnitude draws a straight
// line. The bulge is a plain length or a formula, never relative to the
// shape's size, and it keeps its formula and owner through freezing.
#include "model/geometry/DGPathSeg.h"

namespace Gdiplus {
class Matrix;
}

class DGPathSegArcTo final : public DGPathSeg {
 public:
  // The end point is in page coordinates; the bulge is stored as it is.
  DGPathSegArcTo(Gdiplus::PointF end, float bulge, DGPathSegList* section, DGPathSegJointType joint);
  // Copies of the cells, formulas included.
  DGPathSegArcTo(const FPoint& end, const FFloat& bulge, DGPathSegList* section, DGPathSegJointType joint);
  // Default cells and a corner joint: a row for the XML reader to fill.
  explicit DGPathSegArcTo(DGPathSegList* section);

  void SaveTo(xml_node* node, unsigned flags) override;
  std::string ToPathString(bool rounded) const override;
  DGPathSeg* Clone(bool page) const override;
  void GetLocalSegPath(Gdiplus::GraphicsPath& path, bool page) const override;
  void EvaluateDataFormula() override;
  DGPathSegArcTo* ToArcTo() override { return this; }

  FFloat& GetDGDist() { return m_bulge; }
  // Adds the arc, or the straight line, in local coordinates, through the
  // matrix when one is given.
  void AddToPath(Gdiplus::GraphicsPath& path, const Gdiplus::Matrix* matrix) const;
  // The arc's circle in local coordinates; all 0 for a straight line.
  void GetPathData(float& radius, float& startAngle, float& sweep) const;
  // Reads "JointType", "X", "Y" and "A"; always true.
  bool Parse(const xml_node* element);

  // The arc between two points for a bulge: the square of its circle, the
  // start angle and the signed sweep in degrees. Straight when the bulge is
  // below 1 in magnitude or the circle cannot be formed.
  struct Arc {
    bool straight = true;
    Gdiplus::RectF square;
    float radius = 0;
    float startAngle = 0;
    float sweep = 0;
  };
  static Arc ComputeArc(Gdiplus::PointF start, Gdiplus::PointF end, float bulge);

 private:
  PathSegCells::CellList Cells() override { return {&m_endPt.X, &m_endPt.Y, &m_bulge}; }

  FFloat m_bulge;
};
