// XML of an effect scheme: "ThemeEffect" with one "ShapeFormat" per row.
#include <string>

#include "model/formula/sheet/SectionXml.h"
#include "model/render/ThemeEffect.h"

void ThemeEffect::SaveTo(rapidxml::xml_node<>* parent) const {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, "ThemeEffect");
  if (!element) return;
  SaveHeader(element);
  for (const ShapeFormat& row : m_rows) row.SaveTo(element);
}

bool ThemeEffect::Parse(const rapidxml::xml_node<>* element, unsigned flags) {
  if (!element) return false;
  ParseHeader(*element);
  // A child of another name still takes its row's place.
  size_t row = 0;
  for (const auto* child = SectionXml::FirstElement(*element); child; child = SectionXml::NextElement(*child)) {
    if (row == m_rows.size()) return false;
    if (std::string_view(child->name(), child->name_size()) == "ShapeFormat") m_rows[row].Parse(child, flags);
    ++row;
  }
  return true;
}
