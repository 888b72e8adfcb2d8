// The table's editor inside the drawing view: while a cell of the selected
// table is edited, the view shows the table's editor over the cell as it
// shows the text editor over a block, and Tab and Shift+Tab carry the
// editing from cell to cell, a row being added after the last cell. The
// texts of a selected Gantt chart are edited in the shared editor, which
// the view shows in the same way.
#include "app/view/CEditorView.h"
#include "model/core/DGItem.h"
#include "model/gantt/DGGantt.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/text/edit/TextRichEdit.h"

namespace {

// The step that adds a row for Tab in the last cell.
constexpr unsigned kTabRowName = 8796;

}  // namespace

DGTable* CEditorView::EditedTable() const {
  DGItem* item = m_toolSet.GetActiveObj();
  DGTable* table = item ? item->ObjToTable() : nullptr;
  return table && table->GetPage() && table->IsEditing() ? table : nullptr;
}

DGGantt* CEditorView::EditedGantt() const {
  DGItem* item = m_toolSet.GetActiveObj();
  DGGantt* chart = item ? item->ObjToGantt() : nullptr;
  return chart && chart->GetPage() && chart->GetEditingCell() ? chart : nullptr;
}

bool CEditorView::TabInTable(bool backward) {
  DGTable* table = GetActiveTable();
  if (!table) return false;
  DGTableCell* next = backward ? table->GetNextCell(true, true) : table->GetNextCell();
  if (!next) return false;
  if (next == table->GetEditingCell()) {
    if (backward) return true;
    // The inserted row is left selected: its first cell comes next.
    RunTableStructure(*table, kTabRowName, [](DGTable& grown) {
      grown.InsertRow(true);
      return true;
    });
    next = table->GetNextCell();
    if (!next) return true;
  }
  table->StartEditCell(next);
  table->GetEditor().SetSel(0, -1);
  ViewInvalidateClient(kRepaintOverlay, true, false);
  return true;
}
