#pragma once
// The generic undo step of the editor. While an edit runs, the editing
// code reports to the open step every item it is about to change, add or
// replace and every cell whose formula it is about to change; the step
// records the state before the change at that moment. Filed without being
// executed, it then exchanges the recorded state with the page's at every
// UnExecute and Execute, so that it alternates between before and after
// without limit, each execution leaving what the next one needs.
//
// Items are named by their IDs and looked up again at every execution.
// Only structure records hold items: one reference each, for items that are
// out of the tree at that moment (or before-images standing in for one
// that is in it). An item is covered by one structure record or by change
// records, never both; the first record of an item wins.
#include <memory>
#include <string>
#include <vector>

#include "model/undo/DGItemAction.h"
#include "model/undo/UndoBpShape.h"
#include "model/undo/UndoItemData.h"
#include "model/undo/UndoRebVal.h"

class FValue;

class DGItemChangeAction : public DGItemAction {
 public:
  DGItemChangeAction(DGPage* page, std::wstring name);
  // Lets go of every held item; one that nothing else holds dies with the
  // step.
  ~DGItemChangeAction() override;

  bool Execute() override { return Exchange(true); }
  bool UnExecute() override { return Exchange(false); }

  // --- recording, before the change; null items are ignored ---
  // A change record of the kind (UndoItemData's kinds) for the item, or for
  // each member of a multiple selection.
  void AddChangedItem(DGItem* item, int kind);
  void AddChangedItems(std::vector<DGItem*> items, int kind);
  // Items the edit added, put into the page when they have no parent yet.
  void AddAddedItem(DGItem* item);
  void AddAddedItems(std::vector<DGItem*> items);
  // A before-image of each item (backup kinds 2 to 4), with the formulas of
  // other items that refer to it.
  void AddBackupItem(DGItem* item, int kind);
  void AddBackupItems(std::vector<DGItem*> items, int kind);
  // The current formulas of the cells, each once per owner.
  void AddRebValue(FValue* cell);
  void AddRebValues(std::vector<FValue*>& cells);
  // True when a structure record names the item.
  bool IsShapeInBpList(const DGItem* item) const;

  // What the step holds, for tests and for the steps that read it.
  const std::vector<std::unique_ptr<UndoItemData>>& GetChangeRecords() const { return m_changes; }
  const std::vector<UndoBpShape>& GetStructureRecords() const { return m_backups; }
  const std::vector<std::unique_ptr<UndoRebValData>>& GetCellRecords() const { return m_cells; }

 protected:
  // Appends the items the structure records cover: a deleted item held by
  // its record, otherwise the live item with the record's ID.
  void GetBackupItems(std::vector<DGItem*>& items) const;
  UndoRebValData* GetRebValData(unsigned long itemID) const;
  // The newest change record of the item.
  UndoItemData* GetItemData(unsigned long itemID) const;

 private:
  // The whole execution: redo with true.
  bool Exchange(bool redo);
  // The passes of an execution, each storing what it replaced.
  void RemovalPass(DGPage& page, int kind, std::vector<DGObject*>& takenOut);
  void InsertionPass(DGPage& page, int kind, std::vector<DGObject*>& putBack, std::vector<DGItem*>& restored);
  void ExchangePass(DGPage& page, std::vector<DGItem*>& restored);
  void CellPass(DGPage& page);
  void ChangePass(DGPage& page, bool redo);
  // Takes the live item out of the tree into the record's reference.
  void TakeOut(DGItem& item);
  // Puts the record's item after the child with that ID (front when none)
  // and gives the record's reference back to the tree.
  void PutIn(DGObject& parent, DGItem& item, unsigned long prevSiblingID);

  // A change record of the kind filled from the item, unless the newest
  // one of the item already covers it.
  void RecordChange(DGItem& item, int kind);
  // The formulas of other items' cells that refer to the items.
  void RecordDependentFormulas(const std::vector<DGItem*>& items);
  void RecordFormula(FValue& cell);
  // Marks the covered items (and the given ones) with `bits`, or clears it.
  void MarkCovered(unsigned bits, bool on, const std::vector<DGItem*>& extra);

  std::vector<std::unique_ptr<UndoItemData>> m_changes;
  std::vector<std::unique_ptr<UndoRebValData>> m_cells;
  std::vector<UndoBpShape> m_backups;
};
