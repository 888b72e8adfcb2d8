#pragma once
// The step of a collapse or expansion of diagram branches: the shapes given flip their
// toggler bit, and the shapes recorded with AddToggledShapes exchange their
// toggler IDs with the ones recorded.
#include <string>
#include <vector>

#include "model/layout/BranchHidingAction.h"

class ItemToggleAction : public BranchHidingAction {
 public:
  ItemToggleAction(DGItem* item, std::wstring name);
  ItemToggleAction(const std::vector<DGItem*>& items, std::wstring name);

  void AddToggledShapes(const std::vector<DGItem*>& shapes) { AddHiddenShapes(shapes); }
};
