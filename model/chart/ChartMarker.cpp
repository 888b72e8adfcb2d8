/*
 * Builds the outline of a data point's marker and paints it. Drawing goes through the same outline
 * builder that callers can use on a path of their own, so both give the same shape. Sizes are half
 * spans: a square of size 4 is 8 wide.
 */
#include "model/chart/ChartMarker.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/gdiplus/Gdiplus.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// Twelve corners, walked round from the top left of the upper arm. Arms are as thick as h: with h
// = 4, a is 2, so each bar is 4 thick and 8 long.
void AddPlus(GraphicsPath& path, float h, PointF at) {
  const float x = at.X, y = at.Y, a = h / 2;
  const PointF corners[] = {{x - a, y - h}, {x - a, y - a}, {x - h, y - a}, {x - h, y + a},
                            {x - a, y + a}, {x - a, y + h}, {x + a, y + h}, {x + a, y + a},
                            {x + h, y + a}, {x + h, y - a}, {x + a, y - a}, {x + a, y - h}};
  path.AddPolygon(corners, 12);
}

// Outer corners at radius h from straight above, inner ones at h / 2
// half a step further round.
void AddStar(GraphicsPath& path, int points, float h, PointF at) {
  std::vector<PointF> corners;
  const double step = 2 * std::numbers::pi / points;
  for (int i = 0; i < 2 * points; ++i) {
    // Starts at -90 degrees, which is straight up because y grows downwards. Five points give a
    // step of 72 degrees, so corners come every 36, even ones outside and odd ones inside.
    const double angle = -std::numbers::pi / 2 + i * step / 2;
    const double reach = i % 2 ? h / 2.0 : h;
    corners.emplace_back(at.X + float(reach * std::cos(angle)), at.Y + float(reach * std::sin(angle)));
  }
  path.AddPolygon(corners.data(), static_cast<int>(corners.size()));
}

}  // namespace

bool AddChartMarker(GraphicsPath& path, int kind, float h, PointF at) {
  const float x = at.X, y = at.Y;
  switch (kind) {
    case 1:
      path.AddRectangle({x - h, y - h, 2 * h, 2 * h});
      return true;
    case 2:
      path.AddEllipse(x - h, y - h, 2 * h, 2 * h);
      return true;
    case 3: {
      const PointF corners[] = {{x, y - h}, {x - h, y}, {x, y + h}, {x + h, y}};
      path.AddPolygon(corners, 4);
      return true;
    }
    case 4: {
      const PointF corners[] = {{x, y - h}, {x - h, y + h}, {x + h, y + h}};
      path.AddPolygon(corners, 3);
      return true;
    }
    case 5: {
      // Built in a path of its own so that the turn does not move figures the caller's path
      // already holds.
      GraphicsPath plus;
      AddPlus(plus, h, at);
      Gdiplus::Matrix turn;
      turn.RotateAt(45, at);
      plus.Transform(&turn);
      // False keeps the cross a separate figure, not joined to the path's last one.
      path.AddPath(&plus, false);
      return true;
    }
    case 6:
      AddPlus(path, h, at);
      return true;
    case 7:
    case 8:
    case 9:
    case 10: {
      // Indexed by kind minus 7, so kind 10 gives the star of 8 points.
      const int points[] = {4, 5, 6, 8};
      AddStar(path, points[kind - 7], h, at);
      return true;
    }
    default:
      return false;
  }
}

void DrawChartMarker(Gdiplus::Graphics& g, int kind, float size, PointF at, Gdiplus::Color fill,
                     const MarkerStroke& stroke) {
  GraphicsPath path;
  // A kind without a marker leaves the graphics untouched.
  if (!AddChartMarker(path, kind, size, at)) return;
  Gdiplus::SolidBrush brush(fill);
  g.FillPath(&brush, &path);
  Gdiplus::Pen pen(stroke.color, stroke.weight);
  // A dash style read from elsewhere may name no pattern; such a line is solid.
  const bool known = stroke.dashStyle >= Gdiplus::DashStyleSolid && stroke.dashStyle <= Gdiplus::DashStyleDashDotDot;
  pen.SetDashStyle(known ? static_cast<Gdiplus::DashStyle>(stroke.dashStyle) : Gdiplus::DashStyleSolid);
  g.DrawPath(&pen, &path);
}
