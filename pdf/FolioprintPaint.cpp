// Fills as cairo patterns over a rectangle of the current user space:
// colours, linear, radial and path gradients, hatches and textures; the
// rectangular gradient, which cairo has no pattern for, paints itself as
// triangles of linear gradients clipped to the path.
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "model/render/format/Paint.h"
#include "pdf/Folioprint.h"
#include "pdf/PictureSurfaces.h"
#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Gdiplus::PointF;
using Gdiplus::RectF;

// Room for eight stops and one added at each end.
struct Stops {
  // The two extra places are for PadEnds, which may put one stop in front and one behind. Entries
  // from count on are not read.
  std::array<DGColor, Paint::kMaxStops + 2> colors;
  std::array<float, Paint::kMaxStops + 2> positions{};
  int count = 0;
};

// Colour channels of 0 to 255 become cairo's 0 to 1, so an alpha of 51 gives 0.2.
void AddStop(cairo_pattern_t* pattern, double offset, const DGColor& stop) {
  const Gdiplus::Color color = stop.ToColor();
  cairo_pattern_add_color_stop_rgba(pattern, offset, color.GetR() / 255.0, color.GetG() / 255.0, color.GetB() / 255.0,
                                    color.GetA() / 255.0);
}

// The linear, radial, path and rectangular gradients all read their stops here; the model writes
// the count through the reference.
Stops StopsOf(const Paint& paint) {
  Stops stops;
  paint.GetPathGradient(stops.colors.data(), stops.positions.data(), stops.count);
  return stops;
}

// Radial stops start at 0 and end at 1, the end colours carried outward.
void PadEnds(Stops& stops) {
  // Without stops there is no end colour to carry, and the test of the last position would index
  // before the array.
  if (stops.count == 0) return;
  if (stops.positions[0] != 0) {
    // Copied from the back so that no stop is overwritten before it has moved. Positions 0.2 and
    // 0.7 become 0, 0.2, 0.7 here and gain a 1 below; the colour at index 0 stays and so serves
    // both the new stop and the old first one.
    for (int i = stops.count; i > 0; --i) {
      stops.colors[i] = stops.colors[i - 1];
      stops.positions[i] = stops.positions[i - 1];
    }
    stops.positions[0] = 0;
    ++stops.count;
  }
  if (stops.positions[stops.count - 1] != 1) {
    stops.colors[stops.count] = stops.colors[stops.count - 1];
    stops.positions[stops.count] = 1;
    ++stops.count;
  }
}

// Model position 0 is the outer edge, position 1 the centre.
Gdiplus::CairoPatternPtr RadialPattern(double cx, double cy, double radius, Stops stops) {
  // The stops came by value, so the padding stays in this copy.
  PadEnds(stops);
  Gdiplus::CairoPatternPtr pattern(cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius));
  // cairo's offset 0 is the centre, the inner circle having no radius, so the model's positions
  // are turned round: 0.25 lands at offset 0.75. cairo sorts the stops by offset, so adding them
  // in falling order does no harm.
  for (int i = 0; i < stops.count; ++i) AddStop(pattern.get(), 1 - stops.positions[i], stops.colors[i]);
  return pattern;
}

// The gradient line passes through the box's centre at the angle and is just long enough for the
// first and last stops to fall on two opposite corners.
Gdiplus::CairoPatternPtr LinearPattern(const RectF& r, const Stops& stops, float angle) {
  const PointF centre(r.X + r.Width * 0.5f, r.Y + r.Height * 0.5f);
  PointF ends[2];
  // The angle's quadrant decides which corner starts and which ends the gradient. Angles outside 0
  // to 270, negative ones included, take the last branch, from bottom left to top right.
  if (angle >= 0 && angle <= 90)
    ends[0] = {r.X, r.Y}, ends[1] = {r.X + r.Width, r.Y + r.Height};
  else if (angle > 90 && angle <= 180)
    ends[0] = {r.X + r.Width, r.Y}, ends[1] = {r.X, r.Y + r.Height};
  else if (angle > 180 && angle <= 270)
    ends[0] = {r.X + r.Width, r.Y + r.Height}, ends[1] = {r.X, r.Y};
  else
    ends[0] = {r.X, r.Y + r.Height}, ends[1] = {r.X + r.Width, r.Y};
  // The corners projected onto the line through the centre at the angle.
  Gdiplus::Matrix turn;
  // Turned back by the angle, the gradient line lies level, so projecting a corner only means
  // setting its Y to the centre's. For a box of 100 by 50 at the origin and 90 degrees, the
  // corners turn to (25, 75) and (75, -25), are levelled to Y 25, and turn back to (50, 0) and
  // (50, 50): straight down.
  turn.RotateAt(-angle, centre);
  turn.TransformPoints(ends, 2);
  ends[0].Y = ends[1].Y = centre.Y;
  Gdiplus::Matrix back;
  back.RotateAt(angle, centre);
  back.TransformPoints(ends, 2);
  Gdiplus::CairoPatternPtr pattern(cairo_pattern_create_linear(ends[0].X, ends[0].Y, ends[1].X, ends[1].Y));
  for (int i = 0; i < stops.count; ++i) AddStop(pattern.get(), stops.positions[i], stops.colors[i]);
  return pattern;
}

// The hatch's 8 x 8 cell repeated from the user-space origin, one pixel
// per unit: the hatch as one bitmap over the whole box would show, at a
// cost that does not grow with the box.
Gdiplus::CairoPatternPtr HatchPattern(const Paint& paint) {
  constexpr int kCell = 8;
  const std::unique_ptr<Gdiplus::Brush> brush = paint.GetBrush(kCell, kCell, nullptr);
  // An empty pattern tells the caller that there is nothing to fill with.
  if (!brush) return nullptr;
  Gdiplus::Bitmap cell(kCell, kCell, Gdiplus::PixelFormat32bppARGB);
  {
    // The Graphics lives in a block of its own so that it is gone before the cell's surface is
    // taken.
    Gdiplus::Graphics g(&cell);
    g.FillRectangle(brush.get(), 0, 0, kCell, kCell);
  }
  cairo_surface_t* surface = cell.GetCairoSurface();
  if (!surface) return nullptr;
  cairo_surface_flush(surface);
  // The pattern takes its own reference on the surface, as the cell is destroyed on return.
  Gdiplus::CairoPatternPtr pattern(cairo_pattern_create_for_surface(surface));
  cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_REPEAT);
  // Nearest keeps the hatch's pixels hard-edged when the page is scaled, where a smoothing filter
  // would blend them.
  cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_NEAREST);
  return pattern;
}

Gdiplus::CairoPatternPtr TexturePattern(const Paint& paint) {
  Gdiplus::Bitmap* texture = paint.GetTextureBitmap();
  cairo_surface_t* surface = texture ? texture->GetCairoSurface() : nullptr;
  // A paint without a texture arrives here as a null surface and goes through the same test.
  if (!PictureSurfaces::IsUsable(surface)) return nullptr;
  cairo_surface_flush(surface);
  Gdiplus::CairoPatternPtr pattern(cairo_pattern_create_for_surface(surface));
  // With no pattern matrix set, the tiles start at the user-space origin, not at the box's corner,
  // one texture pixel to a unit.
  cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_REPEAT);
  return pattern;
}

// Halves away from zero, as the rectangle's snapping wants.
float Nearest(float value) { return std::round(value); }

}  // namespace

// Returns the pattern for the caller to set as source. A null result means that nothing is left to
// fill: there is no paint, its kind is not handled, or the rectangular gradient has already been
// painted. Only that gradient uses data, as its clip.
Gdiplus::CairoPatternPtr Folioprint::ExportPaint(const Paint* paint, const RectF& rect, const PathPoints* data) {
  if (!paint) return nullptr;
  switch (paint->GetType()) {
    case Paint::ePaintSolid: {
      const Gdiplus::Color color = paint->GetColorAt(0).ToColor();
      return Gdiplus::CairoPatternPtr(cairo_pattern_create_rgba(color.GetR() / 255.0, color.GetG() / 255.0,
                                                                color.GetB() / 255.0, color.GetA() / 255.0));
    }
    case Paint::ePaintSingleGradient:
    case Paint::ePaintGradient:
      break;
    case Paint::ePaintHatch:
      return HatchPattern(*paint);
    case Paint::ePaintTexture:
      return TexturePattern(*paint);
    default:
      return nullptr;
  }
  const Stops stops = StopsOf(*paint);
  const double halfW = rect.Width * 0.5, halfH = rect.Height * 0.5;
  switch (paint->GetGradientType()) {
    case Paint::eGradientLinear:
      return LinearPattern(rect, stops, paint->GetLinearAngle());
    case Paint::eGradientRadial: {
      // A gradient centred on a corner must reach the opposite one, so its radius is the whole
      // diagonal; from the middle, half is enough. A box of 300 by 400 gives 500 and 250.
      const double whole = std::hypot(rect.Width, rect.Height);
      switch (paint->GetRadialIdx()) {
        case 0:
          return RadialPattern(rect.X + rect.Width, rect.Y + rect.Height, whole, stops);
        case 1:
          return RadialPattern(rect.X, rect.Y + rect.Height, whole, stops);
        case 2:
          return RadialPattern(rect.X + halfW, rect.Y + halfH, std::hypot(halfW, halfH), stops);
        case 3:
          return RadialPattern(rect.X + rect.Width, rect.Y, whole, stops);
        case 4:
          return RadialPattern(rect.X, rect.Y, whole, stops);
        default:
          return nullptr;
      }
    }
    case Paint::eGradientPath:
      return RadialPattern(rect.X + halfW, rect.Y + halfH, std::hypot(halfW, halfH), stops);
    // Painted on the context at once; the null result keeps the caller from filling again.
    case Paint::eGradientRectangular:
      FillRectangularGradient(paint, rect, data);
      return nullptr;
    default:
      return nullptr;
  }
}

void Folioprint::FillRectangularGradient(const Paint* paint, RectF rect, const PathPoints* data) {
  const int centre = paint->GetRadialIdx();
  // Checked here because the switch below takes every index it does not name as 4, the top left
  // corner.
  if (centre < 0 || centre > 4) return;
  // For positive values the corner moves down to a whole unit and the size grows: X 10.2 becomes
  // 10 and width 20.2 becomes 21, so the box from 10.2 to 30.4 is covered by 10 to 31.
  rect = RectF(Nearest(rect.X - 0.5f), Nearest(rect.Y - 0.5f), Nearest(rect.Width + 0.5f), Nearest(rect.Height + 0.5f));
  const float x = rect.X, y = rect.Y, w = rect.Width, h = rect.Height;
  const PointF tl(x, y), tr(x + w, y), br(x + w, y + h), bl(x, y + h), c(x + w * 0.5f, y + h * 0.5f);
  // A triangle a, b, c and the line its gradient runs along, from the outer edge to the centre.
  struct Piece {
    PointF a, b, c, from, to;
  };
  std::vector<Piece> pieces;
  // The triangles meet along diagonals on which both gradients have reached the same offset, so
  // the colours join. In case 0 the upper triangle runs downward and the lower one rightward;
  // halfway along the shared diagonal both are at 0.5.
  switch (centre) {
    case 0:
      pieces = {{tl, tr, br, tl, bl}, {tl, bl, br, bl, br}};
      break;
    case 1:
      pieces = {{tl, tr, bl, tl, bl}, {tr, br, bl, br, bl}};
      break;
    case 2:
      pieces = {{tl, tr, c, tl, {x, y + h * 0.5f}},
                {tr, br, c, tr, {x + w * 0.5f, y}},
                {br, bl, c, bl, {x, y + h * 0.5f}},
                {tl, bl, c, tl, {x + w * 0.5f, y}}};
      break;
    case 3:
      pieces = {{tl, tr, bl, tl, tr}, {tr, br, bl, bl, tl}};
      break;
    default:
      pieces = {{tl, tr, br, tr, tl}, {tl, br, bl, bl, tl}};
      break;
  }
  cairo_t* cr = m_context.get();
  if (data) AddPath(*data);
  // Without data the path already on the context becomes the clip, such as the cell rectangle
  // ExportTable leaves there. Clipping also empties the path, which the triangles need.
  cairo_clip(cr);
  const Stops stops = StopsOf(*paint);
  for (const Piece& piece : pieces) {
    cairo_move_to(cr, piece.a.X, piece.a.Y);
    cairo_line_to(cr, piece.b.X, piece.b.Y);
    cairo_line_to(cr, piece.c.X, piece.c.Y);
    cairo_close_path(cr);
    const Gdiplus::CairoPatternPtr pattern(
        cairo_pattern_create_linear(piece.from.X, piece.from.Y, piece.to.X, piece.to.Y));
    for (int i = 0; i < stops.count; ++i) AddStop(pattern.get(), stops.positions[i], stops.colors[i]);
    cairo_set_source(cr, pattern.get());
    // The fill keeps the triangle so that the stroke can cover the seam to its neighbour in the
    // same colours; the clip holds back what spills outside. The stroke then clears the path for
    // the next triangle.
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
  }
  // This removes every clip on the context, not only the one set above, so a caller cannot keep
  // one of its own across this call.
  cairo_reset_clip(cr);
}
