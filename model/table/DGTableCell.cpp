#include "model/table/DGTableCell.h"

#include "model/table/DGTable.h"

DGTableCell::DGTableCell() { SetDirty(); }

DGTableCell::DGTableCell(const Gdiplus::RectF& rect) : DGTableCell() { SetRect(rect); }

void DGTableCell::Assign(const DGTableCell& other) {
  DGTextCell::Assign(other);
  m_borders = other.m_borders;
  m_table = nullptr;
}

void DGTableCell::SetParent(DGItem* owner) {
  DGTextCell::SetParent(owner);
  m_table = owner ? owner->ObjToTable() : nullptr;
}
