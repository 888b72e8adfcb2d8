#pragma once
// Data labels measured for the layout and drawn: a label's box filled and
// outlined with the point's label fill and line (else the series'), then
// the label text centred in it in the label font; optionally turned by the
// font's angle about the box's centre.
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {
class Graphics;
}
class DGDataPoint;
class DGSeries;

enum class LabelTurn { kUpright, kByFontAngle };

void DrawDataLabel(Gdiplus::Graphics& g, const DGDataPoint& point, const DGSeries& series, LabelTurn turn);

// The label's text measured in its font within a layout box of that size,
// widened by one unit on each side.
Gdiplus::SizeF MeasureDataLabel(Gdiplus::Graphics& g, const DGDataPoint& point, Gdiplus::SizeF layout);
