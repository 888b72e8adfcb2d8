#include "model/layout/LayoutTrees.h"

#include "model/core/DGItem.h"

std::vector<DGItem*> SelectedTreeTops(DGItem& selection, bool (*isMember)(const DGItem&)) {
  std::vector<DGItem*> members;
  selection.GetObjectVector(members);
  std::vector<DGItem*> tops;
  for (DGItem* member : members) {
    if (!member || !isMember(*member)) continue;
    DGItem* top = member->GetTopLvShape();
    if (!top || top->IsSelFlag(DGItem::kSelCollected)) continue;
    top->AddSelFlag(DGItem::kSelCollected, false);
    tops.push_back(top);
  }
  for (DGItem* top : tops) top->RemoveSelFlag(DGItem::kSelCollected, false);
  return tops;
}
