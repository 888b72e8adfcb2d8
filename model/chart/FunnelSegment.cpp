/*
 * Turns a segment's corner points into closed figures for painting and for outlines. Each function
 * appends to the caller's path without resetting it, so a caller that wants one shape alone must
 * start with an empty path. A null neck pointer means straight sides; otherwise the sides get an
 * extra corner at that level.
 */
#include "model/chart/FunnelSegment.h"

#include <initializer_list>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// A closed figure through the corners, with the neck corner appended after
// `after` corners when there is one.
void AddFigure(GraphicsPath& path, std::initializer_list<PointF> corners, const PointF* neck, size_t after) {
  std::vector<PointF> points(corners);
  // `after` may be at most the number of corners; equal to it, the neck becomes the last point.
  if (neck) points.insert(points.begin() + static_cast<std::ptrdiff_t>(after), *neck);
  path.StartFigure();
  path.AddLines(points.data(), static_cast<int>(points.size()));
  path.CloseFigure();
}

}  // namespace

void AddFlatSegment(GraphicsPath& path, const FunnelSegment& s, const float* neckY) {
  if (!neckY) {
    AddFigure(path, {s.TL(), s.TR(), s.BR(), s.BL()}, nullptr, 0);
    return;
  }
  // Two neck corners are needed here, one on each side, while AddFigure inserts only one.
  const PointF corners[] = {s.TL(), s.TR(), s.NR(*neckY), s.BR(), s.BL(), s.NL(*neckY)};
  path.StartFigure();
  path.AddLines(corners, 6);
  path.CloseFigure();
}

void AddConeFront(GraphicsPath& path, const FunnelSegment& s, FunnelView view, const float* neckY) {
  // GDI+ angles grow clockwise with y down, so from 180 a sweep of -180 passes 90, the lower half,
  // and +180 passes 270, the upper half.
  const float turn = view == FunnelView::kFromAbove ? -180.0f : 180.0f;
  path.StartFigure();
  path.AddArc(s.TopEllipse(), 180, turn);
  if (neckY) {
    path.AddLine(s.TR(), s.NR(*neckY));
    path.AddLine(s.NR(*neckY), s.BR());
  } else {
    path.AddLine(s.TR(), s.BR());
  }
  // The opposite sweep brings the figure back from right to left along the same half of the bottom
  // ellipse.
  path.AddArc(s.BottomEllipse(), 0, -turn);
  if (neckY) path.AddLine(s.BL(), s.NL(*neckY));
  path.CloseFigure();
}

void AddTopRhombus(GraphicsPath& path, const FunnelSegment& s) {
  AddFigure(path, {s.TL(), s.TB(), s.TR(), s.TF()}, nullptr, 0);
}

void AddBottomRhombus(GraphicsPath& path, const FunnelSegment& s) {
  AddFigure(path, {s.BL(), s.BB(), s.BR(), s.BF()}, nullptr, 0);
}

void AddSquareLeftFace(GraphicsPath& path, const FunnelSegment& s, FunnelView view, const float* neckY) {
  // The empty point is a placeholder that is not passed on without a neck. Position 4 puts the
  // neck after BL, so the closing edge runs from it up to TL.
  const PointF neck = neckY ? s.NL(*neckY) : PointF();
  if (view == FunnelView::kFromAbove)
    AddFigure(path, {s.TL(), s.TF(), s.BF(), s.BL()}, neckY ? &neck : nullptr, 4);
  else
    AddFigure(path, {s.TL(), s.TB(), s.BB(), s.BL()}, neckY ? &neck : nullptr, 4);
}

void AddSquareRightFace(GraphicsPath& path, const FunnelSegment& s, FunnelView view, const float* neckY) {
  // Position 2 puts the neck between TR and BR, on the outer side.
  const PointF neck = neckY ? s.NR(*neckY) : PointF();
  if (view == FunnelView::kFromAbove)
    AddFigure(path, {s.TF(), s.TR(), s.BR(), s.BF()}, neckY ? &neck : nullptr, 2);
  else
    AddFigure(path, {s.TB(), s.TR(), s.BR(), s.BB()}, neckY ? &neck : nullptr, 2);
}

void AddFlatOutline(GraphicsPath& path, const FunnelSegment& s) { AddFlatSegment(path, s, nullptr); }

// Takes neither view nor neck: the outline is the same from above and below, and its sides run
// straight.
void AddConeOutline(GraphicsPath& path, const FunnelSegment& s) {
  path.StartFigure();
  path.AddArc(s.TopEllipse(), 180, 180);
  path.AddLine(s.TR(), s.BR());
  path.AddArc(s.BottomEllipse(), 0, 180);
  path.CloseFigure();
}

void AddSquareOutline(GraphicsPath& path, const FunnelSegment& s) {
  AddFigure(path, {s.TL(), s.TB(), s.TR(), s.BR(), s.BF(), s.BL()}, nullptr, 0);
}
