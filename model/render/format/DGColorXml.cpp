// XML of a colour element.
#include <algorithm>
#include <string>

#include "model/document/support/ColorUtil.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/Parser.h"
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

// The attribute's number, or 0 when it is missing, empty or no number.
int IntAttribute(const rapidxml::xml_node<>& element, const char* name) {
  int value = 0;
  Parser::ParseInt(SectionXml::AttributeText(element, name), value);
  return value;
}

}  // namespace

void DGColor::Parse(const rapidxml::xml_node<>* element) {
  if (!element) return;
  const std::string value(SectionXml::AttributeText(*element, "Value"));
  ColorUtil::ParseRGB4(value.c_str(), m_value);
  // An index that no byte holds names no theme slot.
  const int index = IntAttribute(*element, "ThemeColor");
  SetIndex(index <= 255 ? index : 0);
  // Clamped before the shade's sign is turned, which no int could hold for
  // the lowest value.
  if (!SectionXml::AttributeText(*element, "Tint").empty()) SetTint(IntAttribute(*element, "Tint"));
  else if (!SectionXml::AttributeText(*element, "Shade").empty())
    SetTint(-std::clamp(IntAttribute(*element, "Shade"), -100, 100));
  else SetTint(0);
}
