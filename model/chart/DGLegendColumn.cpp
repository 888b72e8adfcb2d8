// Legend columns and their list.
#include "model/chart/DGLegendColumn.h"

// Copies, compares and looks up legend columns and keeps their owner pointers right. Copying a
// column leaves its owner alone; the collection sets it as a column enters through Add or Insert,
// and SetLegend passes a new owner to the columns already held.
void DGLegendColumn::Assign(const DGLegendColumn& other) {
  if (&other == this) return;
  m_name = other.m_name;
  m_headerText = other.m_headerText;
  m_text = other.m_text;
  m_type = other.m_type;
  m_contents = other.m_contents;
  m_widths = other.m_widths;
  m_height = other.m_height;
}

// Contents, widths and height are results of the layout and are not compared.
bool DGLegendColumn::SameContent(const DGLegendColumn& o) const {
  return m_name == o.m_name && m_headerText == o.m_headerText && m_text == o.m_text && m_type == o.m_type;
}

DGLegendColumn* DGLegendColumnCollection::Add(std::unique_ptr<DGLegendColumn> column) {
  return AddOwned(std::move(column), [this](DGLegendColumn& c) { c.SetLegend(m_legend); });
}

DGLegendColumn* DGLegendColumnCollection::Insert(int index, std::unique_ptr<DGLegendColumn> column) {
  return InsertOwned(index, std::move(column), [this](DGLegendColumn& c) { c.SetLegend(m_legend); });
}

void DGLegendColumnCollection::Remove(const std::wstring& name) { OwnedList::Remove(GetByName(name)); }

DGLegendColumn* DGLegendColumnCollection::GetByName(const std::wstring& name) const {
  for (const auto& column : m_items)
    if (column && column->m_name == name) return column.get();
  return nullptr;
}

void DGLegendColumnCollection::Assign(const DGLegendColumnCollection& other) {
  if (&other == this) return;
  Clear();
  // Null entries are skipped, so the copy can hold fewer columns. Add gives each copy this
  // collection's legend, not the source's.
  for (const auto& column : other.m_items)
    if (column) Add(std::make_unique<DGLegendColumn>(*column));
  m_rows = other.m_rows;
}

void DGLegendColumnCollection::SetLegend(DGLegend* legend) {
  m_legend = legend;
  for (const auto& column : m_items) column->SetLegend(legend);
}
