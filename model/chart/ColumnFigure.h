#pragma once
// The figure of one column or bar by its drawing style: 2 a double
// gradient, 3 a three-colour gradient, 4 a bevel, 5 a ridge along the
// column's length, any other style the fill as it is; then the border.
// Styles 2 to 5 shade the base colour, stop 0 of the fill (grey without
// one); other styles draw no fill without one.
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {
class Graphics;
}
class LineFormat;
class Paint;

enum class ColumnRun { kColumn, kBar };

void DrawColumnFigure(Gdiplus::Graphics& g, const Gdiplus::RectF& rect, int style, const Paint* fill,
                      const LineFormat* border, ColumnRun run);
