// The shadow of an item, drawn before the item: its outline moved, scaled
// or slanted about the item's bottom centre, painted sharply, or rendered,
// blurred and placed as a picture when the shadow has a blur.
#include <algorithm>
#include <cmath>
#include <memory>

#include "model/geometry/DGShape.h"
#include "model/geometry/ShapeDrawing.h"
#include "model/render/EffectFormat.h"
#include "model/render/LineFormat.h"
#include "model/render/imaging/GaussianBlur.h"
#include "pdf/Folioprint.h"
#include "pdf/PictureSurfaces.h"
#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Gdiplus::RectF;

// A blurred shadow's picture has one pixel per page unit up to this many
// pixels; larger shadows take fewer pixels per unit.
constexpr double kMostShadowPixels = 16.0 * 1024 * 1024;

// The marker that widens an outline's bounds: the end marker's size, else
// the begin marker's.
float MarkerMargin(const LineFormat& line) {
  if (line.m_endMarker.IsSet()) return std::max(0, line.m_endMarker.GetSize());
  if (line.m_beginMarker.IsSet()) return std::max(0, line.m_beginMarker.GetSize());
  return 0;
}

}  // namespace

void Folioprint::ExportShadow(DGItem* item, int part) {
  const Shadow& shadow = item->GetEffectFormat();
  if (shadow.GetMode() != Shadow::kOuter && shadow.GetMode() != Shadow::kPerspective) return;
  const RectF outline = item->GetOutline();
  const Gdiplus::PointF bottomCentre(outline.X + outline.Width * 0.5f, outline.Y + outline.Height);
  Gdiplus::GraphicsPath path;
  DGShape* shape = item->ObjToShape();
  if (shape && shape->GetGeomCount() > 0) {
    if (part == 3)
      shape->GetLinePath(path);
    else
      shape->GetFillPath(path);
  } else {
    path.AddRectangle(RectF(0, 0, item->GetWidth(), item->GetHeight()));
  }
  Gdiplus::Matrix placement;
  item->GetGlobalTransformWithoutScale(placement);
  shadow.AppendTransform(placement, bottomCentre);
  path.Transform(&placement);

  const LineFormat& line = item->GetLineFormat();
  RectF bounds = ShapeDrawing::FlattenedBounds(path);
  bounds.Inflate(line.m_weight * 0.5f, line.m_weight * 0.5f);
  if (part != 1) {
    const float margin = MarkerMargin(line);
    bounds.Inflate(margin, margin);
  }
  const Gdiplus::Color color = shadow.GetColor().ToColor();
  cairo_t* cr = m_context.get();
  cairo_save(cr);
  if (shadow.GetBlur() > 0) {
    DrawBlurredShadow(path, bounds, part, shadow.GetBlur(), color, line);
  } else {
    cairo_matrix_t scale;
    cairo_matrix_init_scale(&scale, m_scale, m_scale);
    cairo_set_matrix(cr, &scale);
    const PathPoints data = PointsOf(path);
    AddPath(data);
    if (part != 3) {
      cairo_set_source_rgba(cr, color.GetR() / 255.0, color.GetG() / 255.0, color.GetB() / 255.0, color.GetA() / 255.0);
      if (part == 2)
        cairo_fill_preserve(cr);
      else
        cairo_fill(cr);
    }
    if (part != 1) {
      LineFormat tinted = line;
      tinted.m_paint.SetSolidColor(shadow.GetColor());
      ExportLine(&tinted, &data, RectF(0, 0, 0, 0));
    }
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

void Folioprint::DrawBlurredShadow(Gdiplus::GraphicsPath& path, RectF bounds, int part, float blur,
                                   Gdiplus::Color color, const LineFormat& line) {
  if (!(bounds.Width > 0 && bounds.Height > 0) || !std::isfinite(blur)) return;
  // Pixels per page unit: one, unless that makes too large a picture.
  const double area = (static_cast<double>(bounds.Width) + 0.5) * (static_cast<double>(bounds.Height) + 0.5);
  const float resolution = area > kMostShadowPixels ? static_cast<float>(std::sqrt(kMostShadowPixels / area)) : 1.0f;
  const int width = static_cast<int>(std::lround((bounds.Width + 0.5f) * resolution));
  const int height = static_cast<int>(std::lround((bounds.Height + 0.5f) * resolution));
  if (width < 1 || height < 1) return;
  Gdiplus::Bitmap picture(width, height, Gdiplus::PixelFormat32bppARGB);
  {
    Gdiplus::Graphics g(&picture);
    g.ScaleTransform(resolution, resolution);
    g.TranslateTransform(-bounds.X, -bounds.Y);
    if (part != 3) {
      const Gdiplus::SolidBrush brush(color);
      g.FillPath(&brush, &path);
    }
    if (part != 1) {
      Gdiplus::Pen pen(color, line.m_weight);
      line.ApplyStroke(pen, 1.0f);
      g.DrawPath(&pen, &path);
    }
  }
  const unsigned radius = static_cast<unsigned>(std::lround(std::min(blur * resolution, 254.0f)));
  Gdiplus::Bitmap* blurredRaw = nullptr;
  GaussianBlur::BlurBitmap(&picture, radius, &blurredRaw);
  const std::unique_ptr<Gdiplus::Bitmap> blurred(blurredRaw);
  cairo_surface_t* surface = blurred ? blurred->GetCairoSurface() : nullptr;
  if (!PictureSurfaces::IsUsable(surface)) return;
  cairo_surface_flush(surface);
  // The picture's pixels grew by the radius on each side.
  const double placedX = bounds.X - radius / resolution, placedY = bounds.Y - radius / resolution;
  cairo_t* cr = m_context.get();
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, m_scale, m_scale);
  cairo_matrix_translate(&m, placedX, placedY);
  cairo_matrix_scale(&m, 1 / resolution, 1 / resolution);
  cairo_set_matrix(cr, &m);
  cairo_set_source_surface(cr, surface, 0, 0);
  // Filled, not painted, as the page pictures are (link annotations).
  cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  cairo_fill(cr);
}
