// Meetings of one point: a dragged point caught by a vertex of another
// shape, a wall end meeting another wall; and the points of the operated
// item that the rulers mark while it is dragged.
#include <cmath>
#include <vector>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGShape.h"
#include "model/layout/WallJointCells.h"
#include "model/tools/DGTool.h"

using Gdiplus::PointF;

namespace {

constexpr int kMeetingWallKind = 35;
// Added to the wall's height to give the search radius: a wall of height 20 looks for others
// within 30 of the point.
constexpr float kWallReachBeyondHeight = 10;
// Starts the search for the smallest distance, so a candidate at this distance or beyond is not
// taken.
constexpr float kNoWallMet = 10000;
constexpr DGOperate_State kOperateMoving = 29;
constexpr DGOperate_State kOperateHandleDrag = 32;

}  // namespace

// Takes the first vertex found in the order of ItemsNear, not the nearest one. A dragged line end
// skips its own item, so it cannot be caught by a vertex of the same line; for other hits the
// item's own vertices still count.
bool DGTool::DotMeetVertices(PointF& point, DGItem* item, unsigned hit) {
  DGPage* page = GetActivePage();
  if (!page || !GetActiveLayer()) return false;
  const float r = page->GetPickDist(ePickVertexSnap);
  const bool dragsLineEnd = static_cast<int>(hit) == kHitBegin || static_cast<int>(hit) == kHitEnd;
  for (DGItem* other : ItemsNear(point, r)) {
    DGShape* shape = other->ObjToShape();
    if (!shape || other->GetMiscSheet().IsHidden() || (dragsLineEnd && other == item)) continue;
    if (shape->GetVertexAt(point, r)) return true;
  }
  return false;
}

// Collects candidates from the items nearby, then keeps the closest one that lies on another wall.
// The target is written just before returning true, so on false the caller's value stands.
bool DGTool::WallMeetWall(DGConnectTo& target, DGItem* wall, PointF point) {
  if (!wall || !wall->IsConnector() || !GetActivePage() || !GetActiveLayer()) return false;
  const float r = wall->GetHeight() + kWallReachBeyondHeight;
  std::vector<DGItem*> near = ItemsNear(point, r);
  std::erase_if(near, [&](DGItem* other) { return other == wall || other->GetMiscSheet().IsHidden(); });
  std::vector<DGConnectTo> candidates;
  for (DGItem* other : near) other->AllConnectionsAt(point, candidates, r, false);
  // Vertices are a fallback for when no neighbour offers a connection; the first neighbour that
  // yields one ends the search.
  if (candidates.empty()) {
    for (DGItem* other : near) {
      DGConnectTo vertex;
      other->VertexAt(point, vertex, r, kMeetingWallKind);
      if (vertex.m_nShapeID == 0) continue;
      candidates.push_back(vertex);
      break;
    }
  }
  const DGPage& page = *GetActivePage();
  float best = kNoWallMet;
  const DGConnectTo* nearest = nullptr;
  for (const DGConnectTo& c : candidates) {
    if (c.m_nShapeID == wall->GetID() || c.m_nShapeType != kMeetingWallKind) continue;
    DGItem* other = DGItem::LookUpShape(page, static_cast<int>(c.m_nShapeID));
    if (other && WallJoints::NamesWall(*other, *wall)) continue;
    const float d = GlueDistance(c.m_pt, point);
    // The strict comparison keeps the earlier of two equally near candidates. nearest points into
    // the vector, so nothing may be added to it from here on.
    if (d < best) {
      best = d;
      nearest = &c;
    }
  }
  if (!nearest) return false;
  target = *nearest;
  return true;
}

// The caller's array needs room for three points. Without an active item count is left untouched;
// after that check it is zero whenever the result is false.
bool DGTool::GetDockPoints(PointF* points, int& count) {
  DGItem* item = GetActiveObj();
  if (!item) return false;
  count = 0;
  // How far the pointer has travelled since the press: from (10, 10) to (25, 5) shifts the stored
  // positions by (15, -5).
  const PointF o = GetNowPoint() - GetPressPoint();
  if (GetOperateState() == kOperateMoving) {
    if (item->IsConnector()) {
      points[0] = GetBeginCpt().GetPos() + o;
      points[1] = GetEndCpt().GetPos() + o;
      count = 2;
    } else {
      DGAlignmentSheet& a = item->GetAlignSheet();
      points[0] = PointF(a.AlignLeft.ResultFloat(), a.AlignTop.ResultFloat()) + o;
      points[1] = PointF(a.AlignCenter.ResultFloat(), a.AlignMiddle.ResultFloat()) + o;
      points[2] = PointF(a.AlignRight.ResultFloat(), a.AlignBottom.ResultFloat()) + o;
      count = 3;
    }
    return true;
  }
  if (GetOperateState() == kOperateHandleDrag || !IsMiscFlags(kMiscInitial)) {
    points[0] = GetNowPoint();
    count = 1;
    return true;
  }
  return false;
}
