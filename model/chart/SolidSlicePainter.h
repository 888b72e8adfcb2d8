#pragma once
// Paints a 3-D pie or doughnut face by face in the painter's order. Each
// slice is shaded from one base colour, stop 0 of its fill (grey without
// one): the top in the colour, walls lighter, rims as a lit cylinder
// (darker to the left and right of the slice's middle), outlined with the
// slice's border when it has one.
#include <span>

#include "model/chart/SliceSolid3D.h"

namespace Gdiplus {
class Graphics;
}
class LineFormat;
class Paint;

namespace chart3d {

struct SolidSliceInput {
  bool present = true;
  Gdiplus::RectF box;  // the box of the slice's top ellipse, moved when exploded
  float start = 0;
  float sweep = 0;
  bool exploded = false;
  const Paint* fill = nullptr;         // null: no fill of the slice or the series
  const LineFormat* border = nullptr;  // null: no border
};

// The slab's centre, outer radius, hole radius (ring only) and depth; the
// vertical radius is half the height of the back slice's box. Nothing is
// drawn when no slice reaches the far side.
struct SlabInput {
  Gdiplus::PointF centre;
  float radius = 0;
  float innerRadius = 0;
  float depth = 0;
  bool ring = false;
};

void PaintSolidSlices(Gdiplus::Graphics& g, const SlabInput& slab, std::span<const SolidSliceInput> slices);

}  // namespace chart3d
