#pragma once
// The arithmetic of the circular charts' layout: slice angles from values,
// the radius a pie gets in its box, where an exploded slice moves, and where
// a data label sits around a pie or a ring. Angles are degrees clockwise on
// the screen from the positive x axis.
#include <span>
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace pie_layout {

struct SliceArc {
  float start = 0;  // 0 to 360
  float sweep = 0;
};

// Each slice starts where the previous one ended, the first at `start`;
// sweep = value * 360 / total. Values that total zero, or a total that is
// not finite, give slices without sweep rather than angles that are not
// numbers; a value that is not finite sweeps nothing.
std::vector<SliceArc> SlicesOfValues(std::span<const double> values, float start, double total);
// The angle brought into 0 to 360; an angle that is not finite becomes 0.
float NormalizedAngle(float angle);

// The pie's radii and centre in a box.
struct PieDisc {
  Gdiplus::PointF centre;
  float radius = 0;   // horizontal
  float radiusY = 0;  // vertical: radius * sin(tilt) in 3-D
};

// A flat pie: half the smaller side over (1 + largest explode offset).
PieDisc FlatPie(const Gdiplus::RectF& box, float largestOffset);
// A 3-D pie tilted by `tiltDegrees` with a slab `depth` deep, raised by
// half the depth. Radii never go negative or infinite (a tilt of 0 leaves
// the width to decide).
PieDisc TiltedPie(const Gdiplus::RectF& box, float largestOffset, float tiltDegrees, float depth);

// The box of the slice's ellipse, moved by offset * radius along the
// slice's middle angle.
Gdiplus::RectF SliceEllipseBox(const PieDisc& disc, const SliceArc& arc, float offset);

// The point at `angle` of an ellipse of radii (dx, dy) around the centre.
Gdiplus::PointF PointAtAngle(Gdiplus::PointF centre, float angle, float dx, float dy);

// A label's box and rotation.
struct LabelPlace {
  Gdiplus::RectF box;
  int rotation = 0;  // whole degrees
};

// A pie slice's label of style `style`, for a slice around `centre` with
// radii (radius, radiusY); the label is lw x lh. `tilted` corrects the
// rotated style (16) for the 3-D tilt.
LabelPlace PieLabel(int style, Gdiplus::PointF centre, float middle, float radius, float radiusY, Gdiplus::SizeF label,
                    bool tilted);
// A ring slice's label, between the ring's outer radii (radius, radiusY)
// and its inner radius.
LabelPlace RingLabel(int style, Gdiplus::PointF centre, float middle, float radius, float radiusY, float innerRadius,
                     Gdiplus::SizeF label, bool tilted);

// Room around a pie for the labels outside it: the largest label width
// and height over the labels that stand outside (neither centred, 10, nor
// near the rim, 13; the rotated style 16 counts its height as width), each
// grown by 5 when not zero.
struct LabelMargins {
  float width = 0;
  float height = 0;
};
struct MeasuredLabel {
  int style = 0;
  Gdiplus::SizeF size;
};
LabelMargins OutsideLabelMargins(std::span<const MeasuredLabel> labels);

}  // namespace pie_layout
