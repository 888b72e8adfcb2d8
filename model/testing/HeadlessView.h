#pragma once
// A view with no window: its host is a client area, a scroll position and
// a pointer position that tests set, and it records the repaints, mouse
// capture, cursors and timers asked of the window. The
// previews of formats answer that nothing is previewed. Tests derive from
// it and record only what they check.
#include <map>
#include <vector>

#include "model/render/DGTimerHost.h"
#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"

// The running timers by identifier, with their periods.
class HeadlessTimers : public DGTimerHost {
 public:
  void SetTimer(unsigned id, unsigned elapseMs) override { running[id] = elapseMs; }
  void KillTimer(unsigned id) override { running.erase(id); }

  std::map<unsigned, unsigned> running;
};

class HeadlessViewHost : public DGViewHost {
 public:
  CRect GetClientRect() const override { return client; }
  Gdiplus::Point GetScrollPosition() const override { return scroll; }
  void ScrollToPosition(Gdiplus::Point position) override { scroll = position; }
  // A null rectangle stands for the whole client area.
  void InvalidateRect(const CRect* rect, bool /*erase*/) override { invalidated.push_back(rect ? *rect : client); }
  void SetCapture() override { captured = true; }
  void ReleaseCapture() override { captured = false; }
  void SetCursor(DGCursor_Style style) override { cursors.push_back(style); }
  Gdiplus::Point GetCursorPos() const override { return pointer; }
  DGTimerHost* GetTimerHost() override { return &timers; }

  CRect client;
  Gdiplus::Point scroll;
  std::vector<CRect> invalidated;
  bool captured = false;
  // Every cursor the view showed, in order.
  std::vector<DGCursor_Style> cursors;
  Gdiplus::Point pointer;
  HeadlessTimers timers;
};

class HeadlessView : public DGView {
 public:
  HeadlessView() : DGView(&host) {}
  bool SetPreShapeFmt(ShapeFormat& /*format*/, unsigned /*lockWord*/, int /*mode*/) override { return false; }

  HeadlessViewHost host;
};
