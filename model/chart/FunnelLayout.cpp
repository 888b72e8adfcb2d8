/*
 * Stacks one segment per value down the plot and places the segments' labels. Each layout first
 * sets aside the room taken by the flattened end faces and the gaps, then walks a running level
 * downwards, taking a width for the top and the bottom of each segment. In the flat forms the
 * flattening is 0, so no room goes to faces. Segments come out in the order of the values, and
 * labels are matched to them by index, so callers must keep both lists in the same order.
 */
#include "model/chart/FunnelLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

using Gdiplus::RectF;

namespace funnel_layout {

namespace {

// NaN and infinities count as 0, so one bad value does not spread into the sums and coordinates
// built from it.
double Finite(double value) { return std::isfinite(value) ? value : 0; }

// Finite values can still add up to infinity; Share then answers 0 for each of them.
double Total(std::span<const double> values) {
  return std::accumulate(values.begin(), values.end(), 0.0, [](double sum, double v) { return sum + Finite(v); });
}

// value / total, 0 when the total is no divisor.
double Share(double value, double total) { return total != 0 && std::isfinite(total) ? Finite(value) / total : 0; }

// The sign of the rotation is dropped: 30 and -30 degrees both give 0.5, so a face 200 wide gets a
// half-height of 50.
float Flattening(float rotation) { return static_cast<float>(std::fabs(std::sin(rotation * std::numbers::pi / 180))); }

// Centres the top edge in `width`: with a width of 200 and a top of 100 it starts 50 right of
// plot.X. The radii stay 0 until SetFaces.
FunnelSegment Centred(const RectF& plot, float width, float top, float height, float topWidth, float bottomWidth) {
  FunnelSegment segment;
  segment.x = plot.X + (width - topWidth) / 2;
  segment.y = top;
  segment.topWidth = topWidth;
  segment.height = height;
  segment.bottomWidth = bottomWidth;
  return segment;
}

// Reads both widths, so it must run after Centred has set them.
void SetFaces(FunnelSegment& segment, float flattening) {
  segment.topRadius = segment.topWidth * flattening / 2;
  segment.bottomRadius = segment.bottomWidth * flattening / 2;
}

// The value profile: widths follow the values against the largest, each
// segment ends at the next one's width, and the last has no height.
std::vector<FunnelSegment> SteppedSegments(std::span<const double> values, const RectF& plot, float width,
                                           const Settings& settings) {
  // The values must not be empty: the largest, the front and the back are read unchecked.
  // FunnelSegments returns early for an empty list.
  const size_t n = values.size();
  // Only the comparison goes through Finite; the element found may itself be NaN or infinite, and
  // Share then gives every width 0.
  const double largest =
      *std::max_element(values.begin(), values.end(), [](double a, double b) { return Finite(a) < Finite(b); });
  std::vector<float> widths(n);
  for (size_t i = 0; i < n; ++i) widths[i] = static_cast<float>(width * Share(values[i], largest));

  float top = plot.Y;
  float height = plot.Height;
  float gap = 0;
  const float flattening = settings.solid ? Flattening(settings.rotation) : 0;
  if (settings.solid) {
    // Half of the first face rises above the first top edge and half of the last hangs below the
    // last one, so both come off the height and the stack starts lower.
    const float above = flattening * widths.front() * 0.5f;
    height -= above + flattening * widths.back() * 0.5f;
    top += above;
    gap = settings.gap * height;
  }
  float step = height;
  if (n > 1) {
    // The last segment has no height, so n values share n - 1 steps with n - 2 gaps between them:
    // 5 values in a height of 100 with gaps of 4 give (100 - 12) / 4 = 22. Flat steps are cut to
    // whole units.
    step = settings.solid ? (height - (n - 2) * gap) / (n - 1) : std::trunc(plot.Height / float(n - 1));
  }

  std::vector<FunnelSegment> segments;
  for (size_t i = 0; i < n; ++i) {
    const bool last = i + 1 == n;
    const float bottomWidth = last ? widths[i] : widths[i + 1];
    // A single value keeps the full height and, with both widths equal, becomes a rectangle.
    FunnelSegment segment = Centred(plot, width, top, last && n > 1 ? 0 : step, widths[i], bottomWidth);
    if (settings.solid) SetFaces(segment, flattening);
    segments.push_back(segment);
    top += step + gap;
  }
  return segments;
}

// Width of the classic funnel at a level: narrowing from the full width at
// the top to the neck's width where the neck begins, then straight.
float FunnelWidthAt(float level, float top, float neckTop, float width, float neckWidth) {
  // The second test also keeps the division below from a zero span. With top 0, neckTop 80, width
  // 200 and neck 40, level 40 gives 200 - 160 * 0.5 = 120.
  if (level >= neckTop || neckTop <= top) return neckWidth;
  return width - (width - neckWidth) * (level - top) / (neckTop - top);
}

// Heights in proportion to the values, sharing `room`.
std::vector<float> ProportionalHeights(std::span<const double> values, float room, bool rounded) {
  const double total = Total(values);
  std::vector<float> heights;
  for (double value : values) {
    const float height = static_cast<float>(room * Share(value, total));
    // Each height is rounded on its own, so the sum can miss `room`: three equal values in 100 get
    // 33 each, 99 in all.
    heights.push_back(rounded ? std::round(height) : height);
  }
  return heights;
}

}  // namespace

std::vector<FunnelSegment> FunnelSegments(std::span<const double> values, const RectF& plot, float width,
                                          const Settings& settings) {
  if (values.empty()) return {};
  if (settings.stepped) return SteppedSegments(values, plot, width, settings);

  const float neckWidth = settings.neckWidth * width;
  const float flattening = settings.solid ? Flattening(settings.rotation) : 0;
  const float above = width * flattening / 2;
  const float usable = plot.Height - above - neckWidth * flattening / 2;
  const float gap = settings.solid ? settings.gap * usable : 0;
  // Only the n - 1 gaps between segments are taken off; the early return for no values keeps
  // size() - 1 from wrapping around.
  const float room = settings.solid ? usable - (values.size() - 1) * gap : plot.Height;
  const float top = plot.Y + (settings.solid ? above : 0);
  const float neckTop = top + (settings.solid ? usable : plot.Height) * (1 - settings.neckHeight);

  std::vector<FunnelSegment> segments;
  float level = top;
  for (float height : ProportionalHeights(values, room, !settings.solid)) {
    // Widths are read at the real levels, gaps included, so the sides of successive segments
    // follow one slant. A segment that spans neckTop gets the neck's width at its bottom; the bend
    // itself is added when it is drawn.
    FunnelSegment segment = Centred(plot, width, level, height, FunnelWidthAt(level, top, neckTop, width, neckWidth),
                                    FunnelWidthAt(level + height, top, neckTop, width, neckWidth));
    if (settings.solid) SetFaces(segment, flattening);
    segments.push_back(segment);
    level += height + gap;
  }
  return segments;
}

std::vector<FunnelSegment> PyramidSegments(std::span<const double> values, const RectF& plot, float width,
                                           const Settings& settings) {
  if (values.empty()) return {};
  const float flattening = settings.solid ? Flattening(settings.rotation) : 0;
  // Only the base's half-height is set aside, since the top of a pyramid is a point without a
  // face.
  const float usable = plot.Height - width * flattening / 2;
  const float gap = settings.solid ? settings.gap * usable : 0;
  const float room = settings.solid ? usable - (values.size() - 1) * gap : plot.Height;
  const auto widthAt = [&](float level) {
    // The clamp holds the width when rounded heights add up to more than the plot.
    return usable > 0 ? width * std::clamp((level - plot.Y) / usable, 0.0f, 1.0f) : 0;
  };

  std::vector<FunnelSegment> segments;
  float level = plot.Y;
  for (float height : ProportionalHeights(values, room, !settings.solid)) {
    FunnelSegment segment = Centred(plot, width, level, height, widthAt(level), widthAt(level + height));
    if (settings.solid) SetFaces(segment, flattening);
    segments.push_back(segment);
    level += height + gap;
  }
  return segments;
}

std::vector<RectF> SegmentLabels(std::span<const FunnelSegment> segments, std::span<const LabelInput> labels,
                                 const LabelRule& rule) {
  std::vector<RectF> boxes(segments.size());
  // Minus infinity leaves the first stacked label where its anchor puts it.
  float previousBottom = -std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < segments.size() && i < labels.size(); ++i) {
    const FunnelSegment& s = segments[i];
    const LabelInput& label = labels[i];
    if (label.style == 0) continue;
    const float lw = label.size.Width, lh = label.size.Height;
    RectF& box = boxes[i];
    box.Width = lw;
    box.Height = lh;
    if (label.style == 13) {
      box.X = s.CentreX() - lw / 2;
      box.Y = s.y + s.height / 2 - lh / 2;
      // Seen from below the label rises, otherwise it drops. A funnel uses bottomRadius to rise
      // and topRadius to drop; a pyramid swaps the two.
      if (rule.solid) {
        const bool fromBelow = rule.rotation < 0;
        const float up = rule.pyramid ? s.topRadius : s.bottomRadius;
        const float down = rule.pyramid ? s.bottomRadius : s.topRadius;
        box.Y += fromBelow ? -up : down;
      }
      // Centred labels neither yield to the previous label nor push the next one down.
      continue;
    }
    const float anchor = rule.stepped ? s.y : s.y + rule.heightShare * s.height;
    // With labels 12 high and anchors at 10 and 15, the first box spans 4 to 16 and the second
    // moves from 9 down to 16.
    box.Y = std::max(anchor - lh / 2, previousBottom);
    previousBottom = box.Y + lh;
    if (label.style == 15)
      box.X = rule.column;
    else if (rule.stepped)
      box.X = s.x + s.topWidth + 4;
    else
      box.X = s.x + s.topWidth + 4 - (s.topWidth - s.bottomWidth) * rule.sideShare;
  }
  return boxes;
}

}  // namespace funnel_layout
