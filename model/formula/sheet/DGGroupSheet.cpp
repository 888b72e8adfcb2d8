/*
 * Two plain settings of a group are read from and written to child elements, with no cells or
 * formulas involved.
 */
#include "model/formula/sheet/DGGroupSheet.h"

#include <string>

#include "model/formula/sheet/SectionXml.h"

bool DGGroupSheet::Parse(const rapidxml::xml_node<>* node) {
  if (!node) return false;
  // A missing or empty element leaves the present setting alone; on a new sheet SelectMode thus
  // stays 1.
  if (const std::string_view mode = SectionXml::Text(SectionXml::First(*node, "SelectMode")); !mode.empty())
    SelectMode = SectionXml::ToInt(mode);
  if (const std::string_view shadow = SectionXml::Text(SectionXml::Last(*node, "GroupShadow")); !shadow.empty())
    GroupShadow = SectionXml::IsTrueText(shadow);
  return true;
}

void DGGroupSheet::SaveTo(rapidxml::xml_node<>* parent, unsigned /*flags*/) const {
  rapidxml::xml_node<>* section = SectionXml::AppendElement(parent, "GroupProps");
  if (!section) return;
  // Both settings are written even at their defaults.
  SectionXml::AppendText(section, "SelectMode", std::to_string(SelectMode));
  SectionXml::AppendText(section, "GroupShadow", GroupShadow ? "TRUE" : "FALSE");
}
