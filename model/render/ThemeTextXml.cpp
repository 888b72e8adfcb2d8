// XML of a text scheme: "ThemeText" with its base "TextFormat" and a
// "FontSchemeLst" of the seven font styles.
#include <string>

#include "base/StringConversions.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/ThemeText.h"

void ThemeText::SaveTo(rapidxml::xml_node<>* parent) const {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, "ThemeText");
  if (!element) return;
  if (!m_name.empty()) SectionXml::AddAttribute(element, "Name", WCSToUTF8(m_name));
  SectionXml::AddAttribute(element, "PreDefine", m_bPreDefine ? "TRUE" : "FALSE");
  if (m_variant != -1) SectionXml::AddAttribute(element, "Variant", std::to_string(m_variant));
  m_textFormat.SaveTo(element);
  rapidxml::xml_node<>* list = SectionXml::AppendElement(element, "FontSchemeLst");
  for (const FontScheme& font : m_fonts) font.SaveTo(list);
}

bool ThemeText::Parse(const rapidxml::xml_node<>* element, unsigned /*flags*/) {
  if (!element) return false;
  m_name = UTF8ToWCS(std::string(SectionXml::AttributeText(*element, "Name")).c_str());
  const std::string_view predefined = SectionXml::AttributeText(*element, "PreDefine");
  if (!predefined.empty()) m_bPreDefine = SectionXml::IsTrueText(predefined);
  const std::string_view variant = SectionXml::AttributeText(*element, "Variant");
  if (!variant.empty()) m_variant = SectionXml::ToInt(variant);
  if (const auto* format = SectionXml::First(*element, "TextFormat")) m_textFormat.Parse(format);
  const auto* list = SectionXml::First(*element, "FontSchemeLst");
  if (!list) {
    for (FontScheme& font : m_fonts) font.TakeFrom(m_textFormat);
    return true;
  }
  size_t row = 0;
  for (const auto* font = SectionXml::FirstElement(*list); font && row < m_fonts.size();
       font = SectionXml::NextElement(*font))
    m_fonts[row++].Parse(*font);
  return true;
}
