// The operation assistant's share of formula commands: running an action
// row and queueing items for deletion.
#include <algorithm>

#include "model/core/DGItem.h"
#include "model/formula/engine/ExpSavedState.h"
#include "model/tools/DGOpeAssist.h"

std::vector<unsigned long> DGOpeAssist::s_vecToDelIDs;

void DGOpeAssist::ExecuteAction(DGItem* item, int index) {
  DGAction* row = item ? item->GetActionSheet().GetAt(index) : nullptr;
  if (!row) return;
  const ExpSavedState saved;
  // A failing Action formula leaves the document as far as it got; the
  // cell keeps the code of the failure.
  row->Action.Evaluate();
}

void DGOpeAssist::QueueDeletion(unsigned long id) {
  if (std::find(s_vecToDelIDs.begin(), s_vecToDelIDs.end(), id) == s_vecToDelIDs.end()) s_vecToDelIDs.push_back(id);
}
