#pragma once
// The base of the steps that change the format of items: it keeps the
// page, the items by ID, the format code and the sub-selections of the
// charts, tables and Gantt charts among them, so that undo and redo act on
// the chart part, cells or tasks that were selected when the change was
// made.
//
// The creator builds the step before the change (the step copies the
// formats it will restore), files it with EmptyRedoStack and AddUndoAction
// and then makes the change itself; the first Execute is a redo.
//
// Each item's saved records are kept by its position among the items, not
// by a running count over all of them: an item removed meanwhile is
// skipped, and its records never reach the item after it.
#include <string>
#include <vector>

#include "model/undo/Action.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGChart;
class DGItem;
class DGPage;
class DGGantt;
class DGTable;

class FormatAction : public Action {
 public:
  // A chart's sub-selection: kind, series and data point (-1 where the
  // kind has none).
  struct ChartSelInfo {
    int chartID = 0;
    int kind = 0;
    int series = -1;
    int point = -1;
  };
  // A table's selected cells and the cell being edited (-1 for none), by
  // their index in the table's cell list.
  struct TableSelInfo {
    int tableID = 0;
    std::vector<int> cells;
    int editing = -1;
  };
  // A Gantt chart's selected tasks by their task ID, which stays with a
  // task when rows are inserted, deleted or moved above it.
  struct GanttSelInfo {
    int ganttID = 0;
    std::vector<int> taskIDs;
  };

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
  // The chart's recorded part is picked again, for the redo too: the saved
  // formats are that part's, and a redo on another part would change a
  // part the undo cannot give back. False without a record.
  bool SetChartSel(DGChart& chart);
  // The table's recorded selection comes back; false without a record.
  bool SetTableSel(DGTable& table);
  // The chart's recorded task selection comes back; false without a record.
  bool SetGanttSel(DGGantt& gantt);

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
  std::vector<ChartSelInfo> m_chartSels;
  std::vector<TableSelInfo> m_tableSels;
  std::vector<GanttSelInfo> m_ganttSels;
};
