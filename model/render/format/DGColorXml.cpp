// XML of a colour element.
#include <algorithm>
#include <string>
#include <string_view>

#include "model/formula/sheet/SectionXml.h"
#include "model/render/Parser.h"
#include "model/render/format/ColorUtil.h"
#include "model/render/format/DGColor.h"

void DGColor::SaveTo(rapidxml::xml_node<>* parent, const char* name) const {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, name ? name : "Color");
  if (!element) return;
  SectionXml::AddAttribute(element, "Value", ColorUtil::RGBToString4(m_value));
  if (m_nColorIndex != 0) SectionXml::AddAttribute(element, "ThemeColor", std::to_string(m_nColorIndex));
  const int tint = GetTint();
  if (tint > 0) SectionXml::AddAttribute(element, "Tint", std::to_string(tint));
  if (tint < 0) SectionXml::AddAttribute(element, "Shade", std::to_string(-tint));
}

namespace {

// The text's number, or 0 when it is empty or no number. Most colours
// carry no theme index, tint or shade: an empty text is answered at once.
int IntOf(std::string_view text) {
  int value = 0;
  if (!text.empty()) Parser::ParseInt(text, value);
  return value;
}

}  // namespace

void DGColor::Parse(const rapidxml::xml_node<>* element) {
  if (!element) return;
  static constexpr std::string_view kAttributes[] = {"Value", "ThemeColor", "Tint", "Shade"};
  const auto [value, themeColor, tint, shade] = SectionXml::AttributeTextsOf(*element, kAttributes);
  ColorUtil::ParseRGB4(value, m_value);
  // An index that no byte holds names no theme slot.
  const int index = IntOf(themeColor);
  SetIndex(index <= 255 ? index : 0);
  // Clamped before the shade's sign is turned, which no int could hold for
  // the lowest value.
  if (!tint.empty())
    SetTint(IntOf(tint));
  else if (!shade.empty())
    SetTint(-std::clamp(IntOf(shade), -100, 100));
  else
    SetTint(0);
}
