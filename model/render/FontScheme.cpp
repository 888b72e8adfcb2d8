/*
 * Carries a font style between the scheme's own fields, a TextFormat and a "FontScheme" element.
 * TakeFrom and ApplyTo are not exact inverses: the first only adds flag bits and never reads a
 * back colour, while the second writes both states of bold, italic and underline. Parse overwrites
 * only what the element supplies, so the values held before the call act as defaults.
 */
#include "model/render/FontScheme.h"

#include <string>

#include "base/StringConversions.h"
#include "model/formula/sheet/SectionXml.h"

bool FontScheme::operator==(const FontScheme& other) const {
  return m_size == other.m_size && m_flags == other.m_flags && m_faceName == other.m_faceName &&
         m_color == other.m_color && m_backColor == other.m_backColor;
}

bool FontScheme::IsBackColorSet() const {
  return m_backColor.ColorIndex() != 0 || m_backColor.GetTintCode() != 0 ||
         m_backColor.GetColor().GetValue() != TextFormat::kNoBackColor;
}

void FontScheme::TakeFrom(const TextFormat& format) {
  m_color = format.m_color;
  m_size = format.m_font.lfHeight;
  m_faceName = format.GetFaceName();
  // Only a weight of exactly FW_BOLD (700) counts as bold; a format of 600 sets no bit, and
  // ApplyTo would later write it back as FW_NORMAL.
  if (format.m_font.lfWeight == FW_BOLD) m_flags |= kBold;
  if (format.m_font.lfItalic) m_flags |= kItalic;
  if (format.m_font.lfUnderline) m_flags |= kUnderline;
}

void FontScheme::ApplyTo(TextFormat& format) const {
  format.m_color = m_color;
  format.m_font.lfHeight = m_size;
  format.SetFaceName(m_faceName);
  format.m_font.lfWeight = (m_flags & kBold) ? FW_BOLD : FW_NORMAL;
  format.m_font.lfItalic = (m_flags & kItalic) ? 1 : 0;
  format.m_font.lfUnderline = (m_flags & kUnderline) ? 1 : 0;
  // The format receives the bare colour value, without the theme index or tint.
  if (IsBackColorSet()) format.m_backColor = m_backColor.GetColor().GetValue();
}

void FontScheme::SaveTo(rapidxml::xml_node<>* parent) const {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, "FontScheme");
  if (!element) return;
  SectionXml::AddAttribute(element, "FontName", WCSToUTF8(m_faceName));
  SectionXml::AddAttribute(element, "FontSize", std::to_string(m_size));
  // Saved as one decimal number: bold with underline is 0x1 | 0x4, written as "5".
  SectionXml::AddAttribute(element, "Flag", std::to_string(m_flags));
  m_color.SaveTo(element, "Color");
  m_backColor.SaveTo(element, "BackgndColor");
}

void FontScheme::Parse(const rapidxml::xml_node<>& element) {
  const std::string_view name = SectionXml::AttributeText(element, "FontName");
  // The view need not end in a null character, so it is copied into a string before c_str() is
  // taken.
  if (!name.empty()) m_faceName = UTF8ToWCS(std::string(name).c_str());
  const std::string_view size = SectionXml::AttributeText(element, "FontSize");
  if (!size.empty()) m_size = SectionXml::ToInt(size);
  const std::string_view flags = SectionXml::AttributeText(element, "Flag");
  if (!flags.empty()) m_flags = SectionXml::ToFlagWord(flags);
  if (const auto* color = SectionXml::First(element, "Color")) m_color.Parse(color);
  if (const auto* back = SectionXml::First(element, "BackgndColor")) m_backColor.Parse(back);
}
