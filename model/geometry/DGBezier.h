#pragma once
// One cubic Bezier curve between two page points, as a line whose transform
// follows its ends (built by DGLine::SetBezierSize).
#include "model/geometry/DGLine.h"

class DGBezier : public DGLine {
 public:
  DGBezier();
  explicit DGBezier(DGObject_Type type);
  ~DGBezier() override = default;
  // A new Bezier assigned from this one; null when none can be made.
  DGObject* Clone(int flags) override;
};
