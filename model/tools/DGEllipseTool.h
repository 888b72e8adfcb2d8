#pragma once
// The ellipse tool: the rectangle tool's drag, making an ellipse inside the
// box it spans.
#include "model/tools/DGRectTool.h"

class DGEllipseTool : public DGRectTool {
 public:
  explicit DGEllipseTool(DGToolSet* toolSet);

 protected:
  DGItem* CreateBox(DGPage& page, Gdiplus::PointF from, Gdiplus::PointF to) override;
  void DrawRubberBand(Gdiplus::Graphics& g) override;
};
