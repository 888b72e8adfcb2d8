/*
 * Carries matrices, colours, paths and modes over to cairo, and works out where patterns and
 * pictures are placed. RectOntoPoints gives a map from a rectangle into user space, the direction
 * PlacePattern expects; PlacePattern inverts it, because a cairo pattern matrix runs from user
 * space to the pattern. The functions share no state, and the finite checks let callers test
 * coordinates before they reach cairo, where a bad matrix puts the whole context in an error
 * state.
 */
#include "platform/gdiplus/drawing/CairoBridge.h"

#include <cmath>

namespace Gdiplus {

cairo_matrix_t ToCairo(const Matrix& matrix) {
  REAL m[6];
  matrix.GetElements(m);
  cairo_matrix_t result;
  cairo_matrix_init(&result, m[0], m[1], m[2], m[3], m[4], m[5]);
  return result;
}

Matrix FromCairo(const cairo_matrix_t& m) {
  // Both sides order the elements alike: image of the x axis, image of the y axis, translation.
  // The doubles narrow to REAL here, so a round trip can lose precision.
  return Matrix(static_cast<REAL>(m.xx), static_cast<REAL>(m.yx), static_cast<REAL>(m.xy), static_cast<REAL>(m.yy),
                static_cast<REAL>(m.x0), static_cast<REAL>(m.y0));
}

cairo_matrix_t Then(const cairo_matrix_t& first, const cairo_matrix_t& second) {
  cairo_matrix_t result;
  cairo_matrix_multiply(&result, &first, &second);
  return result;
}

void AddColorStop(cairo_pattern_t* pattern, double offset, const Color& color) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, color.GetR() / 255.0, color.GetG() / 255.0, color.GetB() / 255.0,
                                    color.GetA() / 255.0);
}

void SetSourceColor(cairo_t* cr, const Color& color) {
  cairo_set_source_rgba(cr, color.GetR() / 255.0, color.GetG() / 255.0, color.GetB() / 255.0, color.GetA() / 255.0);
}

// Walks points and types in step. A Bezier segment takes three points and starts from the current
// point: for a start followed by three Bezier points, i goes 0, 1, 4. A Bezier point with fewer
// than two points after it falls through to a plain line, which keeps the reads within the array.
void AppendPath(cairo_t* cr, const GraphicsPath& path) {
  const auto points = path.PathPoints();
  const auto types = path.PathTypes();
  const size_t count = points.size();
  for (size_t i = 0; i < count;) {
    const BYTE kind = types[i] & PathPointTypePathTypeMask;
    if (kind == PathPointTypeStart) {
      cairo_move_to(cr, points[i].X, points[i].Y);
      ++i;
    } else if (kind == PathPointTypeBezier && i + 2 < count) {
      cairo_curve_to(cr, points[i].X, points[i].Y, points[i + 1].X, points[i + 1].Y, points[i + 2].X, points[i + 2].Y);
      i += 2;
      // The close flag sits on the segment's last point, so i must already have moved there.
      if (types[i] & PathPointTypeCloseSubpath) cairo_close_path(cr);
      ++i;
      continue;
    } else {
      cairo_line_to(cr, points[i].X, points[i].Y);
      ++i;
    }
    // i has moved past the point just added, hence i - 1.
    if (types[i - 1] & PathPointTypeCloseSubpath) cairo_close_path(cr);
  }
}

cairo_fill_rule_t FillRule(FillMode mode) {
  return mode == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD;
}

cairo_filter_t ImageFilter(InterpolationMode mode) {
  switch (mode) {
    case InterpolationModeNearestNeighbor:
      return CAIRO_FILTER_NEAREST;
    case InterpolationModeLowQuality:
    case InterpolationModeBilinear:
      return CAIRO_FILTER_BILINEAR;
    // Takes in the default, bicubic and high-quality modes.
    default:
      return CAIRO_FILTER_GOOD;
  }
}

bool IsFinitePath(const GraphicsPath& path) {
  for (const PointF& p : path.PathPoints())
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return false;
  return true;
}

}  // namespace Gdiplus

namespace Gdiplus {

bool PlacePattern(cairo_pattern_t* pattern, const cairo_matrix_t& patternToUser) {
  cairo_matrix_t userToPattern = patternToUser;
  if (cairo_matrix_invert(&userToPattern) != CAIRO_STATUS_SUCCESS) return false;
  const double values[6] = {userToPattern.xx, userToPattern.yx, userToPattern.xy,
                            userToPattern.yy, userToPattern.x0, userToPattern.y0};
  // Inversion refuses a singular matrix but lets an infinite or NaN translation through, so the
  // result is checked too before the pattern is touched.
  for (double v : values)
    if (!std::isfinite(v)) return false;
  cairo_pattern_set_matrix(pattern, &userToPattern);
  return true;
}

cairo_matrix_t RectOntoPoints(const RectF& rect, const PointF* points) {
  const PointF& p0 = points[0];
  const PointF& p1 = points[1];
  const PointF& p2 = points[2];
  cairo_matrix_t map;
  // Width and height must not be zero. For the rectangle (10, 20, 100, 50) and points (0, 0),
  // (200, 0), (0, 50) the scales are 2 and 1; the corner (10, 20) then goes to (20, 20), so the
  // translation becomes (-20, -20) to bring it onto the first point.
  cairo_matrix_init(&map, (p1.X - p0.X) / rect.Width, (p1.Y - p0.Y) / rect.Width, (p2.X - p0.X) / rect.Height,
                    (p2.Y - p0.Y) / rect.Height, 0, 0);
  double cornerX = rect.X, cornerY = rect.Y;
  cairo_matrix_transform_distance(&map, &cornerX, &cornerY);
  map.x0 = p0.X - cornerX;
  map.y0 = p0.Y - cornerY;
  return map;
}

GraphicsPath Parallelogram(const PointF* points) {
  // The fourth corner is p1 + p2 - p0. The corners run round the outline, so points[2] comes last;
  // in another order the sides would cross.
  const PointF corners[4] = {points[0], points[1],
                             PointF(points[1].X + points[2].X - points[0].X, points[1].Y + points[2].Y - points[0].Y),
                             points[2]};
  GraphicsPath path;
  path.AddPolygon(corners, 4);
  return path;
}

bool IsFiniteRect(const RectF& rect) {
  return std::isfinite(rect.X) && std::isfinite(rect.Y) && std::isfinite(rect.Width) && std::isfinite(rect.Height);
}

RectF ToRectF(const Rect& rect) {
  return RectF(static_cast<REAL>(rect.X), static_cast<REAL>(rect.Y), static_cast<REAL>(rect.Width),
               static_cast<REAL>(rect.Height));
}

std::vector<PointF> ToPointF(const Point* points, INT count) {
  std::vector<PointF> floats;
  // A null array or a count of zero or less gives an empty vector.
  for (INT i = 0; points != nullptr && i < count; ++i)
    floats.emplace_back(static_cast<REAL>(points[i].X), static_cast<REAL>(points[i].Y));
  return floats;
}

}  // namespace Gdiplus
