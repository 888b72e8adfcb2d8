// XML of a text scheme: "ThemeText" with its base "TextFormat" and a
// "FontSchemeLst" of the seven font styles.
#include <string>

#include "model/formula/sheet/SectionXml.h"
#include "model/render/ThemeText.h"

void ThemeText::SaveTo(rapidxml::xml_node<>* parent) const {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, "ThemeText");
  if (!element) return;
  SaveHeader(element);
  m_textFormat.SaveTo(element);
  rapidxml::xml_node<>* list = SectionXml::AppendElement(element, "FontSchemeLst");
  // Row order is all that ties a list entry to its row, because Parse assigns entries by position.
  for (const FontScheme& font : m_fonts) font.SaveTo(list);
}

bool ThemeText::Parse(const rapidxml::xml_node<>* element, unsigned /*flags*/) {
  if (!element) return false;
  ParseHeader(*element);
  // Read before the font styles, because the fallback below copies m_textFormat into every row.
  if (const auto* format = SectionXml::First(*element, "TextFormat")) m_textFormat.Parse(format);
  const auto* list = SectionXml::First(*element, "FontSchemeLst");
  if (!list) {
    for (FontScheme& font : m_fonts) font.TakeFrom(m_textFormat);
    return true;
  }
  // Children past the seventh are ignored, and with fewer than seven the remaining rows keep what
  // they had. The child's name is not checked.
  size_t row = 0;
  for (const auto* font = SectionXml::FirstElement(*list); font && row < m_fonts.size();
       font = SectionXml::NextElement(*font))
    m_fonts[row++].Parse(*font);
  return true;
}
