#pragma once
// Glue changes an item's cells and connection points outside the
// operation's own lists: the pending undo step keeps a before-image of the
// item first, once per step.
#include "model/core/DGItem.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/UndoBpShape.h"

inline void BackUpForGlue(DGItem& item) {
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddBackupItem(&item, UndoBpShape::kReplaced);
}
