// The table's editor inside the drawing view: while a cell of the selected
// table is edited, the view shows the table's editor over the cell as it
// shows the text editor over a block, and Tab and Shift+Tab carry the
// editing from cell to cell, a row being added after the last cell. The
// texts of a selected Gantt chart are edited in the shared editor, which
// the view shows in the same way. The arrows move the editing between
// cells once the caret reaches the text's edge, and Shift+arrow extends
// the cell selection.
#include <vector>

#include <wx/defs.h>

#include "app/view/CEditorView.h"
#include "model/core/DGItem.h"
#include "model/gantt/DGGantt.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/table/TableEdit.h"
#include "model/text/edit/TextRichEdit.h"

namespace {

bool Backward(int code) { return code == WXK_LEFT || code == WXK_UP; }

// Whether the caret of the cell's editor stands at the edge of its text
// that the arrow points to: the start, the end, the first or the last line.
bool CaretAtEdge(const TextRichEdit& editor, int code) {
  long start = 0, end = 0;
  editor.GetSel(start, end);
  if (start != end) return false;
  const int line = editor.LineFromChar(end);
  switch (code) {
    case WXK_LEFT:
      return end == 0;
    case WXK_RIGHT:
      return end == editor.GetTextLength();
    case WXK_UP:
      return line == 0;
    default:
      return line + 1 == editor.GetLineCount();
  }
}

int DirectionOf(int code) {
  switch (code) {
    case WXK_LEFT:
      return DGTable::kLeft;
    case WXK_RIGHT:
      return DGTable::kRight;
    case WXK_UP:
      return DGTable::kUp;
    default:
      return DGTable::kDown;
  }
}

// The editing goes on in the cell with the caret at the end of its text
// when the key went back, at its start otherwise.
void EditCellFrom(DGTable& table, DGTableCell& cell, int code) {
  table.StartEditCell(&cell);
  const long caret = Backward(code) ? table.GetEditor().GetTextLength() : 0;
  table.GetEditor().SetSel(caret, caret);
}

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
    RepaintTableChange(TableEdit::InsertRow(*table, true));
    next = table->GetNextCell();
    if (!next) return true;
  }
  table->StartEditCell(next);
  table->GetEditor().SetSel(0, -1);
  ViewInvalidateClient(kRepaintOverlay, true, false);
  return true;
}

bool CEditorView::ArrowInTable(int code, bool shift) {
  DGTable* table = GetActiveTable();
  if (!table) return false;
  if (table->IsEditing() && !CaretAtEdge(table->GetEditor(), code)) return false;
  return shift ? ExtendCellSelection(*table, code) : MoveToNeighbourCell(*table, code);
}

bool CEditorView::MoveToNeighbourCell(DGTable& table, int code) {
  const bool alongRow = code == WXK_LEFT || code == WXK_RIGHT;
  DGTableCell* next = table.GetNextCell(Backward(code), alongRow);
  if (!next || next == table.GetEditingCell()) return false;
  EditCellFrom(table, *next, code);
  ViewInvalidateClient(kRepaintOverlay, true, false);
  return true;
}

bool CEditorView::ExtendCellSelection(DGTable& table, int code) {
  // An anchor of another table, or one gone, starts anew.
  if (!m_tableAnchor || table.GetCellIndex(m_tableAnchor) < 0) {
    std::vector<DGTableCell*> selected;
    table.GetSelectedCells(selected, false);
    m_tableAnchor = selected.empty() ? nullptr : selected.front();
  }
  if (!table.ExpandSelection(DirectionOf(code), m_tableAnchor)) return false;
  std::vector<DGTableCell*> selected;
  table.GetSelectedCells(selected, false);
  if (selected.size() == 1) EditCellFrom(table, *selected.front(), code);
  ViewInvalidateClient(kRepaintOverlay, true, false);
  return true;
}
