/*
 * Sets up the shared branch-hiding step for drilling by giving it the sheet's DrillerID field and
 * the kDriller flag.
 */
#include "model/layout/ItemDrillAction.h"

#include "model/formula/sheet/DGMiscSheet.h"

ItemDrillAction::ItemDrillAction(DGItem* item, std::wstring name)
    : ItemDrillAction(std::vector<DGItem*>{item}, std::move(name)) {}

ItemDrillAction::ItemDrillAction(const std::vector<DGItem*>& items, std::wstring name)
    : BranchHidingAction(items, std::move(name), &DGMiscSheet::DrillerID, DGMiscSheet::kDriller) {}
