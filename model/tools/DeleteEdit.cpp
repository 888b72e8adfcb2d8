/*
 * Tests the delete lock before anything else: a locked item ends the call, a multiple selection is
 * narrowed to its unlocked members, and any other item goes straight to DGOpeAssist. The result
 * tells the caller what the lock kept.
 */
#include "model/tools/DeleteEdit.h"

#include <vector>

#include "model/core/DGItem.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// Deletes the members not locked against deletion; whether any was kept.
DeleteEdit::Kept DeleteUnlockedMembers(DGMulSel& selection, bool cut) {
  std::vector<DGItem*> unlocked;
  for (DGItem* member : selection.GetObjectList())
    if (!DeleteEdit::IsLocked(*member)) unlocked.push_back(member);
  // Counted before the deletion: 3 members with 1 locked give 2 < 3, so kSomeMembers. When all are
  // locked nothing is deleted and the result is the same.
  const bool kept = unlocked.size() < selection.GetObjectList().size();
  if (!unlocked.empty()) DGOpeAssist::DeleteShapes(unlocked, cut);
  return kept ? DeleteEdit::Kept::kSomeMembers : DeleteEdit::Kept::kNothing;
}

}  // namespace

namespace DeleteEdit {

bool IsLocked(const DGItem& item) { return item.IsLockFlag(DGProtectionSheetU::kLockDelete); }

Kept Cut(DGItem& item) {
  if (IsLocked(item)) return Kept::kTheItem;
  if (DGMulSel* selection = item.ObjToMultiSel()) return DeleteUnlockedMembers(*selection, true);
  DGOpeAssist::DeleteShape(&item, true);
  return Kept::kNothing;
}

Kept Delete(DGItem& item) {
  if (IsLocked(item)) return Kept::kTheItem;
  if (DGMulSel* selection = item.ObjToMultiSel()) return DeleteUnlockedMembers(*selection, false);
  // A parent returned here is deleted in place of the item; Cut has no such step.
  DGItem* emptied = item.ObjToTable() ? nullptr : item.GetEmtpyParent();
  DGOpeAssist::DeleteShape(emptied ? emptied : &item, false);
  return Kept::kNothing;
}

}  // namespace DeleteEdit
