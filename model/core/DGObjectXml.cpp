// The build and save protocol of every model object: Build walks an
// element's attributes and children through the callbacks, and the base
// callbacks handle what every object has, its ID and its child objects.
#include <string>
#include <string_view>

#include "base/QuarkManager.h"
#include "model/core/DGObject.h"
#include "model/core/XmlFlags.h"
#include "model/core/XmlNames.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/SectionXml.h"

BuildReport DGObject::buildReport;
int DGObject::buildDepth = 0;

namespace {

// Counts the nesting of Build calls for as long as one runs.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
  ~DepthGuard() { --m_depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& m_depth;
};

// The number a name has in the layout's table; 0 for a name the callbacks
// never see. Old-layout names a file invents are looked up, never added.
int AttributeNumber(std::string_view name, unsigned flags) {
  if (XmlFlags::IsOldLayout(flags)) return QuarkManager::FindQuark(std::string(name).c_str());
  const int number = QuarkManager::QuarkFromString4(name);
  return number == QuarkManager::kDocumentUnknown ? 0 : number;
}

}  // namespace

std::string_view DGObject::ChildClassName(const rapidxml::xml_node<>& element, bool oldLayout) {
  const std::string_view elementName(element.name(), element.name_size());
  const std::string_view name = !oldLayout               ? SectionXml::AttributeText(element, "Type")
                                : elementName == "shape" ? SectionXml::AttributeText(element, "type")
                                                         : elementName;
  // A character reference can put a NUL into a name; the name ends there.
  return name.substr(0, name.find('\0'));
}

void DGObject::Build(const rapidxml::xml_node<>* element, unsigned flags) {
  if (!element) return;
  DepthGuard guard(buildDepth);
  for (const auto* attribute = element->first_attribute(); attribute; attribute = attribute->next_attribute()) {
    if (attribute->name_size() == 0 || attribute->value_size() == 0) continue;
    const int number = AttributeNumber(std::string_view(attribute->name(), attribute->name_size()), flags);
    if (number == 0) continue;
    const std::string value(attribute->value(), attribute->value_size());
    OnSetAttribute(number, value.c_str(), flags);
  }
  for (const auto* child = element->first_node(); child; child = child->next_sibling()) OnBuildChild(child, flags, 0);
  OnPostBuild(element, flags);
}

void DGObject::SetAttribute(const char* name, const char* value, unsigned flags) {
  if (!name || !*name || !value || !*value) return;
  const int number = AttributeNumber(name, flags);
  if (number != 0) OnSetAttribute(number, value, flags);
}

void DGObject::OnSetAttribute(int name, const char* value, unsigned flags) {
  const bool old = XmlFlags::IsOldLayout(flags);
  if (name != (old ? OldName::kId : DocName::kID) || !m_page || !value) return;
  const unsigned long written = StrToID(value, m_page);
  if (XmlFlags::WantsFreshIDs(flags)) {
    if (!m_id) SetID(m_page->GetUniqueID());
  } else {
    const DGObject* holder = written ? m_page->GetObjectByID(written) : nullptr;
    if (written == 0 || (holder && holder != this)) {
      if (holder && holder != this) ++buildReport.renumbered;
      if (!m_id || m_page->GetObjectByID(m_id) != this) SetID(m_page->GetUniqueID());
    } else {
      SetID(written);
    }
  }
  m_page->BindObjectToID(this, m_id);
  // The old layout names a connector's records by the ID in the file.
  if (old && (m_type & eObjOneDimBit) && written != m_id)
    for (DGConnect& record : m_page->GetConnects())
      if (record.FromShape == written) record.FromShape = m_id;
}

void DGObject::OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int /*index*/) {
  if (!element || element->type() != rapidxml::node_element || !m_page) return;
  if (buildDepth >= kMaxBuildDepth) {
    ++buildReport.tooDeep;
    return;
  }
  DGObject* child = m_page->CreateObject(ChildClassName(*element, XmlFlags::IsOldLayout(flags)), false);
  if (!child) {
    ++buildReport.unknownClass;
    return;
  }
  AddChild(child, m_lastChild, true);
  child->Build(element, flags);
}

void DGObject::OnPostBuild(const rapidxml::xml_node<>* element, unsigned /*flags*/) {
  if (!m_id && m_page) {
    SetID(m_page->GetUniqueID());
    m_page->BindObjectToID(this, m_id);
  }
  if (!element || !m_page) return;
  const auto* attribute = element->first_attribute("ID");
  if (!attribute) return;
  const auto written = static_cast<unsigned>(SectionXml::ToInt({attribute->value(), attribute->value_size()}));
  DGPage::IDChangedProc proc = m_page->GetIDChangedProc();
  // An empty or zero ID named nothing, so nothing was renumbered.
  if (written != 0 && written != m_id && proc) proc(written, m_id, this);
}

void DGObject::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  if (!parent || !parent->document()) return;
  SectionXml::AddAttribute(parent, "ID", std::to_string(m_id));
  for (DGObject* child = m_firstChild; child; child = child->m_next) {
    rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, child->GetElementName());
    if (element) child->SaveTo(element, flags);
  }
}
