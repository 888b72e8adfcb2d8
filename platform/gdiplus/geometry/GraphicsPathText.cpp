/*
 * Turns text into path outlines by way of a cairo context that never paints. AddString lays the
 * text out with TextLayout, lets the layout append its outlines to the context's current path, and
 * copies that path back. FromCairoPath then rewrites it as point and type arrays, which AddPath
 * joins to this path.
 */
#include <cairo.h>

#include <cmath>
#include <cwchar>
#include <vector>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"
#include "platform/gdiplus/text/TextLayout.h"

namespace Gdiplus {

namespace {

// Cairo's path (move, line, curve, close) as points and type bytes. Cairo
// repeats a move to the start after each close; a move followed by another
// move starts nothing and is dropped.
GraphicsPath FromCairoPath(const cairo_path_t& path) {
  std::vector<PointF> points;
  std::vector<BYTE> types;
  // An element is a header followed by its points, and header.length counts both: a curve advances
  // by 4, a close by 1. Point k therefore sits k slots after the header.
  for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
    const cairo_path_data_t* data = &path.data[i];
    const auto point = [&](int k) {
      return PointF(static_cast<REAL>(data[k].point.x), static_cast<REAL>(data[k].point.y));
    };
    switch (data->header.type) {
      case CAIRO_PATH_MOVE_TO:
        if (!types.empty() && types.back() == PathPointTypeStart) points.pop_back(), types.pop_back();
        points.push_back(point(1)), types.push_back(PathPointTypeStart);
        break;
      case CAIRO_PATH_LINE_TO:
        points.push_back(point(1)), types.push_back(PathPointTypeLine);
        break;
      case CAIRO_PATH_CURVE_TO:
        for (int k = 1; k <= 3; ++k) points.push_back(point(k)), types.push_back(PathPointTypeBezier);
        break;
      case CAIRO_PATH_CLOSE_PATH:
        // Closing is a flag on the figure's last point, not a point of its own.
        if (!types.empty()) types.back() |= PathPointTypeCloseSubpath;
        break;
    }
  }
  // The move that follows the final close has no later move to drop it, so it is removed here.
  // Both arrays shrink together to stay parallel.
  if (!types.empty() && types.back() == PathPointTypeStart) points.pop_back(), types.pop_back();
  return GraphicsPath(points.data(), types.data(), static_cast<INT>(points.size()));
}

}  // namespace

Status GraphicsPath::AddString(const WCHAR* string, INT length, const FontFamily* family, INT style, REAL emSize,
                               const PointF& origin, const StringFormat* format) {
  return AddString(string, length, family, style, emSize, RectF(origin.X, origin.Y, 0, 0), format);
}

Status GraphicsPath::AddString(const WCHAR* string, INT length, const FontFamily* family, INT style, REAL emSize,
                               const RectF& layoutRect, const StringFormat* format) {
  // A length of -1 means the string ends at its terminating zero; 0 is accepted as empty text.
  if (string == nullptr || length < -1 || family == nullptr || !std::isfinite(layoutRect.X) ||
      !std::isfinite(layoutRect.Y) || !std::isfinite(layoutRect.Width) || !std::isfinite(layoutRect.Height))
    return SetStatus(InvalidParameter);
  const Font font(family, emSize, style, UnitWorld);
  const std::wstring_view text(string, length == -1 ? std::wcslen(string) : static_cast<size_t>(length));
  const auto layout = TextLayout::Get(text, font, font.GetSize(), format ? *format : *StringFormat::GenericDefault(),
                                      SizeF(std::max(layoutRect.Width, 0.0F), std::max(layoutRect.Height, 0.0F)));
  // A cairo context needs a target, but nothing is drawn on it, so one pixel is enough.
  const CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
  const CairoPtr cr(cairo_create(surface.get()));
  cairo_translate(cr.get(), layoutRect.X, layoutRect.Y);
  layout->AppendPath(cr.get());
  // Cairo hands a copied path back in the coordinates of the current matrix. Without this reset
  // the translation would be undone: with a layout corner at (10, 20), a glyph point at (3, 4)
  // would come out as (3, 4) instead of (13, 24).
  cairo_identity_matrix(cr.get());
  const CairoPathPtr glyphs(cairo_copy_path(cr.get()));
  const GraphicsPath outlines = FromCairoPath(*glyphs);
  return AddPath(&outlines, false);
}

}  // namespace Gdiplus
