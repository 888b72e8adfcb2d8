/*
 * Parses a language's "strings.xml" into maps of texts and menus and answers lookups in them by
 * id. Load fills a library, and SetResourceSource then makes it the one that the free functions
 * ask. Those functions read the shared pointer anew at each call, so a change of library takes
 * effect at once, and without a library they give empty or null results. The pointer does not own
 * the library, which must therefore live until another one or null takes its place.
 */
#include "app/shell/CLanguageLibrary.h"

#include <charconv>
#include <cstring>
#include <string>
#include <utility>

#include "base/StringConversions.h"
#include "base/XmlParser.h"
#include "model/undo/StepNames.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"

namespace {

const CLanguageLibrary*& ResourceSource() {
  static const CLanguageLibrary* library = nullptr;
  return library;
}

// The whole text must be a number that fits: "12" passes, while "", " 12", "-1" and "12a" fail.
// After a failure id may still have changed ("12a" leaves 12 in it), so callers use it only on
// true.
bool ParseId(const char* text, unsigned& id) {
  const char* end = text + std::strlen(text);
  const auto [stop, error] = std::from_chars(text, end, id);
  return error == std::errc() && stop == end && stop != text;
}

// Deeper sub-menus than a person could use are left out, so that a damaged
// table cannot nest without end.
constexpr int kMenuDepthLimit = 8;

// The entries of a menu element; an item without a usable id is left out.
void ReadMenuEntries(const rapidxml::xml_node<>& parent, int depth, std::vector<MenuResource>& entries) {
  for (const rapidxml::xml_node<>* node = parent.first_node(); node; node = node->next_sibling()) {
    const std::string name(node->name(), node->name_size());
    const rapidxml::xml_attribute<>* text = node->first_attribute("Text");
    MenuResource entry;
    entry.text = text ? UTF8ToWCS(text->value()) : std::wstring();
    if (name == "Separator") {
      entry.kind = MenuResource::Kind::kSeparator;
    } else if (name == "Item") {
      const rapidxml::xml_attribute<>* id = node->first_attribute("Id");
      unsigned command = 0;
      // Id 0 is refused here along with missing and malformed ones, although strings and menus may
      // have it.
      if (!id || !ParseId(id->value(), command) || command == 0) continue;
      entry.kind = MenuResource::Kind::kCommand;
      entry.id = static_cast<int>(command);
    } else if (name == "Popup" && depth < kMenuDepthLimit) {
      // Popups at depths 0 to 7 are read one level further down; one at depth 8 goes to the last
      // branch and is dropped with everything in it.
      ReadMenuEntries(*node, depth + 1, entry.entries);
    } else {
      continue;
    }
    entries.push_back(std::move(entry));
  }
}

}  // namespace

std::filesystem::path CLanguageLibrary::PathOf(const std::wstring& language) {
  return Platform::ProgramFolder() / "lang" / Platform::PathFromWide(language) / "strings.xml";
}

bool CLanguageLibrary::Load(const std::filesystem::path& file) {
  rapidxml::xml_document<> document;
  if (!XmlParser::LoadFile(Platform::WideFromPath(file), &document, 0)) return false;
  const rapidxml::xml_node<>* root = document.first_node("StringTable");
  if (!root) return false;
  // Both maps are built aside and moved in at the end, so a file that fails leaves the old
  // contents in place. When an id occurs twice, the later text replaces the earlier one.
  std::map<unsigned, std::wstring> strings;
  for (const rapidxml::xml_node<>* node = root->first_node("String"); node; node = node->next_sibling("String")) {
    const rapidxml::xml_attribute<>* attribute = node->first_attribute("Id");
    unsigned id = 0;
    if (attribute && ParseId(attribute->value(), id)) strings[id] = UTF8ToWCS(node->value());
  }
  std::map<unsigned, MenuResource> menus;
  for (const rapidxml::xml_node<>* node = root->first_node("Menu"); node; node = node->next_sibling("Menu")) {
    const rapidxml::xml_attribute<>* attribute = node->first_attribute("Id");
    unsigned id = 0;
    // Menu elements that share an id add their entries to one menu, in file order. A menu without
    // usable entries is still found, but empty.
    if (attribute && ParseId(attribute->value(), id)) ReadMenuEntries(*node, 0, menus[id].entries);
  }
  m_strings = std::move(strings);
  m_menus = std::move(menus);
  m_folder = file.parent_path();
  return true;
}

std::wstring CLanguageLibrary::GetString(unsigned id) const {
  const auto found = m_strings.find(id);
  return found == m_strings.end() ? std::wstring() : found->second;
}

const MenuResource* CLanguageLibrary::GetMenu(unsigned id) const {
  const auto found = m_menus.find(id);
  return found == m_menus.end() ? nullptr : &found->second;
}

std::filesystem::path CLanguageLibrary::ImageStripPath(unsigned id) const {
  return m_folder / "images" / (std::to_string(id) + ".png");
}

std::filesystem::path CLanguageLibrary::CursorPath(unsigned id) const {
  return m_folder / "cursors" / (std::to_string(id) + ".cur");
}

// Null also takes the source away from StepNames. The function handed over there is LoadResString
// itself, not a particular library, so it follows later changes of the pointer.
void CLanguageLibrary::SetResourceSource(const CLanguageLibrary* library) {
  ResourceSource() = library;
  // The model names its undo steps by texts of the same library.
  StepNames::SetSource(library ? std::function<std::wstring(unsigned)>(LoadResString) : nullptr);
}

std::wstring LoadResString(unsigned id) {
  const CLanguageLibrary* library = ResourceSource();
  return library ? library->GetString(id) : std::wstring();
}

const MenuResource* LoadResMenu(unsigned id) {
  const CLanguageLibrary* library = ResourceSource();
  return library ? library->GetMenu(id) : nullptr;
}

// Only sub-menus are counted, from 0: in a menu of item, sub-menu A, separator, sub-menu B, popup
// 1 passes A, drops to 0 and returns B. The result points into the library's own map, so a later
// successful Load of that library makes it invalid.
const MenuResource* LoadResMenuPopup(unsigned id, size_t popup) {
  const MenuResource* menu = LoadResMenu(id);
  if (!menu) return nullptr;
  for (const MenuResource& entry : menu->entries) {
    if (entry.kind != MenuResource::Kind::kPopup) continue;
    if (popup == 0) return &entry;
    --popup;
  }
  return nullptr;
}

std::filesystem::path ResImageStripPath(unsigned id) {
  const CLanguageLibrary* library = ResourceSource();
  return library ? library->ImageStripPath(id) : std::filesystem::path();
}

std::filesystem::path ResCursorPath(unsigned id) {
  const CLanguageLibrary* library = ResourceSource();
  return library ? library->CursorPath(id) : std::filesystem::path();
}

std::wstring FormatResString(unsigned id, const std::vector<std::wstring>& arguments) {
  const std::wstring pattern = LoadResString(id);
  std::wstring text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // A character below '1' wraps round to a huge index, and a "%" at the very end gets
    // arguments.size(), so both fail the test below and the "%" stays as text. Only one digit is
    // read: "%12" is the first argument followed by "2". With two arguments "%3" is left as it
    // stands.
    const size_t index = i + 1 < pattern.size() ? static_cast<size_t>(pattern[i + 1] - L'1') : arguments.size();
    if (pattern[i] == L'%' && index < arguments.size() && index < 9) {
      text += arguments[index];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}
