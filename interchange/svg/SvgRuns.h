#pragma once
// The positioned runs of laid-out rich text written as the spans of an SVG
// text element: each run a span of its characters with the style of its
// font, positioned again only where its top differs from the last written
// position. Shape text, table cells and Gantt-chart cells share this; they
// differ only in where a run's span is placed.
#include <functional>
#include <string>

#include "model/text/DGTextLayoutRecords.h"
#include "platform/gdiplus/drawing/Color.h"

class TiXmlElement;

namespace SvgRuns {

// The x and y attribute texts of a run's span, and the y the next run's top
// is compared with.
struct Placement {
  std::string x;
  std::string y;
  double written = 0;
};

using PlaceRun = std::function<Placement(const DGTextItem& run)>;
using RunStyle = std::function<std::string(const DGTextItem& run)>;

// A table or chart cell's run: at its left, and at its top plus its font
// size plus the shift, in six decimals.
PlaceRun CellPlacement(double shift);

// A run's colour, opaque.
Gdiplus::Color ColorOf(COLORREF color);

void AppendSpans(TiXmlElement& text, const DGTextItemCollection& runs, const PlaceRun& place, const RunStyle& style);

}  // namespace SvgRuns
