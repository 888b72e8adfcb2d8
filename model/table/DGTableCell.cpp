/*
 * Keeps the state a table cell adds to a text cell: building it, copying it, writing it to XML,
 * reading it back and starting a neighbour from it. SaveTo and Parse use the same child names, so
 * a name changed in one must change in the other. SetParent sets the link to the table, a plain
 * pointer the cell never frees, and starting or ending an edit goes through that link and does
 * nothing while it is null.
 */
#include "model/table/DGTableCell.h"

#include <algorithm>
#include <string>

#include "model/formula/cells/CellXml.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/table/DGTable.h"

namespace {

// A text height beyond any screen comes from a damaged file; the layout
// adds it to pixel positions, which must not overflow.
constexpr int kMostTextHeight = 1 << 20;

}  // namespace

DGTableCell::DGTableCell() { SetDirty(); }

DGTableCell::DGTableCell(const Gdiplus::RectF& rect) : DGTableCell() {
  SetRect(rect);
  m_expectHeight = rect.Height;
}

void DGTableCell::Assign(const DGTableCell& other) {
  DGTextCell::Assign(other);
  m_borders = other.m_borders;
  m_traits = other.m_traits;
  m_expectHeight = other.m_expectHeight;
  m_margins = other.m_margins;
  // Cleared directly, not through SetParent, so the copy measures 0 until SetParent gives it a
  // table.
  m_table = nullptr;
}

void DGTableCell::SaveTo(rapidxml::xml_node<>* parent, unsigned /*flags*/, const char* /*name*/) {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, "TableCell");
  if (!element) return;
  SaveBox(element);
  SectionXml::AppendText(element, "Borders", std::to_string(m_borders));
  SectionXml::AppendText(element, "Traits", std::to_string(m_traits));
  SectionXml::AppendText(element, "ExpectHeight", CellXml::NumberText(m_expectHeight));
  SectionXml::AppendText(element, "MinHeight", std::to_string(GetTextHeight()));
  m_margins.SaveTo(element);
  SaveContent(element);
}

bool DGTableCell::Parse(const rapidxml::xml_node<>* element, unsigned flags) {
  // The text cell's part is read first; if that fails, the borders, traits, heights and margins
  // keep their present values.
  if (!DGTextCell::Parse(element, flags)) return false;
  if (const std::string_view text = SectionXml::Text(SectionXml::First(*element, "Borders")); !text.empty())
    m_borders = SectionXml::ToFlagWord(text);
  if (const std::string_view text = SectionXml::Text(SectionXml::First(*element, "Traits")); !text.empty())
    m_traits = SectionXml::ToFlagWord(text);
  ReadFloat(*element, "ExpectHeight", m_expectHeight);
  // A negative number becomes 0, which GetMinSize takes as not measured and replaces by the height
  // of one line.
  if (const std::string_view text = SectionXml::Text(SectionXml::First(*element, "MinHeight")); !text.empty())
    SetTextHeight(std::clamp(SectionXml::ToInt(text), 0, kMostTextHeight));
  m_margins.Parse(SectionXml::First(*element, "Margins"));
  return true;
}

std::unique_ptr<DGTableCell> DGTableCell::NewCellLike(const Gdiplus::RectF& box) {
  auto cell = std::make_unique<DGTableCell>(box);
  cell->m_borders = m_borders;
  cell->m_traits = m_traits;
  cell->m_margins = m_margins;
  cell->GetCellFormat().Assign(GetCellFormat(), false, true);
  cell->GetCellTextFormat() = GetCellTextFormat();
  // The new cell has no table yet: the caller owns it and has to call SetParent before it can be
  // measured.
  cell->SetSelected(true);
  return cell;
}

void DGTableCell::CellStartEdit() {
  if (m_table) m_table->StartEditCell(this);
}

void DGTableCell::CellEndEdit() {
  if (m_table) m_table->EndEditCell();
}

void DGTableCell::SetParent(DGItem* owner) {
  DGTextCell::SetParent(owner);
  m_table = owner ? owner->ObjToTable() : nullptr;
}
