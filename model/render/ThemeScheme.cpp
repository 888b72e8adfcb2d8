/*
 * Resolves row numbers and moves the shared header attributes between a scheme and its XML
 * element.
 */
#include "model/render/ThemeScheme.h"

#include "base/StringConversions.h"
#include "model/formula/sheet/SectionXml.h"

// The variant is not resolved a second time: for n = 9, variant 2 gives row 2, variant -1 gives
// row 3 and variant 8 gives -1.
int ThemeScheme::ResolveRow(int n) const {
  int row = n > kRows - 1 ? m_variant : n;
  if (row == -1) row = kDefaultRow;
  return row >= 0 && row < kRows ? row : -1;
}

void ThemeScheme::SaveHeader(rapidxml::xml_node<>* element) const {
  if (!m_name.empty()) SectionXml::AddAttribute(element, "Name", WCSToUTF8(m_name));
  SectionXml::AddAttribute(element, "PreDefine", m_bPreDefine ? "TRUE" : "FALSE");
  // A new scheme starts with -1, so leaving the attribute out reads back as the same value.
  if (m_variant != -1) SectionXml::AddAttribute(element, "Variant", std::to_string(m_variant));
}

void ThemeScheme::ParseHeader(const rapidxml::xml_node<>& element) {
  m_name = UTF8ToWCS(std::string(SectionXml::AttributeText(element, "Name")).c_str());
  const std::string_view predefined = SectionXml::AttributeText(element, "PreDefine");
  if (!predefined.empty()) m_bPreDefine = SectionXml::IsTrueText(predefined);
  const std::string_view variant = SectionXml::AttributeText(element, "Variant");
  if (!variant.empty()) m_variant = SectionXml::ToInt(variant);
}
