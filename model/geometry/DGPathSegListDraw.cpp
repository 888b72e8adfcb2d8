// The section's drawing commands, which build segments from page points, and
// its path figures.
#include "model/geometry/DGPathSegArcTo.h"
#include "model/geometry/DGPathSegArcTo2.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipse.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegInfiniteLine.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGPathSegMoveTo.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"

using Gdiplus::PointF;

namespace {

PointF Transformed(PointF point, const Gdiplus::Matrix* matrix) {
  if (matrix) matrix->TransformPoints(&point);
  return point;
}

}  // namespace

PointF DGPathSegList::CurrentPoint() const {
  PointF point;
  GetLastPt(point);
  return point;
}

PointF DGPathSegList::Absolute(PointF point, bool absolute) const {
  if (absolute) return point;
  const PointF current = CurrentPoint();
  return PointF(point.X + current.X, point.Y + current.Y);
}

bool DGPathSegList::GetLastPt(PointF& point) const {
  const DGPathSeg* last = GetTail();
  if (!last) return false;
  point = last->GetEndPt(true);
  return true;
}

void DGPathSegList::MoveTo(PointF point, bool absolute) {
  AddTail(new DGPathSegMoveTo(Absolute(point, absolute), this, eJointCorner));
}

void DGPathSegList::LineTo(PointF point, bool absolute) {
  AddTail(new DGPathSegLineTo(Absolute(point, absolute), this, eJointCorner));
}

void DGPathSegList::VertLineTo(float y, bool absolute) {
  const PointF current = CurrentPoint();
  LineTo(PointF(current.X, absolute ? y : current.Y + y), true);
}

void DGPathSegList::HoriLineTo(float x, bool absolute) {
  const PointF current = CurrentPoint();
  LineTo(PointF(absolute ? x : current.X + x, current.Y), true);
}

void DGPathSegList::AddToPath(Gdiplus::GraphicsPath& path, const Gdiplus::Matrix* matrix) const {
  // A line starts at the previous segment's end (the last one's for the
  // first segment of a closed section), taken by position so that long
  // sections draw in linear time.
  const DGPathSeg* previous = IsGeometryClosed() ? GetTail() : nullptr;
  for (DGPathSeg* segment : m_segments) {
    if (!segment) continue;
    const DGPathSeg* before = previous;
    previous = segment;
    switch (segment->GetType()) {
      case ePathSegClosePath:
        path.CloseFigure();
        break;
      case ePathSegMoveTo:
        path.StartFigure();
        break;
      case ePathSegLineTo:
        path.AddLine(Transformed(before ? before->GetEndPt(false) : PointF(), matrix),
                     Transformed(segment->GetEndPt(false), matrix));
        break;
      case ePathSegCurveTo: {
        const DGPathSegCurveTo* curve = segment->ToCurveTo();
        path.AddBezier(Transformed(before ? before->GetEndPt(false) : PointF(), matrix),
                       Transformed(curve->GetFirstCtrlPt(false), matrix),
                       Transformed(curve->GetSecondCtrlPt(false), matrix), Transformed(curve->GetEndPt(false), matrix));
        break;
      }
      case ePathSegArcTo:
        segment->ToArcTo()->AddToPath(path, matrix);
        break;
      case ePathSegArcTo2:
        segment->ToEllipticalArcTo2()->AddToPath(path, matrix);
        break;
      case ePathSegEllipticalArcTo:
        segment->ToEllipticalArcTo()->AddToPath(path, matrix);
        break;
      case ePathSegEllipse:
        segment->ToEllipse()->AddToPath(path, matrix);
        break;
      case ePathSegInfiniteLine:
        path.StartFigure();
        path.AddLine(Transformed(segment->GetStartPt(false), matrix), Transformed(segment->GetEndPt(false), matrix));
        break;
      default:
        // Kinds that draw no figure of their own here (poly-lines and NURBS
        // curves kept from imported drawings) add nothing.
        break;
    }
  }
  if (IsGeometryClosed()) path.CloseFigure();
}
