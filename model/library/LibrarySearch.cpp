/*
 * Searches symbol names through an index file, so that only libraries with matches have to be
 * opened. Run builds the index when it is missing, SearchIndex loads it and finds the matching
 * positions, and AddResults fetches those symbols with their icons from the library files. A
 * position is the link between the two halves: it counts entries in a name table when the index is
 * built and symbols in the library file when results are fetched. SearchHistory stands apart and
 * keeps the texts searched for.
 */
#include "model/library/LibrarySearch.h"

#include <algorithm>
#include <rapidxml/rapidxml.hpp>
#include <set>

#include "base/FileHelpers.h"
#include "base/XmlParser.h"
#include "model/document/support/LibraryNameTables.h"
#include "model/document/support/ProductStrings.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibraryPaths.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Utf.h"

using Node = rapidxml::xml_node<>;

namespace {

// The name table of the library as index items: position, name, prompt.
void AddIndexItems(Node* library, const std::string& libraryPath) {
  rapidxml::xml_document<> table;
  if (!XmlParser::LoadFile(NameTablePath(Platform::Utf8ToWide(libraryPath)), &table, 0) || !table.first_node()) return;
  // Every element of the table counts, whatever its name, and the count is later used as the
  // symbol's place in the library file. The table must therefore list the symbols in the library's
  // order, or a search would fetch the wrong ones.
  int position = 0;
  for (const Node* entry = SectionXml::FirstElement(*table.first_node()); entry;
       entry = SectionXml::NextElement(*entry), ++position) {
    Node* item = SectionXml::AppendElement(library, "Item");
    SectionXml::AddAttribute(item, "ID", std::to_string(position));
    SectionXml::AddAttribute(item, "Name", std::string(SectionXml::AttributeText(*entry, "Name")));
    SectionXml::AddAttribute(item, "Prompt", std::string(SectionXml::AttributeText(*entry, "Prompt")));
  }
}

}  // namespace

std::wstring LibrarySearch::IndexPath() { return GetApplicationCategory() + L"/library/index_cn.xml"; }

bool LibrarySearch::BuildIndex(const std::wstring& indexPath, const std::map<int, LibraryListEntry>& libraries) {
  rapidxml::xml_document<> document;
  Node* root = SectionXml::AppendElement(&document, "Lib");
  std::set<std::string> named;
  int number = 0;
  for (const auto& [id, library] : libraries) {
    // The map runs in order of command id, so of several entries with one name the lowest id is
    // indexed. Skipped ones use no number.
    if (!named.insert(library.name).second) continue;
    Node* entry = SectionXml::AppendElement(root, "Template");
    SectionXml::AddAttribute(entry, "Name", library.name);
    SectionXml::AddAttribute(entry, "Path", library.path);
    SectionXml::AddAttribute(entry, "ID", std::to_string(++number));
    AddIndexItems(entry, library.path);
  }
  return XmlParser::SaveToFile(indexPath, &document, false);
}

std::vector<LibraryMatches> LibrarySearch::FindInIndex(const std::wstring& indexPath, const std::string& text,
                                                       const std::function<void(const std::string&, int)>& visited) {
  return SearchIndex::Load(indexPath).Find(text, visited);
}

bool LibrarySearch::AddResults(const std::string& path, const std::vector<int>& positions, SymbolLibrary& result) {
  std::string error;
  std::unique_ptr<SymbolLibrary> library = ReadLibraryFile(ResolveLibraryPath(path), "", error);
  if (!library) return false;
  // The set makes the order and repetition of the positions irrelevant: results follow the file's
  // order, each once. With 10 symbols, 8 icons and the positions 9, 2 and 2, only symbol 2 is
  // added.
  const std::set<int> wanted(positions.begin(), positions.end());
  const size_t shown = std::min(library->symbols.size(), library->icons.size());
  for (size_t k = 0; k < shown; ++k) {
    if (!wanted.count(int(k))) continue;
    result.symbols.push_back(std::move(library->symbols[k]));
    result.icons.push_back(std::move(library->icons[k]));
  }
  return true;
}

bool LibrarySearch::Run(const std::string& text, const std::map<int, LibraryListEntry>& libraries,
                        SymbolLibrary& result, const std::function<void(const std::string&, int)>& visited) {
  const std::wstring index = IndexPath();
  // The map of libraries matters only here; when the index file exists, it alone decides what is
  // searched.
  if (!IsFileExist(index) && !BuildIndex(index, libraries)) return false;
  for (const LibraryMatches& matches : FindInIndex(index, text, visited))
    AddResults(matches.path, matches.positions, result);
  return true;
}

// Only the name is lowered here, so the pattern must have gone through AsciiLowered first; a
// capital A to Z left in it would never match. An empty pattern matches every name but an empty
// one.
bool LibrarySearch::NameMatches(std::string_view name, std::string_view lowerPattern) {
  return std::search(name.begin(), name.end(), lowerPattern.begin(), lowerPattern.end(),
                     [](char a, char b) { return Platform::AsciiLower(a) == b; }) != name.end();
}

std::string LibrarySearch::AsciiLowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), Platform::AsciiLower);
  return lowered;
}

SearchIndex SearchIndex::Load(const std::wstring& indexPath) {
  SearchIndex index;
  rapidxml::xml_document<> document;
  if (!XmlParser::LoadFile(indexPath, &document, 0) || !document.first_node()) return index;
  for (const Node* library = SectionXml::First(*document.first_node(), "Template"); library;
       library = library->next_sibling("Template")) {
    Library& read = index.m_libraries.emplace_back();
    read.name = SectionXml::AttributeText(*library, "Name");
    read.path = SectionXml::AttributeText(*library, "Path");
    for (const Node* item = SectionXml::First(*library, "Item"); item; item = item->next_sibling("Item")) {
      const std::string_view id = SectionXml::AttributeText(*item, "ID");
      // A symbol without an ID gets -1, a position that AddResults never meets, so it can be found
      // but adds nothing to the results.
      read.symbols.emplace_back(id.empty() ? -1 : SectionXml::ToInt(id), SectionXml::AttributeText(*item, "Name"));
    }
  }
  return index;
}

std::vector<LibraryMatches> SearchIndex::Find(const std::string& text,
                                              const std::function<void(const std::string&, int)>& visited) const {
  std::vector<LibraryMatches> found;
  const std::string pattern = LibrarySearch::AsciiLowered(text);
  int number = 0;
  for (const Library& library : m_libraries) {
    std::vector<int> positions;
    for (const auto& [position, name] : library.symbols)
      if (LibrarySearch::NameMatches(name, pattern)) positions.push_back(position);
    if (!positions.empty()) found.push_back({library.name, library.path, std::move(positions)});
    // Called once the library's names have been compared, with or without a match, so the running
    // number reaches the count of libraries.
    if (visited) visited(library.name, ++number);
  }
  return found;
}

// Adding a text again moves it to the front: "b", "a" becomes "a", "b" after adding "a". Texts
// that differ in case are kept as separate entries, and an empty one is ignored.
void SearchHistory::Add(const std::string& text) {
  if (text.empty()) return;
  if (const auto same = std::find(m_texts.begin(), m_texts.end(), text); same != m_texts.end()) m_texts.erase(same);
  m_texts.insert(m_texts.begin(), text);
}
