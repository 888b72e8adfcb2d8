// The section's drawing commands: each builds one segment from page points,
// relative commands taking the current point as their origin, and the smooth
// curve commands mirror the previous curve's control point through it.
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegInfiniteLine.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGPathSegMoveTo.h"
#include "model/geometry/PathUtil.h"

using Gdiplus::PointF;

namespace {

// How far along a segment's chord a joint's control point sits when no curve
// neighbour dictates it.
constexpr float kLeverShare = 0.32f;

PointF Reflected(PointF point, PointF centre) { return PointF(2 * centre.X - point.X, 2 * centre.Y - point.Y); }

PointF Along(PointF from, PointF direction, float share) {
  return PointF(from.X + share * direction.X, from.Y + share * direction.Y);
}

bool IsMoveTo(const DGPathSeg* segment) { return segment && segment->GetType() == ePathSegMoveTo; }

// The control point that a smooth or collinear curve neighbour dictates for
// a joint at a whose segment runs on to b, given the neighbour's control
// point next to the joint; (0, 0) for any other joint type.
PointF JointCtrlPt(DGPathSegJointType joint, PointF control, PointF a, PointF b) {
  switch (joint) {
    case eJointSmooth:
      return Reflected(control, a);
    case eJointCollinear: {
      // Away from the neighbour's control point, as long as a third of this
      // segment's chord; a control point on the vertex gives no direction,
      // so the new one stays on the vertex too.
      const float lever = PathUtil::GetDistanceBetween(a, control);
      const float share = lever > 0 ? kLeverShare * PathUtil::GetDistanceBetween(a, b) / lever : 0;
      return Along(a, a - control, share);
    }
    default:
      return PointF();
  }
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

void DGPathSegList::InfiniteLine(PointF first, PointF second, bool absolute) {
  AddTail(new DGPathSegInfiniteLine(Absolute(first, absolute), Absolute(second, absolute), this));
}

void DGPathSegList::ArcTo(PointF end, PointF control, float axisRotation, float radiusRatio, bool absolute) {
  AddTail(new DGPathSegEllipticalArcTo(Absolute(end, absolute), Absolute(control, absolute), axisRotation, radiusRatio,
                                       this, eJointCorner));
}

void DGPathSegList::ArcTo(PointF end, PointF control, PointF centre, bool absolute) {
  AddTail(new DGPathSegEllipticalArcTo(Absolute(end, absolute), Absolute(control, absolute), Absolute(centre, absolute),
                                       this, eJointCorner));
}

void DGPathSegList::CurveTo(PointF control1, PointF control2, PointF end, bool absolute) {
  AddTail(new DGPathSegCurveTo(Absolute(control1, absolute), Absolute(control2, absolute), Absolute(end, absolute),
                               this, eJointCorner));
  m_lastCurveCubic = true;
}

void DGPathSegList::QuadraticCurveTo(PointF control, PointF end, bool absolute) {
  const PointF start = CurrentPoint();
  const PointF quadratic = Absolute(control, absolute);
  const PointF target = Absolute(end, absolute);
  PointF control1, control2;
  PathUtil::BezierQuadraticToCubic(start, quadratic, target, control1, control2);
  CurveTo(control1, control2, target, true);
  m_lastCurveCubic = false;
}

void DGPathSegList::SmoothCurveTo(PointF control2, PointF end, bool absolute) {
  CurveTo(SmoothCtrlPt(), Absolute(control2, absolute), Absolute(end, absolute), true);
}

void DGPathSegList::SmoothQuadraticCurveTo(PointF end, bool absolute) {
  QuadraticCurveTo(SmoothCtrlPt(), Absolute(end, absolute), true);
}

PointF DGPathSegList::SmoothCtrlPt() const {
  const PointF current = CurrentPoint();
  const DGPathSegCurveTo* previous = IsEmpty() ? nullptr : GetTail()->ToCurveTo();
  if (!previous) return current;
  // Read in page coordinates like the current point, so that the mirror
  // holds on a turned or moved shape as well.
  const PointF control2 = previous->GetSecondCtrlPt(true);
  const PointF lastCtrl =
      m_lastCurveCubic ? control2 : PathUtil::BezierCubicToQuadratic(control2, previous->GetEndPt(true));
  return Reflected(lastCtrl, current);
}

bool DGPathSegList::GetCurveCtrlPt(const DGPathSeg* segment, PointF& out, bool atStart) const {
  out = PointF();
  if (IsMoveTo(segment)) segment = GetPrevSeg(segment);
  if (!segment) return true;
  const PointF a = atStart ? segment->GetStartPt(true) : segment->GetEndPt(true);
  const PointF b = atStart ? segment->GetEndPt(true) : segment->GetStartPt(true);
  DGPathSeg* neighbour = atStart ? GetPrevSeg(segment) : GetNextSeg(segment);
  if (IsMoveTo(neighbour)) neighbour = atStart ? GetPrevSeg(neighbour) : GetNextSeg(neighbour);
  const DGPathSegCurveTo* curve = neighbour ? neighbour->ToCurveTo() : nullptr;
  if (curve && curve->GetJointType() != eJointCorner) {
    const PointF control = atStart ? curve->GetSecondCtrlPt(true) : curve->GetFirstCtrlPt(true);
    out = JointCtrlPt(curve->GetJointType(), control, a, b);
    return false;
  }
  out = Along(a, b - a, kLeverShare);
  return true;
}
