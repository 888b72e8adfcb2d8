#pragma once
// A quarter-ellipse arc between two page points, bulging to a chosen side
// of its chord; a line whose transform follows its ends.
#include "model/geometry/DGLine.h"

class DGEllipticalArc : public DGLine {
 public:
  DGEllipticalArc();
  explicit DGEllipticalArc(DGObject_Type type);
  ~DGEllipticalArc() override = default;
  // A new arc assigned from this one; null when none can be made.
  DGObject* Clone(int flags) override;

  // The arc from begin to end whose centre is a corner of the box of the
  // two points: with side false the corner at (end.X, begin.Y) for a
  // down-right chord, with true the opposite corner.
  void SetArcSize(Gdiplus::PointF begin, Gdiplus::PointF end, bool side);
  // The arc through explicit points; on a page it gets a fresh page-unique
  // ID, since the tools that call it hand in a shape not yet numbered.
  void SetArcSize(Gdiplus::PointF begin, Gdiplus::PointF end, Gdiplus::PointF control, Gdiplus::PointF centre);

  // The control point (part way along the chord, off it towards the bulge)
  // and the ellipse centre of the arc that SetArcSize(begin, end, side)
  // builds.
  static void CalculateArcParams(Gdiplus::PointF begin, Gdiplus::PointF end, bool side, Gdiplus::PointF& centre,
                                 Gdiplus::PointF& control);
};
