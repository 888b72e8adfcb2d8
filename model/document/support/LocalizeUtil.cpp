/*
 * Looks up local texts for the English ones in shapes, libraries and templates, and writes the
 * tables those lookups read. The lookups share static maps that EnsureLoaded fills once from the
 * program folder, and LocalizeShape walks an item's menus and fields through them. The generators
 * work on a folder the caller names and leave the loaded maps alone. Their order matters for shape
 * strings: GenerateShapeString collects per item, SaveShapeString merges the collection into the
 * English table, and LocalizeShapeString then derives the local table from it.
 */
#include "model/document/support/LocalizeUtil.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "base/StringConversions.h"
#include "base/XmlParser.h"
#include "model/core/DGItem.h"
#include "model/document/support/LibraryNameTables.h"
#include "model/document/support/ListedLibraries.h"
#include "model/document/support/ProductStrings.h"
#include "model/formula/sheet/SectionXml.h"
#include "platform/core/Paths.h"

bool LocalizeUtil::s_bInited = false;
std::map<std::wstring, std::wstring> LocalizeUtil::s_mapShapeStrings;
std::map<std::string, std::string> LocalizeUtil::s_mapLibNames;
std::map<std::string, std::string> LocalizeUtil::s_mapTemplates;
std::vector<std::string> LocalizeUtil::s_vecShapeStrings;
std::vector<std::string> LocalizeUtil::s_vecShapeNames;

namespace {

// Replaces the first occurrence of `from` in text by `to`.
void ReplaceFirst(std::string& text, const std::string& from, const std::string& to) {
  // An empty text would be found at position 0 and turn the replacement into an insertion; equal
  // texts need no work.
  if (from.empty() || from == to) return;
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
}

// Calls take(literal) for each double-quoted literal of the formula, left
// to right.
template <typename Take>
void ForEachLiteral(const std::string& formula, Take take) {
  // The formula IF(A,"On","Off") gives On and then Off, without their quotes. The search resumes
  // after the closing quote, so the text between two literals is not taken for one. A quote
  // without a partner ends the walk.
  for (size_t open = formula.find('"'); open != std::string::npos;) {
    const size_t close = formula.find('"', open + 1);
    if (close == std::string::npos) break;
    take(formula.substr(open + 1, close - open - 1));
    open = formula.find('"', close + 1);
  }
}

// Calls take(choice) for each choice of a list separated by ";".
template <typename Take>
void ForEachChoice(const std::string& list, Take take) {
  // Empty choices are passed on too: "A;;B" gives "A", "" and "B", and an empty list gives one
  // empty choice. The min turns a failed search into the end of the list; the next start is then
  // size + 1, which ends the loop.
  size_t from = 0;
  while (from <= list.size()) {
    const size_t end = std::min(list.find(';', from), list.size());
    take(list.substr(from, end - from));
    from = end + 1;
  }
}

// Each double-quoted literal of the formula, left to right, replaced at its
// first occurrence in the text as it stands by then.
std::string LocalizeLiterals(const std::string& formula) {
  // The walk runs over the unchanged formula while the replacements go into a copy, so a local
  // text of another length cannot shift the positions of the literals still to come.
  std::string work = formula;
  ForEachLiteral(formula, [&work](const std::string& literal) {
    ReplaceFirst(work, literal, LocalizeUtil::GetLocalShapeStr8(literal));
  });
  return work;
}

// A list of choices separated by ";", each choice looked up.
std::string LocalizeChoices(const std::string& list) {
  // As with literals, the list being walked stays unchanged. With a table entry from "High" to
  // "Hoch", "Low;High" becomes "Low;Hoch": the separators stay, and so does a choice without an
  // entry.
  std::string work = list;
  ForEachChoice(list, [&work](const std::string& choice) {
    ReplaceFirst(work, choice, LocalizeUtil::GetLocalShapeStr8(choice));
  });
  return work;
}

// Just these two types have their format read as a list of choices; for other types LocalizeField
// leaves format and value alone.
bool IsListField(const DGProperty& field) {
  const auto type = static_cast<Data_Value_Type>(field.Type);
  return type == Data_Value_Type::FixedList || type == Data_Value_Type::VariableList;
}

// A menu with a formula is translated inside the formula, literal by literal, and its result text
// is not set here. Without a formula the whole result text is a single lookup. The formula is
// copied back only when a literal has changed.
void LocalizeMenu(FValue& menu) {
  if (!menu.IsNoFormula()) {
    const std::string formula = LocalizeLiterals(menu.GetFormulaU8());
    if (formula != menu.GetFormulaU8()) menu.CopyFormula(formula);
    return;
  }
  const std::string text = menu.ResultStringU8();
  if (!text.empty()) menu.SetResultStringU8(LocalizeUtil::GetLocalShapeStr8(text));
}

// Label and prompt are translated for each field, format and value for list fields alone. The
// guards of format and value are tested separately, so a guarded list may still have its value
// translated. The value is looked up as one whole text in the same table as the choices.
void LocalizeField(DGProperty& field) {
  if (!field.Label.empty()) field.Label = LocalizeUtil::GetLocalShapeStr(field.Label);
  if (!field.Prompt.empty()) field.Prompt = LocalizeUtil::GetLocalShapeStr(field.Prompt);
  if (!IsListField(field)) return;
  const std::string choices = field.Format.ResultStringU8();
  if (!choices.empty() && !field.Format.IsGuard()) field.Format.SetResultStringU8(LocalizeChoices(choices));
  const std::string value = field.Value.ResultStringU8();
  if (!value.empty() && !field.Value.IsGuard()) field.Value.SetResultStringU8(LocalizeUtil::GetLocalShapeStr8(value));
}

// A file of the program folder, by its folders and name.
std::wstring LocalizeProgramFile(std::initializer_list<const char*> parts) {
  std::filesystem::path path = Platform::PathFromWide(GetApplicationCategory());
  for (const char* part : parts) path /= part;
  return Platform::WideFromPath(path);
}

// Calls take(entry) for each entry of a table: the root's child elements.
// A missing or unreadable file calls nothing.
template <typename Take>
void ForEachTableEntry(const std::wstring& path, Take take) {
  // The document lives only for this call, so a callback must copy whatever it keeps from an
  // entry. Element names are not checked: each child element of the root counts as an entry.
  rapidxml::xml_document<> document;
  if (!XmlParser::LoadFile(path, &document, 0) || !document.first_node()) return;
  for (const auto* entry = SectionXml::FirstElement(*document.first_node()); entry;
       entry = SectionXml::NextElement(*entry))
    take(*entry);
}

// A name table whose entries count only with both names; later entries win.
void ReadNamePairs(const std::wstring& path, std::map<std::string, std::string>& map) {
  ForEachTableEntry(path, [&map](const rapidxml::xml_node<>& entry) {
    const std::string_view english = SectionXml::AttributeText(entry, "NameU");
    const std::string_view local = SectionXml::AttributeText(entry, "Name");
    if (!english.empty() && !local.empty()) map[std::string(english)] = local;
  });
}

// Calls take(text) for each English text of the item that LocalizeShape
// would look up: its menus' literals (or menu texts), its fields' labels,
// prompts and list choices. Empty texts are skipped.
template <typename Take>
void ForEachShapeText(DGItem& item, Take take) {
  // The filter serves all the sources below, including the empty choices that ForEachChoice passes
  // on.
  const auto takeText = [&take](const std::string& text) {
    if (!text.empty()) take(text);
  };
  for (DGAction* action : item.GetActionSheet()) {
    // This split mirrors LocalizeMenu. If one of them changes what it treats as a text, the other
    // must follow, or the collected table no longer fits the lookups.
    if (action->Menu.IsNoFormula())
      takeText(action->Menu.ResultStringU8());
    else
      ForEachLiteral(action->Menu.GetFormulaU8(), takeText);
  }
  for (DGProperty* field : item.GetPropertySheet()) {
    takeText(WCSToUTF8(field->Label));
    takeText(WCSToUTF8(field->Prompt));
    if (IsListField(*field)) ForEachChoice(field->Format.ResultStringU8(), takeText);
  }
}

// A table file of the generators: a root element with "Version" "7.9"
// and one element per entry with the attributes in order.
using TableEntry = std::vector<std::pair<const char*, std::string>>;
// The rapidxml nodes keep pointers to the names given to them, so root and entry names must live
// until the file is saved; the callers here pass literals. An existing file's content does not
// survive unless the caller has read it into the entries beforehand.
bool WriteTable(const std::wstring& path, const char* rootName, const char* entryName,
                const std::vector<TableEntry>& entries) {
  rapidxml::xml_document<> document;
  XmlParser::SaveDeclaration(&document, false);
  rapidxml::xml_node<>* root = document.allocate_node(rapidxml::node_element, rootName);
  document.append_node(root);
  SectionXml::AddAttribute(root, "Version", "7.9");
  for (const TableEntry& entry : entries) {
    rapidxml::xml_node<>* element = SectionXml::AppendElement(root, entryName);
    for (const auto& [name, value] : entry) SectionXml::AddAttribute(element, name, value);
  }
  return XmlParser::SaveToFile(path, &document, false);
}

bool WriteStringTable(const std::wstring& path, const std::vector<TableEntry>& entries) {
  return WriteTable(path, "ShapeStrings", "String", entries);
}

// A file under the folder, by its folders and name.
std::wstring FolderFile(const std::wstring& folder, const char* subfolder, const char* name) {
  return Platform::WideFromPath(Platform::PathFromWide(folder) / subfolder / name);
}

// True when the file is there and parses.
bool IsReadableTable(const std::wstring& path) {
  // The parsed content is dropped. A root without any entries is enough to count as readable.
  rapidxml::xml_document<> document;
  return XmlParser::LoadFile(path, &document, 0) && document.first_node();
}

// Uses find rather than the index operator, so that a miss does not add an empty entry to the map.
std::wstring LocalName(const std::map<std::string, std::string>& map, const std::string& name) {
  const auto found = map.find(name);
  return UTF8ToWCS(found == map.end() ? name : found->second);
}

}  // namespace

// The match is exact: a difference in case or a stray space counts as a miss and returns the text
// unchanged.
std::wstring LocalizeUtil::GetLocalShapeStr(const std::wstring& text) {
  EnsureLoaded();
  const auto found = s_mapShapeStrings.find(text);
  return found == s_mapShapeStrings.end() ? text : found->second;
}

std::string LocalizeUtil::GetLocalShapeStr8(const std::string& text) {
  EnsureLoaded();
  // Without a table the result would be the text itself, so both conversions are spared.
  if (s_mapShapeStrings.empty()) return text;
  return WCSToUTF8(GetLocalShapeStr(UTF8ToWCS(text)));
}

std::wstring LocalizeUtil::GetLocalLibName(const std::string& name) {
  EnsureLoaded();
  return LocalName(s_mapLibNames, name);
}

std::wstring LocalizeUtil::GetLocalTemplatesName(const std::string& name) {
  EnsureLoaded();
  return LocalName(s_mapTemplates, name);
}

// Works without the shared maps and does not load them. The caller's maps are not cleared, so when
// several libraries go into the same maps, the first one to name an English text keeps it. Name
// and prompt are judged separately: an entry may supply just one of them.
void LocalizeUtil::LoadShapeNameMap(std::map<std::string, std::string>& names,
                                    std::map<std::string, std::string>& prompts, const std::wstring& libraryPath) {
  ForEachTableEntry(NameTablePath(libraryPath), [&names, &prompts](const rapidxml::xml_node<>& entry) {
    // Symbols whose texts the user gave have no English ones and keep
    // their own.
    if (const std::string_view nameU = SectionXml::AttributeText(entry, "NameU"); !nameU.empty())
      names.emplace(nameU, SectionXml::AttributeText(entry, "Name"));
    if (const std::string_view promptU = SectionXml::AttributeText(entry, "PromptU"); !promptU.empty())
      prompts.emplace(promptU, SectionXml::AttributeText(entry, "Prompt"));
  });
}

void LocalizeUtil::LocalizeShape(DGItem* item) {
  EnsureLoaded();
  // Without a table every text stays: nothing to walk.
  if (!item || s_mapShapeStrings.empty()) return;
  // The texts are replaced in place. A second run looks up the local texts themselves, which stay
  // as they are unless the table also lists them as English ones.
  for (DGAction* action : item->GetActionSheet()) LocalizeMenu(action->Menu);
  for (DGProperty* field : item->GetPropertySheet()) LocalizeField(*field);
}

void LocalizeUtil::EnsureLoaded() {
  if (s_bInited) return;
  // Set whatever the outcome of the loading, so a missing table is not searched for again on each
  // lookup.
  s_bInited = true;
  LoadShapeString();
  LoadLibNameMap();
}

void LocalizeUtil::LoadShapeString() { ReadShapeStrings(LocalizeProgramFile({"library", "ShapeString_cn.xml"})); }

void LocalizeUtil::ReadShapeStrings(const std::wstring& path) {
  // Cleared first, because emplace keeps existing entries and a reload would otherwise hold on to
  // the old texts.
  s_mapShapeStrings.clear();
  ForEachTableEntry(path, [](const rapidxml::xml_node<>& entry) {
    s_mapShapeStrings.emplace(UTF8ToWCS(std::string(SectionXml::AttributeText(entry, "NameU"))),
                              UTF8ToWCS(std::string(SectionXml::AttributeText(entry, "Name"))));
  });
}

void LocalizeUtil::LoadLibNameMap() {
  s_mapLibNames.clear();
  s_mapTemplates.clear();
  ReadNamePairs(LocalizeProgramFile({"library", "LibNames_cn.xml"}), s_mapLibNames);
  // Template names lie in the folder of the per-library symbol tables, not beside the library
  // names.
  ReadNamePairs(LocalizeProgramFile({"LibNames_cn", "_TemplateNames.xml"}), s_mapTemplates);
}

// Collects across calls, repeats included; SaveShapeString drops the repeats. Each text is pushed
// together with its shape's name, which keeps the two lists the same length, as the pairing by
// index requires.
void LocalizeUtil::GenerateShapeString(DGItem* item) {
  if (!item) return;
  ForEachShapeText(*item, [item](const std::string& text) {
    s_vecShapeStrings.push_back(text);
    s_vecShapeNames.push_back(item->GetName8());
  });
}

bool LocalizeUtil::SaveShapeString(const std::wstring& folder) {
  const std::wstring path = FolderFile(folder, "library", "ShapeString.xml");
  std::vector<TableEntry> entries;
  std::set<std::string> known;
  // The set decides what is new. If the file has "Show" from shape "Desk" and "Show" and "Hide"
  // were collected from "Lamp", the table ends with "Show" from "Desk" and "Hide" from "Lamp".
  const auto add = [&entries, &known](const std::string& text, const std::string& shape) {
    if (!text.empty() && known.insert(text).second) entries.push_back({{"NameU", text}, {"FromShape", shape}});
  };
  ForEachTableEntry(path, [&add](const rapidxml::xml_node<>& entry) {
    add(std::string(SectionXml::AttributeText(entry, "NameU")),
        std::string(SectionXml::AttributeText(entry, "FromShape")));
  });
  for (size_t i = 0; i < s_vecShapeStrings.size(); ++i) add(s_vecShapeStrings[i], s_vecShapeNames[i]);
  // The collection is emptied before the write, so after a false result the texts have to be
  // collected again.
  s_vecShapeStrings.clear();
  s_vecShapeNames.clear();
  return WriteStringTable(path, entries);
}

bool LocalizeUtil::LocalizeShapeString(const std::wstring& folder) {
  const std::wstring localPath = FolderFile(folder, "library", "ShapeString_cn.xml");
  // The old translations must be in memory before the write, because the same file is both source
  // and target.
  std::map<std::string, std::string> translations;
  ForEachTableEntry(localPath, [&translations](const rapidxml::xml_node<>& entry) {
    translations.emplace(SectionXml::AttributeText(entry, "NameU"), SectionXml::AttributeText(entry, "Name"));
  });
  std::vector<TableEntry> entries;
  ForEachTableEntry(FolderFile(folder, "library", "ShapeString.xml"),
                    [&entries, &translations](const rapidxml::xml_node<>& entry) {
                      const std::string english(SectionXml::AttributeText(entry, "NameU"));
                      const auto found = translations.find(english);
                      // An empty translation counts as none, so the English text takes its place.
                      // Translations whose English text has left the English table are not carried
                      // over.
                      const bool translated = found != translations.end() && !found->second.empty();
                      entries.push_back({{"NameU", english}, {"Name", translated ? found->second : english}});
                    });
  return WriteStringTable(localPath, entries);
}

std::vector<std::wstring> LocalizeUtil::GenerateLibNameTable(const std::wstring& folder) {
  const std::wstring listPath = FolderFile(folder, "library", "library_pluvo.xml");
  const ListedLibraries::Libraries libraries = ListedLibraries::Read(listPath);
  if (libraries.empty())
    return {L"The library list " + listPath + L" names no library or cannot be read; no table is written."};
  std::vector<std::wstring> messages;
  for (const auto& [name, path] : libraries) {
    // One table name serves all language folders: a library file "Basic.abc" is looked for as
    // "Basic.xml" in each.
    const std::string table = WCSToUTF8(NameTableFileName(UTF8ToWCS(path)));
    for (const char* language : {"LibNames_cn", "LibNames_jp", "LibNames_fr"})
      if (path.empty() || !IsReadableTable(FolderFile(folder, language, table.c_str())))
        messages.push_back(L"The library \"" + UTF8ToWCS(name) + L"\" has no readable name table " + UTF8ToWCS(table) +
                           L" in " + UTF8ToWCS(language) + L".");
  }
  bool written = true;
  for (const char* tableName : {"LibNames_cn.xml", "LibNames_jp.xml"}) {
    const std::wstring tablePath = FolderFile(folder, "library", tableName);
    std::map<std::string, std::string> translations;
    // Read before WriteTable replaces the same file. The new table follows the library list in
    // order and extent, so names that are not on the list drop out.
    ReadNamePairs(tablePath, translations);
    std::vector<TableEntry> entries;
    for (const auto& library : libraries) {
      const auto found = translations.find(library.first);
      entries.push_back(
          {{"Name", found == translations.end() ? library.first : found->second}, {"NameU", library.first}});
    }
    if (!WriteTable(tablePath, "LibNames", "Library", entries)) {
      // A failure with one table does not keep the other from being written; it only withholds the
      // closing message.
      messages.push_back(L"The table " + tablePath + L" cannot be written.");
      written = false;
    }
  }
  if (written) messages.emplace_back(L"Finished!");
  return messages;
}
