// What a collapsed branch hid: the shapes whose toggler ID names a
// collapsed shape. Toggler IDs come from files and may form loops; the walk
// keeps its own list instead of recursing and takes each shape once.
#include <unordered_map>
#include <unordered_set>

#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"

void DGItem::GetToggledShapes(std::vector<DGItem*>& out, bool recursive) const {
  const DGPage* page = GetPage();
  DGLayer* layer = page ? page->GetActiveLayer() : nullptr;
  if (!layer || !m_miscSheet.IsMiscFlag(DGMiscSheet::kToggler)) return;
  std::unordered_map<int, std::vector<DGItem*>> hiddenBy;
  ForEachChildItem(*layer, [&](DGItem& item) {
    if (item.m_miscSheet.TogglerID != 0) hiddenBy[item.m_miscSheet.TogglerID].push_back(&item);
  });
  std::unordered_set<const DGItem*> taken{this};
  // Each entry: the shapes one collapsed shape hid and how far they are done.
  std::vector<std::pair<const std::vector<DGItem*>*, size_t>> stack;
  auto open = [&](const DGItem& collapsed) {
    const auto found = hiddenBy.find(static_cast<int>(collapsed.GetID()));
    if (found != hiddenBy.end()) stack.emplace_back(&found->second, 0);
  };
  open(*this);
  while (!stack.empty()) {
    auto& [hidden, next] = stack.back();
    if (next == hidden->size()) {
      stack.pop_back();
      continue;
    }
    DGItem* item = (*hidden)[next++];
    if (!taken.insert(item).second) continue;
    out.push_back(item);
    if (recursive && item->m_miscSheet.IsMiscFlag(DGMiscSheet::kToggler)) open(*item);
  }
}
