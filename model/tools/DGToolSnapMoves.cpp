// The drag steps the tools call on every mouse move: the pointer snapped
// into the now point, held still while it stays inside the dead zone and
// the feedback would not change. Shift takes the raw pointer.
#include <cmath>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/text/DGText.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/SnapSettings.h"

using Gdiplus::PointF;

namespace {

// Both ends belong to the range: kinds 15 and 19 pass, 14 and 20 do not.
constexpr int kMindMapKindFirst = 15;
constexpr int kMindMapKindLast = 19;

// Items that Shift moves with the raw pointer.
bool MovesRawWithShift(DGItem& item) {
  const int kind = item.GetMiscSheet().GetShapeType();
  // The callers join this test to Shift with "or", so a clip object or a kind in the range takes
  // the raw pointer without Shift too.
  return item.GetObjectType() == eObjClip || (kind >= kMindMapKindFirst && kind <= kMindMapKindLast);
}

bool ShiftHeld(unsigned flags) { return (flags & kToolKeyShift) != 0; }

bool CannotMove(DGItem& item) {
  using Locks = DGProtectionSheetU;
  // One locked axis is not enough to refuse the move: MoveNowPointSnapped holds that axis and lets
  // the other run.
  if (item.IsLockFlag(Locks::kLockMoveX) && item.IsLockFlag(Locks::kLockMoveY)) return true;
  return item.IsConnector() && item.IsLockFlag(Locks::kLockBegin | Locks::kLockEnd);
}

}  // namespace

// The zone is a square around the last point, and reaching its edge on one axis makes a step. With
// a zone of 3 and the last point at (100, 100), (102, 101) is held and (103, 100) is a step.
// Without a page the zone is 0 and nothing is held.
bool DGTool::IsMoveStep(PointF point) const {
  const DGPage* page = GetActivePage();
  const float zone = page ? SnapSettings::Of(*page).deadZone : 0;
  const PointF last = GetLastPoint();
  return !(std::fabs(point.X - last.X) < zone && std::fabs(point.Y - last.Y) < zone);
}

bool DGTool::MoveNowPointSnapped(PointF point, DGItem* item, bool withLocks) {
  DGToolSet& tools = *GetToolSet();
  // Cleared before snapping because a snap such as SnapEqualSpacing writes the temp data only for
  // an offer it accepts; marks of the previous mouse move would linger otherwise.
  tools.ClearSnapTempData();
  PointF now = CalcSnapObject(point, item, point - GetPressPoint());
  // A locked axis repeats the last point's coordinate, so the step has no length along it.
  if (withLocks && item->IsLockFlag(DGProtectionSheetU::kLockMoveX)) now.X = GetLastPoint().X;
  if (withLocks && item->IsLockFlag(DGProtectionSheetU::kLockMoveY)) now.Y = GetLastPoint().Y;
  SetNowPoint(now);
  // Changed snap data makes a step even inside the dead zone. A refused step puts the now point
  // back and leaves the current snap data as it was.
  if (!IsMoveStep(now) && !tools.IsSnapDataChanged()) {
    SetNowPoint(GetLastPoint());
    return false;
  }
  tools.AssignSnapTempData();
  return true;
}

bool DGTool::CalcMoveObject(PointF point, unsigned flags) {
  DGItem* item = GetActiveObj();
  if (!item || !GetActivePage() || !GetToolSet()) return false;
  if (ShiftHeld(flags) || MovesRawWithShift(*item)) {
    SetNowPoint(point);
    return true;
  }
  if (CannotMove(*item)) return false;
  return MoveNowPointSnapped(point, item, true);
}

bool DGTool::CalcMoveObject(PointF& point, DGItem* item, unsigned flags) {
  if (!item || !GetActivePage() || !GetToolSet()) return false;
  if (ShiftHeld(flags) || MovesRawWithShift(*item)) {
    SetNowPoint(point);
    return true;
  }
  return MoveNowPointSnapped(point, item, false);
}

bool DGTool::CalcMoveText(PointF point, unsigned flags) {
  DGText* text = GetToolSet() ? GetToolSet()->GetActiveText() : nullptr;
  if (!text) return false;
  if (ShiftHeld(flags)) {
    SetNowPoint(point);
    return true;
  }
  const PointF now = CalcSnapText(point, text, point - GetPressPoint());
  // Only the distance counts for text; snap data is not compared as it is for objects.
  if (!IsMoveStep(now)) {
    SetNowPoint(GetLastPoint());
    return false;
  }
  SetNowPoint(now);
  return true;
}

bool DGTool::CalcMovePoint(PointF point, unsigned flags) {
  DGItem* item = GetActiveObj();
  if (!GetToolSet() || !GetActivePage() || !item) return false;
  const int hit = static_cast<int>(GetHitResult());
  // Hit codes from kHitControlFirst up carry the control's index: kHitControlFirst + 2 asks for
  // index 2.
  const DGControl* control = hit >= kHitControlFirst ? item->GetControlSheet().GetAt(hit - kHitControlFirst) : nullptr;
  // Shift frees only the rotation handle; with other handles it changes nothing.
  const bool raw = (ShiftHeld(flags) && hit == kHitRotate) || item->GetObjectType() == eObjClip ||
                   (control && control->IsIgnoreSnap());
  if (raw) {
    SetNowPoint(point);
    return true;
  }
  const PointF p = CalcSnapPoint(point);
  if (!IsMoveStep(p)) return false;
  SetNowPoint(p);
  return true;
}

bool DGTool::SnapDrawProtract(PointF point, unsigned flags) {
  if (!GetToolSet() || !GetActivePage()) return false;
  if (ShiftHeld(flags)) {
    SetNowPoint(point);
    return true;
  }
  // The now point is written before the test, so it follows the pointer even when the result is
  // false.
  SetNowPoint(CalcSnapPoint(point));
  return IsMoveStep(GetNowPoint());
}

bool DGTool::CalcMoveTableBroder(PointF point, unsigned /*flags*/, bool rows) {
  DGPage* page = GetActivePage();
  if (!page || !GetToolSet()) return false;
  const float reach = SnapSettings::Of(*page).gridReach;
  const PointF press = GetPressPoint();
  const std::vector<float>& list = rows ? GetToolSet()->GetAlignYList() : GetToolSet()->GetAlignXList();
  const float offset = rows ? point.Y - press.Y : point.X - press.X;
  for (const float at : list) {
    // List entries are offsets from the press point, and the first within reach wins, not the
    // nearest. With a reach of 5, a press at X 100 and the pointer at 148, the entry 50 gives 150.
    // The other axis keeps its value, and the dead zone is not asked.
    if (std::fabs(offset - at) >= reach) continue;
    PointF now = GetNowPoint();
    (rows ? now.Y : now.X) = at + (rows ? press.Y : press.X);
    SetNowPoint(now);
    return true;
  }
  PointF p = point;
  DotToGridAndRuler(p, true, true);
  if (!IsMoveStep(p)) return false;
  SetNowPoint(p);
  return true;
}
