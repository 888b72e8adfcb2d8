// Editing a table's cells: one cell at a time in the table's editor,
// whose text comes back into the cell when the edit ends and whose height
// the table then takes on.
#include <memory>
#include <vector>

#include "model/core/ScaleAnchor.h"
#include "model/core/SubSelection.h"
#include "model/render/DGView.h"
#include "model/table/DGTable.h"
#include "model/text/edit/TextRichEdit.h"

namespace {

// The view event that tells the program a cell's edit ended, with the
// cell's list position.
constexpr int kEventCellEditEnded = 8;

// The selected cells and the cell being edited (-1 for none), by their
// index in the table's cell list.
struct TableSubSelection : SubSelection {
  std::vector<int> cells;
  int editing = -1;
};

}  // namespace

void DGTable::StartEditCell(DGTableCell* cell) {
  if (!cell) return;
  for (const auto& each : m_cells) each->SetSelected(false);
  EndEditCell();
  cell->StartCellEdit(true);
}

bool DGTable::EndEditCell() {
  DGTableCell* edited = GetEditingCell();
  if (!edited) return false;
  const int index = GetCellIndex(edited);
  const float grown = CellAutoSuite(edited);
  edited->EndCellEdit();
  // The editor serves the next cell empty.
  GetEditor().Clear();
  GetEditor().ShowWindow(false);
  GetEditor().SetParentView(nullptr);
  if (grown != 0) ResizeItem(0, grown, ScaleAnchor::kTopMiddle);
  if (DGView* view = GetDGView()) view->ViewEventsProc(kEventCellEditEnded, index);
  return true;
}

DGTableCell* DGTable::GetEditingCell() const {
  for (const auto& cell : m_cells)
    if (cell->IsEditing()) return cell.get();
  return nullptr;
}

DGTableCell* DGTable::StartEditCell(Gdiplus::PointF point) {
  for (const auto& each : m_cells) each->SetSelected(false);
  DGTableCell* cell = GetCellAt(point);
  if (!cell) return nullptr;
  EndEditCell();
  cell->StartCellEdit(true);
  // The caret at the click, in the editor's own pixels.
  const CRect box = cell->GetRichEditRect(true);
  const int at = GetEditor().CharFromPos({static_cast<int>(point.X - static_cast<float>(box.left)),
                                          static_cast<int>(point.Y - static_cast<float>(box.top))});
  if (at >= 0) GetEditor().SetSel(at, at);
  return cell;
}

void DGTable::StartEditCell(int index) {
  DGTableCell* cell = nullptr;
  bool replace = false;
  if (index == -1) {
    std::vector<DGTableCell*> selected;
    GetSelectedCells(selected, false);
    replace = !selected.empty();
    cell = replace ? selected.front() : GetCellAt(0);
  } else {
    cell = GetCellAt(index);
  }
  for (const auto& each : m_cells) each->SetSelected(false);
  if (!cell) return;
  EndEditCell();
  cell->StartCellEdit(true);
  if (!replace) return;
  // What is typed next replaces the cell's text.
  GetEditor().SetSel(0, -1);
  GetEditor().Clear();
}

void DGTable::OnCellChangeRichEdit() {
  if (DGTableCell* cell = GetEditingCell()) cell->OnCellChangeRichEdit();
}

bool DGTable::DeleteCellText() {
  if (IsEditing()) return false;
  std::vector<DGTableCell*> selected;
  GetSelectedCells(selected, true);
  if (selected.empty()) return false;
  for (DGTableCell* cell : selected) cell->SetCellRtf2(L"");
  ClearSelFlag(true);
  selected.front()->StartCellEdit(true);
  return true;
}

std::unique_ptr<SubSelection> DGTable::SaveSubSelection() const {
  auto saved = std::make_unique<TableSubSelection>();
  GetSelectIndexs(saved->cells, saved->editing);
  return saved;
}

void DGTable::RestoreSubSelection(const SubSelection& saved) {
  const auto* cells = dynamic_cast<const TableSubSelection*>(&saved);
  if (!cells) return;
  SelectIndexCells(cells->cells, cells->editing);
  if (cells->cells.empty() && cells->editing == -1) EndEditCell();
}

void DGTable::SelectIndexCells(const std::vector<int>& selected, int editing) {
  SelectIndexCells(selected);
  DGTableCell* edited = GetEditingCell();
  if (editing == -1) {
    if (!selected.empty()) EndEditCell();
    return;
  }
  DGTableCell* wanted = GetCellAt(editing);
  if (!wanted || wanted == edited) return;
  EndEditCell();
  wanted->SetSelected(true);
}
