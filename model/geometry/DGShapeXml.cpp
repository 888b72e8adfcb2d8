// The shape's geometry inside its XML element: "Geometries" with one element
// per section, and the single "path" element of the older layout.
#include <cstddef>
#include <string_view>

#include "model/core/XmlFlags.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/geometry/DGShape.h"

namespace {

// The class name that "Type" gives each kind of shape; null for pictures,
// whose records name themselves.
const char* ShapeTypeName(DGObject_Type type) {
  switch (type) {
    case eObjRect:
      return "Rectangle";
    case eObjEllipse:
      return "Ellipse";
    case eObjGuideLine:
      return "GuideLine";
    case eObjTextBlock:
      return "TextBlock";
    case eObjTextPath:
      return "TextPath";
    case eObjChart:
      return "Chart";
    case eObjLine:
      return "Line";
    case eObjBezier:
      return "Bezier";
    case eObjArc:
      return "Arc";
    case eObjFreeLine:
      return "FreeLine";
    case eObjConnectLine:
      return "ConnectLine";
    case eObjFlexibleLine:
      return "FlexibleLine";
    case eObjImage:
    case eObjMetafile:
      return nullptr;
    default:
      return (type & eObjGroupBit) ? "Group" : "Shape";
  }
}

}  // namespace

void DGShape::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  if (!parent || !parent->document()) return;
  if (const char* type = ShapeTypeName(GetObjectType())) SectionXml::AddAttribute(parent, "Type", type);
  DGItem::SaveTo(parent, flags | XmlFlags::kTypeWritten);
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
    // The shape's list takes every section at once rather than growing
    // section by section; counting every child node may reserve a little
    // more than the sections read, never less.
    size_t sections = 0;
    for (const auto* child = element->first_node(); child; child = child->next_sibling()) ++sections;
    m_geoms.reserve(m_geoms.size() + sections);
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
