#pragma once
// The 3-D pie and doughnut slice: an elliptical slab of a fixed depth seen
// from the front and from above. Its faces (top, bottom, walls at the start
// and end angle, bands of the outer rim and of the hole's wall) are built
// into a caller's path, and the painter's order says which slice draws which
// faces when, so that nearer faces cover farther ones without depth sorting.
//
// Angles are degrees clockwise on the screen from the positive x axis (y
// down): 90 is the near side, 270 the far side. An arc angle of GDI+ is the
// direction of a point seen from the centre, not the ellipse's parameter, so
// a slice's angles are converted (`ArcStart`, `ArcEnd`, `ArcSweep`) before
// any face is built; visibility decisions use the slice's own angles.
#include <span>
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace chart3d {

// What all slices of one figure share.
struct SlabShape {
  Gdiplus::PointF centre;  // of the unexploded figure
  float radius = 0;        // R, horizontal radius of the outer ellipse
  float radiusY = 0;       // Ry, its vertical radius
  float innerRadius = 0;   // r, the hole's horizontal radius (0 for a pie)
  float innerRadiusY = 0;  // ry = r * Ry / R
  float depth = 0;         // d, the bottom face lies this far below the top
  bool ring = false;       // a doughnut: faces have a hole
};

// A slab of outer radii (radius, radiusY), with a hole of radius
// innerRadius in the same proportions when ring is set.
SlabShape MakeSlabShape(Gdiplus::PointF centre, float radius, float radiusY, float innerRadius, float depth, bool ring);

// One slice of the slab with its angles and rim points.
struct SliceSolid {
  Gdiplus::PointF centre;                // moved to the centre of its box when exploded
  float start = 0;                       // s, 0 to 360
  float end = 0;                         // e = s + w, less 360 above 360 (360 stays)
  float arcStart = 0;                    // gs
  float arcEnd = 0;                      // ge
  float arcSweep = 0;                    // gw, 360 for a full turn
  Gdiplus::PointF outerStart, outerEnd;  // Ps, Pe
  Gdiplus::PointF innerStart, innerEnd;  // Qs, Qe
};

// The slice of start s and sweep w whose top ellipse has the box `box`;
// an exploded slice is built around the centre of that box.
SliceSolid MakeSliceSolid(const SlabShape& slab, float start, float sweep, const Gdiplus::RectF& box, bool exploded);

// s + w less 360 when above 360; exactly 360 stays.
float SliceEndAngle(float start, float sweep);
// The direction, 0 to 360, of the point at parameter angle `angle` of an
// ellipse of radii (rx, ry).
float EllipseArcAngle(float angle, float rx, float ry);

// The faces, appended to the path. Rim bands run from angle a to b (fixed
// angles on the ellipse's axes, or converted arc angles) with sweep b - a,
// plus 360 when negative.
void AddTopFace(Gdiplus::GraphicsPath& path, const SlabShape& slab, const SliceSolid& slice);
void AddBottomFace(Gdiplus::GraphicsPath& path, const SlabShape& slab, const SliceSolid& slice);
void AddStartWall(Gdiplus::GraphicsPath& path, const SlabShape& slab, const SliceSolid& slice);
void AddEndWall(Gdiplus::GraphicsPath& path, const SlabShape& slab, const SliceSolid& slice);
void AddOuterRimBand(Gdiplus::GraphicsPath& path, const SlabShape& slab, const SliceSolid& slice, float from, float to);
void AddInnerRimBand(Gdiplus::GraphicsPath& path, const SlabShape& slab, const SliceSolid& slice, float from, float to);

// The visits of the painter's order; which faces each draws is the pie's
// and the doughnut's own table.
enum class SliceVisit {
  kBackInPhase1,           // phase 1, the back slice B
  kInPhase1,               // phase 1, any other slice
  kBackInPhase2,           // phase 2, B when phase 1 did not draw it
  kBackAgainInPhase2,      // phase 2, B when phase 1 drew it
  kInPhase2,               // phase 2, any other slice
  kFrontAfterBack,         // phase 3, the stop slice of phase 1 is B and phase 1 drew B
  kFrontAfterSkippedBack,  // phase 3, the stop slice is B and phase 1 did not draw it
  kFront,                  // phase 3, the stop slice is not B
};

struct SliceStep {
  int index = 0;
  SliceVisit visit = SliceVisit::kFront;
  bool operator==(const SliceStep&) const = default;
};

// A slice as the order sees it; absent entries are skipped.
struct SliceAngles {
  bool present = true;
  float start = 0;
  float sweep = 0;
};

// The back slice: the first present slice whose range reaches the far side
// (s <= 270 <= s + w, or s <= 630 <= s + w when it wraps past 360); -1 for none.
int BackSlice(std::span<const SliceAngles> slices);

// The visits in drawing order: the back slice (the first reaching the far
// side, 270), phase 1 clockwise along the right side, phase 2 back along the
// left side, then the front slice. Empty when no slice reaches the far side
// (no slices, or angles that are not numbers).
std::vector<SliceStep> SlicePaintOrder(std::span<const SliceAngles> slices);

}  // namespace chart3d
