/*
 * Computes the geometry of pies and rings: the arcs of the values, the disc that fits a box, and
 * the places of the labels. Offsets are shares of the radius, and the disc is shrunk by the
 * largest one so that a slice pulled out by it still fits. Points go through PointAtAngle, which
 * takes separate horizontal and vertical distances and so serves circles and tilted ellipses
 * alike. Angles are in degrees and, with y down, grow clockwise from the right.
 */
#include "model/chart/PieLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/chart/SliceSolid3D.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using Gdiplus::SizeF;

namespace pie_layout {

namespace {

constexpr double kPieRadiansPerDegree = std::numbers::pi / 180;

// Negative, infinite and NaN radii become 0, which gives an empty disc.
float UsableRadius(float radius) { return std::isfinite(radius) && radius > 0 ? radius : 0; }

LabelPlace CentredOn(PointF centre, SizeF label, int rotation) {
  return {RectF(centre.X - label.Width / 2, centre.Y - label.Height / 2, label.Width, label.Height), rotation};
}

// The radius of the circle around the label, so a distance based on it clears the rim at any
// angle: a 30 by 40 label gives 25.
float HalfDiagonal(SizeF label) { return std::sqrt(label.Width * label.Width + label.Height * label.Height) / 2; }

// The rotated style turns the label along the radius; on a tilted pie the
// turn follows the slice's direction on the screen instead.
int RadialRotation(float middle, float radius, float radiusY, bool tilted) {
  float angle = middle;
  // Moves the angle as far to the other side of `middle` as the helper's answer lies from it: 40
  // with an answer of 50 gives 30.
  if (tilted) angle = 2 * middle - chart3d::EllipseArcAngle(middle, radius, radiusY);
  angle += 90;
  if (angle > 360) angle -= 360;
  // Converting NaN or an out-of-range float to int is undefined, hence the test; fractions of a
  // degree are dropped.
  return std::isfinite(angle) ? static_cast<int>(angle) : 0;
}

}  // namespace

// fmod keeps the sign, so negative remainders get a full turn added: -90 becomes 270 and 725
// becomes 5.
float NormalizedAngle(float angle) {
  if (!std::isfinite(angle)) return 0;
  angle = std::fmod(angle, 360.0f);
  return angle < 0 ? angle + 360 : angle;
}

// From 270 with a total of 4, the values 1 and 3 give sweeps of 90 and 270 starting at 270 and 0.
// A value without a usable share still yields an arc, of sweep 0, so indexes match the values. The
// sweeps fill the circle only if `total` is the sum of the values.
std::vector<SliceArc> SlicesOfValues(std::span<const double> values, float start, double total) {
  std::vector<SliceArc> slices;
  slices.reserve(values.size());
  const bool usable = std::isfinite(total) && total != 0;
  float next = start;
  for (double value : values) {
    SliceArc arc;
    arc.start = NormalizedAngle(next);
    const double sweep = usable ? value * 360 / total : 0;
    arc.sweep = std::isfinite(sweep) ? static_cast<float>(sweep) : 0;
    slices.push_back(arc);
    next = arc.start + arc.sweep;
  }
  return slices;
}

PieDisc FlatPie(const RectF& box, float largestOffset) {
  PieDisc disc;
  // A box of 300 with an offset of 0.5 gives 150 / 1.5 = 100; a slice moved out by 50 then just
  // reaches the edge.
  disc.radius = UsableRadius(std::min(box.Width, box.Height) * 0.5f / (largestOffset + 1));
  disc.radiusY = disc.radius;
  disc.centre = PointF(box.X + box.Width / 2, box.Y + box.Height / 2);
  return disc;
}

PieDisc TiltedPie(const RectF& box, float largestOffset, float tiltDegrees, float depth) {
  const float tilt = static_cast<float>(std::sin(tiltDegrees * kPieRadiansPerDegree));
  // At 30 degrees the sine is 0.5, so a height of 220 with a depth of 20 allows a radius of 200. A
  // tilt of 0 divides by zero: an infinite result loses to the width below, and NaN is tested for.
  const float byHeight = (box.Height - depth) * 0.5f / (largestOffset + 1) / tilt;
  const float byWidth = box.Width * 0.5f / (largestOffset + 1);
  PieDisc disc;
  disc.radius = UsableRadius(std::isnan(byHeight) ? byWidth : std::min(byHeight, byWidth));
  disc.radiusY = UsableRadius(tilt * disc.radius);
  // Raised by half the depth, which leaves room for the pie's thickness underneath.
  disc.centre = PointF(box.X + box.Width / 2, box.Y + box.Height / 2 - depth / 2);
  return disc;
}

PointF PointAtAngle(PointF centre, float angle, float dx, float dy) {
  const double radians = angle * kPieRadiansPerDegree;
  return PointF(centre.X + float(std::cos(radians) * dx), centre.Y + float(std::sin(radians) * dy));
}

// Shifts the whole ellipse along the slice's bisector; its size stays that of the disc.
RectF SliceEllipseBox(const PieDisc& disc, const SliceArc& arc, float offset) {
  const PointF centre =
      PointAtAngle(disc.centre, arc.start + arc.sweep / 2, offset * disc.radius, offset * disc.radiusY);
  return RectF(centre.X - disc.radius, centre.Y - disc.radiusY, 2 * disc.radius, 2 * disc.radiusY);
}

LabelPlace PieLabel(int style, PointF centre, float middle, float radius, float radiusY, SizeF label, bool tilted) {
  // For a radius of 100 and a half-diagonal of 25, style 13 centres the label at 70 and the
  // default at 130.
  const float half = HalfDiagonal(label);
  switch (style) {
    case 10:
      return CentredOn(PointAtAngle(centre, middle, radius / 2, radiusY / 2), label, 0);
    case 13:
      return CentredOn(PointAtAngle(centre, middle, radius - half - 5, radiusY - half - 5), label, 0);
    case 16: {
      // The turned label has its height along the radius, so half the height is enough here
      // instead of the half-diagonal.
      const float out = label.Height / 2 + 5;
      return CentredOn(PointAtAngle(centre, middle, radius + out, radiusY + out), label,
                       RadialRotation(middle, radius, radiusY, tilted));
    }
    default:
      return CentredOn(PointAtAngle(centre, middle, half + radius + 5, half + radiusY + 5), label, 0);
  }
}

LabelPlace RingLabel(int style, PointF centre, float middle, float radius, float radiusY, float innerRadius,
                     SizeF label, bool tilted) {
  const float half = HalfDiagonal(label);
  switch (style) {
    case 10:
      return CentredOn(PointAtAngle(centre, middle, (radius + innerRadius) / 2, (radiusY + innerRadius) / 2), label, 0);
    case 14:
      return CentredOn(PointAtAngle(centre, middle, radius + half + 5, radiusY + half + 5), label, 0);
    case 16:
      return PieLabel(16, centre, middle, radius, radiusY, label, tilted);
    // Unlike PieLabel, unlisted styles go inside the rim; outside is style 14.
    default:
      return CentredOn(PointAtAngle(centre, middle, radius - half - 5, radiusY - half - 5), label, 0);
  }
}

LabelMargins OutsideLabelMargins(std::span<const MeasuredLabel> labels) {
  LabelMargins margins;
  for (const MeasuredLabel& label : labels) {
    if (label.style == 0 || label.style == 10 || label.style == 13) continue;
    margins.height = std::max(margins.height, label.size.Height);
    // A turned label counts with the largest height so far, which the line above has just updated.
    margins.width = std::max(margins.width, label.style == 16 ? margins.height : label.size.Width);
  }
  // The padding is added only to a margin in use, so a chart without outside labels keeps its full
  // box.
  if (margins.width != 0) margins.width += 5;
  if (margins.height != 0) margins.height += 5;
  return margins;
}

}  // namespace pie_layout
