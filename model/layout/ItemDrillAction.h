#pragma once
// The step of a drill or undrill of diagram branches: the shapes given
// flip their driller bit, and the shapes recorded with AddDrilledShapes
// exchange their driller IDs with the ones recorded.
#include <string>
#include <vector>

#include "model/layout/BranchHidingAction.h"

class ItemDrillAction : public BranchHidingAction {
 public:
  ItemDrillAction(DGItem* item, std::wstring name);
  ItemDrillAction(const std::vector<DGItem*>& items, std::wstring name);

  void AddDrilledShapes(const std::vector<DGItem*>& shapes) { AddHiddenShapes(shapes); }
};
