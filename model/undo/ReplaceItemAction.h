#pragma once
// A step that exchanges items for other objects carrying the same IDs (a
// shape swapped for a rebuilt version of itself). Made while the given
// items are still in the tree, each with a parent; the caller then takes
// each out, handing its reference to the step, and puts the new version
// in its place. Every execution puts the held objects back in place of the
// live ones with their IDs and holds those instead, so undo and redo
// alternate without limit; the shapes whose formulas read the items are
// linked again and everything is placed and glued anew.
//
// A pass checks every ID and parent before it changes anything: one that
// cannot be completed returns false and leaves the page as it was.
#include <vector>

#include "model/core/RefPtr.h"
#include "model/undo/ItemAction.h"

class ReplaceItemAction : public ItemAction {
 public:
  // Takes over one reference to each item from the caller.
  explicit ReplaceItemAction(DGItem* item);
  explicit ReplaceItemAction(const std::vector<DGItem*>& items);
  // Lets go of the objects it holds out of the tree.
  ~ReplaceItemAction() override;

  bool Execute() override { return UnExecute(); }
  bool UnExecute() override;

 protected:
  std::vector<unsigned long> m_parentIDs;
  std::vector<unsigned long> m_itemIDs;
  // The objects the next pass puts into the tree, one reference each.
  std::vector<RefPtr<DGItem>> m_outOfTree;
  std::vector<unsigned long> m_dependentIDs;
};
