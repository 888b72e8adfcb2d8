#pragma once
// The page-panning tool: a drag scrolls the view, half the drag's length
// against its direction, measured from where the view stood at the press.
// It keeps the selection of the tool that was active.
#include "model/tools/DGTool.h"

class DGMovePageTool : public DGTool {
 public:
  explicit DGMovePageTool(DGToolSet* toolSet);

  bool SetActive() override;
  void LButtonDown(Gdiplus::PointF point, unsigned keys) override;
  void MouseMove(Gdiplus::PointF point, unsigned keys) override;
  void LButtonUp(Gdiplus::PointF point, unsigned keys) override;
  void LButtonDblClk(Gdiplus::PointF point, unsigned keys) override;
  // The open hand, and the closed one while the button is held.
  DGCursor_Style GetCursorStyle(Gdiplus::PointF point, unsigned keys) override;

 private:
  void ScrollBy(Gdiplus::PointF point);

  Gdiplus::Point m_pressScroll;
};
