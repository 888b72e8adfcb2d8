#include "model/tools/DGFloatButton.h"

#include <algorithm>
#include <array>
#include <cmath>

using Gdiplus::PointF;
using Gdiplus::SizeF;

namespace {

// Which quarter the angle turns an item into: 0 upright, 1 a quarter turn
// to the left, 2 upside down, 3 a quarter turn to the right. An angle that
// is no number counts as a quarter turn to the right, as any angle outside
// the first three ranges does.
int DirectorQuarter(float angle) {
  if (angle > -60 && angle < 60) return 0;
  if (angle >= 60 && angle <= 120) return 1;
  if (angle > 120 || angle < -120) return 2;
  return 3;
}

// The marker corner's quarter: the ranges are offset from the directors'
// so that a shape turned slightly keeps its markers at the same corner.
int MarkerQuarter(float angle) {
  if (angle >= -25 && angle < 75) return 0;
  if (angle >= 75 && angle < 165) return 1;
  if (angle >= -115 && angle < -25) return 3;
  return 2;
}

}  // namespace

bool FloatButton::IsHit(PointF point, float scale) const {
  if (scale == 1 && margin == 0) return rect.Contains(point);
  // A view of no size or no number shows no button to hit.
  if (!std::isfinite(scale) || scale <= 0) return false;
  const float width = rect.Width / scale;
  const float height = rect.Height / scale;
  return point.X > rect.X - margin && point.X < rect.X + width + margin && point.Y > rect.Y - margin &&
         point.Y < rect.Y + height + margin;
}

float FloatDistance(PointF pointer, const Gdiplus::RectF& rect) {
  return std::hypot(pointer.X - (rect.X + rect.Width / 2), pointer.Y - (rect.Y + rect.Height / 2));
}

int FloatButtonAlpha(const FloatButton& button, float scale) {
  constexpr float kFadeStart = 12;
  constexpr float kFadeLength = 70;
  if (button.kind == eFloatHyperlink || button.kind == eFloatDrilled) return 255;
  const float raw = (1 - (button.distance * scale - kFadeStart) / kFadeLength) * 255;
  // A distance that is no number leaves the button half transparent.
  int alpha = std::isfinite(raw) ? static_cast<int>(std::clamp(raw, -1.0f, 1000.0f)) : 0;
  if (alpha < 155) alpha = 125;
  if (button.kind == eFloatCollapsed || button.kind == eFloatCollapseDecoration) alpha += 55;
  return std::min(alpha, 255);
}

int DirectorArrowKind(DirectorSide side, float angleDegrees) {
  // The page directions clockwise from up; an item's side turns with it.
  static constexpr std::array<int, 4> kClockwise{eFloatArrowUp, eFloatArrowRight, eFloatArrowDown, eFloatArrowLeft};
  return kClockwise[(side + DirectorQuarter(angleDegrees)) % 4];
}

PointF MarkerCorner(float angleDegrees, SizeF size) {
  const std::array<PointF, 4> corners{PointF(size.Width, 0), PointF(0, 0), PointF(0, size.Height),
                                      PointF(size.Width, size.Height)};
  return corners[MarkerQuarter(angleDegrees)];
}

PointF ToggleCorner(float angleDegrees, SizeF size) {
  const std::array<PointF, 4> corners{PointF(size.Width, size.Height), PointF(size.Width, 0), PointF(0, 0),
                                      PointF(0, size.Height)};
  return corners[MarkerQuarter(angleDegrees)];
}

PointF MirrorForFlips(PointF local, SizeF size, bool flippedX, bool flippedY) {
  if (flippedX) local.X = local.X == 0 ? size.Width : 0;
  if (flippedY) local.Y = local.Y == 0 ? size.Height : 0;
  return local;
}
