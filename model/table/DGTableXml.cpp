// The table's record: the item's record with the table's traits and its
// cells in list order.
#include <memory>
#include <string>
#include <string_view>

#include "base/QuarkManager.h"
#include "model/core/XmlFlags.h"
#include "model/core/XmlNames.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/table/DGTable.h"

// Writes the type itself and passes kTypeWritten to the base for that reason; the cells get the
// caller's flags without that bit. A parent that belongs to no document gets nothing written.
void DGTable::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  if (!parent || !parent->document()) return;
  SectionXml::AddAttribute(parent, "Type", "Table");
  DGItem::SaveTo(parent, flags | XmlFlags::kTypeWritten);
  SectionXml::AppendText(parent, "Traits", std::to_string(m_traits));
  // A table without cells writes no TableCells element at all, not an empty one.
  if (m_cells.empty()) return;
  rapidxml::xml_node<>* cells = SectionXml::AppendElement(parent, "TableCells");
  for (const auto& cell : m_cells) cell->SaveTo(cells, flags, nullptr);
}

// A non-zero index is taken as the section's name; zero means the name is looked up from the
// element. The result goes on to the base, so sections the table doesn't handle keep the name
// found here.
void DGTable::OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) {
  if (!element || element->type() != rapidxml::node_element) return;
  const int name = index != 0 ? index : SectionXml::NameQuark(*element);
  if (name == DocName::kTableCells) {
    for (const auto* child = SectionXml::FirstElement(*element); child; child = SectionXml::NextElement(*child)) {
      // Each cell is parsed before it joins the table, and cells join in document order, the order
      // in which SaveTo writes them.
      auto cell = std::make_unique<DGTableCell>();
      cell->Parse(child, flags);
      AddCell(std::move(cell));
    }
  } else if (name == DocName::kTraits) {
    // An empty text leaves the present traits as they are instead of setting them to zero.
    if (const std::string_view text = SectionXml::Text(element); !text.empty()) m_traits = SectionXml::ToFlagWord(text);
  } else if (name == QuarkManager::kDocumentUnknown) {
    // Older files named the traits "Trait"; their other old section names
    // mean nothing to a table.
    if (std::string_view(element->name(), element->name_size()) == "Trait") ParseOldTrait(*element, flags);
  } else {
    DGItem::OnBuildChild(element, flags, name);
  }
}

// An element without text holds no traits, so it goes to the base as an unknown section and
// m_traits stays.
void DGTable::ParseOldTrait(const rapidxml::xml_node<>& element, unsigned flags) {
  const std::string_view text = SectionXml::Text(&element);
  if (text.empty())
    DGItem::OnBuildChild(&element, flags, QuarkManager::kDocumentUnknown);
  else
    m_traits = SectionXml::ToFlagWord(text);
}
