#pragma once
// The few conversions between the drawing layer's values and cairo's:
// matrices, colours and paths. Internal to the drawing layer.
#include <cairo.h>

#include <vector>

#include "platform/gdiplus/drawing/Color.h"
#include "platform/gdiplus/drawing/DrawingEnums.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace Gdiplus {

cairo_matrix_t ToCairo(const Matrix& matrix);
Matrix FromCairo(const cairo_matrix_t& matrix);
// First `first`, then `second`.
cairo_matrix_t Then(const cairo_matrix_t& first, const cairo_matrix_t& second);

// Sets a non-premultiplied ARGB colour as a stop or a source.
void AddColorStop(cairo_pattern_t* pattern, double offset, const Color& color);
void SetSourceColor(cairo_t* cr, const Color& color);

// Appends the path's figures to the context's current path under its
// current matrix.
void AppendPath(cairo_t* cr, const GraphicsPath& path);
cairo_fill_rule_t FillRule(FillMode mode);
// The sampling filter of pictures for an interpolation mode.
cairo_filter_t ImageFilter(InterpolationMode mode);

// All coordinates finite.
bool IsFinitePath(const GraphicsPath& path);
bool IsFiniteRect(const RectF& rect);

// The integer forms of the public calls widen to the float ones.
RectF ToRectF(const Rect& rect);
std::vector<PointF> ToPointF(const Point* points, INT count);

}  // namespace Gdiplus

namespace Gdiplus {

// Places a pattern whose own space maps into user space by
// `patternToUser`; false (pattern untouched) when that map is singular or
// not finite.
bool PlacePattern(cairo_pattern_t* pattern, const cairo_matrix_t& patternToUser);

// The map putting the rectangle's top left, top right and bottom left
// corners on the three points, and the four corners of the
// parallelogram those points span.
cairo_matrix_t RectOntoPoints(const RectF& rect, const PointF* points);
GraphicsPath Parallelogram(const PointF* points);

}  // namespace Gdiplus
