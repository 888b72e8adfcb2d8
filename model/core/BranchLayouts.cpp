/*
 * Passes layout and style changes to function pointers installed at run time. DGItem's two methods
 * forward to the item calls, and all calls read one process-wide table, so Install has to run
 * before they have any effect.
 */
#include "model/core/BranchLayouts.h"

#include "model/core/DGItem.h"

using Gdiplus::RectF;

namespace {

BranchLayouts::Handlers& InstalledBranchLayouts() {
  // Made on first use, so Install may run even while other source files initialise their statics.
  static BranchLayouts::Handlers handlers;
  return handlers;
}

}  // namespace

// Replaces all four handlers together; one left null makes its call return an empty area.
void BranchLayouts::Install(const Handlers& handlers) { InstalledBranchLayouts() = handlers; }

RectF BranchLayouts::SetItemLayout(DGItem& item, int layout, int mode) {
  const auto set = InstalledBranchLayouts().setItemLayout;
  return set ? set(item, layout, mode) : RectF();
}

RectF BranchLayouts::SetItemStyle(DGItem& item, eFlexoStyle style) {
  const auto set = InstalledBranchLayouts().setItemStyle;
  return set ? set(item, style) : RectF();
}

RectF BranchLayouts::SetMembersLayout(const std::vector<DGItem*>& members, int layout, int mode) {
  const auto set = InstalledBranchLayouts().setMembersLayout;
  return set ? set(members, layout, mode) : RectF();
}

RectF BranchLayouts::SetMembersStyle(const std::vector<DGItem*>& members, eFlexoStyle style) {
  const auto set = InstalledBranchLayouts().setMembersStyle;
  return set ? set(members, style) : RectF();
}

RectF DGItem::SetLayoutMode(int layout, int mode) { return BranchLayouts::SetItemLayout(*this, layout, mode); }

RectF DGItem::SetFlexoStyle(eFlexoStyle style) { return BranchLayouts::SetItemStyle(*this, style); }
