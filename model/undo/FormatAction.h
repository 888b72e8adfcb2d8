#pragma once
// The base of the steps that change the format of items: it keeps the
// page, the items by ID, the format code and the items' sub-selections
// (a chart's part, a table's cells, a Gantt chart's tasks), so that undo
// and redo act on the part that was selected when the change was made.
//
// The creator builds the step before the change (the step copies the
// formats it will restore), files it with EmptyRedoStack and AddUndoAction
// and then makes the change itself; the first Execute is a redo.
//
// Each item's saved records are kept by its position among the items, not
// by a running count over all of them: an item removed meanwhile is
// skipped, and its records never reach the item after it.
#include <memory>
#include <string>
#include <vector>

#include "model/core/SubSelection.h"
#include "model/undo/Action.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;
class DGPage;

class FormatAction : public Action {
 public:
  // The page and the document are those of the first item; without an
  // item on a page of a document the step has no document and every pass
  // fails.
  FormatAction(unsigned code, std::wstring name, DGItem* first);

  unsigned GetCode() const { return m_code; }

 protected:
  // The change mask that gives text blocks their saved formats back: every
  // field, as saved, with the outline measured again. The saved rich text
  // restores the formatting of the runs after it.
  static constexpr unsigned kRestoreTextFormat = 0xFFFFFF08;

  static DGItem* First(const std::vector<DGItem*>& items) { return items.empty() ? nullptr : items.front(); }
  // Appends the item's ID, and with AddItem its sub-selection.
  void AddItemID(const DGItem& item);
  void AddItem(DGItem& item);
  void GetSelInfo(DGItem& item);
  // The item's recorded sub-selection comes back; false without a record.
  bool RestoreSelection(DGItem& item);

  // The shared pass over the items found again; Apply changes one item,
  // given its position among the recorded IDs. False without document,
  // view or page.
  bool RunPass(bool redo);
  virtual void Apply(DGItem& item, size_t position, bool redo) = 0;
  // The sub-selection is restored before each item's apply.
  virtual bool RestoresSelection() const { return true; }
  // The outline after the apply joins the repaint area too.
  virtual bool RepaintsAfter() const { return true; }
  // Runs after every item was applied, before the repaint.
  virtual void Finish(bool /*redo*/, std::vector<DGItem*>& /*found*/, Gdiplus::RectF& /*dirty*/) {}

  DGPage* FindPage() const;

 private:
  unsigned long m_pageID = 0;
  std::vector<unsigned long> m_itemIDs;
  unsigned m_code;
  struct SavedSelection {
    unsigned long itemID = 0;
    std::unique_ptr<SubSelection> selection;
  };
  std::vector<SavedSelection> m_selections;
};
