// The XML forms of a text cell.
#include "model/formula/cells/CellXml.h"
#include "model/formula/cells/FString.h"

void FString::SaveTo(rapidxml::xml_node<>* parent, std::string name, unsigned flags) {
  // The element form holds the text as the element's content, the attribute form in V with the
  // content left empty.
  if (flags & CellXml::kAttributeForm) {
    SaveTo8(parent, std::move(name), flags);
    return;
  }
  CellXml::Node* element = CellXml::AppendCell(parent, name, m_value);
  if (!element) return;
  if (WritesFormula(flags) && !IsNoFormula()) CellXml::AddAttribute(element, "F", GetFormulaU8());
  CellXml::AddAttribute(element, "U", "STR");
}

void FString::SaveTo8(rapidxml::xml_node<>* parent, std::string name, unsigned flags) {
  CellXml::Node* element = CellXml::AppendCell(parent, name, "");
  if (!element) return;
  CellXml::AddAttribute(element, "V", m_value);
  if (WritesFormula(flags) && !IsNoFormula()) CellXml::AddAttribute(element, "F", GetFormulaU8());
  CellXml::AddAttribute(element, "U", "STR");
}

// The formula is never written here, whatever it reads, so the element stands for a plain text.
void FString::SaveValueTo(rapidxml::xml_node<>* parent, std::string name) {
  CellXml::Node* element = CellXml::AppendCell(parent, name, "");
  if (!element) return;
  CellXml::AddAttribute(element, "V", m_value);
  CellXml::AddAttribute(element, "U", "STR");
}

void FString::Parse(const rapidxml::xml_node<>* element) {
  if (!element) return;
  // An attribute that is absent leaves the cell's present formula or text as it is.
  if (const CellXml::Attribute* formula = CellXml::Find(*element, "F")) SetFormulaShared(CellXml::TextOf(*formula));
  if (const CellXml::Attribute* value = CellXml::Find(*element, "V")) m_value = CellXml::TextOf(*value);
  if (CellXml::Find(*element, "U")) m_valueUnit = VT_STR;
  // Content, when there is some, wins over V: V "a" with content "b" gives "b". Empty content, as
  // SaveTo8 writes it, keeps the text from V.
  if (element->value_size()) m_value = CellXml::TextOf(*element);
}
