// The operation assistant's share of formula commands: running an action
// row and queueing items for deletion.
#include <algorithm>

#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/formula/engine/ExpSavedState.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/StepNames.h"

std::vector<unsigned long> DGOpeAssist::s_vecToDelIDs;

void DGOpeAssist::ExecuteAction(DGItem* item, int index) {
  DGAction* row = item ? item->GetActionSheet().GetAt(index) : nullptr;
  if (!row || row->Action.IsNoFormula()) return;
  DGPage* page = item->GetPage();
  // The action is one edit: a command that opened a step gets it there,
  // otherwise it gets a step of its own, named by its menu text.
  const bool ownStep = page && !s_pUndoAction;
  if (ownStep) PreUndoAction(page, StepNames::OrUnknown(UTF8ToWCS(row->Menu.ResultStringU8())));
  // A change record, not a before-image: an item the step holds an image
  // of could not be deleted by the action into the same step.
  if (UndoActReady()) s_pUndoAction->AddChangedItem(item, DGItem::kUndoFull);
  s_vecToDelIDs.clear();
  // The cell's value is only the run's answer; kept as it was, so that
  // undo, which restores the item's cells, finds the page as before.
  const float answerBefore = row->Action.ResultFloat();
  {
    const ExpSavedState saved;
    // A failing Action formula leaves the document as far as it got.
    row->Action.Evaluate();
  }
  // Looked up again: the action may have edited the item's rows.
  if (DGAction* ran = item->GetActionSheet().GetAt(index)) ran->Action.SetFloatValue(answerBefore);
  DeleteQueued(page);
  if (ownStep) AddUndoAction();
}

void DGOpeAssist::DeleteQueued(DGPage* page) {
  std::vector<DGItem*> items;
  for (unsigned long id : s_vecToDelIDs) {
    DGObject* object = page ? page->GetObjectByID(id) : nullptr;
    if (DGItem* queued = object ? object->ObjToItem() : nullptr) items.push_back(queued);
  }
  s_vecToDelIDs.clear();
  if (!items.empty()) DeleteShapes(std::move(items), false);
}

void DGOpeAssist::QueueDeletion(unsigned long id) {
  if (std::find(s_vecToDelIDs.begin(), s_vecToDelIDs.end(), id) == s_vecToDelIDs.end()) s_vecToDelIDs.push_back(id);
}
