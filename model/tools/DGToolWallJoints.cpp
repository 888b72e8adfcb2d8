// Floor-plan walls after a move or the drag of an end: a joint whose two
// ends still nearly meet is kept by pulling both ends to the crossing of
// the walls' lines, a joint pulled too far apart is broken on both walls,
// and every free end joins the wall it now meets.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/layout/DGLayout.h"
#include "model/layout/WallJointCells.h"
#include "model/tools/DGSnapData.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/RepaintArea.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/UndoBpShape.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using WallJoints::EndCells;

namespace {

// Joined ends closer than this in x and y stand as they are.
constexpr float kJointStands = 0.2f;
// A free end this close to the end it joins is not moved.
constexpr float kEndsCoincide = 0.5f;
// Walls whose ends lie closer than this across the other's line are
// parallel: they meet where the joined end already stands.
constexpr float kAcrossParallel = 0.5f;
// How far beyond the walls' thickness (zoomed) a joint survives a move.
constexpr float kKeepBeyondThickness = 10;
// How far beyond the thicker wall a point on a wall's body counts as its end.
constexpr float kEndBeyondThickness = 5;
// Connection parts of a wall's begin and end point.
constexpr int kPartWallBegin = 101;
constexpr int kPartWallEnd = 102;
constexpr int kEndKindOffset = 10;

bool IsJoinableWall(const DGItem* item) {
  return item && ShapeKinds::Of(*item) == ShapeKinds::kWall && item->IsConnector();
}

void BackUpWallItem(DGItem& wall) {
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddBackupItem(&wall, UndoBpShape::kReplaced);
}

PointF EndOf(DGItem& wall, bool atBegin) { return atBegin ? wall.GetBeginPt(true) : wall.GetEndPt(true); }

std::vector<FValue*> EndPointCells(DGItem& wall, bool atBegin) {
  FPoint& cells = atBegin ? wall.GetDGBeginPt() : wall.GetDGEndPt();
  return {&cells.X, &cells.Y};
}

// The end goes to the point; returns its two cells for the propagation.
std::vector<FValue*> PlaceEnd(DGItem& wall, bool atBegin, PointF to) {
  if (atBegin)
    wall.SetBeginPt(to);
  else
    wall.SetEndPt(to);
  return EndPointCells(wall, atBegin);
}

// The larger of the distances in x and in y.
float Apart(PointF a, PointF b) { return std::max(std::fabs(a.X - b.X), std::fabs(a.Y - b.Y)); }

// A wall's line as its begin and the unit vector towards its end; a wall
// of no length lies along x.
struct WallLine {
  PointF origin;
  PointF axis;
  float length;

  explicit WallLine(DGItem& wall) : origin(wall.GetBeginPt(true)) {
    const PointF span = wall.GetEndPt(true) - origin;
    length = std::hypot(span.X, span.Y);
    axis = length > 0 ? PointF(span.X / length, span.Y / length) : PointF(1, 0);
  }
  float Along(PointF p) const { return (p.X - origin.X) * axis.X + (p.Y - origin.Y) * axis.Y; }
  float Across(PointF p) const { return (p.Y - origin.Y) * axis.X - (p.X - origin.X) * axis.Y; }
  PointF At(float x) const { return PointF(origin.X + axis.X * x, origin.Y + axis.Y * x); }
};

// Where the wall's line crosses the other wall's line; for parallel walls
// the wall's joined end carried across onto the other's line.
PointF MeetingPoint(DGItem& wall, bool atBegin, DGItem& other) {
  const WallLine line(other);
  const PointF a = wall.GetBeginPt(true);
  const PointF b = wall.GetEndPt(true);
  const float ay = line.Across(a);
  const float by = line.Across(b);
  if (std::fabs(ay - by) <= kAcrossParallel) return line.At(line.Along(atBegin ? a : b));
  const float ax = line.Along(a);
  return line.At(ax + ay * (ax - line.Along(b)) / (by - ay));
}

// The wall's end at the other wall's met end; the wall alone forgets a
// partner that is gone or is no wall.
RectF FreeOwnEnd(DGItem& wall, const EndCells& end) {
  BackUpWallItem(wall);
  std::vector<FValue*> cells;
  if (FVariant* reference = WallJoints::Cell(wall, end.wall)) {
    WallJoints::Forget(*reference);
    cells.push_back(reference);
  }
  if (FVariant* code = WallJoints::Cell(wall, end.code)) {
    code->SetResultIntForce(WallJoints::kFree);
    cells.push_back(code);
  }
  DGOpeAssist::UpdateFormulaValueHS(&wall, cells, true, true);
  return RectF();
}

// An end joined to another wall's end after a move: kept at the walls'
// corner while both ends stay within reach of it, else broken.
RectF ReexamineJoint(DGPage& page, DGItem& wall, bool atBegin) {
  const EndCells& end = atBegin ? WallJoints::kBegin : WallJoints::kEnd;
  const int code = WallJoints::CodeOf(WallJoints::Cell(wall, end.code));
  const EndCells* met = WallJoints::MetEnd(atBegin, code);
  if (!met) return RectF();
  const int id = WallJoints::MetWallId(WallJoints::Cell(wall, end.wall));
  DGItem* other = id != 0 ? DGItem::LookUpShape(page, id) : nullptr;
  if (!other || other == &wall || !other->IsConnector()) return FreeOwnEnd(wall, end);
  const bool otherAtBegin = met == &WallJoints::kBegin;
  if (Apart(EndOf(wall, atBegin), EndOf(*other, otherAtBegin)) < kJointStands) return RectF();
  const PointF corner = MeetingPoint(wall, atBegin, *other);
  const WallLine ownLine(wall);
  const WallLine otherLine(*other);
  const float ownShift = std::fabs(ownLine.Along(corner) - (atBegin ? 0 : ownLine.length));
  const float otherShift = std::fabs(otherLine.Along(corner) - (otherAtBegin ? 0 : otherLine.length));
  const float zoom = page.GetDZFactor();
  if ((other->GetHeight() + kKeepBeyondThickness) * zoom <= ownShift ||
      (wall.GetHeight() + kKeepBeyondThickness) * zoom <= otherShift)
    return DGLayout::hpClearWallEPSI(&page, &wall, atBegin, !atBegin);
  BackUpWallItem(*other);
  std::vector<FValue*> otherCells = PlaceEnd(*other, otherAtBegin, corner);
  DGOpeAssist::UpdateFormulaValueHS(other, otherCells, true, false);
  BackUpWallItem(wall);
  std::vector<FValue*> ownCells = PlaceEnd(wall, atBegin, corner);
  DGOpeAssist::UpdateFormulaValueHS(&wall, ownCells, true, false);
  return RectF();
}

// A point on the other wall's body near one of its ends counts as that end.
void SnapToWallEnd(DGConnectTo& target, DGItem& wall, DGItem& other) {
  if (target.m_nPart == kPartWallBegin || target.m_nPart == kPartWallEnd) return;
  const float reach = std::max(wall.GetHeight(), other.GetHeight()) + kEndBeyondThickness;
  for (const bool atBegin : {true, false}) {
    const PointF end = EndOf(other, atBegin);
    if (Apart(target.m_pt, end) <= reach) {
      target.m_nPart = atBegin ? kPartWallBegin : kPartWallEnd;
      target.m_pt = end;
      return;
    }
  }
}

// The joint code for the wall's end meeting the other wall's free end.
int CodeAtFreeEnd(DGItem& other, bool ownAtBegin, bool otherAtBegin) {
  FVariant* code = WallJoints::Cell(other, otherAtBegin ? WallJoints::kBegin.code : WallJoints::kEnd.code);
  if (!code || WallJoints::CodeOf(code) != WallJoints::kFree) return WallJoints::kFree;
  return ownAtBegin == otherAtBegin ? WallJoints::kToSameEnd : WallJoints::kToOppositeEnd;
}

}  // namespace

RectF DGTool::MoveWall(DGItem& wall) {
  DGPage& page = *wall.GetPage();
  RectF area = ReexamineJoint(page, wall, true);
  area = JoinedUnlessEmpty(area, ReexamineJoint(page, wall, false));
  area = JoinedUnlessEmpty(area, JoinFreeWallEnd(wall, true, true));
  area = JoinedUnlessEmpty(area, JoinFreeWallEnd(wall, false, true));
  if (DGLayer* layer = page.GetActiveLayer()) layer->PlaceShapeIntoBSP(&wall);
  return area;
}

RectF DGTool::JoinFreeWallEnd(DGItem& wall, bool atBegin, bool afterMove) {
  DGPage* page = wall.GetPage();
  DGToolSet* tools = GetToolSet();
  const EndCells& end = atBegin ? WallJoints::kBegin : WallJoints::kEnd;
  if (!page || !tools || WallJoints::CodeOf(WallJoints::Cell(wall, end.code)) != WallJoints::kFree) return RectF();
  DGConnectTo& offered = tools->GetSnapData().targets[afterMove && atBegin ? 0 : 1];
  DGConnectTo target;
  if (offered.m_nShapeID != 0) {
    target = offered;
  } else {
    WallMeetWall(target, &wall, afterMove ? EndOf(wall, atBegin) : GetNowPoint());
  }
  DGItem* other = target.m_nShapeID != 0 ? DGItem::LookUpShape(*page, static_cast<int>(target.m_nShapeID)) : nullptr;
  if (afterMove && offered.m_nShapeID != 0 && other && ShapeKinds::Of(*other) == ShapeKinds::kWall) {
    offered.Reset();
    if (WallJoints::NamesWall(*other, wall)) return RectF();
  }
  if (!IsJoinableWall(other) || other == &wall) return RectF();
  SnapToWallEnd(target, wall, *other);
  RectF area;
  int code = WallJoints::kToSide;
  if (target.m_nPart == kPartWallBegin || target.m_nPart == kPartWallEnd) {
    const bool otherAtBegin = target.m_nPart == kPartWallBegin;
    code = CodeAtFreeEnd(*other, atBegin, otherAtBegin);
    if (code == WallJoints::kFree) return RectF();
    if (Apart(EndOf(wall, atBegin), EndOf(*other, otherAtBegin)) > kEndsCoincide) {
      const PointF corner = MeetingPoint(wall, atBegin, *other);
      BackUpWallItem(*other);
      std::vector<FValue*> otherCells = PlaceEnd(*other, otherAtBegin, corner);
      area = JoinedUnlessEmpty(area, DGOpeAssist::UpdateFormulaValue(other, otherCells, eMsgSize, false));
      if (afterMove) BackUpWallItem(wall);
      std::vector<FValue*> ownCells = PlaceEnd(wall, atBegin, corner);
      if (afterMove)
        DGOpeAssist::UpdateFormulaValueHS(&wall, ownCells, true, false);
      else
        area = JoinedUnlessEmpty(area, DGOpeAssist::UpdateFormulaValue(&wall, ownCells, eMsgSize, true));
    }
  } else {
    if (atBegin)
      wall.MoveBeginPtTo(target.m_pt, other->GetID(), target.m_nPart);
    else
      wall.MoveEndPtTo(target.m_pt, other->GetID(), target.m_nPart);
    if (afterMove) {
      std::vector<FValue*> ownCells = EndPointCells(wall, atBegin);
      area = JoinedUnlessEmpty(area, DGOpeAssist::UpdateFormulaValue(&wall, ownCells, eMsgSize, false));
    }
  }
  return JoinedUnlessEmpty(area, DGLayout::hpFillWallEPSI(&wall, other, atBegin ? code : code + kEndKindOffset));
}

RectF DGTool::ProEndPointSpecialShape(DGItem* item) {
  if (!item || !item->GetPage() || ShapeKinds::Of(*item) != ShapeKinds::kWall) return RectF();
  const bool atBegin = static_cast<int>(GetHitResult()) == kHitBegin;
  const RectF area = JoinFreeWallEnd(*item, atBegin, false);
  if (DGLayer* layer = item->GetPage()->GetActiveLayer()) layer->PlaceShapeIntoBSP(item);
  return area;
}
