/*
 * Reduces nodes to the tops of their trees, marking each top with kSelCollected while gathering so
 * that repeats are skipped without searching the list.
 */
#include "model/layout/LayoutTrees.h"

#include "model/core/DGItem.h"

std::vector<DGItem*> TreeTops(const std::vector<DGItem*>& nodes) {
  std::vector<DGItem*> tops;
  for (DGItem* node : nodes) {
    DGItem* top = node ? node->GetTopLvShape() : nullptr;
    // A top that carries the flag on entry is left out, so it must be clear beforehand.
    if (!top || top->IsSelFlag(DGItem::kSelCollected)) continue;
    top->AddSelFlag(DGItem::kSelCollected, false);
    tops.push_back(top);
  }
  for (DGItem* top : tops) top->RemoveSelFlag(DGItem::kSelCollected, false);
  return tops;
}

std::vector<DGItem*> SelectedTreeTops(DGItem& selection, bool (*isMember)(const DGItem&)) {
  std::vector<DGItem*> members;
  selection.GetObjectVector(members);
  std::erase_if(members, [isMember](const DGItem* member) { return !member || !isMember(*member); });
  return TreeTops(members);
}
