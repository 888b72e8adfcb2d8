/*
 * Builds a linear gradient from two points, or from a rectangle with a mode or an angle, and turns
 * it into a cairo pattern. The constructors that take a mode translate it into an angle, and
 * InitAngle reduces the angle to one matrix, the run; the two-point constructors fill the same
 * matrix directly. CreatePattern joins the run with the brush transform, then adds the colour
 * stops and the wrap mode. The rectangle is kept for GetRectangle alone, so the run decides where
 * the colours fall.
 */
#include "platform/gdiplus/drawing/LinearGradientBrush.h"

#include <cmath>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/geometry/PathMath.h"

namespace Gdiplus {
namespace {

// The run from `from` to `to`; its own y axis goes across at right angles.
cairo_matrix_t RunBetween(double x0, double y0, double x1, double y1) {
  cairo_matrix_t run;
  // Cairo takes the image of the x axis, then of the y axis, then the origin. From (10, 20) to
  // (40, 60) the x axis becomes (30, 40) and the y axis (-40, 30), so x = 0 lands on the first
  // point and x = 1 on the second.
  cairo_matrix_init(&run, x1 - x0, y1 - y0, -(y1 - y0), x1 - x0, x0, y0);
  return run;
}

// The run at `angle` across the rectangle, from the corner it meets first to
// the one it meets last.
cairo_matrix_t RunAtAngle(double x, double y, double width, double height, double angle) {
  const SinCos turn = SinCosDegrees(angle);
  // The start corner is chosen per axis: at 135 degrees the cosine is negative and the sine
  // positive, so the run starts at the corner (x + width, y).
  const double startX = turn.cos >= 0 ? x : x + width;
  const double startY = turn.sin >= 0 ? y : y + height;
  // The rectangle's extent measured along the direction. For 100 by 50 at 45 degrees it is about
  // 106.07, so a run from (0, 0) ends at (75, 75): not the corner itself, but a point on the line
  // of equal colour through (100, 50).
  const double length = std::abs(width * turn.cos) + std::abs(height * turn.sin);
  return RunBetween(startX, startY, startX + turn.cos * length, startY + turn.sin * length);
}

RectF BoxSpanning(const PointF& a, const PointF& b) {
  return RectF(std::min(a.X, b.X), std::min(a.Y, b.Y), std::abs(b.X - a.X), std::abs(b.Y - a.Y));
}

REAL ModeAngle(LinearGradientMode mode) {
  switch (mode) {
    case LinearGradientModeVertical:
      return 90;
    case LinearGradientModeForwardDiagonal:
      return 45;
    case LinearGradientModeBackwardDiagonal:
      return 135;
    case LinearGradientModeHorizontal:
      break;
  }
  return 0;
}

}  // namespace

LinearGradientBrush::LinearGradientBrush(const PointF& point1, const PointF& point2, const Color& color1,
                                         const Color& color2)
    : GradientBrush(BrushTypeLinearGradient),
      m_rect(BoxSpanning(point1, point2)),
      m_colors{color1, color2},
      m_run(RunBetween(point1.X, point1.Y, point2.X, point2.Y)) {
  // Equal points give a run of no length, reported as OutOfMemory and not as InvalidParameter.
  if (point1 == point2) SetStatus(OutOfMemory);
}

LinearGradientBrush::LinearGradientBrush(const Point& point1, const Point& point2, const Color& color1,
                                         const Color& color2)
    : LinearGradientBrush(PointF(static_cast<REAL>(point1.X), static_cast<REAL>(point1.Y)),
                          PointF(static_cast<REAL>(point2.X), static_cast<REAL>(point2.Y)), color1, color2) {}

// The diagonal modes ask for a scalable angle, so their run goes corner to corner whatever the
// rectangle's proportions.
LinearGradientBrush::LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2,
                                         LinearGradientMode mode)
    : LinearGradientBrush(rect, color1, color2, ModeAngle(mode),
                          mode != LinearGradientModeHorizontal && mode != LinearGradientModeVertical) {}

LinearGradientBrush::LinearGradientBrush(const Rect& rect, const Color& color1, const Color& color2,
                                         LinearGradientMode mode)
    : LinearGradientBrush(ToRectF(rect), color1, color2, mode) {}

LinearGradientBrush::LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2, REAL angle,
                                         bool isAngleScalable)
    : GradientBrush(BrushTypeLinearGradient), m_rect(rect), m_colors{color1, color2} {
  InitAngle(rect, angle, isAngleScalable);
}

LinearGradientBrush::LinearGradientBrush(const Rect& rect, const Color& color1, const Color& color2, REAL angle,
                                         bool isAngleScalable)
    : LinearGradientBrush(ToRectF(rect), color1, color2, angle, isAngleScalable) {}

void LinearGradientBrush::InitAngle(const RectF& rect, REAL angle, bool isAngleScalable) {
  // A failed check sets the status but does not return: m_run has no initializer, so the code
  // below must still fill it.
  if (rect.Width == 0 || rect.Height == 0 || !std::isfinite(angle)) SetStatus(OutOfMemory);
  if (!isAngleScalable) {
    m_run = RunAtAngle(rect.X, rect.Y, rect.Width, rect.Height, angle);
    return;
  }
  // The angle is applied in the unit square first and stretched afterwards. At 45 degrees the unit
  // run ends at (1, 1), which a 100 by 50 rectangle at the origin turns into (100, 50); the across
  // axis (-1, 1) becomes (-100, 50), no longer at right angles to the run.
  cairo_matrix_t stretch;
  cairo_matrix_init(&stretch, rect.Width, 0, 0, rect.Height, rect.X, rect.Y);
  m_run = Then(RunAtAngle(0, 0, 1, 1, angle), stretch);
}

Status LinearGradientBrush::SetLinearColors(const Color& color1, const Color& color2) {
  m_colors[0] = color1;
  m_colors[1] = color2;
  return Ok;
}

Status LinearGradientBrush::GetLinearColors(Color* colors) const {
  if (colors == nullptr) return SetStatus(InvalidParameter);
  colors[0] = m_colors[0];
  colors[1] = m_colors[1];
  return Ok;
}

Status LinearGradientBrush::GetRectangle(RectF* rect) const {
  if (rect == nullptr) return SetStatus(InvalidParameter);
  *rect = m_rect;
  return Ok;
}

// Position and size are rounded separately, so X 0.4 with Width 10.4 gives 0 and 10.
Status LinearGradientBrush::GetRectangle(Rect* rect) const {
  if (rect == nullptr) return SetStatus(InvalidParameter);
  *rect = Rect(static_cast<INT>(std::lround(m_rect.X)), static_cast<INT>(std::lround(m_rect.Y)),
               static_cast<INT>(std::lround(m_rect.Width)), static_cast<INT>(std::lround(m_rect.Height)));
  return Ok;
}

Status LinearGradientBrush::SetWrapMode(WrapMode wrapMode) {
  if (wrapMode < WrapModeTile || wrapMode >= WrapModeClamp) return SetStatus(InvalidParameter);
  m_wrapMode = wrapMode;
  return Ok;
}

// The run varies along its own x only, so mirroring across y changes
// nothing: the modes that flip x mirror the run, the others repeat it.
cairo_pattern_t* LinearGradientBrush::CreatePattern(const PaintContext&) const {
  const cairo_matrix_t runToUser = Then(m_run, ToCairo(m_transform));
  CairoPatternPtr pattern;
  // While lines of equal colour stay square to the run's direction in user
  // space, the run is given there directly (pixman draws an untransformed
  // gradient faster); otherwise the pattern carries the whole map.
  const double across = runToUser.xx * runToUser.xy + runToUser.yx * runToUser.yy;
  const double scale = std::hypot(runToUser.xx, runToUser.yx) * std::hypot(runToUser.xy, runToUser.yy);
  // Compares the cosine of the angle between the two mapped axes with 1e-9, without dividing, so a
  // run of no length is no special case. Axes (100, 50) and (-100, 50) give -7500 against a scale
  // of 12500 and take the other branch.
  if (std::abs(across) <= 1e-9 * scale) {
    pattern.reset(cairo_pattern_create_linear(runToUser.x0, runToUser.y0, runToUser.x0 + runToUser.xx,
                                              runToUser.y0 + runToUser.yx));
  } else {
    pattern.reset(cairo_pattern_create_linear(0, 0, 1, 0));
    if (!PlacePattern(pattern.get(), runToUser)) return nullptr;
  }
  // Both branches put position 0 at the run's start and 1 at its end, so the same stops serve
  // either.
  for (const GradientBlend::Stop& stop : m_blend.Stops(m_colors[0], m_colors[1], m_gamma))
    AddColorStop(pattern.get(), stop.position, stop.color);
  const bool mirror = m_wrapMode == WrapModeTileFlipX || m_wrapMode == WrapModeTileFlipXY;
  // Past the end, position 1.25 takes the colour at 0.75 when mirrored and at 0.25 when repeated.
  cairo_pattern_set_extend(pattern.get(), mirror ? CAIRO_EXTEND_REFLECT : CAIRO_EXTEND_REPEAT);
  return pattern.release();
}

}  // namespace Gdiplus
