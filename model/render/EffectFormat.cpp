// The shadow record: equality, presets, its transform and the page area it
// covers, without the view's zoom.
#include "model/render/EffectFormat.h"

#include <cmath>
#include <optional>

#include "model/core/DGItem.h"
#include "model/document/support/RectHelpers.h"
#include "model/geometry/Angles.h"
#include "model/render/LineFormat.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::Matrix;
using Gdiplus::MatrixOrderAppend;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// One row of the table below; its values are copied into the shadow as they stand.
struct Preset {
  int mode;
  float offsetX;
  float offsetY;
  float scale;
  float angle;
  float blur;
  std::optional<unsigned char> alpha;  // none: the colour's alpha stays
};

// Outer and inner presets go round the eight directions and the centre in
// the same order; the inner ones are soft and fairly dark.
constexpr unsigned char kInnerAlpha = 102;
// The row index is the preset number, so rows cannot be reordered. An inner preset is its outer
// counterpart plus 9: 2 and 11 both move the shadow straight down by 2.
constexpr Preset kPresets[Shadow::kPresetCount] = {
    {Shadow::kNone, 0, 0, 1, 0, 0, {}},  // only turns the shadow off
    {Shadow::kOuter, 2, 2, 1, 0, 0, {}},
    {Shadow::kOuter, 0, 2, 1, 0, 0, {}},
    {Shadow::kOuter, -2, 2, 1, 0, 0, {}},
    {Shadow::kOuter, 2, 0, 1, 0, 0, {}},
    {Shadow::kOuter, 0, 0, 1.02f, 0, 0, {}},
    {Shadow::kOuter, -2, 0, 1, 0, 0, {}},
    {Shadow::kOuter, 2, -2, 1, 0, 0, {}},
    {Shadow::kOuter, 0, -2, 1, 0, 0, {}},
    {Shadow::kOuter, -2, -2, 1, 0, 0, {}},
    {Shadow::kInner, 2, 2, 1, 0, 4, kInnerAlpha},
    {Shadow::kInner, 0, 2, 1, 0, 4, kInnerAlpha},
    {Shadow::kInner, -2, 2, 1, 0, 4, kInnerAlpha},
    {Shadow::kInner, 2, 0, 1, 0, 4, kInnerAlpha},
    {Shadow::kInner, 0, 0, 1, 0, 4, kInnerAlpha},
    {Shadow::kInner, -2, 0, 1, 0, 4, kInnerAlpha},
    {Shadow::kInner, 2, -2, 1, 0, 4, kInnerAlpha},
    {Shadow::kInner, 0, -2, 1, 0, 4, kInnerAlpha},
    {Shadow::kInner, -2, -2, 1, 0, 4, kInnerAlpha},
    {Shadow::kPerspective, 0, 0, 0.6f, 315, 4, {}},
    {Shadow::kPerspective, 0, 0, 0.6f, 45, 4, {}},
    {Shadow::kPerspective, 0, 20, 0.5f, 180, 4, {}},
    {Shadow::kPerspective, 0, 0, 0.6f, 225, 4, {}},
    {Shadow::kPerspective, 0, 0, 0.6f, 135, 4, {}},
};

constexpr float kScaleAndAngleTolerance = 0.00001f;

}  // namespace

// Angles are compared as plain numbers, so 0 and 360 degrees count as different.
bool Shadow::operator==(const Shadow& other) const {
  return Mode == other.Mode && Blur == other.Blur && OffsetX == other.OffsetX && OffsetY == other.OffsetY &&
         std::fabs(Scale - other.Scale) < kScaleAndAngleTolerance &&
         std::fabs(Angle - other.Angle) < kScaleAndAngleTolerance && Color == other.Color;
}

// The colour keeps its alpha too, so the opacity does not travel with the effect. A new geometry
// field has to be added here and in the comparison above.
void Shadow::AssignEffect(const Shadow& other) {
  Mode = other.Mode;
  OffsetX = other.OffsetX;
  OffsetY = other.OffsetY;
  Scale = other.Scale;
  Angle = other.Angle;
  Blur = other.Blur;
}

void Shadow::SetPreShadow(int preset) {
  if (preset < 0 || preset >= kPresetCount) return;
  const Preset& values = kPresets[preset];
  Mode = values.mode;
  // Turning the shadow off keeps its geometry, so that turning it on again
  // by its mode alone brings the same shadow back.
  if (preset == 0) return;
  SetOffset(values.offsetX, values.offsetY);
  Scale = values.scale;
  Angle = values.angle;
  Blur = values.blur;
  // Outer and perspective presets leave the alpha alone, so choosing preset 10 and then preset 1
  // keeps the 102 set by the first.
  if (values.alpha) SetAlpha(*values.alpha);
}

// Every step is appended, so they act in the order written, after whatever m already does.
void Shadow::AppendTransform(Matrix& m, PointF pivot) const {
  m.Translate(-pivot.X, -pivot.Y, MatrixOrderAppend);
  if (Mode == kPerspective) {
    const float angle = Angle * Angles::kRadiansPerDegreeRoundedToFloat;
    // Points level with the pivot stay put while those above it lean. With scale 0.6 and angle 45,
    // a point 100 above the pivot drops to 60 above, is sheared 42.4 to the right and ends 42.4
    // above. At 180 degrees the cosine is -1, which flips the shadow below the pivot.
    m.Scale(1, Scale, MatrixOrderAppend);
    m.Shear(-std::sin(angle), 0, MatrixOrderAppend);
    m.Scale(1, std::cos(angle), MatrixOrderAppend);
  } else {
    // Growth spreads sideways and upwards because the pivot is the bottom centre: at 1.02, a box
    // 100 wide gains 1 on each side and its bottom edge stays.
    m.Scale(Scale, Scale, MatrixOrderAppend);
  }
  m.Translate(OffsetX + pivot.X, OffsetY + pivot.Y, MatrixOrderAppend);
}

// Scales about the origin, not about a pivot as AppendTransform does, so the two differ whenever
// the scale is not 1.
void Shadow::GetShadowMatrix(Matrix& m) const {
  if (Mode != kOuter) return;
  m.Scale(Scale, Scale, MatrixOrderAppend);
  m.Translate(OffsetX, OffsetY, MatrixOrderAppend);
}

RectF Shadow::GetOutline(Gdiplus::GraphicsPath& path, const LineFormat* line) const {
  RectF bounds;
  path.GetBounds(&bounds);
  // An inner shadow stays inside the shape, so neither the offset nor the line weight enlarges the
  // area.
  if (Mode == kInner) return bounds;
  Matrix shadow;
  AppendTransform(shadow, PointF(bounds.X + bounds.Width * 0.5f, bounds.Y + bounds.Height));
  // The shear can turn the box into a slanted parallelogram, so all four corners are needed to
  // find the extremes.
  PointF corners[4] = {{bounds.X, bounds.Y},
                       {bounds.X + bounds.Width, bounds.Y},
                       {bounds.X + bounds.Width, bounds.Y + bounds.Height},
                       {bounds.X, bounds.Y + bounds.Height}};
  shadow.TransformPoints(corners, 4);
  RectF covered = GetPointsBounds(corners, 4);
  // Adds the full weight on each side: a weight of 2 makes a width of 100 into 104.
  if (line) covered.Inflate(line->m_weight, line->m_weight);
  return covered;
}

RectF Shadow::GetOutline(DGItem& item) const {
  if (Mode == kNone) return RectF(0, 0, 0, 0);
  if (Mode == kInner) return item.GetOutline();
  Gdiplus::GraphicsPath path;
  item.GetPath(path, true);
  // Without this test an empty path would still be moved by the offset and grown by the line
  // weight, giving an area where nothing is drawn.
  if (path.GetPointCount() == 0) return RectF(0, 0, 0, 0);
  return GetOutline(path, &item.GetLineFormat());
}
