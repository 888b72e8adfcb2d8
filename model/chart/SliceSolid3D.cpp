/*
 * Turns a slice's start and sweep into rim points and arc angles, appends its faces to a path as
 * closed figures, and works out the order in which slices are visited. MakeSlabShape comes first,
 * because MakeSliceSolid reads its radii and centre and the face builders read both results. Arcs
 * and wall corners meet because both derive from the same parameter angle. The visiting order
 * needs only SliceAngles and no geometry, so it can be computed before a slab exists.
 */
#include "model/chart/SliceSolid3D.h"

#include <cmath>

#include "model/geometry/Angles.h"

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace chart3d {

namespace {

constexpr double kSliceRadiansPerDegree = Angles::kPiCutToFloat / 180.0;

// The angle is the ellipse's parameter, not a direction: 45 with radii 100 and 50 gives the offset
// (70.7, 35.4), which is seen from the centre at about 26.6 degrees.
PointF RimPoint(PointF centre, float rx, float ry, float angle) {
  const double radians = angle * kSliceRadiansPerDegree;
  return PointF(centre.X + float(rx * std::cos(radians)), centre.Y + float(ry * std::sin(radians)));
}

RectF EllipseBox(PointF centre, float rx, float ry, float drop) {
  return RectF(centre.X - rx, centre.Y - ry + drop, 2 * rx, 2 * ry);
}

// Clockwise distance between two angles: 300 to 60 gives -240 + 360 = 120, and 180 to 0 gives 180,
// just as 180 to 360 does. Equal angles give 0, so a full turn cannot be expressed here.
float BandSweep(float from, float to) {
  const float sweep = to - from;
  return sweep < 0 ? sweep + 360 : sweep;
}

void AddFaceAtDrop(GraphicsPath& path, const SlabShape& slab, const SliceSolid& slice, float drop) {
  const RectF outer = EllipseBox(slice.centre, slab.radius, slab.radiusY, drop);
  if (!slab.ring) {
    path.AddPie(outer, slice.arcStart, slice.arcSweep);
    return;
  }
  path.AddArc(outer, slice.arcStart, slice.arcSweep);
  // The hole's arc runs backwards from the end angle, so GDI+ joins the two arcs along the end
  // edge and CloseFigure adds the start edge. The outer arc angles fit the hole only because both
  // ellipses have the same proportions.
  path.AddArc(EllipseBox(slice.centre, slab.innerRadius, slab.innerRadiusY, drop), slice.arcEnd, -slice.arcSweep);
  path.CloseFigure();
}

void AddWall(GraphicsPath& path, const SlabShape& slab, PointF outer, PointF inner) {
  const PointF down(0, slab.depth);
  const PointF corners[] = {outer, inner, inner + down, outer + down};
  // Without a new figure, the corners would be joined by a line to whatever open figure the path
  // already holds.
  path.StartFigure();
  path.AddLines(corners, 4);
  path.CloseFigure();
}

void AddBand(GraphicsPath& path, PointF centre, float rx, float ry, float depth, float from, float to) {
  const float sweep = BandSweep(from, to);
  path.AddArc(EllipseBox(centre, rx, ry, 0), from, sweep);
  // The lower edge is traced back from `to`, which makes both joining sides vertical; a forward
  // sweep would cross the band.
  path.AddArc(EllipseBox(centre, rx, ry, depth), to, -sweep);
  path.CloseFigure();
}

}  // namespace

SlabShape MakeSlabShape(PointF centre, float radius, float radiusY, float innerRadius, float depth, bool ring) {
  SlabShape slab;
  slab.centre = centre;
  slab.radius = radius;
  slab.radiusY = radiusY;
  slab.depth = depth;
  slab.ring = ring;
  if (ring) {
    slab.innerRadius = innerRadius;
    // Scales the hole like the rim: radii 100 and 50 with a hole of 40 give 20. A zero radius
    // would divide by zero, so it gives a flat hole.
    slab.innerRadiusY = radius != 0 ? innerRadius * radiusY / radius : 0;
  }
  return slab;
}

float SliceEndAngle(float start, float sweep) {
  const float end = start + sweep;
  return end > 360 ? end - 360 : end;
}

// Scales the parameter point by the radii and takes its direction with atan2, whose negative half
// is shifted up by 360: with radii 100 and 50, 315 gives -26.6 and so 333.4.
float EllipseArcAngle(float angle, float rx, float ry) {
  const double radians = angle * kSliceRadiansPerDegree;
  const float direction =
      float(std::atan2(float(ry * std::sin(radians)), float(rx * std::cos(radians))) / kSliceRadiansPerDegree);
  return direction < 0 ? direction + 360 : direction;
}

SliceSolid MakeSliceSolid(const SlabShape& slab, float start, float sweep, const RectF& box, bool exploded) {
  SliceSolid slice;
  slice.centre = exploded ? PointF(box.X + box.Width / 2, box.Y + box.Height / 2) : slab.centre;
  slice.start = start;
  slice.end = SliceEndAngle(start, sweep);
  slice.outerStart = RimPoint(slice.centre, slab.radius, slab.radiusY, slice.start);
  slice.outerEnd = RimPoint(slice.centre, slab.radius, slab.radiusY, slice.end);
  slice.innerStart = RimPoint(slice.centre, slab.innerRadius, slab.innerRadiusY, slice.start);
  slice.innerEnd = RimPoint(slice.centre, slab.innerRadius, slab.innerRadiusY, slice.end);
  slice.arcStart = EllipseArcAngle(slice.start, slab.radius, slab.radiusY);
  slice.arcEnd = EllipseArcAngle(slice.end, slab.radius, slab.radiusY);
  // A full turn starts and ends in the same direction, so subtraction would lose it: start 90 with
  // sweep 360 ends at 90 again, and BandSweep would return 0.
  slice.arcSweep = sweep == 360 ? 360 : BandSweep(slice.arcStart, slice.arcEnd);
  return slice;
}

void AddTopFace(GraphicsPath& path, const SlabShape& slab, const SliceSolid& slice) {
  AddFaceAtDrop(path, slab, slice, 0);
}

void AddBottomFace(GraphicsPath& path, const SlabShape& slab, const SliceSolid& slice) {
  AddFaceAtDrop(path, slab, slice, slab.depth);
}

void AddStartWall(GraphicsPath& path, const SlabShape& slab, const SliceSolid& slice) {
  AddWall(path, slab, slice.outerStart, slab.ring ? slice.innerStart : slice.centre);
}

void AddEndWall(GraphicsPath& path, const SlabShape& slab, const SliceSolid& slice) {
  AddWall(path, slab, slice.outerEnd, slab.ring ? slice.innerEnd : slice.centre);
}

void AddOuterRimBand(GraphicsPath& path, const SlabShape& slab, const SliceSolid& slice, float from, float to) {
  AddBand(path, slice.centre, slab.radius, slab.radiusY, slab.depth, from, to);
}

void AddInnerRimBand(GraphicsPath& path, const SlabShape& slab, const SliceSolid& slice, float from, float to) {
  AddBand(path, slice.centre, slab.innerRadius, slab.innerRadiusY, slab.depth, from, to);
}

namespace {

// Walks the present slices around the list in either direction.
class SliceRing {
 public:
  explicit SliceRing(std::span<const SliceAngles> slices) : m_slices(slices) {}

  int Count() const { return static_cast<int>(m_slices.size()); }
  const SliceAngles& operator[](int index) const { return m_slices[index]; }
  float End(int index) const { return SliceEndAngle(m_slices[index].start, m_slices[index].sweep); }
  // Tries each entry once and the starting one last, so a sole present slice steps to itself.
  // Adding Count() keeps the remainder from going negative: from 0 by -1 among 4 gives 3.
  int Step(int index, int direction) const {
    for (int i = 0; i < Count(); ++i) {
      index = (index + direction + Count()) % Count();
      if (m_slices[index].present) return index;
    }
    return index;
  }

 private:
  std::span<const SliceAngles> m_slices;
};

}  // namespace

int BackSlice(std::span<const SliceAngles> slices) {
  for (size_t i = 0; i < slices.size(); ++i) {
    const SliceAngles& slice = slices[i];
    const float reach = slice.start + slice.sweep;
    // 630 is 270 one turn later: start 300 with sweep 340 reaches 640 and matches. When two slices
    // meet at exactly 270 both match, and the lower index wins.
    if (slice.present && ((slice.start <= 270 && 270 <= reach) || (slice.start <= 630 && 630 <= reach)))
      return static_cast<int>(i);
  }
  return -1;
}

namespace {

bool OnLeftSide(float start) { return start >= 90 && start <= 270; }

}  // namespace

// Four quarter slices from 0 show the walk: index 2 (180 to 270) is the back slice, phase 1 visits
// 2, 3 and 0 and stops at 1, which ends at 180. Phase 2 visits 2 again and meets the stop slice,
// which comes last, giving 2, 3, 0, 2, 1.
std::vector<SliceStep> SlicePaintOrder(std::span<const SliceAngles> slices) {
  const SliceRing ring(slices);
  std::vector<SliceStep> steps;
  const int back = BackSlice(slices);
  if (back < 0) return steps;

  // Phase 1: clockwise from the back slice until a slice ends on the left side.
  int stop = back;
  bool backDrawn = false;
  for (int current = back, visited = 0; visited < ring.Count(); ++visited) {
    const float end = ring.End(current);
    // Strict bounds: a slice ending at exactly 90 or 270 is still drawn in phase 1. When the back
    // slice itself ends in this range, phase 1 draws nothing and backDrawn stays false.
    if (end > 90 && end < 270) {
      stop = current;
      break;
    }
    steps.push_back({current, current == back ? SliceVisit::kBackInPhase1 : SliceVisit::kInPhase1});
    backDrawn = backDrawn || current == back;
    current = ring.Step(current, 1);
    if (current == back) break;
  }

  // Phase 2: counter-clockwise from the back slice while slices start on the left side.
  int front = back;
  for (int visited = 0; visited < ring.Count() && OnLeftSide(ring[front].start); ++visited) {
    SliceVisit visit = SliceVisit::kInPhase2;
    if (front == back) visit = backDrawn ? SliceVisit::kBackAgainInPhase2 : SliceVisit::kBackInPhase2;
    steps.push_back({front, visit});
    front = ring.Step(front, -1);
    if (front == stop || ring[front].start < 90) break;
  }

  SliceVisit last = SliceVisit::kFront;
  if (stop == back) last = backDrawn ? SliceVisit::kFrontAfterBack : SliceVisit::kFrontAfterSkippedBack;
  steps.push_back({front, last});
  return steps;
}

}  // namespace chart3d
