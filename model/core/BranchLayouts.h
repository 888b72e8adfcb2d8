#pragma once
// The layout code and connector style of a mind-map or org-chart branch
// (DGItem::SetLayoutMode and SetFlexoStyle, on one item or on the members of
// a selection), each followed by the layout of its tree. The layouts lie
// above the lower model (model/layout), which installs these when the
// library loads; without them no item belongs to such a tree, and nothing
// changes.
#include <vector>

#include "model/core/eFlexoStyle.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;

namespace BranchLayouts {

struct Handlers {
  Gdiplus::RectF (*setItemLayout)(DGItem& item, int layout, int mode) = nullptr;
  Gdiplus::RectF (*setItemStyle)(DGItem& item, eFlexoStyle style) = nullptr;
  Gdiplus::RectF (*setMembersLayout)(const std::vector<DGItem*>& members, int layout, int mode) = nullptr;
  Gdiplus::RectF (*setMembersStyle)(const std::vector<DGItem*>& members, eFlexoStyle style) = nullptr;
};

void Install(const Handlers& handlers);
// Each the installed handler's changed area; empty while none is installed.
Gdiplus::RectF SetItemLayout(DGItem& item, int layout, int mode);
Gdiplus::RectF SetItemStyle(DGItem& item, eFlexoStyle style);
Gdiplus::RectF SetMembersLayout(const std::vector<DGItem*>& members, int layout, int mode);
Gdiplus::RectF SetMembersStyle(const std::vector<DGItem*>& members, eFlexoStyle style);

}  // namespace BranchLayouts
