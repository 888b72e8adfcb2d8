// The group's record: the shape record, whose child items are the members,
// followed by the group's own settings ("GroupProps").
#include "model/core/XmlNames.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/geometry/DGGroup.h"

void DGGroup::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  if (!parent || !parent->document()) return;
  DGShape::SaveTo(parent, flags);
  m_groupSheet.SaveTo(parent, flags);
}

void DGGroup::OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) {
  if (!element) return;
  const int name = index != 0 ? index : SectionXml::NameQuark(*element);
  if (name == DocName::kGroupProps) {
    m_groupSheet.Parse(element);
    return;
  }
  DGShape::OnBuildChild(element, flags, name);
}
