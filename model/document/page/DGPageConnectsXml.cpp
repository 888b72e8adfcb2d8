// The connection table as XML: a "Connects" element with one "Connect" per
// glue record, for the whole page or for the records inside one item.
#include <string>

#include "model/document/page/DGPage.h"
#include "model/formula/sheet/SectionXml.h"

void DGPage::SaveConnects(rapidxml::xml_node<>* parent, DGItem* item) const {
  // An empty table writes no "Connects" element at all. In rapidxml the document is the memory
  // pool for nodes, so a parent outside a document is turned away.
  if (m_connects.empty() || !parent || !parent->document()) return;
  rapidxml::xml_node<>* connects = SectionXml::AppendElement(parent, "Connects");
  for (const DGConnect& record : m_connects) {
    // With an item given, a record is written only if both its ends lie inside that item; glue to
    // something outside is left out. If none qualifies, the "Connects" element stays empty.
    if (item && !(item->IsChildren(record.FromShape) && item->IsChildren(record.ToShape))) continue;
    rapidxml::xml_node<>* element = SectionXml::AppendElement(connects, "Connect");
    SectionXml::AddAttribute(element, "FromShape", std::to_string(record.FromShape));
    SectionXml::AddAttribute(element, "FromPart", std::to_string(record.FromPart));
    SectionXml::AddAttribute(element, "FromName", record.FromName);
    SectionXml::AddAttribute(element, "ToShape", std::to_string(record.ToShape));
    SectionXml::AddAttribute(element, "ToPart", std::to_string(record.ToPart));
    SectionXml::AddAttribute(element, "ToName", record.ToName);
  }
}

// Reading adds to the records already in the table; it does not clear them first.
void DGPage::ParseConnects(const rapidxml::xml_node<>* element) { ReadConnects(m_connects, element); }

// Fills whatever list it is given, so records can also be read apart from the page's table and
// have their IDs changed by ReplaceTempConnect. Element names are not checked: each child element
// gives one record.
void DGPage::ReadConnects(std::vector<DGConnect>& records, const rapidxml::xml_node<>* element) {
  if (!element) return;
  for (const auto* child = SectionXml::FirstElement(*element); child; child = SectionXml::NextElement(*child)) {
    DGConnect record;
    const auto number = [&](const char* name, auto& field) {
      const std::string_view text = SectionXml::AttributeText(*child, name);
      // A missing or empty attribute leaves the field at the value a new DGConnect has. The cast
      // goes to the field's own type, so one helper serves both the shape and the part fields.
      if (!text.empty()) field = static_cast<std::remove_reference_t<decltype(field)>>(SectionXml::ToFlagWord(text));
    };
    number("FromShape", record.FromShape);
    number("FromPart", record.FromPart);
    number("ToShape", record.ToShape);
    number("ToPart", record.ToPart);
    record.FromName = SectionXml::AttributeText(*child, "FromName");
    record.ToName = SectionXml::AttributeText(*child, "ToName");
    records.push_back(std::move(record));
  }
}
