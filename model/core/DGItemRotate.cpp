// Turning items: a box turns about its own pin by its angle cell, a line by
// turning its end points about its page pin, and any item about a page
// point by its angle and pin cells. "LockRotate" vetoes every turn.
#include <cmath>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/ItemAngles.h"

using Gdiplus::PointF;

namespace {

bool IsTurnLocked(const DGItem& item) { return item.IsLockFlag(DGProtectionSheetU::kLockRotate); }

// Takes the item and the shape through which it hangs off its super-shape
// out of the super-shape's list, unless the super-shape is being laid out
// with the shape (selection bit 0x1000000), which keeps the tree.
void LeaveHierarchy(DGItem& item) {
  constexpr unsigned kLaidOutWithBranch = 0x1000000;
  if (item.GetMiscSheet().SuperLevel == 0) return;
  DGItem* super = item.GetSuperShape();
  if (!super) return;
  DGItem* con = item.GetShapeConToSuperViaMe();
  auto detach = [super](DGItem& member) {
    super->RemoveSubShape(static_cast<int>(member.GetID()));
    member.GetMiscSheet().SuperLevel = 0;
  };
  if (!super->IsSelFlag(kLaidOutWithBranch)) {
    detach(item);
    if (con) detach(*con);
  } else if (con && !con->IsSelFlag(kLaidOutWithBranch)) {
    detach(item);
    detach(*con);
  }
}

}  // namespace

void DGItem::Rotate(float angle) {
  if (IsTurnLocked(*this) || !std::isfinite(angle)) return;
  if (!IsConnector()) {
    SetGlobalAngle(GetGlobalAngle() + angle);
    return;
  }
  LeaveHierarchy(*this);
  PointF ends[2] = {GetBeginPt(true), GetEndPt(true)};
  Gdiplus::Matrix turn;
  turn.RotateAt(angle, GetGlobalPin());
  turn.TransformPoints(ends, 2);
  SetBeginPt(ends[0]);
  SetEndPt(ends[1]);
  // A turned line no longer reaches what its ends were glued to.
  RemoveConnect(DGConnectTo::kPartBegin);
  RemoveConnect(DGConnectTo::kPartEnd);
}

void DGItem::RotateAt(float angle, PointF center) {
  if (IsTurnLocked(*this) || !std::isfinite(angle) || !center.IsFinite()) return;
  m_angle.SetResultFloat(WrapItemAngle(m_angle + angle));
  Gdiplus::Matrix turn;
  turn.RotateAt(angle, center);
  if (DGItem* group = GetGroupParent()) {
    SetPointFormulaInParent(group, m_parentPin, turn.Transform(GetGlobalPin()), true);
    SetSize(GetWidth(), GetHeight(), true, true);
    return;
  }
  const PointF pin = turn.Transform(m_parentPin.ResultPointF());
  m_parentPin.X.SetResultFloat(pin.X);
  m_parentPin.Y.SetResultFloat(pin.Y);
}

void DGItem::RotateTo(float angle) {
  if (IsTurnLocked(*this)) return;
  Rotate(angle - m_angle);
}
