#pragma once
// The step of a change of z-order. It records, for the container of an item
// (or of each member of a multiple selection), the order of its children;
// every execution puts the recorded order back and keeps the order it
// replaced, so undo and redo alternate without limit. The z-order commands
// make it before they move the item among its siblings.
#include <string>
#include <vector>

#include "model/undo/Action.h"

class DGItem;
class DGObject;
class DGPage;

class ReorderAction : public Action {
 public:
  // Records nothing without an item, a page or a document.
  ReorderAction(DGItem* item, std::wstring name);

  bool Execute() override { return UnExecute(); }
  // False, changing no order, without the page or when a recorded parent
  // is gone or a recorded order is not exactly its current children in
  // another order (children gone, added, moved elsewhere or named twice).
  bool UnExecute() override;

 protected:
  unsigned long m_pageID = 0;
  // Each container at most once, with its children's IDs in drawing order.
  std::vector<unsigned long> m_parentIDs;
  std::vector<std::vector<unsigned long>> m_childOrders;

 private:
  void RecordChildrenOf(const DGObject* parent);
  // The children of each recorded parent in their recorded order; false
  // when one cannot be had.
  bool ResolveOrders(DGPage& page, std::vector<std::pair<DGObject*, std::vector<DGObject*>>>& orders) const;
};
