#pragma once
// The pan-and-zoom overview's mouse: drawing a new rectangle, moving or
// resizing the one last applied to the view, and which rectangle a release
// asks the view to show. Pixels are the overview's client pixels.
#include <optional>

#include "app/view/ZoomPanGeometry.h"

class ZoomPanTracker {
 public:
  using Rect = ZoomPanGeometry::Rect;
  using Point = ZoomPanGeometry::Point;

  enum class State { kIdle, kResizePending, kMovePending, kDrawPending, kResizing, kMoving, kDrawing };

  // The smallest width or height a resize takes from the mouse.
  static constexpr int kMinSide = 10;

  void ButtonDown(Point point);
  // A move while the button is down; the tracking rectangle then takes the
  // aspect of the view's client area of that size.
  void Drag(Point point, int viewWidth, int viewHeight);
  // Ends the drag: the rectangle the view is to show, when there is one.
  std::optional<Rect> ButtonUp(Point point);
  // Ends a drag that lost the mouse, applying nothing.
  void CancelDrag();
  // Forgets the rectangles and any drag.
  void Reset() { *this = ZoomPanTracker(); }

  const Rect& ViewRect() const { return m_viewRect; }
  const Rect& TrackingRect() const { return m_trackingRect; }
  State GetState() const { return m_state; }
  bool IsDragging() const { return m_dragging; }
  // The tracking rectangle is shown while it is being resized or drawn.
  bool ShowsTracking() const { return m_state == State::kResizing || m_state == State::kDrawing; }

 private:
  void Resize();
  void SpanFromDragStart();
  void FitToViewAspect(int viewWidth, int viewHeight);

  Rect m_viewRect;
  Rect m_trackingRect;
  Point m_dragStart;
  Point m_mouse;
  ZoomPanGeometry::Hit m_hit = ZoomPanGeometry::kHitNone;
  State m_state = State::kIdle;
  bool m_dragging = false;
};
