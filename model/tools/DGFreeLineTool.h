#pragma once
// The free-hand line tool: a drag that would draw with the line tool
// records the stroke, fitted with cubic Beziers as it goes, and makes a
// free-hand line of the committed curves on release; every other gesture
// is the pointer tool's.
#include "model/tools/DGRectTool.h"
#include "model/tools/StrokeFitter.h"

class DGFreeLineTool : public DGRectTool {
 public:
  explicit DGFreeLineTool(DGToolSet* toolSet);

  void LButtonUp(Gdiplus::PointF point, unsigned keys) override;
  void DisableHandleCpts() override;
  const StrokeFitter& GetStroke() const { return m_stroke; }

 protected:
  void ProcessMouseMove(Gdiplus::PointF point, unsigned keys) override;
  bool StartsDrawing(DGOperate_State pressState) const override;
  // The stroke drawn so far and its fitted curve.
  void DrawRubberBand(Gdiplus::Graphics& g) override;

 private:
  StrokeFitter m_stroke;
};
