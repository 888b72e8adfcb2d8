// Drawing a shadow. Sharp shadows are filled or stroked straight into the
// target. Blurred ones are drawn into an off-screen bitmap the size of the
// shadow's bounds, softened with the Stack Blur, which grows the picture by
// the radius on every side, and drawn back so that the margin lies around
// the bounds.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/geometry/DGShape.h"
#include "model/geometry/ShapeDrawing.h"
#include "model/render/EffectFormat.h"
#include "model/render/LineFormat.h"
#include "model/render/imaging/GaussianBlur.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/geometry/Region.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using Gdiplus::Bitmap;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Matrix;
using Gdiplus::MatrixOrderAppend;
using Gdiplus::PointF;
using Gdiplus::RectF;
using Gdiplus::Region;

namespace {

// The largest side a cairo image surface can have.
constexpr float kMaxBitmapSide = 32767;

using DrawShape = std::function<void(Graphics&)>;

PointF BottomCentre(const RectF& box) { return PointF(box.X + box.Width * 0.5f, box.Y + box.Height); }

// The display zoom (unless flag 0x100) and the drawing scale (with flag
// 0x200) of the item's page, which the blur radius follows.
Matrix PageFactors(const DGItem& item, unsigned flags, float& blur) {
  Matrix factors;
  const DGPage* page = item.GetPage();
  if (!page) return factors;
  const float zoom = page->GetDZFactor();
  if (zoom != 1 && !(flags & Shadow::kDrawNoZoom)) {
    factors.Scale(zoom, zoom, MatrixOrderAppend);
    blur *= zoom;
  }
  if (flags & Shadow::kDrawWithScale) {
    factors.Scale(page->GetDrawingScaleX(), page->GetDrawingScaleY(), MatrixOrderAppend);
    blur *= page->GetDrawingScaleX();
  }
  return factors;
}

// The item's fill or line path in its own coordinates; the item's box when
// it has no geometry.
void ItemPath(DGItem& item, bool fill, GraphicsPath& path) {
  if (DGShape* shape = item.ObjToShape(); shape && shape->GetGeomCount() > 0) {
    if (fill)
      shape->GetFillPath(path);
    else
      shape->GetLinePath(path);
    return;
  }
  path.AddRectangle(RectF(0, 0, item.GetWidth(), item.GetHeight()));
}

// Room for a stroke of that weight centred on the outline.
void GrowByWeight(RectF& bounds, float weight) {
  bounds.X -= weight * 0.5f;
  bounds.Y -= weight * 0.5f;
  bounds.Width += weight;
  bounds.Height += weight;
}

// The pen of a line's shadow: the line's weight, caps, markers, join,
// miter limit and dashes in the shadow's colour; markers at their own size.
std::unique_ptr<Gdiplus::Pen> ShadowPen(const LineFormat& line, Gdiplus::Color color) {
  auto pen = std::make_unique<Gdiplus::Pen>(color, line.m_weight);
  line.ApplyStroke(*pen, 1.0f);
  return pen;
}

// The shape drawn into a bitmap covering the bounds and blurred with the
// radius; null when the bounds hold no pixel or a bitmap cannot be made.
std::unique_ptr<Bitmap> BlurredImage(const RectF& bounds, float blur, Gdiplus::SmoothingMode smoothing,
                                     const DrawShape& draw) {
  if (!(bounds.Width >= 0.5f && bounds.Height >= 0.5f && bounds.Width < kMaxBitmapSide &&
        bounds.Height < kMaxBitmapSide))
    return nullptr;
  Bitmap shape(RoundHalfAway(bounds.Width), RoundHalfAway(bounds.Height), Gdiplus::PixelFormat32bppARGB);
  if (shape.GetLastStatus() != Gdiplus::Ok) return nullptr;
  {
    Graphics offscreen(&shape);
    offscreen.SetSmoothingMode(smoothing);
    offscreen.TranslateTransform(-bounds.X, -bounds.Y);
    draw(offscreen);
  }
  const unsigned radius = static_cast<unsigned>(std::clamp(RoundHalfAway(blur), 0, int(GaussianBlur::MaxRadius)));
  Bitmap* blurred = nullptr;
  GaussianBlur::BlurBitmap(&shape, radius, &blurred);
  std::unique_ptr<Bitmap> result(blurred);
  if (!result || result->GetLastStatus() != Gdiplus::Ok) return nullptr;
  return result;
}

// The blurred image placed over the bounds grown by the blur: at the
// rounded pixel position, or stretched over the exact rectangle.
void PlaceBlurred(Graphics& g, Bitmap& image, const RectF& bounds, float blur, unsigned flags) {
  if (flags & Shadow::kDrawExactPlacement)
    g.DrawImage(&image, RectF(bounds.X - blur, bounds.Y - blur, bounds.Width + 2 * blur, bounds.Height + 2 * blur));
  else
    g.DrawImage(&image, RoundHalfAway(bounds.X - blur), RoundHalfAway(bounds.Y - blur));
}

void DrawBlurred(Graphics& g, const RectF& bounds, float blur, unsigned flags, const DrawShape& draw) {
  if (const std::unique_ptr<Bitmap> image = BlurredImage(bounds, blur, g.GetSmoothingMode(), draw))
    PlaceBlurred(g, *image, bounds, blur, flags);
}

// Draws under a clip and then gives the caller's clip back.
class ClipScope {
 public:
  ClipScope(Graphics& g, const GraphicsPath& clip) : m_g(g) {
    m_g.GetClip(&m_saved);
    m_g.SetClip(&clip);
  }
  ~ClipScope() { m_g.SetClip(&m_saved); }
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;

 private:
  Graphics& m_g;
  Region m_saved;
};

// Shading inside the filled outline on the side away from the offset: a
// frame around the offset outline, clipped to the outline itself.
void DrawInnerPass(const Shadow& shadow, DGItem& item, Graphics& g, unsigned flags) {
  if (item.GetFillFormat().GetType() == Paint::ePaintNone) return;
  GraphicsPath path;
  ItemPath(item, true, path);
  Matrix global;
  item.GetGlobalTransformWithoutScale(global);
  path.Transform(&global);
  Matrix offset;
  offset.Translate(shadow.OffsetX, shadow.OffsetY);
  Gdiplus::SolidBrush brush(shadow.Color.ToColor());
  float blur = shadow.Blur;
  if (shadow.Blur <= 0) {
    Region frame(&path);
    path.Transform(&offset);
    frame.Exclude(&path);
    const Matrix factors = PageFactors(item, flags, blur);
    frame.Transform(&factors);
    g.FillRegion(&brush, &frame);
    return;
  }
  GraphicsPath clip(path);
  Region frame(&path);
  RectF outer;
  frame.GetBounds(&outer);
  outer.Inflate(2 * shadow.Blur, 2 * shadow.Blur);
  frame.Union(outer);
  path.Transform(&offset);
  frame.Exclude(&path);
  const Matrix factors = PageFactors(item, flags, blur);
  frame.Transform(&factors);
  clip.Transform(&factors);
  RectF bounds;
  frame.GetBounds(&bounds);
  const std::unique_ptr<Bitmap> image =
      BlurredImage(bounds, blur, g.GetSmoothingMode(), [&](Graphics& off) { off.FillRegion(&brush, &frame); });
  if (!image) return;
  const ClipScope inside(g, clip);
  PlaceBlurred(g, *image, bounds, blur, flags);
}

// The fill areas of a group's shapes, collected at a scale that brings the
// group to at most 100 by 100 units (the region is kept in whole units)
// and cast as one shadow.
void DrawGroupPass(const Shadow& shadow, DGItem& item, Graphics& g, unsigned flags) {
  if (!(item.GetObjectType() & eObjGroupBit)) return;
  const RectF box = item.GetOutline();
  Matrix cast;
  shadow.AppendTransform(cast, BottomCentre(box));
  float blur = shadow.Blur;
  const Matrix factors = PageFactors(item, flags, blur);
  cast.Multiply(&factors, MatrixOrderAppend);
  const float sx = box.Width > 100 ? 100 / box.Width : 1;
  const float sy = box.Height > 100 ? 100 / box.Height : 1;
  Matrix collect;
  collect.Scale(sx, sy);
  Region area;
  area.MakeEmpty();
  item.GroupShadowRegion(&area, &g, &collect);
  if (area.IsEmpty()) return;
  if (sx != 1 || sy != 1) {
    collect.Invert();
    area.Transform(&collect);
  }
  area.Transform(&cast);
  Gdiplus::SolidBrush brush(shadow.Color.ToColor());
  if (shadow.Blur <= 0) {
    g.FillRegion(&brush, &area);
    return;
  }
  RectF bounds;
  area.GetBounds(&bounds);
  DrawBlurred(g, bounds, blur, flags, [&](Graphics& off) { off.FillRegion(&brush, &area); });
}

// An offset, scaled or perspective copy behind the item: its fill for a
// filled outline, else its stroke.
void DrawOuterPass(const Shadow& shadow, DGItem& item, Graphics& g, unsigned flags) {
  const bool filled = (flags & Shadow::kDrawFilled) != 0;
  GraphicsPath path;
  ItemPath(item, filled, path);
  Matrix cast;
  item.GetGlobalTransformWithoutScale(cast);
  shadow.AppendTransform(cast, BottomCentre(item.GetOutline()));
  float blur = shadow.Blur;
  const Matrix factors = PageFactors(item, flags, blur);
  cast.Multiply(&factors, MatrixOrderAppend);
  path.Transform(&cast);
  const float weight = item.GetLineFormat().m_weight;
  if (filled) {
    Gdiplus::SolidBrush brush(shadow.Color.ToColor());
    if (shadow.Blur <= 0) {
      g.FillPath(&brush, &path);
      return;
    }
    RectF bounds = ShapeDrawing::FlattenedBounds(path);
    GrowByWeight(bounds, weight);
    DrawBlurred(g, bounds, blur, flags, [&](Graphics& off) { off.FillPath(&brush, &path); });
    return;
  }
  const std::unique_ptr<Gdiplus::Pen> pen = ShadowPen(item.GetLineFormat(), shadow.Color.ToColor());
  if (shadow.Blur <= 0) {
    g.DrawPath(pen.get(), &path);
    return;
  }
  RectF bounds = ShapeDrawing::FlattenedBounds(path);
  bounds.Width = std::max(bounds.Width, 1.0f);
  bounds.Height = std::max(bounds.Height, 1.0f);
  if (item.ObjToConnectLine()) bounds.Inflate(1, 1);
  GrowByWeight(bounds, weight);
  DrawBlurred(g, bounds, blur, flags, [&](Graphics& off) { off.DrawPath(pen.get(), &path); });
}

}  // namespace

void Shadow::Draw(DGItem* item, Graphics& g, unsigned flags) const {
  if (Mode == kNone || GetAlpha() == 0 || !item || (flags & kDrawNoShadow)) return;
  if (flags & kDrawInner) {
    if (Mode == kInner) DrawInnerPass(*this, *item, g, flags);
  } else if (flags & kDrawGroup) {
    DrawGroupPass(*this, *item, g, flags);
  } else if (Mode == kOuter || Mode == kPerspective) {
    DrawOuterPass(*this, *item, g, flags);
  }
}

void Shadow::Draw(GraphicsPath& path, Graphics& g, const LineFormat* line, const Paint* fill, const Matrix* m) const {
  if (Mode == kNone || GetAlpha() == 0) return;
  const bool hasFill = fill && fill->GetType() != Paint::ePaintNone;
  RectF box;
  path.GetBounds(&box);
  GraphicsPath shape(path);
  if (m) shape.Transform(m);
  Gdiplus::SolidBrush brush(Color.ToColor());
  if (Mode == kInner) {
    // The shadow colour under the fill moved by the offset, inside the
    // outline: what the fill leaves uncovered is the shadow.
    if (!hasFill) return;
    Matrix moved;
    if (m) moved.Multiply(m);
    g.FillPath(&brush, &shape);
    const ClipScope inside(g, shape);
    moved.Translate(OffsetX, OffsetY, MatrixOrderAppend);
    Matrix offset;
    offset.Translate(OffsetX, OffsetY);
    shape.Transform(&offset);
    fill->DrawPath(shape, g, box.Width, box.Height, &moved);
    return;
  }
  if (Mode != kOuter && Mode != kPerspective) return;
  Matrix cast;
  AppendTransform(cast, BottomCentre(box));
  shape.Transform(&cast);
  if (hasFill) {
    if (Blur > 0)
      DrawBlurred(g, ShapeDrawing::FlattenedBounds(shape), Blur, 0,
                  [&](Graphics& off) { off.FillPath(&brush, &shape); });
    else
      g.FillPath(&brush, &shape);
  }
  if (line && line->m_paint.GetType() != Paint::ePaintNone && line->m_weight != 0) {
    const std::unique_ptr<Gdiplus::Pen> pen = ShadowPen(*line, Color.ToColor());
    g.DrawPath(pen.get(), &shape);
  }
}
