#pragma once
// A piece of an axis-aligned ellipse given by its centre, its two radii, a
// start angle and a sweep, with the angles as directions of rays from the
// centre (degrees from +x toward +y, so clockwise on the page). Unlike the
// other kinds, the base's X and Y cells hold the ellipse's centre: the end
// point is computed from the centre, the radii and the angles, and setting
// the end point moves the centre.
#include "model/geometry/DGPathSeg.h"

namespace Gdiplus {
class Matrix;
}

class DGPathSegArcTo2 final : public DGPathSeg {
 public:
  // The centre and the radii are in page coordinates (the radii become
  // relative to the shape's width and height); the angles are stored as
  // they are unless their cells are guarded.
  DGPathSegArcTo2(Gdiplus::PointF centre, float xRadius, float yRadius, float startAngle, float sweep,
                  DGPathSegList* section, DGPathSegJointType joint);
  // Copies of the cells, formulas included.
  DGPathSegArcTo2(const FPoint& centre, const FFloat& xRadius, const FFloat& yRadius, const FFloat& startAngle,
                  const FFloat& sweep, DGPathSegList* section, DGPathSegJointType joint);
  // Default cells and a corner joint: a row for the XML reader to fill.
  explicit DGPathSegArcTo2(DGPathSegList* section);

  // Where the arc ends. A Y radius below 0.00001 is first stored as
  // 0.00001 (unless guarded), so that the ellipse parameter exists.
  Gdiplus::PointF GetEndPt(bool page) const override;
  void SaveTo(xml_node* node, unsigned flags) override;
  std::string ToPathString(bool rounded) const override;
  DGPathSeg* Clone(bool page) const override;
  void GetLocalSegPath(Gdiplus::GraphicsPath& path, bool page) const override;
  // The centre, not the computed end point, becomes absolute and frozen.
  void UpdateToAbsValue() override;
  void ClearSegmentData() override;
  void EvaluateDataFormula() override;
  DGPathSegArcTo2* ToEllipticalArcTo2() override { return this; }

  FFloat& GetXRadius() { return m_xRadius; }
  FFloat& GetYRadius() { return m_yRadius; }
  FFloat& GetSAngle() { return m_startAngle; }
  FFloat& GetDegree() { return m_sweep; }
  // Adds the arc in local coordinates, through the matrix when one is
  // given, joined to the path's open figure.
  void AddToPath(Gdiplus::GraphicsPath& path, const Gdiplus::Matrix* matrix) const;

  // Reads "JointType" and "X", "Y", "A", "B", "C", "D"; always true.
  bool Parse(const xml_node* element);

 private:
  PathSegCells::CellList Cells() override {
    return {&m_endPt.X, &m_endPt.Y, &m_xRadius, &m_yRadius, &m_startAngle, &m_sweep};
  }
  void AddArc(Gdiplus::GraphicsPath& path, Gdiplus::PointF centre) const;

  FFloat m_xRadius;
  // Reading the end point may raise a vanishing radius to its floor.
  mutable FFloat m_yRadius;
  FFloat m_startAngle;
  FFloat m_sweep;
};
