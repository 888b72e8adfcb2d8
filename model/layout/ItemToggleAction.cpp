/*
 * Sets up the shared branch-hiding step for collapsing by giving it the sheet's TogglerID field
 * and the kToggler flag.
 */
#include "model/layout/ItemToggleAction.h"

#include "model/formula/sheet/DGMiscSheet.h"

ItemToggleAction::ItemToggleAction(DGItem* item, std::wstring name)
    : ItemToggleAction(std::vector<DGItem*>{item}, std::move(name)) {}

ItemToggleAction::ItemToggleAction(const std::vector<DGItem*>& items, std::wstring name)
    : BranchHidingAction(items, std::move(name), &DGMiscSheet::TogglerID, DGMiscSheet::kToggler) {}
