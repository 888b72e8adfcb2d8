// What a move breaks, let go of before the move: a line's superior and
// glue, a wall's T-joints, a follower's superior, the guide glue of sides.
#include "model/tools/operation/DetachBeforeMove.h"

#include <utility>
#include <vector>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/UndoBpShape.h"

namespace {

// A shape that follows its superior (a mark beside a mind-map topic).
constexpr int kKindFollower = 11;
constexpr int kRecordStructure = 3;
constexpr int kWallTJoint = 3;

// Does nothing for null or without a pending step. Callers run it before they remove the
// sub-shape, while the structure is still as it was.
void RecordStructure(DGItem* item) {
  if (item && DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddChangedItem(item, kRecordStructure);
}

void BackUp(DGItem& item) {
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddBackupItem(&item, UndoBpShape::kReplaced);
}

// A follower lets go of its superior, and of the glue of its first control.
void DetachFollower(DGItem& item) {
  DGItem* super = item.GetSuperShape();
  if (super) {
    RecordStructure(super);
    super->RemoveSubShape(static_cast<int>(item.GetID()));
  }
  const DGControl* first = item.GetControlSheet().GetAt(0);
  // The glue is found under the control's ID plus a base. Without it the superior has already let
  // go, but SuperLevel stays as it is.
  if (!first || !item.IsConnected(first->ID + DGConnectTo::kPartInwardBase)) return;
  // Backed up before the glue and level change, so the backup is taken of the glued state.
  BackUp(item);
  item.RemoveConnect(first->ID + DGConnectTo::kPartInwardBase);
  item.GetMiscSheet().SuperLevel = 0;
}

// A moved wall gives up its T-joints; its corners stay.
void ReleaseWallTJoints(DGItem& wall) {
  std::vector<FValue*> reset;
  for (const auto& [joint, met] : {std::pair{"BXM", "BP"}, std::pair{"EXM", "EP"}}) {
    DGVariant* code = wall.GetUserSheet().GetByName(joint, true);
    // Any other code is passed over together with its partner. With BXM at 3 and EXM at 1, BXM and
    // BP become 0 while EXM and EP keep their values.
    if (!code || code->Value.ResultFloat() != kWallTJoint) continue;
    code->Value.ClearFormula();
    code->Value.SetResultDouble(0);
    reset.push_back(&code->Value);
    if (DGVariant* target = wall.GetUserSheet().GetByName(met, true)) {
      target->Value.ClearFormula();
      target->Value.SetResultDouble(0);
      reset.push_back(&target->Value);
    }
  }
  // One update carries the cells of both ends, and a wall without T-joints causes none.
  if (!reset.empty()) DGOpeAssist::UpdateFormulaValueHS(&wall, reset, true, true);
}

void DetachMember(DGMulSel& selection, DGItem& member) {
  // Lines in a selection keep their superior and glue.
  if (member.IsConnector()) return;
  DGItem* super = member.GetSuperShape();
  // A follower whose superior is selected too takes the other branch and loses guide glue alone.
  if (ShapeKinds::Of(member) == kKindFollower && super && !selection.IsSubShape(super))
    DetachFollower(member);
  else
    member.ClearGuideConnects();
}

}  // namespace

void DetachLineFromSuperior(DGItem& line) {
  if (line.GetMiscSheet().SuperLevel == 0) return;
  DGItem* super = line.GetSuperShape();
  // Both shapes are looked up while the line still has its place in the structure, before either
  // is detached.
  DGItem* viaMe = line.GetShapeConToSuperViaMe();
  if (super) {
    RecordStructure(super);
    super->RemoveSubShape(static_cast<int>(line.GetID()));
    line.GetMiscSheet().SuperLevel = 0;
  }
  if (viaMe) {
    RecordStructure(viaMe);
    // The shape glued through the line loses its level even when there is no superior to remove it
    // from.
    if (super) super->RemoveSubShape(static_cast<int>(viaMe->GetID()));
    viaMe->GetMiscSheet().SuperLevel = 0;
  }
}

void DetachBeforeMove(DGItem* item) {
  if (!item) return;
  if (item->GetObjectType() == eObjMulSel) {
    auto& selection = static_cast<DGMulSel&>(*item);
    std::vector<DGItem*> members;
    selection.GetObjectVector(members);
    for (DGItem* member : members) DetachMember(selection, *member);
    return;
  }
  if (item->IsConnector()) {
    DetachLineFromSuperior(*item);
    // One default-made target serves both calls, and the flag picks the end.
    DGConnectTo free;
    item->ConnectToCPoint(free, true);
    item->ConnectToCPoint(free, false);
    if (ShapeKinds::Of(*item) == ShapeKinds::kWall) ReleaseWallTJoints(*item);
    return;
  }
  if (ShapeKinds::Of(*item) == kKindFollower) {
    DetachFollower(*item);
    return;
  }
  item->ClearGuideConnects();
}
