// Editing a table's cells: one cell at a time in the table's editor,
// whose text comes back into the cell when the edit ends and whose height
// the table then takes on.
#include "model/core/ScaleAnchor.h"
#include "model/render/DGView.h"
#include "model/table/DGTable.h"
#include "model/text/edit/TextRichEdit.h"

namespace {

// The view event that tells the program a cell's edit ended, with the
// cell's list position.
constexpr int kEventCellEditEnded = 8;

}  // namespace

void DGTable::StartEditCell(DGTableCell* cell) {
  if (!cell) return;
  for (const auto& each : m_cells) each->SetSelected(false);
  EndEditCell();
  cell->StartCellEdit(true);
}

bool DGTable::EndEditCell() {
  DGTableCell* edited = nullptr;
  for (const auto& cell : m_cells)
    if (cell->IsEditing()) edited = cell.get();
  if (!edited) return false;
  const int index = GetCellIndex(edited);
  const float grown = CellAutoSuite(edited);
  edited->EndCellEdit();
  // The editor serves the next cell empty.
  GetEditor().Clear();
  GetEditor().ShowWindow(false);
  if (grown != 0) ResizeItem(0, grown, ScaleAnchor::kTopMiddle);
  if (DGView* view = GetDGView()) view->ViewEventsProc(kEventCellEditEnded, index);
  return true;
}
