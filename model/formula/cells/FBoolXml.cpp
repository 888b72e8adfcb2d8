// The XML forms of a boolean cell.
#include "model/formula/cells/CellXml.h"
#include "model/formula/cells/FBool.h"

void FBool::SaveTo(rapidxml::xml_node<>* parent, std::string name, unsigned flags) {
  if (flags & CellXml::kAttributeForm) {
    SaveTo8(parent, std::move(name), flags);
    return;
  }
  CellXml::Node* element = CellXml::AppendCell(parent, name, m_value ? "1" : "0");
  // The value is in the element by now, so a save that leaves out the formula still keeps the
  // result.
  if (!element || !WritesFormula(flags)) return;
  if (!IsNoFormula()) CellXml::AddAttribute(element, "F", GetFormulaU8());
}

void FBool::SaveTo8(rapidxml::xml_node<>* parent, std::string name, unsigned flags) {
  // The element's text stays empty because the value goes into "V".
  CellXml::Node* element = CellXml::AppendCell(parent, name, "");
  if (!element) return;
  CellXml::AddAttribute(element, "V", m_value ? "1" : "0");
  if (!WritesFormula(flags)) return;
  if (!IsNoFormula()) CellXml::AddAttribute(element, "F", GetFormulaU8());
}

// Writes the result alone, whether or not the cell has a formula.
void FBool::SaveValueTo(rapidxml::xml_node<>* parent, std::string name) {
  if (CellXml::Node* element = CellXml::AppendCell(parent, name, ""))
    CellXml::AddAttribute(element, "V", m_value ? "1" : "0");
}

void FBool::Parse(const rapidxml::xml_node<>* element) {
  if (!element) return;
  if (const CellXml::Attribute* formula = CellXml::Find(*element, "F")) SetFormulaShared(CellXml::TextOf(*formula));
  // A missing or empty "V" leaves the value as it was; text other than the true forms, such as
  // "2", reads as false.
  if (const CellXml::Attribute* value = CellXml::Find(*element, "V"); value && value->value_size())
    m_value = CellXml::IsTrueText(CellXml::TextOf(*value));
  // Read after "V", so the element's own text wins when both are present: "V" of "1" with the text
  // "0" ends as false.
  if (element->value_size()) m_value = CellXml::IsTrueText(CellXml::TextOf(*element));
}
