#pragma once
// The marker of a chart's data point: a square, circle, diamond, triangle,
// diagonal cross, plus or star centred on a position, `size` being half
// its span (the reach of its corners from the centre).
#include "platform/gdiplus/drawing/Color.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace Gdiplus {
class Graphics;
}

// Marker kinds: 1 square, 2 circle, 3 diamond, 4 triangle, 5 diagonal
// cross, 6 plus, 7 to 10 stars of 4, 5, 6 and 8 points; false, and
// nothing added, for 0 and other kinds.
bool AddChartMarker(Gdiplus::GraphicsPath& path, int kind, float size, Gdiplus::PointF at);

// The marker's outline pen: colour, weight in world units and GDI+ dash style.
struct MarkerStroke {
  Gdiplus::Color color;
  float weight = 1;
  int dashStyle = 0;
};

// Fills the marker with the colour, then outlines it.
void DrawChartMarker(Gdiplus::Graphics& g, int kind, float size, Gdiplus::PointF at, Gdiplus::Color fill,
                     const MarkerStroke& stroke);
