// Connection meetings: the free line ends and control handles of other items
// that a moved item's connection points would catch, the points of other
// items that its outward points would glue to, and the connection target of
// one dragged end, control or connector point.
#include <algorithm>
#include <cmath>

#include "model/core/DGConnectInfo.h"
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

using Gdiplus::PointF;

namespace {

// Keeps an item and its members out of the searches of one meeting.
constexpr unsigned kSelMeetingSelf = 0x4000;
constexpr int kShapeKindFollower = 11;
constexpr int kGlueWallKind = 35;
constexpr int kGlueFloorPlanKind = 38;
// Doubles as the starting distance and as the sign that no point was met: only distances below it
// count.
constexpr float kNoneMet = 10000;
// The range includes both its ends.
constexpr DGOperate_State kOperateMoveFirst = 27;
constexpr DGOperate_State kOperateMoveLast = 29;
constexpr DGOperate_State kOperateConnectorDrawing = 39;

// The reach is a square, not a circle, and its edge is outside. With r 5, an offset of (4, 4) is
// within reach although it is about 5.7 away, while (5, 0) is not.
bool WithinOnBothAxes(PointF a, PointF b, float r) { return std::fabs(a.X - b.X) < r && std::fabs(a.Y - b.Y) < r; }

// A record is identified by its gluing side alone, the item and its part, whatever it glues to.
// AppendOnce therefore keeps the first target found for a part and drops later ones.
bool HasRecordOf(const std::vector<DGConnectInfo>& infos, ShapeID fromId, int fromPart) {
  return std::any_of(infos.begin(), infos.end(),
                     [&](const DGConnectInfo& i) { return i.fromId == fromId && i.fromPart == fromPart; });
}

void AppendOnce(std::vector<DGConnectInfo>& infos, const DGConnectInfo& info) {
  if (!HasRecordOf(infos, info.fromId, info.fromPart)) infos.push_back(info);
}

bool IsHidden(DGItem& item) { return item.GetMiscSheet().IsHidden(); }

// The free ends of a line, or the free gluable control handles of any other
// item, within reach of the point.
void OfferFreeParts(DGItem& item, const DGPage& page, const DGConnectTo& point, float r,
                    std::vector<DGConnectInfo>& infos) {
  // The item found is the gluing side here and the moved item's point the target, the reverse of
  // the records MeetOutwardCntInfo makes.
  auto offer = [&](int part, PointF at) {
    if (WithinOnBothAxes(at, point.m_pt, r))
      AppendOnce(infos, {item.GetID(), point.m_nShapeID, part, point.m_nPart, at, point.m_pt});
  };
  // A line offers only its two ends, each only while unconnected; the return keeps its control
  // handles out.
  if (item.IsConnector()) {
    if (!item.IsConnected(DGConnectTo::kPartBegin)) offer(DGConnectTo::kPartBegin, item.GetBeginPt(true));
    if (!item.IsConnected(DGConnectTo::kPartEnd)) offer(DGConnectTo::kPartEnd, item.GetEndPt(true));
    return;
  }
  for (DGControl* control : item.GetControlSheet()) {
    // Control parts are numbered from a base by the control's ID, so the same number serves for
    // the connection test and for the record.
    const int part = control->ID + DGConnectTo::kPartInwardBase;
    if (!control->AutoSnap.ResultBool() || page.IsConnected(item.GetID(), part)) continue;
    // The position is in the item's own coordinates and must be converted before it is compared
    // with the page point.
    PointF at(control->Position.X.ResultFloat(), control->Position.Y.ResultFloat());
    item.ToWorld(at);
    offer(part, at);
  }
}

}  // namespace

// Sum of the two axis distances, not the straight line: an offset of (3, 4) counts as 7.
float DGTool::GlueDistance(PointF a, PointF b) { return std::fabs(a.X - b.X) + std::fabs(a.Y - b.Y); }

std::vector<DGItem*> DGTool::ItemsNear(PointF point, float radius) const {
  std::vector<DGItem*> items;
  DGLayer* layer = GetActiveLayer();
  // A point that is not finite would make a meaningless rectangle for the grid search. What comes
  // back otherwise is only near the point, so callers still test each item.
  if (!layer || !std::isfinite(point.X) || !std::isfinite(point.Y)) return items;
  // The layer's spatial grid answers without walking every child.
  layer->GetObjectsInRect(Gdiplus::RectF(point.X - radius, point.Y - radius, 2 * radius, 2 * radius), items);
  return items;
}

bool DGTool::MeetConnectInfo(std::vector<DGConnectInfo>& infos, DGItem* item, PointF delta) {
  // Guides and clips leave before the clear, so for them infos keeps whatever the caller had in
  // it.
  if (!item || item->GetObjectType() == eObjGuideLine || item->GetObjectType() == eObjClip) return false;
  infos.clear();
  DGPage* page = GetActivePage();
  if (!page) return false;
  // Marks the item with its members so that the outward search cannot glue the item to itself. The
  // mark has to come off again before returning, so an early return must not be added in between.
  item->AddSelFlag(kSelMeetingSelf, true);
  const float r = page->GetPickDist(ePickConnectSnap);
  std::vector<DGConnectTo> points;
  item->AllConnections(points, true);
  for (DGConnectTo& point : points) {
    // The item has not moved yet, so each point is tried where the move would put it.
    point.m_pt = point.m_pt + delta;
    MeetConnectInfo(infos, point, r);
  }
  points.clear();
  item->AllConnections(points, false);
  for (DGConnectTo& point : points) {
    point.m_pt = point.m_pt + delta;
    MeetOutwardCntInfo(infos, point, r);
  }
  item->RemoveSelFlag(kSelMeetingSelf, true);
  return !infos.empty();
}

void DGTool::MeetConnectInfo(std::vector<DGConnectInfo>& infos, DGConnectTo& point, float radius) {
  DGPage* page = GetActivePage();
  if (!page || !page->GetActiveLayer()) return;
  for (DGItem* item : ItemsNear(point.m_pt, radius)) {
    // The item that owns the point is recognised by its ID; flexible lines and hidden items take
    // no part either.
    if (item->GetID() == point.m_nShapeID || item->ObjToFlexibleLine() || IsHidden(*item)) continue;
    OfferFreeParts(*item, *page, point, radius, infos);
  }
}

// The return value says nothing about what was met; the caller looks at the records instead.
bool DGTool::MeetOutwardCntInfo(std::vector<DGConnectInfo>& infos, DGConnectTo& point, float radius) {
  std::vector<DGConnectTo> candidates;
  for (DGItem* item : ItemsNear(point.m_pt, radius)) {
    if (item->IsSelFlag(kSelMeetingSelf) || IsHidden(*item)) continue;
    item->AllConnectionsAt(point.m_pt, candidates, radius, false);
    for (const DGConnectTo& c : candidates)
      AppendOnce(infos, {point.m_nShapeID, c.m_nShapeID, point.m_nPart, c.m_nPart, point.m_pt, c.m_pt});
  }
  return true;
}

bool DGTool::MeetConnectionInfo(DGConnectTo& target, DGItem* item, PointF point) {
  target.Reset();
  DGPage* page = GetActivePage();
  if (!page) return false;
  std::vector<DGItem*> followers;
  // For this kind of shape the sub-shapes are marked for the length of the search, so that the
  // dragged part cannot connect to them.
  if (item && item->GetMiscSheet().GetShapeType() == kShapeKindFollower) item->GetSubShapes(followers, true, true);
  for (DGItem* follower : followers) follower->AddSelFlag(kSelMeetingSelf, false);
  std::vector<DGConnectTo> candidates;
  MeetConnectionInfo(candidates, item, point, page->GetPickDist(ePickConnectSnap));
  for (DGItem* follower : followers) follower->RemoveSelFlag(kSelMeetingSelf, false);

  float best = kNoneMet;
  for (const DGConnectTo& c : candidates) {
    // A point always beats a whole shape, since a whole shape leaves best untouched. A whole
    // shape, then a point at distance 3, then one at 2 ends with the last; at equal distance the
    // earlier stays.
    if (c.m_nPart != DGConnectTo::kPartWholeShape) {
      const float d = GlueDistance(c.m_pt, point);
      if (d < best) {
        best = d;
        target = c;
      }
    } else if (target.m_nShapeID == 0) {
      target = c;
    }
  }
  return best < kNoneMet || target.m_nPart == DGConnectTo::kPartWholeShape;
}

void DGTool::MeetConnectionInfo(std::vector<DGConnectTo>& candidates, DGItem* item, PointF point, float radius) {
  candidates.clear();
  if (!GetActiveLayer()) return;
  const std::vector<DGItem*> near = ItemsNear(point, radius);
  const int kind = item ? item->GetMiscSheet().GetShapeType() : 0;
  // These kinds try connection points first and fall back to vertices only when no point answered,
  // stopping at the first vertex found. They never reach the whole-shape and drag rules below.
  if (kind == kGlueWallKind || kind == kGlueFloorPlanKind) {
    for (DGItem* other : near)
      if (other != item && !IsHidden(*other)) other->AllConnectionsAt(point, candidates, radius, false);
    if (!candidates.empty()) return;
    for (DGItem* other : near) {
      if (other == item || IsHidden(*other)) continue;
      DGConnectTo vertex;
      other->VertexAt(point, vertex, radius, kind);
      if (vertex.m_nShapeID != 0) {
        candidates.push_back(vertex);
        return;
      }
    }
    return;
  }
  const DGOperate_State state = GetOperateState();
  // Whole shapes are offered as targets while the connector tool is ready or drawing, and below
  // also when a connector itself is being dragged.
  bool wholeShape = GetToolsType() == eToolConnectLine && (state == kOperateReady || state == kOperateConnectorDrawing);
  const unsigned hit = GetHitResult();
  const bool dragsOwnPart = static_cast<int>(hit) == kHitBegin || static_cast<int>(hit) == kHitEnd ||
                            (hit >= kHitControlFirst && hit < kHitControlFirst + 1000);
  DGItem* leftOut = nullptr;
  // The item is left out only while it is being moved or one of its own ends or controls is
  // dragged; in other states it may be a target itself.
  if (item && ((state >= kOperateMoveFirst && state <= kOperateMoveLast) || dragsOwnPart)) {
    leftOut = item;
    if (item->ObjToConnectLine()) wholeShape = true;
  }
  for (DGItem* other : near) {
    if (other == leftOut || other->IsSelFlag(kSelMeetingSelf) || IsHidden(*other)) continue;
    other->AllConnectionsAt(point, candidates, radius, wholeShape);
  }
}
