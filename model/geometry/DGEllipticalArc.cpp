/*
 * Derives a quarter arc's centre and control point from its two ends and a side, then leaves the
 * path and cells to DGLine. The overload that takes a side computes both points and goes straight
 * to the base, so the object's ID stays as it is; the overload with explicit points numbers the
 * object first.
 */
#include "model/geometry/DGEllipticalArc.h"

#include <new>

#include "model/document/page/DGPage.h"

using Gdiplus::PointF;

namespace {

// Shares of the chord's x and y at which the control point lies.
constexpr float kNearShare = 0.3f;
constexpr float kFarShare = 0.7f;

}  // namespace

DGEllipticalArc::DGEllipticalArc() : DGEllipticalArc(eObjArc) {}

DGEllipticalArc::DGEllipticalArc(DGObject_Type type) : DGLine(type, nullptr) {}

DGObject* DGEllipticalArc::Clone(int flags) {
  auto* copy = new (std::nothrow) DGEllipticalArc;
  if (copy) copy->Assign(*this, flags);
  return copy;
}

void DGEllipticalArc::CalculateArcParams(PointF b, PointF e, bool side, PointF& centre, PointF& control) {
  const float dx = e.X - b.X;
  const float dy = e.Y - b.Y;
  const float p = side ? kFarShare : kNearShare;
  const float q = side ? kNearShare : kFarShare;
  // The chord's direction picks the corner; the cases overlap on level and
  // upright chords, where the later one wins.
  const PointF cornerBeginY(e.X, b.Y);
  const PointF cornerEndY(b.X, e.Y);
  // With side false, (0,0) to (100,50) gives control (30,35) and centre (100,0). The neighbouring
  // cases swap p and q so that the control point stays across the chord from the centre.
  if (b.X <= e.X && b.Y <= e.Y) {
    control = PointF(b.X + dx * p, b.Y + dy * q);
    centre = side ? cornerEndY : cornerBeginY;
  }
  if (e.X <= b.X && e.Y >= b.Y) {
    control = PointF(b.X + dx * q, b.Y + dy * p);
    centre = side ? cornerBeginY : cornerEndY;
  }
  if (e.X <= b.X && e.Y <= b.Y) {
    control = PointF(b.X + dx * p, b.Y + dy * q);
    centre = side ? cornerEndY : cornerBeginY;
  }
  if (e.X >= b.X && e.Y <= b.Y) {
    control = PointF(b.X + dx * q, b.Y + dy * p);
    centre = side ? cornerBeginY : cornerEndY;
  }
}

void DGEllipticalArc::SetArcSize(PointF begin, PointF end, bool side) {
  PointF centre;
  PointF control;
  CalculateArcParams(begin, end, side, centre, control);
  DGLine::SetArcSize(begin, end, control, centre);
}

void DGEllipticalArc::SetArcSize(PointF begin, PointF end, PointF control, PointF centre) {
  if (DGPage* page = GetPage()) {
    // The ID is set before the binding, which reads it back through GetID.
    SetID(page->GetUniqueID());
    page->BindObjectToID(this, GetID());
  }
  DGLine::SetArcSize(begin, end, control, centre);
}
