// Handle drags of lines and control handles: a line's begin or end, a
// connector's route points, and the control handles of a shape. Each drag
// is one undo step that the release files.
#include <algorithm>
#include <cmath>

#include "model/connect/DGConnectLine.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/geometry/PlaneGeometry.h"
#include "model/layout/DGLayout.h"
#include "model/render/DGView.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr int kEventLineEdited = 2;
constexpr auto kMsgBeginDrag = static_cast<DGMessage_Type>(6);
constexpr auto kMsgEndDrag = static_cast<DGMessage_Type>(7);
// The misc flag that hides the handles while an end or control moves.
constexpr unsigned kMiscHandlesHidden = 0x100;
// Route handle bits: the handle of a vertical or of a horizontal segment.
constexpr unsigned kVerticalSegmentGrip = 0x10000000;
constexpr unsigned kHorizontalSegmentGrip = 0x20000000;
// The connector's fixed code once its route was shaped by hand.
constexpr int kRouteShapedByHand = 1;
constexpr int kLineTypeCurved = 1;

// Moves segment `segment` (from corner segment - 1 to corner segment) to
// the pointer across its direction. An end of the route that is glued
// keeps its place and its direction through two corners halfway between
// it and the moved segment; a free end moves with the segment.
void MoveRouteSegment(std::vector<PointF>& route, size_t segment, bool vertical, PointF pointer, bool beginGlued,
                      bool endGlued) {
  const auto across = [vertical, pointer](PointF& p) { (vertical ? p.X : p.Y) = vertical ? pointer.X : pointer.Y; };
  const bool last = segment + 1 == route.size();
  if (last && endGlued) {
    const PointF end = route.back();
    const PointF from = route[segment - 1];
    PointF half = vertical ? PointF(from.X, (from.Y + end.Y) / 2) : PointF((from.X + end.X) / 2, from.Y);
    PointF turn = vertical ? PointF(end.X, half.Y) : PointF(half.X, end.Y);
    route.insert(route.end() - 1, {half, turn});
  }
  if (segment == 1 && beginGlued) {
    const PointF begin = route.front();
    const PointF to = route[1];
    PointF turn = vertical ? PointF(begin.X, (begin.Y + to.Y) / 2) : PointF((begin.X + to.X) / 2, begin.Y);
    PointF half = vertical ? PointF(to.X, turn.Y) : PointF(turn.X, to.Y);
    route.insert(route.begin() + 1, {turn, half});
    segment += 2;
  }
  across(route[segment - 1]);
  across(route[segment]);
}

// A point added where a glue met the wall, with another wall glued there:
// the point marks where that wall meets this one along its length.
bool IsWallMeetingPoint(DGPage& page, const DGItem& wall, const DGCPoint& point) {
  if (!point.Dynamic) return false;
  std::vector<DGConnect*> records;
  page.GetConnectTo(wall.GetID(), DGConnectTo::kPartInwardBase + point.ID, records);
  return std::ranges::any_of(records, [&page](const DGConnect* record) {
    const DGItem* from = DGItem::LookUpShape(page, static_cast<int>(record->FromShape));
    return from && ShapeKinds::Of(*from) == ShapeKinds::kWall;
  });
}

}  // namespace

void DGSelectTool::BackupWallDynPos() {
  m_workPoints.clear();
  DGItem* wall = GetActiveObj();
  if (!wall) return;
  const bool beginDragged = GetHitResult() == static_cast<unsigned>(kHitBegin);
  const float width = wall->GetWidth();
  for (const DGCPoint* point : wall->GetCPointsSheet()) {
    PointF saved = *point;
    if (beginDragged && point->Dynamic) saved.X = width - saved.X;
    m_workPoints.push_back(saved);
  }
}

void DGSelectTool::KeepWallMeetingPoints(DGItem& wall, bool beginDragged) {
  DGPage* page = GetActivePage();
  // The width cell follows the moved end only once the drag's changes are
  // propagated; the ends already stand where the drag left them.
  const PointF begin = wall.GetBeginPt(true);
  const PointF end = wall.GetEndPt(true);
  const float width = PlaneGeometry::PointDistance(begin.X, begin.Y, end.X, end.Y);
  if (!page || width == 0) return;
  size_t saved = 0;
  for (DGCPoint* point : wall.GetCPointsSheet()) {
    if (saved++ >= m_workPoints.size() || !IsWallMeetingPoint(*page, wall, *point)) continue;
    const float distance = m_workPoints[saved - 1].X;
    const float along = beginDragged ? width - distance : distance;
    FFloat& cell = point->Position.X;
    cell.SetWidthFormula(along / width, false);
    cell = along;
    cell.ClearPresRelation();
    cell.BuildDependents();
  }
}

void DGSelectTool::ProcessLineEnd(PointF point, unsigned keys) {
  DGItem* item = GetActiveObj();
  if (!item->IsConnector()) return;
  const bool begin = GetHitResult() == static_cast<unsigned>(kHitBegin);
  const DGMessage_Type kind = begin ? kMsgBeginDrag : kMsgEndDrag;
  const bool isWall = ShapeKinds::Of(*item) == ShapeKinds::kWall;
  if ((keys & kStepFirst) != 0 && item->GetObjectType() != eObjClip) {
    DGOpeAssist::PreUndoAction(GetActivePage(), kind);
    // The dragged end lets go of its joint; it may join anew on release.
    if (isWall) {
      RepaintUnlessEmpty(DGLayout::hpClearWallEPSI(GetActivePage(), item, begin, !begin));
      BackupWallDynPos();
    }
    DGOpeAssist::StartOperator(item, kind, false, 0);
    AddMiscFlag(kMiscHandlesHidden);
  }
  if ((keys & kStepRelease) == 0) {
    GetToolSet()->CheckAsideLine(begin ? item->GetEndPt(true) : item->GetBeginPt(true), point);
    if ((keys & kStepFirst) == 0) ToolInvalidateFeedback(true);
    return;
  }
  RemoveMiscFlag(kMiscHandlesHidden);
  if (isWall) {
    // The end goes where it was let go; the joint search may pull it on
    // to the wall it meets there.
    if (begin)
      item->MoveBeginPtTo(point, 0, 0);
    else
      item->MoveEndPtTo(point, 0, 0);
    RepaintUnlessEmpty(ProEndPointSpecialShape(item));
    KeepWallMeetingPoints(*item, begin);
    m_workPoints.clear();
  } else {
    PostConnector1D();
  }
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
  RectF dirty = DGOpeAssist::GetUnionDirtyRect();
  DGOpeAssist::AddUndoAction();
  GetToolSet()->NotifyViewEventsProc(kEventLineEdited);
  DGConnectLine::RespawnAllJumps(GetActivePage(), dirty);
  FinishDrag(dirty);
}

void DGSelectTool::ProcessConLine(PointF point, unsigned keys) {
  DGItem* item = GetActiveObj();
  DGConnectLine* connector = item->ObjToConnectLine();
  const size_t index = GetHitResult() - kHitConLineFirst;
  if (!connector || !connector->GetPage() || index >= GetConLineCpts().size()) return;
  if ((keys & kStepFirst) != 0) {
    DGOpeAssist::PreUndoAction2(connector->GetPage(), TextIds::Steps::kRerouteConnector);
    DGOpeAssist::StartOperator(connector, eMsgConnectorEdit, false, 0);
  }
  connector->GetConLinePoints(m_workPoints, true);
  const DGCtrlPoint& handle = **std::next(GetConLineCpts().begin(), static_cast<std::ptrdiff_t>(index));
  if (connector->GetConLineType() == kLineTypeCurved) {
    // The curve's handles sit on its inner points, one each.
    if (index + 1 < m_workPoints.size()) m_workPoints[index + 1] = point;
  } else if (handle.IsCptStyle(kVerticalSegmentGrip | kHorizontalSegmentGrip)) {
    MoveRouteSegment(m_workPoints, index / 2 + 1, handle.IsCptStyle(kVerticalSegmentGrip) != 0, point,
                     connector->IsConnected(DGConnectTo::kPartBegin), connector->IsConnected(DGConnectTo::kPartEnd));
  } else if (index / 2 + 1 < m_workPoints.size()) {
    m_workPoints[index / 2 + 1] = point;
  }
  if ((keys & kStepRelease) == 0) {
    AddMiscFlag(kMiscOverlayChanged);
    ToolInvalidateFeedback(true);
    return;
  }
  connector->SetConLinePoints(m_workPoints, true, false);
  connector->SetConFixedCode(kRouteShapedByHand);
  DGOpeAssist::UpdateOperateData();
  RectF dirty = DGOpeAssist::GetDirtyRect();
  DGOpeAssist::FinishOperator();
  DGOpeAssist::AddUndoAction();
  m_workPoints.clear();
  if (DGLayer* layer = GetActiveLayer()) layer->PlaceShapeIntoBSP(connector);
  RectF::Union(dirty, dirty, connector->GetOutline2(11));
  UpdateOperatingCpts(true);
  ToolInvalidateShapes(dirty, true, true);
}

void DGSelectTool::ProcessControlPts(PointF point, unsigned keys) {
  DGItem* item = GetActiveObj();
  const int index = static_cast<int>(GetHitResult() - kHitControlFirst);
  if (!item->GetControlSheet().GetAt(index)) return;
  if ((keys & kStepFirst) != 0) {
    DGOpeAssist::PreUndoAction2(GetActivePage(), TextIds::Steps::kMoveControlHandle);
    DGOpeAssist::StartOperator(item, eMsgControlDrag, false, index);
    AddMiscFlag(kMiscHandlesHidden);
  }
  if ((keys & kStepRelease) == 0) {
    if ((keys & kStepFirst) == 0) {
      AddMiscFlag(kMiscOverlayChanged);
      ToolInvalidateFeedback(true);
    }
    return;
  }
  RemoveMiscFlag(kMiscHandlesHidden);
  item->MoveControlTo(index, point, 0, -1);
  DGOpeAssist::UpdateOperateData();
  RectF dirty = DGOpeAssist::GetDirtyRect();
  DGOpeAssist::FinishOperator();
  DGOpeAssist::AddUndoAction();
  GetToolSet()->NotifyViewEventsProc(kEventLineEdited);
  FinishDrag(dirty);
}
