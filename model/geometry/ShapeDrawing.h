#pragma once
// What the drawing of shapes, connectors and guide lines shares: the
// matrix from an item's local units to device pixels, the scale of line
// weights, gradient boxes and the stroking of a line format.
#include <memory>

#include "platform/gdiplus/geometry/GdiplusTypes.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace Gdiplus {
class Graphics;
class GraphicsPath;
class Pen;
}  // namespace Gdiplus
class DGItem;
class DGPage;
class LineFormat;

namespace ShapeDrawing {

// The local transform of the item and its ancestors, then the page's
// display factor (unless it is 1 or the flags ask for page units), then
// with flag 0x200 the page's drawing scale.
Gdiplus::Matrix DrawingMatrix(const DGItem& item, const DGPage& page, unsigned flags);
// The same factors after another local matrix.
void AppendPageFactors(Gdiplus::Matrix& m, const DGPage& page, unsigned flags);
// The factor that line weights and markers take at that drawing.
float LineScale(const DGPage& page, unsigned flags);
// The bounds of the path flattened finely, as gradient boxes are taken.
Gdiplus::RectF FlattenedBounds(const Gdiplus::GraphicsPath& path);
// A device path: the path transformed and snapped to whole pixels.
void ToDevice(Gdiplus::GraphicsPath& path, const Gdiplus::Matrix& m);
// The pen of the line at the page's weight scale for the flags (at least
// one device pixel wide with kVisibleLines): solid paints plain, others
// laid over the box under the matrix. Null when the line draws nothing.
std::unique_ptr<Gdiplus::Pen> LinePen(const LineFormat& line, const DGPage& page, unsigned flags,
                                      const Gdiplus::RectF& box, const Gdiplus::Matrix& m);
// Strokes the path at once, or each figure on its own.
void StrokeFigures(Gdiplus::Graphics& g, const Gdiplus::Pen& pen, const Gdiplus::GraphicsPath& path, bool whole);

}  // namespace ShapeDrawing
