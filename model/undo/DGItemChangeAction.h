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
#include <functional>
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
  // The change kind of a page's own layout values.
  static constexpr int kPageValues = 6;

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
  // Items the edit deletes: recorded and taken out of the tree here. The
  // super- and sub-shape links of the shapes that stay are mended, and the
  // formulas of other items that referred to them lose their formulas
  // (keeping their values) until undo brings both back.
  void AddDeleteItem(DGItem* item);
  void AddDeleteItems(std::vector<DGItem*> items);
  // A before-image of each item (backup kinds 2 to 4), with the formulas of
  // other items that refer to it.
  void AddBackupItem(DGItem* item, int kind);
  void AddBackupItems(std::vector<DGItem*> items, int kind);
  // Items the caller replaces in the tree by others with their IDs: the
  // records hold the items themselves, on the reference the caller hands
  // over when it takes each out.
  void AddNoCloneBpItems(std::vector<DGItem*> items);
  // A copy of an item about to move into or out of a group, recorded as
  // deleted; with withSuper its super-shape's links as well, and formulas
  // of others naming its own cells are cleared.
  void AddGroupDelItem(DGItem* item, bool withSuper);
  // The current formulas of the cells, each once per owner.
  void AddRebValue(FValue* cell);
  void AddRebValues(std::vector<FValue*>& cells);
  // Entries the caller prepared for the item's cells before changing them.
  void AddRebValues(DGItem* item, std::vector<UndoRebVal>& entries);
  // The page's own layout values (numbering level, distances, precision),
  // once per step.
  void BackPageDist();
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
  // Takes the live item out of the tree into a reference for a record.
  RefPtr<DGItem> TakeOut(DGItem& item);
  // Puts a record's item after the child with that ID (front when none),
  // the tree taking over from the record; returns the item.
  DGItem* PutIn(DGObject& parent, RefPtr<DGItem> item, unsigned long prevSiblingID);

  // A change record of the kind filled from the item, unless the newest
  // one of the item already covers it.
  void RecordChange(DGItem& item, int kind);
  // The formulas of other items' cells that refer to the items; returns
  // those cells, each once.
  std::vector<FValue*> RecordDependentFormulas(const std::vector<DGItem*>& items);
  // The links of the super-shape and of the shape glued through a deleted
  // connector, which stay on the page.
  void UnlinkDeleted(DGPage& page, DGItem& deleted);
  void RecordFormula(FValue& cell);
  // The item's cell record, appended when it has none.
  UndoRebValData& CellRecordOf(unsigned long itemID);
  // Calls record for each item not covered yet, the covered and the given
  // items carrying both marks meanwhile, and records the formulas of other
  // items that name the items it recorded (it answered true).
  void BackUpEach(const std::vector<DGItem*>& items, const std::function<bool(DGItem&)>& record);
  // Marks the covered items (and the given ones) with `bits`, or clears it.
  void MarkCovered(unsigned bits, bool on, const std::vector<DGItem*>& extra);

  std::vector<std::unique_ptr<UndoItemData>> m_changes;
  std::vector<std::unique_ptr<UndoRebValData>> m_cells;
  std::vector<UndoBpShape> m_backups;
};
