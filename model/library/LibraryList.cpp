/*
 * Reads the library list, numbers its entries for the menu and opens the library behind an entry.
 * Read yields the groups, MapOf turns them into a lookup by command id, and IsOpen and Open work
 * on a single entry. Paths stay as the list spells them until those two resolve them.
 */
#include "model/library/LibraryList.h"

#include <algorithm>
#include <rapidxml/rapidxml.hpp>

#include "base/FileHelpers.h"
#include "base/XmlParser.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibraryPaths.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Utf.h"

std::vector<LibraryListGroup> LibraryList::Read(const std::wstring& path) {
  std::vector<LibraryListGroup> groups;
  rapidxml::xml_document<> document;
  if (!XmlParser::LoadFile(path, &document, 0) || !document.first_node()) return groups;
  // One counter runs through all groups. Two libraries, a separator and, in the next group, a
  // third library get 7000, 7001, 0 and 7002; once 7999 is given out, later entries keep 0.
  int next = kFirstCommand;
  for (const auto* group = SectionXml::FirstElement(*document.first_node()); group;
       group = SectionXml::NextElement(*group)) {
    LibraryListGroup& added = groups.emplace_back();
    added.name = SectionXml::AttributeText(*group, "name");
    for (const auto* entry = SectionXml::FirstElement(*group); entry; entry = SectionXml::NextElement(*entry)) {
      LibraryListEntry read{0, std::string(SectionXml::AttributeText(*entry, "name")),
                            std::string(SectionXml::AttributeText(*entry, "path")),
                            std::string(SectionXml::AttributeText(*entry, "download"))};
      // Separators take no number; the command range holds 1000 entries.
      if (!read.IsSeparator() && next <= kLastCommand) read.commandId = next++;
      added.entries.push_back(std::move(read));
    }
  }
  return groups;
}

// An entry without a path has already used up its number in Read, so the ids in the map can have
// gaps.
std::map<int, LibraryListEntry> LibraryList::MapOf(const std::vector<LibraryListGroup>& groups) {
  std::map<int, LibraryListEntry> map;
  for (const LibraryListGroup& group : groups)
    for (const LibraryListEntry& entry : group.entries)
      if (entry.commandId != 0 && !entry.path.empty()) map.emplace(entry.commandId, entry);
  return map;
}

// The open paths are resolved too, so they may be given either as the list spells them or in full.
bool LibraryList::IsOpen(const LibraryListEntry& entry, const std::vector<std::wstring>& openPaths) {
  const std::string path = Platform::WideToUtf8(ResolveLibraryPath(entry.path));
  return std::any_of(openPaths.begin(), openPaths.end(), [&](const std::wstring& open) {
    return Platform::EqualsIgnoringAsciiCase(Platform::WideToUtf8(ResolveLibraryPath(open)), path);
  });
}

std::unique_ptr<SymbolLibrary> LibraryList::Open(const LibraryListEntry& entry, std::string& error) {
  const std::wstring path = ResolveLibraryPath(entry.path);
  if (!IsFileExist(path)) {
    error = "\"" + Platform::WideToUtf8(path) + "\": the library file is missing";
    return nullptr;
  }
  return ReadLibraryFile(path, entry.name, error);
}
