/*
 * Gathers the shapes that go along with an item into the caller's list. Appending makes no check
 * for repeats, so a caller that wants each shape once runs KeepFirstOccurrences on the list
 * afterwards.
 */
#include "model/core/ToggleCloud.h"

#include <unordered_set>

#include "model/core/DGItem.h"

void AppendToggleCloudShapes(DGItem& item, bool all, std::vector<DGItem*>& out) {
  const bool hasBranch = !item.GetMiscSheet().SubLevel.empty();
  if (all) {
    out.push_back(&item);
    item.GetTogDriShapes(out, true);
    if (hasBranch) item.GetSubAndTogShapes(out);
  } else if (item.IsToggler()) {
    out.push_back(&item);
    item.GetToggledShapes(out, true);
  } else if (!hasBranch) {
    out.push_back(&item);
  } else {
    item.GetSubAndTogShapes(out);
  }
}

void KeepFirstOccurrences(std::vector<DGItem*>& items) {
  std::unordered_set<const DGItem*> taken;
  // insert reports false for a pointer already taken, so {a, b, a} shrinks to {a, b}.
  std::erase_if(items, [&taken](const DGItem* item) { return !taken.insert(item).second; });
}
