/*
 * Brackets one grid edit: Open has to run before the item changes, so that the backup holds its
 * former state.
 */
#include "model/shapesheet/SheetUndoStep.h"

#include "model/core/DGItem.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/StepNames.h"
#include "model/undo/UndoBpShape.h"

namespace sheet_step {

void Open(DGItem& item, unsigned nameID) {
  DGOpeAssist::PreUndoAction(item.GetPage(), StepNames::Load(nameID));
  // The pending action is touched only when one is ready.
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddBackupItem(&item, UndoBpShape::kReplaced);
}

void Close(bool took) {
  if (took)
    DGOpeAssist::AddUndoAction();
  else
    DGOpeAssist::ClearUndoAction();
}

}  // namespace sheet_step
