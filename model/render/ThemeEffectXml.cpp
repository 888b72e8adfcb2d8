// XML of an effect scheme: "ThemeEffect" with one "ShapeFormat" per row.
#include <string>

#include "base/StringConversions.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/ThemeEffect.h"

void ThemeEffect::SaveTo(rapidxml::xml_node<>* parent) const {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, "ThemeEffect");
  if (!element) return;
  if (!m_name.empty()) SectionXml::AddAttribute(element, "Name", WCSToUTF8(m_name));
  SectionXml::AddAttribute(element, "PreDefine", m_bPreDefine ? "TRUE" : "FALSE");
  if (m_variant != -1) SectionXml::AddAttribute(element, "Variant", std::to_string(m_variant));
  for (const ShapeFormat& row : m_rows) row.SaveTo(element);
}

bool ThemeEffect::Parse(const rapidxml::xml_node<>* element, unsigned flags) {
  if (!element) return false;
  m_name = UTF8ToWCS(std::string(SectionXml::AttributeText(*element, "Name")).c_str());
  const std::string_view predefined = SectionXml::AttributeText(*element, "PreDefine");
  if (!predefined.empty()) m_bPreDefine = SectionXml::IsTrueText(predefined);
  const std::string_view variant = SectionXml::AttributeText(*element, "Variant");
  if (!variant.empty()) m_variant = SectionXml::ToInt(variant);
  // A child of another name still takes its row's place.
  size_t row = 0;
  for (const auto* child = SectionXml::FirstElement(*element); child; child = SectionXml::NextElement(*child)) {
    if (row == m_rows.size()) return false;
    if (std::string_view(child->name(), child->name_size()) == "ShapeFormat") m_rows[row].Parse(child, flags);
    ++row;
  }
  return true;
}
