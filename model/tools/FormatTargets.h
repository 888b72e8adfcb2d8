#pragma once
// The items a format change of the selection goes to. A selected part of a
// shape-built chart stands for its series: the change goes to every shape
// of that series. Anything else goes to the item itself, or to each member
// of a multiple selection.
#include <vector>

#include "platform/gdiplus/Gdiplus.h"

class DGItem;

struct FormatTargets {
  std::vector<DGItem*> items;
  // The chart whose series the items are; null otherwise.
  DGItem* chart = nullptr;
  // The area to repaint, taken before the change: the chart's outline, or
  // the current item's.
  Gdiplus::RectF area;
};

FormatTargets FindFormatTargets(DGItem& current);

// The outline flags of the area: painted outline with its text.
inline constexpr unsigned kFormatTargetOutline = 11;
