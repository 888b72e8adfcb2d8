#pragma once
// Paints the segments of a funnel or pyramid series: flat, as cones or as
// square solids. A 3-D form is seen from above when the rotation is above
// 0 (the lower segments first, so that each upper one covers the top of
// the one below) and from below otherwise. Each segment is filled with its
// fill's brush and outlined with its own border; the 3-D faces are shaded
// from stop 0 of the fill (black without one).
#include <span>

#include "model/chart/FunnelSegment.h"

namespace Gdiplus {
class Graphics;
}
class LineFormat;
class Paint;

struct FunnelSegmentInput {
  bool present = true;
  FunnelSegment segment;
  const Paint* fill = nullptr;         // null: no fill of the point or the series
  const LineFormat* border = nullptr;  // the point's own, null for none
};

enum class FunnelForm { kFlat, kCone, kSquare };

struct FunnelLook {
  FunnelForm form = FunnelForm::kFlat;
  bool pyramid = false;
  bool stepped = false;  // the value-profile funnel: no neck, empty segments skipped
  float rotation = 0;
  float neckHeight = 0;  // share of the funnel's height taken by the neck
};

void PaintFunnelSegments(Gdiplus::Graphics& g, const FunnelLook& look, std::span<const FunnelSegmentInput> segments);

// The level of the neck line: the neck's share of the height above the
// bottom of the last present segment, the top being that of the first.
float FunnelNeckLevel(std::span<const FunnelSegmentInput> segments, float neckHeight);
