// What collapsed and drilled branches hid: the shapes whose toggler or
// driller ID names a collapsing or drilling shape. Those IDs and the sub
// lists come from files and may form loops; the walks keep their own stacks
// instead of recursing and take each shape once.
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"
#include "model/core/ToggleCloud.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/tools/operation/DGMulSel.h"

namespace {

using HidingID = int DGMiscSheet::*;
using HiddenIndex = std::unordered_map<int, std::vector<DGItem*>>;

// The items directly on the layer by the hiding ID they carry.
HiddenIndex IndexHidden(DGLayer& layer, HidingID hidingID) {
  HiddenIndex hiddenBy;
  ForEachChildItem(layer, [&](DGItem& item) {
    if (const int id = item.GetMiscSheet().*hidingID; id != 0) hiddenBy[id].push_back(&item);
  });
  return hiddenBy;
}

DGLayer* ActiveLayerOf(const DGItem& item) {
  const DGPage* page = item.GetPage();
  return page ? page->GetActiveLayer() : nullptr;
}

const std::vector<DGItem*>* HiddenBy(const HiddenIndex& index, const DGItem& item) {
  const auto found = index.find(static_cast<int>(item.GetID()));
  return found == index.end() ? nullptr : &found->second;
}

// One shape a walk reached, and whether its own hidden shapes follow it.
using Reached = std::pair<DGItem*, bool>;

// Depth-first, each shape followed at once by what expand(shape) lists;
// every shape taken once and never the start.
template <class Expand>
void WalkHidden(const DGItem& start, std::vector<DGItem*>& out, Expand expand) {
  std::unordered_set<const DGItem*> taken{&start};
  std::vector<std::pair<std::vector<Reached>, size_t>> stack;
  stack.emplace_back(expand(start), 0);
  while (!stack.empty()) {
    auto& [reached, next] = stack.back();
    if (next == reached.size()) {
      stack.pop_back();
      continue;
    }
    const auto [item, follow] = reached[next++];
    if (!taken.insert(item).second) continue;
    out.push_back(item);
    if (follow) stack.emplace_back(expand(*item), 0);
  }
}

// The shapes one kind of hiding hid below the item, each followed with
// recursive when it hid shapes the same way.
void HiddenShapes(const DGItem& item, HidingID hidingID, unsigned stateBit, std::vector<DGItem*>& out, bool recursive) {
  DGLayer* layer = ActiveLayerOf(item);
  if (!layer || !item.GetMiscSheet().IsMiscFlag(stateBit)) return;
  const HiddenIndex hiddenBy = IndexHidden(*layer, hidingID);
  WalkHidden(item, out, [&](const DGItem& shape) {
    std::vector<Reached> reached;
    if (!shape.GetMiscSheet().IsMiscFlag(stateBit)) return reached;
    if (const std::vector<DGItem*>* hidden = HiddenBy(hiddenBy, shape))
      for (DGItem* each : *hidden) reached.emplace_back(each, recursive && each->GetMiscSheet().IsMiscFlag(stateBit));
    return reached;
  });
}

}  // namespace

void DGItem::GetToggledShapes(std::vector<DGItem*>& out, bool recursive) const {
  HiddenShapes(*this, &DGMiscSheet::TogglerID, DGMiscSheet::kToggler, out, recursive);
}

void DGItem::GetDrilledShapes(std::vector<DGItem*>& out, bool recursive) const {
  HiddenShapes(*this, &DGMiscSheet::DrillerID, DGMiscSheet::kDriller, out, recursive);
}

void DGItem::GetTogDriShapes(std::vector<DGItem*>& out, bool recursive) const {
  DGLayer* layer = ActiveLayerOf(*this);
  if (!layer) return;
  const HiddenIndex drilledBy = IndexHidden(*layer, &DGMiscSheet::DrillerID);
  const HiddenIndex toggledBy = IndexHidden(*layer, &DGMiscSheet::TogglerID);
  WalkHidden(*this, out, [&](const DGItem& shape) {
    std::vector<Reached> reached;
    auto add = [&](const HiddenIndex& index, unsigned stateBit) {
      if (!shape.GetMiscSheet().IsMiscFlag(stateBit)) return;
      if (const std::vector<DGItem*>* hidden = HiddenBy(index, shape))
        for (DGItem* each : *hidden) reached.emplace_back(each, recursive && each->GetMiscSheet().IsMiscFlag(stateBit));
    };
    add(drilledBy, DGMiscSheet::kDriller);
    add(toggledBy, DGMiscSheet::kToggler);
    return reached;
  });
}

void DGItem::GetSubAndTogShapes(std::vector<DGItem*>& out) {
  const DGPage* page = GetPage();
  std::unordered_set<const DGItem*> taken{this};
  out.push_back(this);
  // Each entry: a shape whose sub list is being walked and how far.
  std::vector<std::pair<DGItem*, size_t>> stack;
  auto enter = [&](DGItem& shape) {
    if (!shape.IsToggler()) {
      stack.emplace_back(&shape, 0);
      return;
    }
    std::vector<DGItem*> hidden;
    shape.GetToggledShapes(hidden, true);
    for (DGItem* item : hidden)
      if (taken.insert(item).second) out.push_back(item);
  };
  enter(*this);
  while (page && !stack.empty()) {
    auto& [shape, next] = stack.back();
    const std::vector<int>& subs = shape->GetMiscSheet().SubLevel;
    if (next == subs.size()) {
      stack.pop_back();
      continue;
    }
    DGItem* sub = LookUpShape(*page, subs[next++]);
    if (!sub || !taken.insert(sub).second) continue;
    out.push_back(sub);
    enter(*sub);
  }
}

DGMulSel* DGItem::GetToggleCloud(bool all) {
  std::vector<DGItem*> members;
  AppendToggleCloudShapes(*this, all, members);
  KeepFirstOccurrences(members);
  if (members.size() < 2) return nullptr;
  auto* cloud = new DGMulSel(GetPage(), true);
  cloud->AddSubObjs(members);
  return cloud;
}
