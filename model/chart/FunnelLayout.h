#pragma once
// The layout of funnel and pyramid series: the segments stacked from the
// first value at the top to the last at the bottom, in their flat, stepped
// (value-profile) and 3-D forms, and their data labels. Values that total
// zero, or a largest value of zero, give segments without height or width
// rather than coordinates that are not numbers.
#include <span>
#include <vector>

#include "model/chart/FunnelSegment.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace funnel_layout {

struct Settings {
  bool solid = false;    // a 3-D style (cone or square)
  bool stepped = false;  // the value-profile funnel (drawing style 13)
  float rotation = 0;    // degrees; |sin| of it flattens the faces
  float gap = 0;         // gap between 3-D segments, share of the usable height
  float neckWidth = 0;   // share of the width (funnel)
  float neckHeight = 0;  // share of the height (funnel)
};

// `width` is the plot width left after the label margin; every segment is
// centred in it.
std::vector<FunnelSegment> FunnelSegments(std::span<const double> values, const Gdiplus::RectF& plot, float width,
                                          const Settings& settings);
std::vector<FunnelSegment> PyramidSegments(std::span<const double> values, const Gdiplus::RectF& plot, float width,
                                           const Settings& settings);

// The label of a segment, by style: 15 right of the plot (at `column`),
// 13 centred on the segment's top width, any other style right of the
// segment at its side; vertically at `heightShare` of the segment (0.45 for
// funnels, 0.5 for pyramids; the top of stepped segments), never above the
// previous label's bottom. `sideShare` is how far along the side's slant
// the label moves in (0.225 for funnels, 0.25 for pyramids).
struct LabelRule {
  float column = 0;
  float heightShare = 0.45f;
  float sideShare = 0.225f;
  bool stepped = false;
  bool solid = false;
  float rotation = 0;
  // A 3-D label of style 13 moves by the top face's half-height on a
  // funnel seen from below, by the bottom face's on a pyramid, and the
  // other way round seen from above.
  bool pyramid = false;
};
struct LabelInput {
  int style = 0;
  Gdiplus::SizeF size;
};
// Boxes of the labels of the segments, in order; styles of 0 leave the box
// empty and do not move later labels.
std::vector<Gdiplus::RectF> SegmentLabels(std::span<const FunnelSegment> segments, std::span<const LabelInput> labels,
                                          const LabelRule& rule);

}  // namespace funnel_layout
