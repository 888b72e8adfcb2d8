/*
 * Runs the overview's mouse drag as a state machine over two rectangles. ButtonDown picks a
 * pending state from what was hit, the first Drag makes it active, and ButtonUp returns the
 * rectangle to show and goes back to idle. While moving, the view rectangle follows the mouse and
 * the tracking one holds the origin; while resizing, the view rectangle stays fixed and the
 * tracking one changes. Drawing changes the tracking rectangle alone until the release.
 */
#include "app/view/ZoomPanTracker.h"

#include <algorithm>
#include <cstdlib>

#include "model/document/support/DGUnits.h"

void ZoomPanTracker::ButtonDown(Point point) {
  m_dragging = true;
  m_hit = ZoomPanGeometry::HitTest(m_viewRect, point);
  if (m_hit == ZoomPanGeometry::kHitInside)
    m_state = State::kMovePending;
  else if (m_hit == ZoomPanGeometry::kHitNone)
    m_state = State::kDrawPending;
  else
    m_state = State::kResizePending;
  m_dragStart = m_mouse = point;
}

void ZoomPanTracker::Drag(Point point, int viewWidth, int viewHeight) {
  // Moves without a preceding ButtonDown are ignored.
  if (!m_dragging) return;
  m_mouse = point;
  switch (m_state) {
    case State::kMovePending:
      // The first move only records the origin; the rectangle starts to follow with the next one.
      m_trackingRect = m_viewRect;
      m_state = State::kMoving;
      break;
    case State::kMoving:
      // Measured from the start of the drag, not from the last move, so steps do not add up
      // errors.
      m_viewRect.x = m_trackingRect.x + m_mouse.x - m_dragStart.x;
      m_viewRect.y = m_trackingRect.y + m_mouse.y - m_dragStart.y;
      break;
    case State::kResizePending:
      // Resize leaves x or y untouched for some hits and relies on this copy for them.
      m_trackingRect = m_viewRect;
      m_state = State::kResizing;
      break;
    case State::kResizing:
      Resize();
      break;
    case State::kDrawPending:
      // The first move already spans the rectangle, so that a release right
      // after it applies what was drawn rather than an older rectangle.
      m_state = State::kDrawing;
      SpanFromDragStart();
      break;
    case State::kDrawing:
      SpanFromDragStart();
      break;
    case State::kIdle:
      break;
  }
  // Also runs while moving, where it may change the tracking size; the move reads only its x and
  // y.
  FitToViewAspect(viewWidth, viewHeight);
}

std::optional<ZoomPanTracker::Rect> ZoomPanTracker::ButtonUp(Point point) {
  m_mouse = point;
  std::optional<Rect> applied;
  switch (m_state) {
    case State::kMoving:
      // The release point counts for a move, whereas a resize or draw takes the rectangle of the
      // last Drag.
      m_viewRect.x = m_trackingRect.x + m_mouse.x - m_dragStart.x;
      m_viewRect.y = m_trackingRect.y + m_mouse.y - m_dragStart.y;
      applied = m_viewRect;
      break;
    case State::kResizing:
    case State::kDrawing:
      m_viewRect = m_trackingRect;
      applied = m_viewRect;
      break;
    case State::kDrawPending:
      // A click outside the rectangle centres it there: 40 by 30 clicked at (100, 80) goes to (80,
      // 65).
      if (m_viewRect.HasArea()) {
        m_viewRect.x = point.x - m_viewRect.width / 2;
        m_viewRect.y = point.y - m_viewRect.height / 2;
        applied = m_viewRect;
      }
      break;
    case State::kIdle:
    case State::kMovePending:
    case State::kResizePending:
      break;
  }
  m_dragStart = point;
  CancelDrag();
  // A draw whose last move was back at its start spans 0 by 0 and asks for nothing.
  if (applied && !applied->HasArea()) return std::nullopt;
  return applied;
}

// Resets only the drag; both rectangles keep their last values. ButtonUp calls it after reading
// the state.
void ZoomPanTracker::CancelDrag() {
  m_dragging = false;
  m_state = State::kIdle;
  m_hit = ZoomPanGeometry::kHitNone;
}

// Corners keep the aspect of the rectangle before the drag and hold the
// opposite corner; edges keep it too and stay centred across the edge.
void ZoomPanTracker::Resize() {
  const Rect v = m_viewRect;
  Rect& t = m_trackingRect;
  const auto heightOf = [&v](int width) { return v.width > 0 ? v.height * width / v.width : 0; };
  const auto widthOf = [&v](int height) { return v.height > 0 ? v.width * height / v.height : 0; };
  // Corners and side edges follow the mouse's x alone, top and bottom its y. With v at (20, 20)
  // sized 80 by 60, dragging the top left corner to x 60 gives width 40, height 30 and position
  // (60, 50). The minimum holds for the dragged side only: width 10 gives height 7.
  const int fromLeft = std::max(kMinSide, v.Right() - m_mouse.x);
  const int fromRight = std::max(kMinSide, m_mouse.x - v.x);
  const int fromTop = std::max(kMinSide, v.Bottom() - m_mouse.y);
  const int fromBottom = std::max(kMinSide, m_mouse.y - v.y);
  const auto centreY = [&v, &t] { t.y = RoundHalfAway(v.height / 2.0 + v.y - t.height / 2.0); };
  const auto centreX = [&v, &t] { t.x = RoundHalfAway(v.width / 2.0 + v.x - t.width / 2.0); };
  switch (m_hit) {
    case ZoomPanGeometry::kHitTopLeft:
      t.width = fromLeft, t.height = heightOf(t.width), t.x = v.Right() - t.width, t.y = v.Bottom() - t.height;
      break;
    case ZoomPanGeometry::kHitTopRight:
      t.width = fromRight, t.height = heightOf(t.width), t.y = v.Bottom() - t.height;
      break;
    case ZoomPanGeometry::kHitBottomRight:
      t.width = fromRight, t.height = heightOf(t.width);
      break;
    case ZoomPanGeometry::kHitBottomLeft:
      t.width = fromLeft, t.height = heightOf(t.width), t.x = v.Right() - t.width;
      break;
    case ZoomPanGeometry::kHitLeft:
      t.width = fromLeft, t.height = heightOf(t.width), t.x = v.Right() - t.width;
      centreY();
      break;
    case ZoomPanGeometry::kHitRight:
      t.width = fromRight, t.height = heightOf(t.width);
      centreY();
      break;
    case ZoomPanGeometry::kHitTop:
      t.height = fromTop, t.width = widthOf(t.height), t.y = v.Bottom() - t.height;
      centreX();
      break;
    case ZoomPanGeometry::kHitBottom:
      t.height = fromBottom, t.width = widthOf(t.height);
      centreX();
      break;
    case ZoomPanGeometry::kHitInside:
    case ZoomPanGeometry::kHitNone:
      break;
  }
}

void ZoomPanTracker::SpanFromDragStart() {
  m_trackingRect = {std::min(m_dragStart.x, m_mouse.x), std::min(m_dragStart.y, m_mouse.y),
                    std::abs(m_mouse.x - m_dragStart.x), std::abs(m_mouse.y - m_dragStart.y)};
}

void ZoomPanTracker::FitToViewAspect(int viewWidth, int viewHeight) {
  if (viewWidth <= 0 || viewHeight <= 0) return;
  Rect& t = m_trackingRect;
  // The longer side is kept: for a view of 800 by 600, 40 by 10 becomes 40 by 30. A square keeps
  // its height.
  if (t.height < t.width)
    t.height = RoundHalfAway(static_cast<double>(t.width) * viewHeight / viewWidth);
  else
    t.width = RoundHalfAway(static_cast<double>(t.height) * viewWidth / viewHeight);
}
