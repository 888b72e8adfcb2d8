#pragma once
// A view with no window: its host is a client area and a scroll position
// that tests set, and it records the repaints asked of the window. The
// previews of formats answer that nothing is previewed. Tests derive from
// it and record only what they check.
#include <vector>

#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"

class HeadlessViewHost : public DGViewHost {
 public:
  CRect GetClientRect() const override { return client; }
  Gdiplus::Point GetScrollPosition() const override { return scroll; }
  void ScrollToPosition(Gdiplus::Point position) override { scroll = position; }
  // A null rectangle stands for the whole client area.
  void InvalidateRect(const CRect* rect, bool /*erase*/) override { invalidated.push_back(rect ? *rect : client); }

  CRect client;
  Gdiplus::Point scroll;
  std::vector<CRect> invalidated;
};

class HeadlessView : public DGView {
 public:
  HeadlessView() : DGView(&host) {}
  bool SetPreShapeFmt(ShapeFormat& /*format*/, unsigned /*lockWord*/, int /*mode*/) override { return false; }

  HeadlessViewHost host;
};
