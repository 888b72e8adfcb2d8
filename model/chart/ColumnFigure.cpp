/*
 * Paints one column or bar: a fill chosen by the style number, then an optional border on top.
 * DrawColumnFigure reduces the fill to one base colour and hands it to one of four shaded
 * painters, which derive their lighter and darker tones from it; the remaining styles use the
 * fill's own brush instead. The run turns the gradients and the ridge, while the bevel is the same
 * both ways. No state is kept between calls.
 */
#include "model/chart/ColumnFigure.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "model/render/LineFormat.h"
#include "model/render/format/ColorUtil.h"
#include "model/render/format/Paint.h"
#include "platform/gdiplus/Gdiplus.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/LinearGradientBrush.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::LinearGradientBrush;
using Gdiplus::Matrix;
using Gdiplus::PointF;
using Gdiplus::REAL;
using Gdiplus::RectF;
using Gdiplus::SolidBrush;

namespace {

constexpr Color kColumnGrey(0xFF808080);

// The two colours given to the constructor are replaced by the stops; what remains of it is the
// rectangle and the angle. GDI+ wants the positions to begin at 0 and end at 1, and both arrays
// must hold count entries.
void FillPreset(Graphics& g, const RectF& rect, REAL angle, const Color* colors, const REAL* positions, int count) {
  LinearGradientBrush brush(rect, colors[0], colors[count - 1], angle);
  brush.SetInterpolationColors(colors, positions, count);
  g.FillRectangle(&brush, rect);
}

void FillCorners(Graphics& g, const Color& color, std::initializer_list<PointF> corners) {
  SolidBrush brush(color);
  g.FillPolygon(&brush, corners.begin(), static_cast<int>(corners.size()));
}

void DoubleGradient(Graphics& g, const RectF& r, Color c, REAL angle) {
  LinearGradientBrush outer(r, c, ColorUtil::Tint(c, 0.3f), angle);
  g.FillRectangle(&outer, r);
  const Color tint = ColorUtil::Tint(c, 0.3f);
  const Color colors[] = {ColorUtil::Tint(c, 0.6f), tint, c, ColorUtil::Shade(tint, 0.3f)};
  const REAL positions[] = {0, 0.3f, 0.6f, 1};
  // The inner gradient is inset by 3 on each side, so the outer one stays visible as a frame: a
  // column 20 wide gets an inner area 14 wide.
  FillPreset(g, RectF(r.X + 3, r.Y + 3, r.Width - 6, r.Height - 6), angle, colors, positions, 4);
}

void ThreeColours(Graphics& g, const RectF& r, Color c, REAL angle) {
  const Color colors[] = {c, ColorUtil::Tint(c, 0.7f), ColorUtil::Shade(c, 0.4f)};
  // The lightest tone sits at 28 percent of the way, which puts the highlight off the middle.
  const REAL positions[] = {0, 0.28f, 1};
  FillPreset(g, r, angle, colors, positions, 3);
}

// Two six-cornered bands form the edges, light along the top and left, dark along the right and
// bottom, and meet on the diagonals of the other two corners. The face comes last and starts 3 in
// while the bands reach 4 in, so it overlaps them and leaves no seam.
void Bevel(Graphics& g, const RectF& r, Color c) {
  const REAL x = r.X, y = r.Y, w = r.Width, h = r.Height;
  FillCorners(g, ColorUtil::Tint(c, 0.4f),
              {{x, y}, {x + w, y}, {x + w - 4, y + 4}, {x + 4, y + 4}, {x + 4, y + h - 4}, {x, y + h}});
  FillCorners(g, ColorUtil::Shade(c, 0.3f),
              {{x + w, y}, {x + w, y + h}, {x, y + h}, {x + 4, y + h - 4}, {x + w - 4, y + h - 4}, {x + w - 4, y + 4}});
  SolidBrush face(c);
  g.FillRectangle(&face, x + 3, y + 3, w - 6, h - 6);
}

// The light side of a ridge: the colour mixed with white in linear light.
Color RidgeLight(Color c) {
  // Mixing 0.7 of the colour with 0.3 of white keeps each linear channel within 0 to 1: 0 becomes
  // 0.3 and 1 stays 1. The conversion carries no alpha, so it is taken from the original colour at
  // the end.
  double red, green, blue;
  ColorUtil::ColorToSCRGB(c, red, green, blue);
  Color light;
  ColorUtil::SCRGBToColor(red * 0.7 + 0.3, green * 0.7 + 0.3, blue * 0.7 + 0.3, light);
  return Color(c.GetAlpha(), light.GetRed(), light.GetGreen(), light.GetBlue());
}

void Ridge(Graphics& g, const RectF& r, Color c, ColumnRun run) {
  const REAL x = r.X, y = r.Y, w = r.Width, h = r.Height;
  // Half the shorter side, so the slopes at both ends run at 45 degrees. A column 20 by 100 has
  // its ridge line from 10 below the top to 10 above the bottom; the end triangles beside it keep
  // the face colour.
  const REAL f = std::min(w, h) / 2;
  SolidBrush face(c);
  g.FillRectangle(&face, r);
  if (run == ColumnRun::kColumn) {
    FillCorners(g, RidgeLight(c), {{x, y}, {x + w / 2, y + f}, {x + w / 2, y + h - f}, {x, y + h}});
    FillCorners(g, ColorUtil::Shade(c, 0.3f), {{x + w, y}, {x + w / 2, y + f}, {x + w / 2, y + h - f}, {x + w, y + h}});
  } else {
    FillCorners(g, RidgeLight(c), {{x, y}, {x + f, y + h / 2}, {x + w - f, y + h / 2}, {x + w, y}});
    FillCorners(g, ColorUtil::Shade(c, 0.3f), {{x, y + h}, {x + f, y + h / 2}, {x + w - f, y + h / 2}, {x + w, y + h}});
  }
}

void PlainFill(Graphics& g, const RectF& r, const Paint& fill) {
  // The brush is made for the column's size and laid over the column.
  Matrix placed(1, 0, 0, 1, r.X, r.Y);
  // The matrix moves the brush's origin to the column's corner; without it a gradient made for
  // this size would start at the drawing's origin.
  const std::unique_ptr<Gdiplus::Brush> brush = fill.GetBrush(r.Width, r.Height, &placed);
  if (brush) g.FillRectangle(brush.get(), r);
}

}  // namespace

void DrawColumnFigure(Graphics& g, const RectF& rect, int style, const Paint* fill, const LineFormat* border,
                      ColumnRun run) {
  const Color base = fill ? fill->GetColorAt(0).ToColor() : kColumnGrey;
  const bool bar = run == ColumnRun::kBar;
  switch (style) {
    case 2:
      // A column's gradient runs from top to bottom, a bar's from right to left, so both follow
      // the length. Style 3 runs across the length instead.
      DoubleGradient(g, rect, base, bar ? 180.0f : 90.0f);
      break;
    case 3:
      ThreeColours(g, rect, base, bar ? 90.0f : 0.0f);
      break;
    case 4:
      Bevel(g, rect, base);
      break;
    case 5:
      Ridge(g, rect, base, run);
      break;
    default:
      if (fill) PlainFill(g, rect, *fill);
      break;
  }
  // The border is drawn after the fill, which would otherwise cover its inner half.
  if (!border) return;
  const std::unique_ptr<Gdiplus::Pen> pen = border->GetPen(rect.Width, rect.Height, nullptr, 1.0f);
  if (pen) g.DrawRectangle(pen.get(), rect);
}
