#include "model/geometry/DGEllipse.h"

#include <algorithm>
#include <cmath>
#include <new>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// How far a quarter's control points lie from its ends, as a share of the
// radius, for a cubic Bezier that follows a quarter circle closely.
constexpr float kQuarterLever = 0.5522848f;

}  // namespace

DGEllipse::DGEllipse() : DGShape(eObjEllipse) {
  SetName8("Ellipse");
  SetNameU8("Ellipse");
}

DGObject* DGEllipse::Clone(int flags) {
  auto* copy = new (std::nothrow) DGEllipse;
  if (copy) copy->Assign(*this, flags);
  return copy;
}

void DGEllipse::SetEllipseSize(PointF a, PointF b) {
  const RectF box(std::min(a.X, b.X), std::min(a.Y, b.Y), std::fabs(a.X - b.X), std::fabs(a.Y - b.Y));
  const float rx = box.Width / 2;
  const float ry = box.Height / 2;
  const float cx = box.X + rx;
  const float cy = box.Y + ry;
  const float ox = rx * kQuarterLever;
  const float oy = ry * kQuarterLever;
  // From the left middle clockwise (y down) through the top.
  auto* section = new DGPathSegList(this);
  section->MoveTo(PointF(cx - rx, cy), true);
  section->CurveTo(PointF(cx - rx, cy - oy), PointF(cx - ox, cy - ry), PointF(cx, cy - ry), true);
  section->CurveTo(PointF(cx + ox, cy - ry), PointF(cx + rx, cy - oy), PointF(cx + rx, cy), true);
  section->CurveTo(PointF(cx + rx, cy + oy), PointF(cx + ox, cy + ry), PointF(cx, cy + ry), true);
  section->CurveTo(PointF(cx - ox, cy + ry), PointF(cx - rx, cy + oy), PointF(cx - rx, cy), true);
  section->SetGeometryClosed(true);
  section->SetGeometryNoFill(false);
  AddPathSegList(section);
  InitEllipseData(box);
}

void DGEllipse::InitEllipseData(RectF box) {
  PlaceInRect(box);
  AttachBoxText();
  AutoSpawnCPoints(false);
  FinishBuilding(true, true);
}
