#include "model/document/support/LocalizeUtil.h"

#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "base/StringConversions.h"
#include "base/XmlParser.h"
#include "model/core/DGItem.h"
#include "model/document/support/ProductStrings.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/library/LibraryPaths.h"
#include "platform/core/Paths.h"

bool LocalizeUtil::s_bInited = false;
std::map<std::wstring, std::wstring> LocalizeUtil::s_mapShapeStrings;
std::map<std::string, std::string> LocalizeUtil::s_mapLibNames;
std::map<std::string, std::string> LocalizeUtil::s_mapTemplates;

namespace {

// Replaces the first occurrence of `from` in text by `to`.
void ReplaceFirst(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty() || from == to) return;
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
}

// Each double-quoted literal of the formula, left to right, replaced at its
// first occurrence in the text as it stands by then.
std::string LocalizeLiterals(const std::string& formula) {
  std::string work = formula;
  for (size_t open = formula.find('"'); open != std::string::npos;) {
    const size_t close = formula.find('"', open + 1);
    if (close == std::string::npos) break;
    const std::string literal = formula.substr(open + 1, close - open - 1);
    ReplaceFirst(work, literal, LocalizeUtil::GetLocalShapeStr8(literal));
    open = formula.find('"', close + 1);
  }
  return work;
}

// A list of choices separated by ";", each choice looked up.
std::string LocalizeChoices(const std::string& list) {
  std::string work = list;
  size_t from = 0;
  while (from <= list.size()) {
    const size_t end = std::min(list.find(';', from), list.size());
    const std::string choice = list.substr(from, end - from);
    ReplaceFirst(work, choice, LocalizeUtil::GetLocalShapeStr8(choice));
    from = end + 1;
  }
  return work;
}

void LocalizeMenu(FValue& menu) {
  if (!menu.IsNoFormula()) {
    const std::string formula = LocalizeLiterals(menu.GetFormulaU8());
    if (formula != menu.GetFormulaU8()) menu.CopyFormula(formula);
    return;
  }
  const std::string text = menu.ResultStringU8();
  if (!text.empty()) menu.SetResultStringU8(LocalizeUtil::GetLocalShapeStr8(text));
}

void LocalizeField(DGProperty& field) {
  if (!field.Label.empty()) field.Label = LocalizeUtil::GetLocalShapeStr(field.Label);
  if (!field.Prompt.empty()) field.Prompt = LocalizeUtil::GetLocalShapeStr(field.Prompt);
  const auto type = static_cast<Data_Value_Type>(field.Type);
  if (type != Data_Value_Type::FixedList && type != Data_Value_Type::VariableList) return;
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

std::wstring LocalName(const std::map<std::string, std::string>& map, const std::string& name) {
  const auto found = map.find(name);
  return UTF8ToWCS(found == map.end() ? name : found->second);
}

}  // namespace

std::wstring LocalizeUtil::GetLocalShapeStr(const std::wstring& text) {
  EnsureLoaded();
  const auto found = s_mapShapeStrings.find(text);
  return found == s_mapShapeStrings.end() ? text : found->second;
}

std::string LocalizeUtil::GetLocalShapeStr8(const std::string& text) {
  EnsureLoaded();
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
  for (DGAction* action : item->GetActionSheet()) LocalizeMenu(action->Menu);
  for (DGProperty* field : item->GetPropertySheet()) LocalizeField(*field);
}

void LocalizeUtil::EnsureLoaded() {
  if (s_bInited) return;
  s_bInited = true;
  LoadShapeString();
  LoadLibNameMap();
}

void LocalizeUtil::LoadShapeString() { ReadShapeStrings(LocalizeProgramFile({"library", "ShapeString_cn.xml"})); }

void LocalizeUtil::ReadShapeStrings(const std::wstring& path) {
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
  ReadNamePairs(LocalizeProgramFile({"LibNames_cn", "_TemplateNames.xml"}), s_mapTemplates);
}
