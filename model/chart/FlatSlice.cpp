/*
 * Paints one slice of a flat pie or ring: the slice's path is built, filled according to
 * look.style and outlined last, so the border lies over the fill. Style 7 darkens the colour
 * towards the rims, style 8 lays a vertical gradient over a flat colour, and other styles use the
 * slice's own paint. Brushes span the whole circle or its inset, not the single slice, so slices
 * drawn with the same box and look shade as one disc.
 */
#include "model/chart/FlatSlice.h"

#include <memory>

#include "model/render/LineFormat.h"
#include "model/render/format/ColorUtil.h"
#include "model/render/format/Paint.h"
#include "platform/gdiplus/Gdiplus.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/LinearGradientBrush.h"
#include "platform/gdiplus/drawing/PathGradientBrush.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::REAL;
using Gdiplus::RectF;

namespace {

constexpr Color kSliceGrey(0xFF808080);

// Without a fill, styles 7 and 8 still paint, in grey, whereas a plain slice is left with its
// outline only.
Color BaseColour(const FlatSliceLook& look) { return look.fill ? look.fill->GetColorAt(0).ToColor() : kSliceGrey; }

PointF Centre(const RectF& box) { return PointF(box.X + box.Width / 2, box.Y + box.Height / 2); }

RectF CircleBox(PointF centre, float radius) {
  return RectF(centre.X - radius, centre.Y - radius, 2 * radius, 2 * radius);
}

// A path gradient over the whole ellipse of the box, from the boundary
// (position 0) to the centre (position 1).
void FillSoft(Graphics& g, const GraphicsPath& shape, const RectF& box, const Color* colors, const REAL* positions,
              int count) {
  GraphicsPath ellipse;
  ellipse.AddEllipse(box);
  Gdiplus::PathGradientBrush brush(&ellipse);
  brush.SetCenterPoint(Centre(box));
  // GDI+ wants the positions to begin with 0, end with 1 and rise in between, which the callers
  // have to see to.
  brush.SetInterpolationColors(colors, positions, count);
  g.FillPath(&brush, &shape);
}

// Darker at the top, lighter at the bottom, over the inset box.
void FillDish(Graphics& g, const GraphicsPath& shape, const RectF& inset, Color c) {
  Gdiplus::LinearGradientBrush brush(inset, ColorUtil::Shade(c, 0.3f), ColorUtil::Tint(c, 0.4f), 90, false);
  brush.SetWrapMode(Gdiplus::WrapModeTile);
  g.FillPath(&brush, &shape);
}

void FillPlain(Graphics& g, const GraphicsPath& shape, const RectF& box, const Paint& fill) {
  // The brush is made for the slice's box and laid over it.
  Gdiplus::Matrix placed(1, 0, 0, 1, box.X, box.Y);
  const std::unique_ptr<Gdiplus::Brush> brush = fill.GetBrush(box.Width, box.Height, &placed);
  if (brush) g.FillPath(brush.get(), &shape);
}

void Outline(Graphics& g, const GraphicsPath& shape, const RectF& box, const FlatSliceLook& look) {
  if (!look.border) return;
  const std::unique_ptr<Gdiplus::Pen> pen = look.border->GetPen(box.Width, box.Height, nullptr, 1.0f);
  if (pen) g.DrawPath(pen.get(), &shape);
}

// The hole's arc runs backwards so that the path goes round the band. With start 30 and sweep 60
// the outer arc goes from 30 to 90, the hole's from 90 to 30, and CloseFigure adds the straight
// side at 30.
void AddRing(GraphicsPath& path, const RectF& outer, const RectF& hole, float start, float sweep) {
  path.AddArc(outer, start, sweep);
  path.AddArc(hole, start + sweep, -sweep);
  path.CloseFigure();
}

}  // namespace

void DrawFlatPieSlice(Graphics& g, const RectF& box, float start, float sweep, float radius,
                      const FlatSliceLook& look) {
  GraphicsPath slice;
  slice.AddPie(box, start, sweep);
  const Color c = BaseColour(look);
  if (look.style == 7) {
    const Color colors[] = {ColorUtil::Shade(c, 0.4f), c, c};
    // With edge 0.125 and radius 80 the dark rim fades into the full colour over the outer 10
    // units.
    const REAL positions[] = {0, look.edge, 1};
    FillSoft(g, slice, box, colors, positions, 3);
  } else if (look.style == 8) {
    Gdiplus::SolidBrush flat(c);
    g.FillPath(&flat, &slice);
    // The dish is smaller by k on each side, which leaves a rim of the flat colour showing around
    // it.
    const float k = look.edge * radius;
    const RectF inset(box.X + k, box.Y + k, box.Width - 2 * k, box.Height - 2 * k);
    GraphicsPath dish;
    dish.AddPie(inset, start, sweep);
    FillDish(g, dish, inset, c);
  } else if (look.fill) {
    FillPlain(g, slice, box, *look.fill);
  }
  Outline(g, slice, box, look);
}

void DrawFlatRingSlice(Graphics& g, const RectF& box, float start, float sweep, float radius, float innerRadius,
                       const FlatSliceLook& look) {
  const PointF centre = Centre(box);
  const RectF hole = CircleBox(centre, innerRadius);
  GraphicsPath segment;
  AddRing(segment, box, hole, start, sweep);
  const Color c = BaseColour(look);
  const float k = (radius - innerRadius) * look.edge;
  // A radius of 0 would divide by zero in the positions, so it goes on to the plain fill instead.
  if (look.style == 7 && radius > 0) {
    const Color dark = ColorUtil::Shade(c, 0.4f);
    const Color colors[] = {dark, c, c, dark, dark};
    // Measured from the outer rim inwards. Radius 100, inner radius 50 and edge 0.25 give k 12.5
    // and positions 0, 0.125, 0.375, 0.5 and 1: dark at both rims, full colour between radius 87.5
    // and 62.5. The last stretch lies in the hole and is not painted. The order holds only while
    // edge is at most 0.5.
    const REAL positions[] = {0, k / radius, 1 - (k + innerRadius) / radius, 1 - innerRadius / radius, 1};
    FillSoft(g, segment, box, colors, positions, 5);
  } else if (look.style == 8) {
    Gdiplus::SolidBrush flat(c);
    g.FillPath(&flat, &segment);
    // Only the outer side is drawn in by k; the dish reaches right up to the hole.
    const RectF inset = CircleBox(centre, radius - k);
    GraphicsPath dish;
    AddRing(dish, inset, hole, start, sweep);
    FillDish(g, dish, inset, c);
  } else if (look.fill) {
    FillPlain(g, segment, box, *look.fill);
  }
  Outline(g, segment, box, look);
}
