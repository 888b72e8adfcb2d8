// XML of a theme: "Theme" with its name and flags, then its colour, effect
// and text schemes.
#include <string>
#include <string_view>

#include "base/StringConversions.h"
#include "model/document/support/Version.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/Theme.h"

namespace {

// Effect schemes before this version had no connector row of their own and
// were drawn in reference colours.
const Version kConnectorRowVersion(5, 7);

void ReadFlag(const rapidxml::xml_node<>& element, std::string_view name, bool& flag) {
  const std::string_view text = SectionXml::AttributeText(element, name);
  if (!text.empty()) flag = SectionXml::IsTrueText(text);
}

}  // namespace

void Theme::SaveTo(rapidxml::xml_node<>* parent) const {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, "Theme");
  if (!element) return;
  if (!m_name.empty()) SectionXml::AddAttribute(element, "Name", WCSToUTF8(m_name));
  SectionXml::AddAttribute(element, "PreDefine", m_bPreDefine ? "TRUE" : "FALSE");
  SectionXml::AddAttribute(element, "Default", m_bDefault ? "TRUE" : "FALSE");
  m_colors.SaveTo(element);
  m_effect.SaveTo(element);
  m_text.SaveTo(element);
}

bool Theme::Parse(const rapidxml::xml_node<>* element, unsigned flags) {
  if (!element) return false;
  m_name = UTF8ToWCS(std::string(SectionXml::AttributeText(*element, "Name")).c_str());
  ReadFlag(*element, "PreDefine", m_bPreDefine);
  ReadFlag(*element, "Default", m_bDefault);
  if (const auto* colors = SectionXml::First(*element, "ThemeColor")) m_colors.Parse(colors, flags);
  if (const auto* effect = SectionXml::First(*element, "ThemeEffect")) m_effect.Parse(effect, flags);
  if (const auto* text = SectionXml::First(*element, "ThemeText")) m_text.Parse(text, flags);
  // Versions compare as versions: 4.8 is older than 5.7 as much as 5.6 is.
  if (Version(flags) < kConnectorRowVersion) {
    m_effect.RowAt(ThemeEffect::kConnectorRow) = m_effect.RowAt(0);
    m_effect.UpdateColorTint(m_colors);
  }
  return true;
}
