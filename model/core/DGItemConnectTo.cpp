// What an item answers when tools look for glue targets: its connection
// points near a page point or all of them, the whole shape, and the point
// under the pointer for the connection-point editor.
#include <cmath>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::Matrix;
using Gdiplus::PointF;

namespace {

// Connection-point types.
constexpr int kInward = 0;
constexpr int kOutward = 1;
constexpr int kBothWays = 2;
// Misc flag bit of items that offer no whole-shape glue.
constexpr unsigned kMiscNoShapeGlue = 0x2000;
// How near, in local units, the point editor picks a connection point.
constexpr float kPickReach = 6;

bool Near(PointF a, PointF b, float tolerance) {
  return std::fabs(a.X - b.X) <= tolerance && std::fabs(a.Y - b.Y) <= tolerance;
}

}  // namespace

void DGItem::AllConnectionsAt(PointF pt, std::vector<DGConnectTo>& out, float tolerance, bool wholeShape) {
  Matrix toLocal;
  GetGlobalTransformWithoutScale(toLocal);
  // A frame without extent has no inside and no reachable points of its own.
  if (toLocal.Invert() == Gdiplus::Ok) {
    PointF local = pt;
    toLocal.TransformPoints(&local);
    bool matched = false;
    for (const DGCPoint* point : m_cpointSheet) {
      if (!point || point->Type == kOutward || !Near(point->Position.ResultPointF(), local, tolerance)) continue;
      DGConnectTo& target = out.emplace_back();
      target.m_pt = point->Position.ResultPointF();
      ToWorld(target.m_pt);
      target.m_nPart = point->ID + DGConnectTo::kPartInwardBase;
      target.m_strName = point->Name;
      target.m_nShapeID = GetID();
      target.m_nShapeType = m_miscSheet.ObjectType;
      matched = true;
    }
    const bool offersShape = wholeShape && !IsConnector() && !m_miscSheet.IsMiscFlag(kMiscNoShapeGlue) &&
                             !IsLockFlag(DGProtectionSheetU::kLockConnector);
    const bool inside = local.X > 0 && local.X < GetWidth() && local.Y > 0 && local.Y < GetHeight();
    if (offersShape && !matched && inside) {
      DGConnectTo& target = out.emplace_back();
      target.m_pt = pt;
      target.m_nPart = DGConnectTo::kPartWholeShape;
      target.m_nShapeID = GetID();
      target.m_nShapeType = m_miscSheet.ObjectType;
    }
  }
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) item->AllConnectionsAt(pt, out, tolerance, false);
}

void DGItem::AllConnections(std::vector<DGConnectTo>& out, bool inward) {
  for (const DGCPoint* point : m_cpointSheet) {
    if (!point || point->Type == (inward ? kOutward : kInward)) continue;
    DGConnectTo& target = out.emplace_back();
    target.m_pt = point->Position.ResultPointF();
    ToWorld(target.m_pt);
    target.m_nPart = point->ID + (inward ? DGConnectTo::kPartInwardBase : DGConnectTo::kPartOutwardBase);
    target.m_strName = point->Name;
    target.m_nShapeID = GetID();
  }
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) item->AllConnections(out, inward);
}

bool DGItem::GetCPointAt(PointF pt, DGConnectTo& out) {
  if (m_miscSheet.IsHidden()) return false;
  PointF local = pt;
  ToLocal(local);
  for (int i = m_cpointSheet.GetCount() - 1; i >= 0; --i) {
    const DGCPoint* point = m_cpointSheet.GetAt(i);
    if (!point || !Near(point->Position.ResultPointF(), local, kPickReach)) continue;
    out.m_nShapeID = GetID();
    out.m_pt = point->Position.ResultPointF();
    ToWorld(out.m_pt);
    out.m_nPart = point->ID;
    return true;
  }
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem(); item && item->GetCPointAt(pt, out)) return true;
  return false;
}

int DGItem::OutwardCntPointNum() const {
  int count = 0;
  for (const DGCPoint* point : m_cpointSheet)
    if (point && (point->Type == kOutward || point->Type == kBothWays)) ++count;
  return count;
}

// Only shapes have vertices to snap to.
void DGItem::VertexAt(PointF /*point*/, DGConnectTo& /*out*/, float /*tolerance*/, int /*kind*/) {}
