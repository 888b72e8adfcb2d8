/*
 * Keeps the outline, centre, colours and focus scales of a path gradient and turns them into a
 * cairo pattern. The constructors fill the path and then take its centroid as the centre, which
 * SetCenterPoint can move later. CreatePattern works from the values stored at that moment: in
 * clamp mode it hands out the mesh from CreateMesh, otherwise CreateTiles draws that mesh into an
 * image of the path's box and repeats the image. A null pattern means there is nothing to paint or
 * that a step failed.
 */
#include "platform/gdiplus/drawing/PathGradientBrush.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/drawing/WrapPattern.h"

namespace Gdiplus {
namespace {

// Tiles of a repeated path gradient are drawn at device resolution, but
// never larger than this on a side.
constexpr double kMaxTileSide = 2048;

// The centroid of the area the flattened figures enclose (each closed);
// the mean of the points when they enclose none.
PointF Centroid(const GraphicsPath& path) {
  GraphicsPath flat(path);
  flat.Flatten();
  const auto points = flat.PathPoints();
  const auto types = flat.PathTypes();
  double area = 0, cx = 0, cy = 0, sumX = 0, sumY = 0;
  size_t start = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    sumX += points[i].X;
    sumY += points[i].Y;
    // A figure ends at the last point or just before the next start point; testing the end first
    // keeps types[i + 1] in range.
    const bool last = i + 1 == points.size() || (types[i + 1] & PathPointTypePathTypeMask) == PathPointTypeStart;
    const PointF& a = points[i];
    const PointF& b = last ? points[start] : points[i + 1];
    // Summing these cross products gives twice the signed area, which is why the division below is
    // by 3 and not 6. The square (0, 0), (2, 0), (2, 2), (0, 2) gives area 8 and cx 24, so the
    // centre's x is 24 / (3 * 8) = 1. Figures wound the opposite way subtract, as holes should.
    const double cross = double(a.X) * b.Y - double(b.X) * a.Y;
    area += cross;
    cx += (double(a.X) + b.X) * cross;
    cy += (double(a.Y) + b.Y) * cross;
    if (last) start = i + 1;
  }
  if (std::abs(area) > 1e-9) return PointF(static_cast<REAL>(cx / (3 * area)), static_cast<REAL>(cy / (3 * area)));
  // At least 1, so an empty path gives (0, 0) without dividing by zero.
  const double n = std::max<size_t>(points.size(), 1);
  return PointF(static_cast<REAL>(sumX / n), static_cast<REAL>(sumY / n));
}

}  // namespace

// Null points or a count below two leave the path empty; Init still runs and puts the centre at
// (0, 0).
PathGradientBrush::PathGradientBrush(const PointF* points, INT count, WrapMode wrapMode)
    : GradientBrush(BrushTypePathGradient), m_wrapMode(wrapMode) {
  // Two points enclose no area: such a brush is valid and paints nothing.
  const Status status = points == nullptr || count < 2 ? InvalidParameter
                        : count == 2                   ? m_path.AddLines(points, count)
                                                       : m_path.AddPolygon(points, count);
  SetStatus(status);
  Init();
}

// The converted points are a temporary that lives until the delegated constructor returns.
PathGradientBrush::PathGradientBrush(const Point* points, INT count, WrapMode wrapMode)
    : PathGradientBrush(ToPointF(points, count).data(), count, wrapMode) {}

PathGradientBrush::PathGradientBrush(const GraphicsPath* path) : GradientBrush(BrushTypePathGradient) {
  if (path == nullptr) {
    SetStatus(InvalidParameter);
  } else {
    m_path = *path;
    m_path.CloseAllFigures();
  }
  Init();
}

void PathGradientBrush::Init() { m_centerPoint = Centroid(m_path); }

Status PathGradientBrush::GetCenterColor(Color* color) const {
  if (color == nullptr) return SetStatus(InvalidParameter);
  *color = m_center;
  return Ok;
}

Status PathGradientBrush::SetCenterColor(const Color& color) {
  m_center = color;
  return Ok;
}

Status PathGradientBrush::GetCenterPoint(PointF* point) const {
  if (point == nullptr) return SetStatus(InvalidParameter);
  *point = m_centerPoint;
  return Ok;
}

Status PathGradientBrush::SetCenterPoint(const PointF& point) {
  if (!std::isfinite(point.X) || !std::isfinite(point.Y)) return SetStatus(InvalidParameter);
  m_centerPoint = point;
  return Ok;
}

// The lower bound of one keeps m_surround from becoming empty, which SurroundColor relies on when
// it takes size() - 1. `count` is only read here.
Status PathGradientBrush::SetSurroundColors(const Color* colors, INT* count) {
  if (colors == nullptr || count == nullptr || *count < 1 || *count > GetPointCount())
    return SetStatus(InvalidParameter);
  m_surround.assign(colors, colors + *count);
  return Ok;
}

// `count` holds the room in `colors` on entry and the number written on return; it is unchanged
// when the buffer is too small.
Status PathGradientBrush::GetSurroundColors(Color* colors, INT* count) const {
  if (colors == nullptr || count == nullptr) return SetStatus(InvalidParameter);
  if (*count < GetSurroundColorCount()) return SetStatus(InsufficientBuffer);
  std::copy(m_surround.begin(), m_surround.end(), colors);
  *count = GetSurroundColorCount();
  return Ok;
}

Status PathGradientBrush::GetGraphicsPath(GraphicsPath* path) const {
  if (path == nullptr) return SetStatus(InvalidParameter);
  *path = m_path;
  return Ok;
}

Status PathGradientBrush::GetFocusScales(REAL* xScale, REAL* yScale) const {
  if (xScale == nullptr || yScale == nullptr) return SetStatus(InvalidParameter);
  *xScale = m_focusX;
  *yScale = m_focusY;
  return Ok;
}

// Any finite scale is stored as given. With 0.5 on both axes the inner outline lies halfway
// between the centre and the path.
Status PathGradientBrush::SetFocusScales(REAL xScale, REAL yScale) {
  if (!std::isfinite(xScale) || !std::isfinite(yScale)) return SetStatus(InvalidParameter);
  m_focusX = xScale;
  m_focusY = yScale;
  return Ok;
}

Status PathGradientBrush::SetWrapMode(WrapMode wrapMode) {
  if (wrapMode < WrapModeTile || wrapMode > WrapModeClamp) return SetStatus(InvalidParameter);
  m_wrapMode = wrapMode;
  return Ok;
}

cairo_pattern_t* PathGradientBrush::CreatePattern(const PaintContext& context) const {
  if (m_path.GetPointCount() == 0) return nullptr;
  if (m_wrapMode != WrapModeClamp) return CreateTiles(context);
  const cairo_matrix_t brushToDevice = Then(ToCairo(m_transform), context.userToDevice);
  // The square root of the determinant is the mean scale from brush to device. Dividing the
  // flatness by it keeps curves equally smooth on the device: at scale 4 the tolerance in brush
  // units is a quarter. The lower limit below avoids dividing by zero when the map is singular.
  const double scale = std::sqrt(std::abs(brushToDevice.xx * brushToDevice.yy - brushToDevice.xy * brushToDevice.yx));
  CairoPatternPtr mesh(CreateMesh(static_cast<REAL>(FlatnessDefault / std::max(scale, 1e-6))));
  if (!PlacePattern(mesh.get(), ToCairo(m_transform))) return nullptr;
  return mesh.release();
}

// The path's box drawn once at about device resolution, then repeated.
cairo_pattern_t* PathGradientBrush::CreateTiles(const PaintContext& context) const {
  RectF box;
  m_path.GetBounds(&box);
  if (box.IsEmptyArea()) return nullptr;
  const cairo_matrix_t brushToDevice = Then(ToCairo(m_transform), context.userToDevice);
  double scale = std::sqrt(std::abs(brushToDevice.xx * brushToDevice.yy - brushToDevice.xy * brushToDevice.yx));
  // The longer side decides the limit: a 4096 by 1024 box at scale 1 drops to 0.5 and gives a 2048
  // by 512 tile.
  scale = std::clamp(scale, 1e-3, kMaxTileSide / std::max(box.Width, box.Height));
  const int width = std::max(1, static_cast<int>(std::ceil(box.Width * scale)));
  const int height = std::max(1, static_cast<int>(std::ceil(box.Height * scale)));
  // Recomputed from the whole pixel counts, so the box fills the tile exactly and no partly
  // covered edge shows between repeats. A box 10.5 wide at scale 1 gets 11 pixels and a scaleX of
  // 11 / 10.5.
  const double scaleX = width / double(box.Width), scaleY = height / double(box.Height);

  const CairoSurfacePtr tile(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  {
    const CairoPtr cr(cairo_create(tile.get()));
    // Cairo applies the later call to the coordinates first: the box's corner moves to the origin,
    // then the scale applies.
    cairo_scale(cr.get(), scaleX, scaleY);
    cairo_translate(cr.get(), -box.X, -box.Y);
    const CairoPatternPtr mesh(CreateMesh(static_cast<REAL>(FlatnessDefault / std::max(scaleX, scaleY))));
    cairo_set_source(cr.get(), mesh.get());
    cairo_paint(cr.get());
  }

  // Cairo returns an inert error surface when creation fails, and drawing on it does nothing, so
  // checking after the drawing is enough.
  if (cairo_surface_status(tile.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  CairoPatternPtr pattern(CreateWrapPattern(tile.get(), m_wrapMode));
  if (!pattern) return nullptr;
  cairo_matrix_t tileToBrush;
  // Undoes the drawing transform above: pixel (0, 0) returns to the box's corner and (width,
  // height) to the opposite one.
  cairo_matrix_init(&tileToBrush, 1 / scaleX, 0, 0, 1 / scaleY, box.X, box.Y);
  if (!PlacePattern(pattern.get(), Then(tileToBrush, ToCairo(m_transform)))) return nullptr;
  return pattern.release();
}

}  // namespace Gdiplus
