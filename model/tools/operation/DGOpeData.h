#pragma once
// One propagation record of the operation assistant: the cells whose change
// is being carried to their dependants and the items that own them. While a
// record is on the assistant's stack, cells and items destroyed by a trigger
// can be nulled in it, and the remaining work skips them.
#include <vector>

class FValue;
class DGItem;

struct DGOpeData {
  DGOpeData() = default;
  DGOpeData(const DGOpeData&) = delete;
  DGOpeData& operator=(const DGOpeData&) = delete;
  // Emptying a record releases its cells' marks.
  ~DGOpeData() { Clear(); }

  void Clear();

  std::vector<FValue*> values;
  std::vector<DGItem*> items;
  int flag = 0;
};
