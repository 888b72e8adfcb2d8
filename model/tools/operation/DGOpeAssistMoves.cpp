// Moves and resizes made by code rather than by a drag: each one whole
// operation of the bracket, recorded in the step the caller keeps pending.
#include <memory>

#include "model/core/DGItem.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/tools/operation/DetachBeforeMove.h"

namespace {

// The bracket around a change of the item already started.
template <class Change>
void Complete(Change change) {
  change();
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
}

}  // namespace

void DGOpeAssist::MoveShape(DGItem* item, float dx, float dy, bool noBackup) {
  MoveWithBranch(item, dx, dy, noBackup, true);
}

void DGOpeAssist::MoveShape2(DGItem* item, float dx, float dy, bool noBackup) {
  MoveWithBranch(item, dx, dy, noBackup, false);
}

void DGOpeAssist::MoveWithBranch(DGItem* item, float dx, float dy, bool noBackup, bool detach) {
  if (!item) return;
  // A collapsed branch travels with the shape that hides it.
  const std::unique_ptr<DGMulSel> cloud(item->GetToggleCloud(true));
  DGItem* target = cloud ? static_cast<DGItem*>(cloud.get()) : item;
  StartOperator(target, eMsgMove, noBackup);
  if (detach) DetachBeforeMove(target);
  Complete([&] { target->Move(dx, dy, false); });
}

void DGOpeAssist::MoveShapeIgnLock(DGItem* item, float dx, float dy) {
  if (!item) return;
  StartMoveIgnoreLock(item);
  Complete([&] { item->Move(dx, dy, true); });
}

void DGOpeAssist::SizeShape(DGItem* item, float dw, float dh, unsigned anchor) {
  if (!item) return;
  // Recorded, unlike a simulated move: a resize in a step that cannot undo
  // it would leave the step lying about what it restores.
  StartOperator(item, eMsgSize, false);
  Complete([&] { item->ScaleOffset(dw, dh, anchor); });
}

void DGOpeAssist::SizeShapeTo(DGItem* item, float width, float height, unsigned anchor) {
  if (!item) return;
  StartOperator(item, eMsgSize, false);
  Complete([&] { item->ScaleToSize(width, height, anchor); });
}
