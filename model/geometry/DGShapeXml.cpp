// The shape's geometry inside its XML element: "Geometries" with one element
// per section, and the single "path" element of the older layout.
#include <string_view>

#include "model/formula/sheet/SectionXml.h"
#include "model/geometry/DGShape.h"

void DGShape::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  DGItem::SaveTo(parent, flags);
  if (m_geoms.empty()) return;
  rapidxml::xml_node<>* geometries = SectionXml::AppendElement(parent, "Geometries");
  if (!geometries) return;
  for (DGPathSegList* section : m_geoms)
    if (section) section->SaveTo(geometries, flags);
}

void DGShape::OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) {
  if (!element) return;
  const std::string_view name(element->name(), element->name_size());
  if (name == "Geometries") {
    for (const auto* child = SectionXml::FirstElement(*element); child; child = SectionXml::NextElement(*child)) {
      auto* section = new DGPathSegList(this);
      AddPathSegList(section);
      section->Parse(child);
    }
  } else if (name == "path") {
    auto* section = new DGPathSegList(this);
    AddPathSegList(section);
    section->Parse3(element, this);
  } else {
    DGItem::OnBuildChild(element, flags, index);
  }
}
