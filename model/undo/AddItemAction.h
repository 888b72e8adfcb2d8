#pragma once
// A step that inserts new items into a page, with the changes of existing
// items that the insertion causes, made for ActionManager::DoAction: its
// first Execute performs the insertion. UnExecute takes the items out again
// and Execute puts them back; the changed items alternate with saved
// copies. The editing paths record insertions with the item change step;
// this one belongs to the library's interface.
#include <string>
#include <vector>

#include "model/core/RefPtr.h"
#include "model/undo/ItemAction.h"

class DGObject;

class AddItemAction : public ItemAction {
 public:
  // Inserts the item under parent (which must not be null); the state after
  // the insertion selects it, and a text shape's first text block.
  AddItemAction(DGObject* parent, DGItem* item, std::wstring name);
  // The same for several items, in order; nothing is held for a null
  // parent or no items, and a null entry ends the list.
  AddItemAction(DGObject* parent, const std::vector<DGItem*>& items, std::wstring name);
  ~AddItemAction() override;

  // Existing items the insertion changes; saved before the first Execute.
  void SetChangedObjs(const std::vector<DGItem*>& items);

  bool Execute() override;
  bool UnExecute() override;

 private:
  // Puts saved item j in place of the live one with changed ID j, each
  // object taken out becoming the saved one, and unites both outlines into
  // dirty; false when one is missing.
  bool ExchangeChanged(DGPage& page, Gdiplus::RectF& dirty);
  // The first parent, found in the page; null when gone.
  DGObject* FirstParent(DGPage& page) const;

  std::vector<unsigned long> m_parentIDs;
  std::vector<unsigned long> m_addedIDs;
  // The items while they are out of the tree.
  std::vector<RefPtr<DGItem>> m_pending;
  std::vector<unsigned long> m_changedIDs;
  std::vector<DGItem*> m_changed;
  // The saved versions of the changed items while they are out of the tree.
  std::vector<RefPtr<DGItem>> m_saved;
};
