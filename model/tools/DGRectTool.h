#pragma once
// The rectangle tool: a pointer tool whose drag on empty page or on an
// unselected item draws a rectangle between the press and the last accepted
// point; every other gesture is the pointer tool's.
#include "model/tools/DGSelectTool.h"

class DGRectTool : public DGSelectTool {
 public:
  explicit DGRectTool(DGToolSet* toolSet);

  void LButtonUp(Gdiplus::PointF point, unsigned keys) override;

 protected:
  void ProcessMouseMove(Gdiplus::PointF point, unsigned keys) override;
};
