// The structure-only reading of a page file: names, layers and the IDs of
// the layers' objects, without building the items, for callers that need
// only a document's page list and IDs.
#include <cctype>
#include <string>
#include <string_view>

#include "base/QuarkManager.h"
#include "model/core/XmlFlags.h"
#include "model/core/XmlNames.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/SectionXml.h"

namespace {

using Node = rapidxml::xml_node<>;

// The hyphenated section names of the old layout, which name no object.
bool IsOldSectionName(std::string_view name) {
  for (std::string_view section : {"style", "property-sheet", "anchor-list", "action-list", "hyperlink-list", "events",
                                   "miscellaneous", "control-list", "variable-list", "text"})
    if (name == section) return true;
  return false;
}

// Sections and cells of an item record, which name no object either.
bool IsRecordPartName(int name) {
  switch (name) {
    case DocName::kTransform:
    case DocName::kConPoints:
    case DocName::kAlignment:
    case DocName::kCPoints:
    case DocName::kVariants:
    case DocName::kNumbers:
    case DocName::kControls:
    case DocName::kActions:
    case DocName::kHyperLinks:
    case DocName::kProperties:
    case DocName::kTexts:
    case DocName::kProtection:
    case DocName::kMisc:
    case DocName::kEvents:
    case DocName::kShapeFormat:
    case DocName::kVariables:
    case DocName::kConnections:
    case DocName::kUserDefs:
      return true;
    default:
      return false;
  }
}

// Appends the object to the parent under the element's ID (a fresh one
// when another object holds it); the page binds it.
void AppendUnbuilt(DGPage& page, DGObject& parent, DGObject* object, const Node& element, const char* idName) {
  parent.AppendChild(object, false);
  const std::string text(SectionXml::AttributeText(element, idName));
  page.BindReadObject(object, DGObject::StrToID(text.c_str(), &page));
}

}  // namespace

void DGPage::BuildStructure(const rapidxml::xml_node<>* element, unsigned flags) {
  if (!element) return;
  const std::string_view name = SectionXml::AttributeText(*element, "Name");
  m_name = name.empty() ? SectionXml::AttributeText(*element, "name") : name;
  const bool old = XmlFlags::IsOldLayout(flags);
  for (const Node* child = SectionXml::FirstElement(*element); child; child = SectionXml::NextElement(*child)) {
    const int number = SectionXml::NameQuark(*child);
    const std::string_view childName(child->name(), child->name_size());
    const bool layer = number == DocName::kLayer;
    if (!layer && (number != QuarkManager::kDocumentUnknown || IsOldSectionName(childName))) continue;
    DGObject* object = CreateObject(ChildClassName(*child, layer ? false : old), false);
    if (!object) return;
    AppendUnbuilt(*this, *this, object, *child, layer ? "ID" : "id");
    if (DGLayer* built = object->ObjToLayer()) built->BuildStructure(child, flags);
  }
}

void DGLayer::BuildStructure(const rapidxml::xml_node<>* element, unsigned flags) {
  if (!element || !m_page) return;
  const std::string_view background = SectionXml::AttributeText(*element, "Background");
  if (!background.empty()) {
    m_background = SectionXml::IsTrueText(background);
  } else {
    std::string_view name = SectionXml::AttributeText(*element, "Name");
    if (name.empty()) name = SectionXml::AttributeText(*element, "name");
    if (name.empty()) name = SectionXml::AttributeText(*element, "NameU");
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    m_background = lower == "background";
  }
  const bool old = XmlFlags::IsOldLayout(flags);
  for (const Node* child = SectionXml::FirstElement(*element); child; child = SectionXml::NextElement(*child)) {
    const int number = SectionXml::NameQuark(*child);
    const std::string_view childName(child->name(), child->name_size());
    if (IsRecordPartName(number) || IsOldSectionName(childName)) continue;
    const bool oldName = number == QuarkManager::kDocumentUnknown;
    DGObject* object = m_page->CreateObject(ChildClassName(*child, old), false);
    if (!object) {
      if (oldName) return;
      continue;
    }
    AppendUnbuilt(*m_page, *this, object, *child, oldName ? "id" : "ID");
  }
}
