#pragma once
// A whole axis-aligned ellipse standing on its own in a section: its centre
// (the base's X and Y) and two points whose offsets from the centre fix the
// radii. The horizontal radius is the larger horizontal offset of the two
// points, the vertical radius the larger vertical one, so only these offsets
// count, whichever point gives them.
#include "model/geometry/DGPathSeg.h"

namespace Gdiplus {
class Matrix;
}

class DGPathSegEllipse final : public DGPathSeg {
 public:
  // The points are in page coordinates; the joint type is always a corner.
  DGPathSegEllipse(Gdiplus::PointF centre, Gdiplus::PointF pointA, Gdiplus::PointF pointB, DGPathSegList* section);
  // Copies of the cells, formulas included.
  DGPathSegEllipse(const FPoint& centre, const FPoint& pointA, const FPoint& pointB, DGPathSegList* section);
  // Default cells and a corner joint: a row for the XML reader to fill.
  explicit DGPathSegEllipse(DGPathSegList* section);

  void SaveTo(xml_node* node, unsigned flags) override;
  std::string ToPathString(bool rounded) const override;
  DGPathSeg* Clone(bool page) const override;
  // A single ellipse has no figure of its own to hit-test: the path is only
  // emptied.
  void GetLocalSegPath(Gdiplus::GraphicsPath& path, bool page) const override;
  void EvaluateDataFormula() override;
  DGPathSegEllipse* ToEllipse() override { return this; }

  FPoint& GetDGPointA() { return m_pointA; }
  FPoint& GetDGPointB() { return m_pointB; }
  // (X - rx, Y - ry, 2 rx, 2 ry) in local coordinates.
  void GetEllipseRect(Gdiplus::RectF& rect) const;
  void GetPathStringDate(float& cx, float& cy, float& rx, float& ry) const;
  // Adds the ellipse, through the matrix when one is given, joined to the
  // path's open figure.
  void AddToPath(Gdiplus::GraphicsPath& path, const Gdiplus::Matrix* matrix) const;

  // Reads "JointType" and "X", "Y", "A", "B", "C", "D"; always true.
  bool Parse(const xml_node* element);

 private:
  std::vector<FPoint*> PlacedPoints() override { return {&m_pointA, &m_pointB}; }
  PathSegCells::CellList Cells() override {
    return {&m_endPt.X, &m_endPt.Y, &m_pointA.X, &m_pointA.Y, &m_pointB.X, &m_pointB.Y};
  }
  Gdiplus::PointF Radii() const;

  FPoint m_pointA;
  FPoint m_pointB;
};
