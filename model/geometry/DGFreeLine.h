#pragma once
// A free-hand line: the chain of cubic Bezier pieces that the free-hand
// tool fits to a drag, as a line whose transform follows its ends, with one
// text block over its box.
#include <vector>

#include "model/geometry/DGLine.h"

class DGFreeLine : public DGLine {
 public:
  DGFreeLine();
  explicit DGFreeLine(DGObject_Type type);
  const DGFreeLine* ObjToFreeLine() const override { return this; }
  DGFreeLine* ObjToFreeLine() override { return this; }
  ~DGFreeLine() override = default;
  // A new free-hand line assigned from this one; null when none can be made.
  DGObject* Clone(int flags) override;

  // Builds the chain from page points: the first point, then a control
  // point, a control point and an end point per piece (1 + 3k points).
  // Points that complete no piece are left out; fewer than 4 points build
  // nothing.
  void SetFreeLineSize(const std::vector<Gdiplus::PointF>& points);

 protected:
  void InitFreeLineData(Gdiplus::PointF begin, Gdiplus::PointF end);
};
