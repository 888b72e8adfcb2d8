/*
 * Wraps changes to a multiple selection in the undo and operation calls of DGOpeAssist, whose
 * state is static and shared. Run opens the undo step, then the operation, makes the change and
 * closes them in reverse order.
 */
#include "model/tools/SelectionEdit.h"

#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// The kind of AddAction that records only the lock words.
constexpr int kLockWordsStep = 72;

bool FollowsReference(DGMessage_Type kind) { return kind == eMsgAlign || kind == eMsgSameSize; }

bool CarriesOperateRect(DGMessage_Type kind) { return kind == eMsgMove || kind == eMsgRotate; }

}  // namespace

Gdiplus::RectF SelectionEdit::Run(DGMulSel& selection, DGMessage_Type kind,
                                  const std::function<void(DGMulSel&)>& change) {
  DGPage* page = selection.GetPage();
  // Tested before anything is opened, so that the early return leaves no operation or step
  // pending.
  if (!page || (FollowsReference(kind) && !selection.GetRefObj())) return {};
  DGOpeAssist::PreUndoAction(page, kind);
  DGOpeAssist::StartOperator(&selection, kind);
  change(selection);
  DGOpeAssist::UpdateOperateData();
  // Read while the operation is still open, after UpdateOperateData has taken in the change.
  const Gdiplus::RectF dirty = DGOpeAssist::GetUnionDirtyRect();
  DGOpeAssist::FinishOperator();
  DGOpeAssist::AddUndoAction();
  if (!CarriesOperateRect(kind)) selection.ResetOperateRect();
  return dirty;
}

void SelectionEdit::SetLock(DGMulSel& selection, unsigned word) {
  if (!selection.GetRefObj()) return;
  // Recorded before the flags change, so that the step holds the old lock words.
  DGOpeAssist::AddAction(&selection, kLockWordsStep, {});
  selection.SetLockFlag(word);
}
