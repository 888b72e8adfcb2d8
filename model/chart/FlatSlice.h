#pragma once
// A flat slice of a pie or a ring of a doughnut by its drawing style: 7 a
// soft rim (darker along the curved edges), 8 a bevel (a flat band along
// the outer edge framing a dished centre), any other style the fill as it
// is; then the border. Styles 7 and 8 shade the base colour, stop 0 of the
// fill (grey without one); other styles draw no fill without one.
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {
class Graphics;
}
class LineFormat;
class Paint;

struct FlatSliceLook {
  int style = 0;
  const Paint* fill = nullptr;         // null: no fill of the point or the series
  const LineFormat* border = nullptr;  // null: no border
  float edge = 0;                      // share of the radius (pie) or ring (doughnut) in shade
};

// The pie of `box` from `start` sweeping `sweep`; `radius` is the pie's,
// which sets the bevel's width.
void DrawFlatPieSlice(Gdiplus::Graphics& g, const Gdiplus::RectF& box, float start, float sweep, float radius,
                      const FlatSliceLook& look);

// The segment of a ring between the ellipse of `box` and the circle of
// `innerRadius` about the box's centre; `radius` is the ring's outer radius.
void DrawFlatRingSlice(Gdiplus::Graphics& g, const Gdiplus::RectF& box, float start, float sweep, float radius,
                       float innerRadius, const FlatSliceLook& look);
