#include "model/library/ShapeNameTable.h"

#include <rapidxml/rapidxml.hpp>
#include <string_view>

#include "base/XmlParser.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/library/LibraryPaths.h"

ShapeNameTable ShapeNameTable::Load(const std::wstring& libraryPath) {
  ShapeNameTable table;
  rapidxml::xml_document<> document;
  if (!XmlParser::LoadFile(NameTablePath(libraryPath), &document, 0) || !document.first_node()) return table;
  for (const auto* entry = SectionXml::FirstElement(*document.first_node()); entry;
       entry = SectionXml::NextElement(*entry)) {
    // The first entry of a universal text wins, as for the shape strings.
    // An entry without one names nothing: symbols whose texts the user
    // gave have no universal ones and keep their own.
    if (const std::string_view nameU = SectionXml::AttributeText(*entry, "NameU"); !nameU.empty())
      table.names.emplace(nameU, SectionXml::AttributeText(*entry, "Name"));
    if (const std::string_view promptU = SectionXml::AttributeText(*entry, "PromptU"); !promptU.empty())
      table.prompts.emplace(promptU, SectionXml::AttributeText(*entry, "Prompt"));
  }
  return table;
}

const std::string& ShapeNameTable::Local(const std::map<std::string, std::string>& map, const std::string& universal,
                                         const std::string& fallback) {
  const auto found = map.find(universal);
  return found == map.end() ? fallback : found->second;
}
