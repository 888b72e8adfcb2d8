// The outline edits the vertex tools share: the segment under a point, a
// segment split in two at a point or a parameter, and a vertex removed by
// joining its two segments. The shape is frozen first, so that every point
// read and written here is a plain page point.
#include <algorithm>
#include <cmath>
#include <memory>

#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/tools/DGDMBaseTool.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;

namespace {

// The margin around the line weight within which a press hits a segment.
constexpr float kSegmentPickMargin = 6.0f;
// A split point must lie this close to a sample of the curve, measured as
// the sum of the distances along both axes.
constexpr float kSplitReach = 4.0f;
// Samples per unit of control polygon length.
constexpr float kSamplesPerUnit = 0.25f;
// The samples stay few enough for one press, whatever the curve's size.
constexpr int kMostSplitSamples = 100000;
// Below this a line counts as vertical or horizontal.
constexpr float kAxisParallel = 0.001f;
// A lever this close to its vertex is no lever.
constexpr float kCollapsedLever = 1.0f;

PointF Lerp(PointF a, PointF b, float t) { return PointF(a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t); }

float Distance(PointF a, PointF b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

bool Coincide(PointF a, PointF b) {
  return std::fabs(a.X - b.X) < kCollapsedLever && std::fabs(a.Y - b.Y) < kCollapsedLever;
}

// A cubic cut at t: the first half Q0..Q3, the second R0..R3.
struct CubicHalves {
  PointF q1, q2, split, r1, r2;
};

CubicHalves SplitCubic(PointF p0, PointF p1, PointF p2, PointF p3, float t) {
  const PointF a = Lerp(p0, p1, t);
  const PointF m = Lerp(p1, p2, t);
  const PointF c = Lerp(p2, p3, t);
  const PointF b = Lerp(a, m, t);
  const PointF d = Lerp(m, c, t);
  return {a, b, Lerp(b, d, t), d, c};
}

PointF CubicAt(PointF p0, PointF p1, PointF p2, PointF p3, float t) {
  const float s = 1 - t;
  const float a = s * s * s;
  const float b = 3 * s * s * t;
  const float c = 3 * s * t * t;
  const float d = t * t * t;
  return PointF(a * p0.X + b * p1.X + c * p2.X + d * p3.X, a * p0.Y + b * p1.Y + c * p2.Y + d * p3.Y);
}

// A vertex that was symmetric stays smooth only: its handles no longer
// mirror once one curve is cut.
DGPathSegJointType AfterSplit(DGPathSegJointType joint) { return joint == eJointSmooth ? eJointCollinear : joint; }

PointF ProjectOnLine(PointF start, PointF end, PointF p) {
  if (std::fabs(end.X - start.X) < kAxisParallel) return PointF((start.X + end.X) / 2, p.Y);
  if (std::fabs(end.Y - start.Y) < kAxisParallel) return PointF(p.X, (start.Y + end.Y) / 2);
  const float dx = end.X - start.X;
  const float dy = end.Y - start.Y;
  const float t = ((p.X - start.X) * dx + (p.Y - start.Y) * dy) / (dx * dx + dy * dy);
  return PointF(start.X + t * dx, start.Y + t * dy);
}

}  // namespace

DGPathSeg* DGDMBaseTool::GetPathSegAt(PointF point) {
  DGShape* shape = GetEditedShape();
  if (!shape) return nullptr;
  PointF local = point;
  if (!shape->IsSelFlag(DGShape::kSelFrozen)) {
    Gdiplus::Matrix toShape;
    shape->GetGlobalTransformWithoutScale(toShape);
    if (toShape.Invert() != Gdiplus::Ok) return nullptr;
    toShape.TransformPoints(&local, 1);
  }
  const Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), shape->GetLineFormat().m_weight + kSegmentPickMargin);
  Gdiplus::GraphicsPath outline;
  for (DGPathSegList* section : shape->GetGeomsList()) {
    if (!section) continue;
    for (int i = 0; i < section->GetCount(); ++i) {
      DGPathSeg* segment = section->GetAt(i);
      outline.Reset();
      segment->GetLocalSegPath(outline, false);
      if (outline.GetPointCount() > 0 && outline.IsOutlineVisible(local, &pen)) return segment;
    }
  }
  return nullptr;
}

bool DGDMBaseTool::SplitPathSegAt(DGPathSeg* segment, PointF point) {
  DGPathSegList* section = SectionOf(segment);
  if (!section || section->GetPathSegIndex(segment) <= 0) return false;
  const PointF start = segment->GetStartPt(true);
  if (DGPathSegCurveTo* curve = segment->ToCurveTo()) {
    const PointF p1 = curve->GetFirstCtrlPt(true);
    const PointF p2 = curve->GetSecondCtrlPt(true);
    const PointF p3 = curve->GetEndPt(true);
    const float polygon = Distance(start, p1) + Distance(p1, p2) + Distance(p2, p3);
    if (!std::isfinite(polygon)) return false;
    const int n = std::clamp(static_cast<int>(polygon * kSamplesPerUnit), 2, kMostSplitSamples);
    int nearest = 0;
    float best = 0;
    for (int k = 0; k <= n; ++k) {
      const PointF sample = CubicAt(start, p1, p2, p3, static_cast<float>(k) / n);
      const float sum = std::fabs(sample.X - point.X) + std::fabs(sample.Y - point.Y);
      if (k == 0 || sum < best) {
        best = sum;
        nearest = k;
      }
    }
    if (!(best < kSplitReach) || nearest == n) return false;
    FreezeEditedShape();
    const CubicHalves halves = SplitCubic(start, p1, p2, p3, static_cast<float>(nearest + 1) / n);
    curve->SetFirstCtrlPt(halves.r1, true);
    curve->SetSecondCtrlPt(halves.r2, true);
    curve->SetJointType(AfterSplit(curve->GetJointType()));
    section->InsertBefore(
        segment, std::make_unique<DGPathSegCurveTo>(halves.q1, halves.q2, halves.split, section, eJointCollinear));
    return true;
  }
  if (segment->GetType() != ePathSegLineTo) return false;
  const PointF at = ProjectOnLine(start, segment->GetEndPt(true), point);
  if (!std::isfinite(at.X) || !std::isfinite(at.Y)) return false;
  FreezeEditedShape();
  section->InsertBefore(segment, std::make_unique<DGPathSegLineTo>(at, section, segment->GetJointType()));
  return true;
}

bool DGDMBaseTool::SplitPathSegAt(DGPathSeg* segment, float t) {
  DGPathSegList* section = SectionOf(segment);
  if (!section || !(t > 0 && t <= 1) || section->GetPathSegIndex(segment) <= 0) return false;
  if (!segment->ToCurveTo() && segment->GetType() != ePathSegLineTo) return false;
  FreezeEditedShape();
  const PointF start = segment->GetStartPt(true);
  const PointF end = segment->GetEndPt(true);
  const DGPathSegJointType joint = segment->GetJointType();
  if (DGPathSegCurveTo* curve = segment->ToCurveTo()) {
    const CubicHalves halves = SplitCubic(start, curve->GetFirstCtrlPt(true), curve->GetSecondCtrlPt(true), end, t);
    curve->SetFirstCtrlPt(halves.q1, true);
    curve->SetSecondCtrlPt(halves.q2, true);
    curve->SetEndPt(halves.split, true);
    curve->SetJointType(eJointCollinear);
    section->InsertAfter(segment,
                         std::make_unique<DGPathSegCurveTo>(halves.r1, halves.r2, end, section, AfterSplit(joint)));
    return true;
  }
  if (segment->GetType() != ePathSegLineTo) return false;
  segment->SetEndPt(Lerp(start, end, t), true);
  section->InsertAfter(segment, std::make_unique<DGPathSegLineTo>(end, section, joint));
  return true;
}

void DGDMBaseTool::RemoveJointPt(DGJointPt* joint) {
  DGPathSegList* section = joint ? SectionOf(joint->segment) : nullptr;
  if (!section) return;
  if (GetJointPts().size() <= 2) {
    SelectObject(nullptr);
    return;
  }
  FreezeEditedShape();
  DGPathSeg* own = joint->segment;
  DGPathSeg* next = joint->nextSeg;
  if (!next) {
    section->RemoveSegment(own, true);
  } else if (own->GetType() == ePathSegMoveTo) {
    own->SetEndPt(next->GetEndPt(true), true);
    section->RemoveSegment(next, true);
  } else {
    if (joint->secondSeg) joint->secondSeg->SetEndPt(next->GetEndPt(true), true);
    const PointF start = own->GetStartPt(true);
    const PointF end = next->GetEndPt(true);
    DGPathSegCurveTo* ownCurve = own->ToCurveTo();
    DGPathSegCurveTo* nextCurve = next->ToCurveTo();
    const bool nextCollapsed = nextCurve && Coincide(nextCurve->GetSecondCtrlPt(true), end);
    if (ownCurve) {
      const bool ownCollapsed = Coincide(ownCurve->GetFirstCtrlPt(true), start);
      if (ownCollapsed && (!nextCurve || nextCollapsed)) {
        section->ReplaceSegment(own, std::make_unique<DGPathSegLineTo>(end, section, eJointCorner));
      } else {
        ownCurve->SetSecondCtrlPt(nextCurve && !nextCollapsed ? nextCurve->GetSecondCtrlPt(true) : end, true);
        ownCurve->SetEndPt(end, true);
      }
    } else if (nextCurve && !nextCollapsed) {
      section->ReplaceSegment(
          own, std::make_unique<DGPathSegCurveTo>(start, nextCurve->GetSecondCtrlPt(true), end, section, eJointCorner));
    } else {
      own->SetEndPt(end, true);
    }
    section->RemoveSegment(next, true);
  }
  // The vertices named segments that are gone.
  SpawnJointPts();
}
