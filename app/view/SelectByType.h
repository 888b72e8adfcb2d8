#pragma once
// Which top-level items of a layer the select-by-type dialog takes for the
// kinds the user checked. The kinds are tried in a fixed order, the first
// that takes an item adds it, so every item is listed at most once.
#include <vector>

class DGItem;
class DGLayer;

namespace SelectByType {

struct Kinds {
  bool groups = false;
  bool shapes = false;
  bool connectors = false;
  bool pictures = false;
  bool oleObjects = false;
  bool guideLines = false;
};

// The direct children of the layer that the kinds take, in layer order;
// items inside groups are not visited.
std::vector<DGItem*> Collect(const DGLayer& layer, const Kinds& kinds);

}  // namespace SelectByType
