#include "model/table/DGTable.h"

#include <algorithm>

#include "model/core/DGObjectType.h"

DGTable::DGTable() : DGItem(eObjTable) {}

DGTable::~DGTable() = default;

void DGTable::Assign(const DGObject& other, int flags) {
  const DGTable* source = other.ObjToTable();
  if (!source) return;
  DGItem::Assign(other, flags);
  m_traits = source->m_traits;
  m_cells.clear();
  for (const auto& cell : source->m_cells) {
    auto copy = std::make_unique<DGTableCell>();
    copy->Assign(*cell);
    AddCell(std::move(copy));
  }
}

DGObject* DGTable::Clone(int flags) {
  auto* copy = new DGTable;
  copy->Assign(*this, flags);
  return copy;
}

void DGTable::AddCell(std::unique_ptr<DGTableCell> cell) {
  cell->SetParent(this);
  m_cells.push_back(std::move(cell));
}

int DGTable::GetSelectedCellNum() const {
  return static_cast<int>(std::count_if(m_cells.begin(), m_cells.end(), [](const auto& cell) {
    return (cell->GetState() & (DGTableCell::kSelected | DGTableCell::kEditing)) != 0;
  }));
}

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
