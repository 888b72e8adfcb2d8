#pragma once
// The ellipse: four cubic Bezier quarters inside a box spanned by two page
// corners, with a text block over the whole box and four connection points
// at the middles of its sides.
#include "model/geometry/DGShape.h"

class DGEllipse : public DGShape {
 public:
  DGEllipse();
  ~DGEllipse() override = default;
  // A new ellipse assigned from this one; null when none can be made.
  DGObject* Clone(int flags) override;

  // Gives a fresh ellipse its geometry and cells from two opposite page
  // corners in any order; called once per object.
  void SetEllipseSize(Gdiplus::PointF a, Gdiplus::PointF b);

 protected:
  // The cells, text and connection points, after the section was built.
  void InitEllipseData(Gdiplus::RectF box);
};
