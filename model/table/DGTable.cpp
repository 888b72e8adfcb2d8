/*
 * Keeps a table's flat list of cells: copies, adds and finds them, works out row and column counts
 * and sizes from their boxes, and gathers or restores the selection. Rows and columns are not
 * stored; a cell at the left edge stands for a row and one at the top edge for a column. The
 * selection lives in each cell's state bits, so every query scans the list afresh. Selections kept
 * as indexes fit only while the list order stays the same.
 */
#include "model/table/DGTable.h"

#include <algorithm>

#include "model/core/DGObjectType.h"
#include "model/text/edit/TextRichEdit.h"

namespace {

// How many typing steps the cell editor can take back.
constexpr int kEditorUndoLimit = 100;

}  // namespace

DGTable::DGTable() : DGItem(eObjTable) {}

// Defined here, where TextRichEdit is complete; the header only declares it, and the unique_ptr
// members need the full type to delete it.
DGTable::~DGTable() = default;

void DGTable::Assign(const DGObject& other, int flags) {
  const DGTable* source = other.ObjToTable();
  if (!source) return;
  DGItem::Assign(other, flags);
  m_traits = source->m_traits;
  // Destroys the old cells, so pointers to them taken earlier are invalid from here on. The
  // editors and the navigation point are not copied.
  m_cells.clear();
  for (const auto& cell : source->m_cells) {
    auto copy = std::make_unique<DGTableCell>();
    copy->Assign(*cell);
    AddCell(std::move(copy));
  }
}

// The caller owns the returned table.
DGObject* DGTable::Clone(int flags) {
  auto* copy = new DGTable;
  copy->Assign(*this, flags);
  return copy;
}

TextRichEdit& DGTable::GetEditor() {
  if (!m_editor) {
    m_editor = std::make_unique<TextRichEdit>();
    // Only the typing editor gets this limit; the work editor keeps its default.
    m_editor->SetUndoLimit(kEditorUndoLimit);
  }
  return *m_editor;
}

TextRichEdit& DGTable::GetWorkEditor() {
  if (!m_workEditor) m_workEditor = std::make_unique<TextRichEdit>();
  return *m_workEditor;
}

// The cell must not be null, as its parent is set before it is stored.
void DGTable::AddCell(std::unique_ptr<DGTableCell> cell) {
  cell->SetParent(this);
  m_cells.push_back(std::move(cell));
}

void DGTable::InserCell(int position, std::unique_ptr<DGTableCell> cell) {
  cell->SetParent(this);
  // Clamps the position to the list: with four cells, -2 inserts at 0 and 9 at 4.
  const size_t at = std::min(static_cast<size_t>(std::max(position, 0)), m_cells.size());
  m_cells.insert(m_cells.begin() + static_cast<std::ptrdiff_t>(at), std::move(cell));
}

DGTableCell* DGTable::GetCellAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_cells.size()) return nullptr;
  return m_cells[static_cast<size_t>(index)].get();
}

int DGTable::GetCellIndex(const DGTableCell* cell) const {
  if (!cell) return -1;
  const auto found =
      std::find_if(m_cells.begin(), m_cells.end(), [cell](const auto& own) { return own.get() == cell; });
  return found == m_cells.end() ? -1 : static_cast<int>(found - m_cells.begin());
}

int DGTable::GetRowsCount() const {
  return static_cast<int>(std::count_if(m_cells.begin(), m_cells.end(),
                                        [](const auto& cell) { return cell->GetRect().X < table_axis::kSameEdge; }));
}

int DGTable::GetColsCount() const {
  return static_cast<int>(std::count_if(m_cells.begin(), m_cells.end(),
                                        [](const auto& cell) { return cell->GetRect().Y < table_axis::kSameEdge; }));
}

float DGTable::ScanTableWidth() const {
  float width = 0;
  // A merged cell in the top row adds its whole width, so the sum is still the table's width.
  for (const auto& cell : m_cells)
    if (cell->GetRect().Y < 1) width += cell->GetRect().Width;
  return width;
}

float DGTable::ScanTableHeight() const {
  float height = 0;
  for (const auto& cell : m_cells)
    if (cell->GetRect().X < 1) height += cell->GetRect().Height;
  return height;
}

bool DGTable::IsExistTrait(unsigned bits) const {
  return std::any_of(m_cells.begin(), m_cells.end(),
                     [bits](const auto& cell) { return (cell->GetTraits() & bits) != 0; });
}

void DGTable::CheckStatistics() {
  // Example: traits 0x30 with cells carrying only 0x20 become 0x20, the average bit being cleared.
  for (const unsigned bit : {kStatisticsSum, kStatisticsMaximum, kStatisticsMinimum, kStatisticsAverage})
    m_traits = IsExistTrait(bit) ? m_traits | bit : m_traits & ~bit;
}

void DGTable::GetSelectedCells(std::vector<DGTableCell*>& cells, bool onlySelected) const {
  cells.clear();
  const unsigned bits = onlySelected ? DGTableCell::kSelected : DGTableCell::kSelected | DGTableCell::kEditing;
  for (const auto& cell : m_cells)
    if (cell->GetState() & bits) cells.push_back(cell.get());
}

std::vector<DGTableCell*> DGTable::TargetCells() const {
  std::vector<DGTableCell*> cells;
  GetSelectedCells(cells, false);
  if (cells.empty())
    for (const auto& cell : m_cells) cells.push_back(cell.get());
  return cells;
}

int DGTable::GetSelectedCellNum() const {
  return static_cast<int>(std::count_if(m_cells.begin(), m_cells.end(), [](const auto& cell) {
    return (cell->GetState() & (DGTableCell::kSelected | DGTableCell::kEditing)) != 0;
  }));
}

// The indexes are appended without clearing the vector, unlike in GetSelectedCells, so callers
// pass an empty one.
void DGTable::GetSelectIndexs(std::vector<int>& selected, int& editing) const {
  editing = -1;
  for (size_t i = 0; i < m_cells.size(); ++i) {
    if (m_cells[i]->IsSelected()) selected.push_back(static_cast<int>(i));
    if (m_cells[i]->IsEditing()) editing = static_cast<int>(i);
  }
}

void DGTable::SelectIndexCells(const std::vector<int>& selected) {
  for (auto& cell : m_cells) cell->SetSelected(false);
  for (const int index : selected)
    if (index >= 0 && static_cast<size_t>(index) < m_cells.size())
      m_cells[static_cast<size_t>(index)]->SetSelected(true);
}
