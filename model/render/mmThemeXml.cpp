// XML of a mind-map theme: "mmTheme" with the four level lists and the
// "Display" settings.
#include <string>
#include <string_view>

#include "model/formula/sheet/SectionXml.h"
#include "model/render/mmTheme.h"

namespace {

using Node = rapidxml::xml_node<>;

// SaveTo and Parse share these element names. Changing one keeps new files consistent but makes
// the list in existing files go unread, without an error.
constexpr const char* kFormats = "mmFormatSchemeLst";
constexpr const char* kFonts = "mmFontSchemeLst";
constexpr const char* kLines = "mmLineSchemeLst";
constexpr const char* kLayouts = "mmLayoutSchemeLst";

// The list element is written even for an empty vector, and its children follow the order of the
// levels.
void SaveFormats(Node* element, const char* name, const std::vector<ShapeFormat>& formats) {
  Node* list = SectionXml::AppendElement(element, name);
  for (const ShapeFormat& format : formats) format.SaveTo(list);
}

// Every child, whatever its name, appends a format read from it.
void ParseFormats(const Node& element, std::string_view name, std::vector<ShapeFormat>& formats, unsigned flags) {
  const Node* list = SectionXml::First(element, name);
  if (!list) return;
  for (const Node* child = SectionXml::FirstElement(*list); child; child = SectionXml::NextElement(*child)) {
    // The entry is added before it is parsed, so each child takes one place and the index still
    // matches the level when a child holds little or nothing.
    formats.emplace_back();
    formats.back().Parse(child, flags);
  }
}

// A missing attribute and an empty one are treated alike: both give the fallback.
int AttributeInt(const Node& element, std::string_view name, int fallback) {
  const std::string_view text = SectionXml::AttributeText(element, name);
  return text.empty() ? fallback : SectionXml::ToInt(text);
}

}  // namespace

// The colour variant's ID is not written, so a theme read back starts with whatever variant its
// object already has.
void mmTheme::SaveTo(rapidxml::xml_node<>* parent) const {
  Node* element = SectionXml::AppendElement(parent, "mmTheme");
  if (!element) return;
  SectionXml::AddAttribute(element, "ID", std::to_string(m_id));
  SaveFormats(element, kFormats, m_formatSchemes);
  Node* fonts = SectionXml::AppendElement(element, kFonts);
  for (const FontScheme& font : m_fontSchemes) font.SaveTo(fonts);
  SaveFormats(element, kLines, m_lineSchemes);
  Node* layouts = SectionXml::AppendElement(element, kLayouts);
  for (const int style : m_layoutSchemes)
    SectionXml::AddAttribute(SectionXml::AppendElement(layouts, "LayoutScheme"), "CnntStyle", std::to_string(style));
  Node* display = SectionXml::AppendElement(element, "Display");
  SectionXml::AddAttribute(display, "ShapeStyle", std::to_string(m_shapeStyle));
  // This is the stored colour, which an earlier GetPageBackgndClr call may have replaced by the
  // variant's.
  m_pageBackgndClr.SaveTo(display, "BackgndClr");
}

// Single values missing from the element keep their current setting, while the lists grow: parsing
// twice into one theme doubles its entries.
bool mmTheme::Parse(const rapidxml::xml_node<>* element, unsigned flags) {
  if (!element) return true;
  m_id = AttributeInt(*element, "ID", m_id);
  ParseFormats(*element, kFormats, m_formatSchemes, flags);
  ParseFormats(*element, kLines, m_lineSchemes, flags);
  if (const Node* fonts = SectionXml::First(*element, kFonts))
    for (const Node* child = SectionXml::FirstElement(*fonts); child; child = SectionXml::NextElement(*child)) {
      m_fontSchemes.emplace_back();
      m_fontSchemes.back().Parse(*child);
    }
  // A child without "CnntStyle" still adds a 0, so later entries keep their levels.
  if (const Node* layouts = SectionXml::First(*element, kLayouts))
    for (const Node* child = SectionXml::FirstElement(*layouts); child; child = SectionXml::NextElement(*child))
      m_layoutSchemes.push_back(AttributeInt(*child, "CnntStyle", 0));
  if (const Node* display = SectionXml::First(*element, "Display")) {
    m_shapeStyle = AttributeInt(*display, "ShapeStyle", m_shapeStyle);
    if (const Node* color = SectionXml::First(*display, "BackgndClr")) m_pageBackgndClr.Parse(color);
  }
  return true;
}
