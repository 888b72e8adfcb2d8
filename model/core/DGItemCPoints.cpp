// Connection points of an item: the places where connector ends glue, kept
// as fractions of the item's own size so that they stay on the box when it
// is resized. Deleting a point drops the page's glue records that end there;
// connectors glued to it keep their last positions. Layouts ask for the
// point on the side of an item that faces a page direction, and a connector
// glued to the whole item meets it on the side that faces its other end.
#include <cmath>
#include <memory>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/GlueUndo.h"
#include "model/document/page/DGPage.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;

namespace {

enum Side { kTop, kBottom, kLeft, kRight, kCentre };

// The item's own side that faces a page side when it is turned by the
// angle (degrees): a quarter turn either way brings the neighbouring side
// round.
Side SideFacing(Side pageSide, float angle) {
  static constexpr Side kByBand[4][4] = {
      {kTop, kLeft, kRight, kBottom},
      {kBottom, kRight, kLeft, kTop},
      {kLeft, kBottom, kTop, kRight},
      {kRight, kTop, kBottom, kLeft},
  };
  int band = 3;
  if (angle > -60 && angle < 60)
    band = 0;
  else if (angle >= 60 && angle <= 120)
    band = 1;
  else if (angle >= -120 && angle <= -60)
    band = 2;
  return kByBand[pageSide][band];
}

PointF SideMiddle(Side side, float w, float h) {
  const PointF middles[] = {{w / 2, 0}, {w / 2, h}, {0, h / 2}, {w, h / 2}, {w / 2, h / 2}};
  return middles[side];
}

// The page side of `own` that faces `other`; a diagonal faces left or right.
Side PageSideFacing(PointF other, PointF own) {
  const float dx = other.X - own.X;
  const float dy = other.Y - own.Y;
  if (std::fabs(dy) > std::fabs(dx)) return other.Y < own.Y ? kTop : kBottom;
  return other.X < own.X ? kLeft : kRight;
}

// A connection point counts as the middle of a side when it lies within
// half a unit of the side's middle line and less than half the item deep
// inside (less 2 units).
bool NearSideMiddle(PointF point, Side side, float w, float h) {
  constexpr float kAcross = 0.5f;
  constexpr float kInset = 2;
  const PointF middle = SideMiddle(side, w, h);
  if (side == kTop || side == kBottom)
    return std::fabs(point.X - w / 2) <= kAcross && std::fabs(point.Y - middle.Y) <= h / 2 - kInset;
  return std::fabs(point.Y - h / 2) <= kAcross && std::fabs(point.X - middle.X) <= w / 2 - kInset;
}

}  // namespace

void DGItem::MoveCPointTo(int id, PointF pt) {
  DGCPoint* point = m_cpointSheet.GetByID(id);
  if (point) SetPointFormulaInParent(this, point->Position, pt, true);
}

int DGItem::AddCPoint(PointF pt, bool local, bool dynamic) {
  auto point = std::make_unique<DGCPoint>();
  SetPointFormulaInParent(this, point->Position, pt, !local);
  DGCPoint* added = m_cpointSheet.AppendCPoint(std::move(point));
  added->SetMaster(this);
  added->BuildDeps();
  added->Dynamic = dynamic;
  return added->ID;
}

void DGItem::DeleteCPoint(int index) {
  const DGCPoint* point = m_cpointSheet.GetAt(index);
  if (!point) return;
  const int part = point->ID + DGConnectTo::kPartInwardBase;
  if (m_cpointSheet.DeleteCPoint(index) && GetPage()) GetPage()->RemoveConnectTo(GetID(), part);
}

void DGItem::DeleteCPointByID(int id) {
  if (m_cpointSheet.DeleteCPointByID(id) && GetPage())
    GetPage()->RemoveConnectTo(GetID(), id + DGConnectTo::kPartInwardBase);
}

void DGItem::AutoSpawnCPoints(bool center) {
  const float w = GetWidth();
  const float h = GetHeight();
  for (PointF side : {PointF(0, h / 2), PointF(w / 2, 0), PointF(w, h / 2), PointF(w / 2, h)})
    AddCPoint(side, true, false);
  if (center) AddCPoint(PointF(w / 2, h / 2), true, false);
}

int DGItem::GetCPointAtDir(int dir, bool corners) {
  const float w = GetWidth();
  const float h = GetHeight();
  const Side side = dir >= kTop && dir <= kRight ? SideFacing(static_cast<Side>(dir), m_angle.ResultFloat()) : kCentre;
  float best = w + h;
  int found = 1;
  auto nearest = [&](PointF target) {
    for (const DGCPoint* point : m_cpointSheet) {
      if (!point) continue;
      const PointF at = point->Position.ResultPointF();
      const float d = std::fabs(at.X - target.X) + std::fabs(at.Y - target.Y);
      if (d < best) {
        best = d;
        found = point->ID;
      }
    }
  };
  PointF target = SideMiddle(side, w, h);
  nearest(target);
  if (corners && (side == kLeft || side == kRight)) {
    target = side == kLeft ? PointF(0, h) : PointF(w, h);
    nearest(target);
  }
  // Closer than this a point counts as lying on the spot.
  constexpr float kNear = 10;
  if (best < kNear) return found;
  BackUpForGlue(*this);
  return AddCPoint(target, true, false);
}

int DGItem::GetCPointDir(PointF local) const {
  const float w = GetWidth();
  const float h = GetHeight();
  const float toLeft = std::fabs(local.X), toRight = std::fabs(local.X - w);
  const float toTop = std::fabs(local.Y), toBottom = std::fabs(local.Y - h);
  const float ex = std::fmin(toLeft, toRight);
  const float ey = std::fmin(toTop, toBottom);
  if (std::fabs(local.X - w / 2) < ex && std::fabs(local.Y - h / 2) < ey) return kCentre;
  if (ex <= ey) return toRight < toLeft ? kRight : kLeft;
  return toBottom < toTop ? kBottom : kTop;
}

PointF DGItem::GetAutoCPoint(Gdiplus::RectF /*otherOutline*/, PointF otherRef, PointF ownRef) {
  const float w = GetWidth();
  const float h = GetHeight();
  const Side side = SideFacing(PageSideFacing(otherRef, ownRef), m_angle.ResultFloat());
  PointF at = SideMiddle(side, w, h);
  for (const DGCPoint* point : m_cpointSheet)
    if (point && NearSideMiddle(point->Position.ResultPointF(), side, w, h)) {
      at = point->Position.ResultPointF();
      break;
    }
  Gdiplus::Matrix toPage;
  GetGlobalTransformWithoutScale(toPage);
  toPage.TransformPoints(&at);
  return at;
}

PointF DGItem::GetCPointPos(int id) const {
  const DGCPoint* point = m_cpointSheet.GetByID(id);
  if (!point) return {0, 0};
  PointF at = point->Position.ResultPointF();
  ToWorld(at);
  return at;
}
