// XML of a colour scheme: one "ThemeColor" element whose attributes are
// the name, ID, predefined flag and the twelve colours.
#include <string>
#include <string_view>

#include "base/StringConversions.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/ThemeColor.h"
#include "model/render/format/ColorUtil.h"

namespace {

// Palette rows in their file order, then the shadow and text slots.
constexpr const char* kRowNames[ThemeColor::kRows] = {"White",   "Black",   "Background", "Fill",    "Line",
                                                      "Accent1", "Accent2", "Accent3",    "Accent4", "Accent5"};

}  // namespace

// Writes only the first cell of each row plus the two single slots, so the other columns are not
// stored and Parse calls InitColors after reading. An empty name writes no attribute, which Parse
// reads back as empty.
void ThemeColor::SaveTo(rapidxml::xml_node<>* parent) const {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, "ThemeColor");
  if (!element) return;
  if (!m_name.empty()) SectionXml::AddAttribute(element, "Name", WCSToUTF8(m_name));
  SectionXml::AddAttribute(element, "ID", std::to_string(m_id));
  SectionXml::AddAttribute(element, "PreDefine", m_bPreDefine ? "TRUE" : "FALSE");
  for (int row = 0; row < kRows; ++row)
    SectionXml::AddAttribute(element, kRowNames[row],
                             ColorUtil::RGBToString4(Gdiplus::Color(m_colors[row * kColumns])));
  SectionXml::AddAttribute(element, "Shadow", ColorUtil::RGBToString4(Gdiplus::Color(m_colors[kShadow])));
  SectionXml::AddAttribute(element, "Text", ColorUtil::RGBToString4(Gdiplus::Color(m_colors[kText])));
}

namespace {

// "#AARRGGBB"; a missing or malformed attribute keeps the colour.
void ReadColor(const rapidxml::xml_node<>& element, std::string_view name, Gdiplus::ARGB& value) {
  Gdiplus::Color color;
  if (ColorUtil::ParseRGB4(SectionXml::AttributeText(element, name), color)) value = color.GetValue();
}

}  // namespace

// A null element counts as success and changes nothing. Otherwise the name is replaced, even by an
// empty one, while a missing ID, flag or colour keeps the value the object already had.
bool ThemeColor::Parse(const rapidxml::xml_node<>* element, unsigned /*flags*/) {
  if (!element) return true;
  // The copy into a std::string supplies the terminating zero that a string_view does not promise.
  m_name = UTF8ToWCS(std::string(SectionXml::AttributeText(*element, "Name")).c_str());
  const std::string_view id = SectionXml::AttributeText(*element, "ID");
  if (!id.empty()) m_id = SectionXml::ToInt(id);
  const std::string_view predefined = SectionXml::AttributeText(*element, "PreDefine");
  if (!predefined.empty()) m_bPreDefine = SectionXml::IsTrueText(predefined);
  // kRowNames is indexed by row here and in SaveTo, so its order fixes which colour each attribute
  // means: "Line" at position 4 fills m_colors[4 * kColumns].
  for (int row = 0; row < kRows; ++row) ReadColor(*element, kRowNames[row], m_colors[row * kColumns]);
  ReadColor(*element, "Shadow", m_colors[kShadow]);
  ReadColor(*element, "Text", m_colors[kText]);
  // Has to follow the reads, since the file carries nothing for the other columns of a row.
  InitColors();
  return true;
}
