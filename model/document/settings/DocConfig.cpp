/*
 * Reads and writes the document settings through one table that pairs a key's current and older
 * names with the member it fills. SaveTo walks the table in order and writes the current names.
 * Parse goes the other way, taking the children as the file has them and looking up each name in
 * the column its format version selects. GetDrawFlags works from the members alone.
 */
#include "model/document/settings/DocConfig.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "model/document/settings/SettingsText.h"
#include "model/document/support/Version.h"
#include "model/formula/sheet/SectionXml.h"

namespace {

using Node = rapidxml::xml_node<>;
using DocMember = std::variant<int DocConfig::*, unsigned DocConfig::*, float DocConfig::*, bool DocConfig::*>;

struct DocKey {
  const char* name;
  // The name in files before format 5.4; null for keys those files lack.
  const char* oldName;
  // The variant keeps the member's own type, so std::visit picks the matching Text or Read
  // overload: a bool is written as "TRUE", not "1".
  DocMember member;
};

// The stored keys in the order they are written.
const std::array<DocKey, 20> kDocKeys = {{
    {"ConLineJumpCode", "eConLineJumpCode", &DocConfig::ConLineJumpCode},
    {"ConLineJumpStyle", "eConLineJumpStyle", &DocConfig::ConLineJumpStyle},
    {"ConLineJumpDirX", "eJumpDirX", &DocConfig::ConLineJumpDirX},
    {"ConLineJumpDirY", "eJumpDirY", &DocConfig::ConLineJumpDirY},
    {"ConLineJumpSize", "fJumpSize", &DocConfig::ConLineJumpSize},
    {"DefaultQuickFmt", "DefaultQM", &DocConfig::DefaultQuickFmt},
    {"SolMask", nullptr, &DocConfig::SolMask},
    {"ShowGrid", "bShowGrid", &DocConfig::ShowGrid},
    {"ShowRuler", "bShowRuler", &DocConfig::ShowRuler},
    {"ShowGuideline", "bShowGuideLine", &DocConfig::ShowGuideline},
    {"ShowPageBreak", "bShowPageBreak", &DocConfig::ShowPageBreak},
    {"AutoPageSize", "bAutoPageSize", &DocConfig::AutoPageSize},
    {"PageMarginLeft", "fPageMarginLeft", &DocConfig::PageMarginLeft},
    {"PageMarginRight", "fPageMarginRight", &DocConfig::PageMarginRight},
    {"PageMarginTop", "fPageMarginTop", &DocConfig::PageMarginTop},
    {"PageMarginBottom", "fPageMarginBottom", &DocConfig::PageMarginBottom},
    {"PageMarginUnit", "uPageMarginUnit", &DocConfig::PageMarginUnit},
    {"OrgAutoLayout", nullptr, &DocConfig::OrgAutoLayout},
    {"mmAutoLayout", nullptr, &DocConfig::mmAutoLayout},
    {"mmLockCon", nullptr, &DocConfig::mmLockCon},
}};

const DocKey* FindDocKey(std::string_view name, bool currentLayout) {
  for (const DocKey& key : kDocKeys) {
    const char* keyName = currentLayout ? key.name : key.oldName;
    // The null test must come first, since a string_view cannot be compared with a null pointer.
    if (keyName && name == keyName) return &key;
  }
  return nullptr;
}

}  // namespace

void DocConfig::SaveTo(Node* parent) const {
  Node* element = SectionXml::AppendElement(parent, "DocConfig");
  if (!element) return;
  for (const DocKey& key : kDocKeys)
    SectionXml::AppendText(element, key.name,
                           std::visit([this](auto member) { return SettingsText::Text(this->*member); }, key.member));
}

bool DocConfig::Parse(const Node* element, unsigned flags) {
  // With flags 0x530 the version is 5.3, so "bShowGrid" is recognised and "ShowGrid" is skipped.
  if (!element) return false;
  // Files of format 5.4 and later use the current names.
  const bool current = !(Version(flags) < Version(5, 4));
  for (const Node* child = SectionXml::FirstElement(*element); child; child = SectionXml::NextElement(*child)) {
    // RapidXML names need not end in a zero, hence the explicit size.
    const DocKey* key = FindDocKey({child->name(), child->name_size()}, current);
    if (!key) continue;
    const std::string_view text = SectionXml::Text(child);
    // A repeated key overwrites the earlier value, so the last non-empty one stands.
    std::visit([this, text](auto member) { SettingsText::Read(text, this->*member); }, key->member);
  }
  return true;
}

unsigned DocConfig::GetDrawFlags() const {
  // A default record yields 0x2, because only the grid starts hidden.
  return (ShowGrid ? 0 : kHideGrid) | (ShowGuideline ? 0 : kHideGuidelines) | (ShowPageBreak ? 0 : kHidePageBreaks);
}
