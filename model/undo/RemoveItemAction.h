#pragma once
// A step that removes items from their parents and can put them back in the
// same places. Items elsewhere whose formulas referred to the removed ones
// (connectors glued to them, for one) stay on the page with those formulas
// cut loose, keeping their last values; undo brings back their versions
// with the formulas, so they follow the restored items again, and redo
// exchanges the versions once more. Made while the items are in the tree;
// its first Execute removes them.
//
// Every pass checks all that it needs before it changes anything: one that
// cannot be completed returns false and leaves the page as it was.
#include <vector>

#include "model/core/RefPtr.h"
#include "model/undo/ItemAction.h"

class DGObject;

class RemoveItemAction : public ItemAction {
 public:
  explicit RemoveItemAction(DGItem* item);
  explicit RemoveItemAction(const std::vector<DGItem*>& items);
  ~RemoveItemAction() override;

  // Takes the items out.
  bool Execute() override;
  // Puts them back after the siblings they followed.
  bool UnExecute() override;

 protected:
  // Records the items (up to the first null or unnumbered one) and the
  // items that depend on them, and cuts the dependants' formulas loose.
  void InitActionData(std::vector<DGItem*> items);

  std::vector<unsigned long> m_parentIDs;
  // While the items are out: the ID of the sibling each followed (0: first).
  std::vector<unsigned long> m_itemIDs;
  // The items while they are out; empty otherwise.
  std::vector<RefPtr<DGItem>> m_removed;
  std::vector<unsigned long> m_dependentIDs;
  std::vector<unsigned long> m_dependentParentIDs;
  // The versions of the dependants that are out of the tree.
  std::vector<RefPtr<DGItem>> m_dependentCopies;
  bool m_firstRun = true;

 private:
  // A live object of the page and the parent it is a child of.
  struct Placed {
    DGObject* parent;
    DGItem* item;
  };
  // The live dependants, all of them or false.
  bool FindDependents(DGPage& page, std::vector<Placed>& live) const;
  // Puts each held version in place of the live one, which the step holds
  // from then on.
  void ExchangeDependents(const std::vector<Placed>& live, Gdiplus::RectF& dirty);
};
