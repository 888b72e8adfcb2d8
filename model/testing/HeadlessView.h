#pragma once
// A view with no window: every call the model makes of its view gets a
// neutral answer. Tests derive from it and record only what they check.
#include "model/render/DGView.h"

class HeadlessView : public DGView {
 public:
  void ViewInvalidateShapes(Gdiplus::RectF /*rect*/, bool /*shapes*/, bool /*handles*/, bool /*now*/) override {}
  void ViewInvalidateClient(unsigned /*level*/, bool /*overlay*/, bool /*erase*/) override {}
  CRect GetClientRect() const override { return {}; }
  Gdiplus::PointF ClientToPage(Gdiplus::Point /*client*/) const override { return {}; }
  void ScrollToPosition(Gdiplus::Point /*position*/) override {}
  bool SetPreShapeFmt(ShapeFormat& /*format*/, unsigned /*lockWord*/, int /*mode*/) override { return false; }
};
