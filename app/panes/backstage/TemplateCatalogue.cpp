/*
 * Holds the template catalogue as categories of templates, reads it from XML, writes it back and
 * answers lookups by key or search text. Load checks the file and passes its bytes to Parse; both
 * start by emptying the object, so a failed read leaves an empty catalogue. Order matters: lookups
 * return the first match, and the first category serves as the list of recent templates. Category
 * keys are compared exactly, template keys in any letter case.
 */
#include "app/panes/backstage/TemplateCatalogue.h"

#include <tinyxml.h>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <set>
#include <system_error>

#include "base/StringConversions.h"
#include "base/TinyXmlExtensions.h"
#include "base/XmlPrescan.h"
#include "platform/core/Files.h"

namespace {

// The catalogue nests four levels; anything much deeper is not one.
constexpr size_t kCatalogueMaxDepth = 16;

std::wstring CatalogueAttribute(const TiXmlElement& element, const char* name) {
  const char* value = element.Attribute(name);
  return value ? UTF8ToWCS(value) : std::wstring();
}

// "nameu", or the name when it is missing or empty.
std::wstring CatalogueKey(const TiXmlElement& element, const std::wstring& name) {
  std::wstring key = CatalogueAttribute(element, "nameu");
  return key.empty() ? name : key;
}

TemplateEntry ReadTemplateEntry(const TiXmlElement& element) {
  TemplateEntry entry;
  entry.name = CatalogueAttribute(element, "name");
  // The name has to be read before the key, since it is the fallback.
  entry.key = CatalogueKey(element, entry.name);
  entry.icon = CatalogueAttribute(element, "icon");
  entry.description = CatalogueAttribute(element, "description");
  entry.help = CatalogueAttribute(element, "help");
  entry.solution = CatalogueAttribute(element, "solution");
  entry.baseon = CatalogueAttribute(element, "baseon");
  entry.drawingscale = CatalogueAttribute(element, "drawingscale");
  entry.theme = CatalogueAttribute(element, "theme");
  // A "Templates" element is one template, and the "Template" elements inside it are its
  // libraries. Children of other names are skipped.
  for (const TiXmlElement* library = element.FirstChildElement("Template"); library;
       library = library->NextSiblingElement("Template"))
    entry.libraries.push_back({CatalogueAttribute(*library, "path"), CatalogueAttribute(*library, "download")});
  return entry;
}

// Leaving out an empty value loses nothing, because CatalogueAttribute reads a missing attribute
// as empty; `always` writes it regardless.
void SetCatalogueAttribute(TiXmlElement& element, const char* name, const std::wstring& value, bool always = false) {
  if (always || !value.empty()) element.SetAttribute(name, WCSToUTF8(value));
}

// The caller owns the returned element until it links it into a document, as Save does.
TiXmlElement* WriteTemplateEntry(const TemplateEntry& entry) {
  auto* element = new TiXmlElement("Templates");
  SetCatalogueAttribute(*element, "name", entry.name, true);
  // A key that came from the name at reading is now written out, so it stays the same if the name
  // changes later.
  SetCatalogueAttribute(*element, "nameu", entry.key, true);
  SetCatalogueAttribute(*element, "solution", entry.solution, true);
  SetCatalogueAttribute(*element, "drawingscale", entry.drawingscale);
  SetCatalogueAttribute(*element, "icon", entry.icon, true);
  SetCatalogueAttribute(*element, "description", entry.description, true);
  SetCatalogueAttribute(*element, "baseon", entry.baseon, true);
  SetCatalogueAttribute(*element, "help", entry.help);
  SetCatalogueAttribute(*element, "theme", entry.theme);
  for (const TemplateLibrary& library : entry.libraries) {
    auto* child = new TiXmlElement("Template");
    SetCatalogueAttribute(*child, "path", library.path, true);
    SetCatalogueAttribute(*child, "download", library.download);
    element->LinkEndChild(child);
  }
  return element;
}

}  // namespace

bool TemplateCatalogue::Load(const std::filesystem::path& file) {
  *this = TemplateCatalogue();
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error || size > kMaxFileBytes) return false;
  const std::optional<std::string> bytes = Platform::ReadFileContent(file);
  return bytes && Parse(*bytes);
}

bool TemplateCatalogue::Parse(std::string_view utf8) {
  *this = TemplateCatalogue();
  // The text is cut at the first NUL, where the parser would stop, so the scan and the parser see
  // the same input.
  const std::string text(utf8.substr(0, utf8.find('\0')));
  // The depth test must precede parsing, as TinyXML recurses into nested elements.
  if (XmlPrescan::Scan(text, kCatalogueMaxDepth) == XmlPrescan::Finding::kNestsTooDeep) return false;
  TiXmlDocument document;
  if (!TinyXml::LoadStringW(document, text.c_str(), TIXML_ENCODING_UTF8)) return false;
  const TiXmlElement* root = document.RootElement();
  if (!root || root->ValueStr() != "Galleries") return false;
  // Fields are filled only after the last check that can fail, so no half-read catalogue remains.
  defaultKey = CatalogueAttribute(*root, "default");
  for (const TiXmlElement* gallery = root->FirstChildElement("Gallery"); gallery;
       gallery = gallery->NextSiblingElement("Gallery")) {
    TemplateCategory category;
    category.name = CatalogueAttribute(*gallery, "name");
    category.key = CatalogueKey(*gallery, category.name);
    category.description = CatalogueAttribute(*gallery, "description");
    category.help = CatalogueAttribute(*gallery, "help");
    category.theme = CatalogueAttribute(*gallery, "theme");
    for (const TiXmlElement* entry = gallery->FirstChildElement("Templates"); entry;
         entry = entry->NextSiblingElement("Templates"))
      category.templates.push_back(ReadTemplateEntry(*entry));
    categories.push_back(std::move(category));
  }
  return true;
}

// The document is built anew from the fields, so elements and attributes that Parse skipped are
// not carried over.
bool TemplateCatalogue::Save(const std::filesystem::path& file) const {
  TiXmlDocument document;
  document.LinkEndChild(new TiXmlDeclaration("1.0", "utf-8", ""));
  auto* root = new TiXmlElement("Galleries");
  SetCatalogueAttribute(*root, "default", defaultKey);
  // The document owns the root from here on, and the pointer stays good for adding the categories.
  document.LinkEndChild(root);
  for (const TemplateCategory& category : categories) {
    auto* gallery = new TiXmlElement("Gallery");
    SetCatalogueAttribute(*gallery, "name", category.name, true);
    SetCatalogueAttribute(*gallery, "nameu", category.key, true);
    SetCatalogueAttribute(*gallery, "description", category.description);
    SetCatalogueAttribute(*gallery, "help", category.help);
    SetCatalogueAttribute(*gallery, "theme", category.theme);
    for (const TemplateEntry& entry : category.templates) gallery->LinkEndChild(WriteTemplateEntry(entry));
    root->LinkEndChild(gallery);
  }
  std::error_code error;
  // A failure here is not examined; the result of the write is what the caller gets.
  std::filesystem::create_directories(file.parent_path(), error);
  return Platform::ReplaceFileContent(file, TinyXml::PrintOneLine(document), error);
}

// The pointer refers into `categories` and is invalid once that list changes or is loaded again.
const TemplateCategory* TemplateCatalogue::FindCategory(std::wstring_view key) const {
  for (const TemplateCategory& category : categories)
    if (category.key == key) return &category;
  return nullptr;
}

bool TemplateCatalogue::FindTemplate(std::wstring_view key, TemplateEntry& found) const {
  for (const TemplateCategory& category : categories) {
    for (const TemplateEntry& entry : category.templates) {
      if (!boost::algorithm::iequals(entry.key, key)) continue;
      // The caller gets a copy, so filling in the category's theme does not alter the catalogue.
      // When nothing matches, `found` is left as it was.
      found = entry;
      if (found.theme.empty()) found.theme = category.theme;
      return true;
    }
  }
  return false;
}

// A key listed in several categories gives the earliest one; an unknown key gives an empty string.
std::wstring TemplateCatalogue::CategoryOf(std::wstring_view templateKey) const {
  for (const TemplateCategory& category : categories)
    for (const TemplateEntry& entry : category.templates)
      if (boost::algorithm::iequals(entry.key, templateKey)) return category.key;
  return {};
}

std::vector<TemplateSearchHit> TemplateCatalogue::Search(std::wstring_view text) const {
  // " Flow " becomes "flow", which then matches a description such as "Basic Flowchart".
  const std::wstring wanted = boost::algorithm::to_lower_copy(boost::algorithm::trim_copy(std::wstring(text)));
  std::vector<TemplateSearchHit> hits;
  if (wanted.empty()) return hits;
  std::set<std::wstring> listed;
  for (const TemplateCategory& category : categories) {
    for (const TemplateEntry& entry : category.templates) {
      // The description may contain the text anywhere, but the key must equal it as a whole.
      const bool matches = boost::algorithm::to_lower_copy(entry.description).find(wanted) != std::wstring::npos ||
                           boost::algorithm::iequals(entry.key, wanted);
      // The match is tested before the key is recorded, so an entry that does not match cannot
      // hide a later one with the same key. Hits point into the catalogue and hold only while it
      // is unchanged.
      if (matches && listed.insert(entry.key).second) hits.push_back({&entry, category.key});
    }
  }
  return hits;
}

bool TemplateCatalogue::IsRecentTemplate(std::wstring_view key) const {
  // front() on an empty list is undefined, hence the early answer.
  if (categories.empty()) return false;
  for (const TemplateEntry& entry : categories.front().templates)
    if (boost::algorithm::iequals(entry.key, key)) return true;
  return false;
}

void TemplateCatalogue::AddRecentTemplate(const TemplateEntry& entry, const std::wstring& recentName) {
  // The category is created only when there are none at all; otherwise the caller must make sure
  // the first one is the recent list.
  if (categories.empty()) categories.push_back({recentName, kRecentKey, {}, {}, {}, {}});
  // The copy is finished before the insertion moves any elements, so `entry` may itself belong to
  // this catalogue. Help and theme are not taken over.
  TemplateEntry recent;
  recent.name = entry.name;
  recent.key = entry.key;
  recent.solution = entry.solution;
  recent.drawingscale = entry.drawingscale;
  recent.icon = entry.icon;
  recent.description = entry.description;
  recent.baseon = entry.baseon;
  // Only the path of each library is kept; its download value stays empty.
  for (const TemplateLibrary& library : entry.libraries) recent.libraries.push_back({library.path, {}});
  auto& templates = categories.front().templates;
  // The newest goes to the front. Existing entries with the same key are not looked for;
  // IsRecentTemplate can tell the caller beforehand.
  templates.insert(templates.begin(), std::move(recent));
}
