#include "model/document/support/LocalizeUtil.h"

#include <string_view>
#include <vector>

#include "base/StringConversions.h"
#include "base/XmlParser.h"
#include "model/core/DGItem.h"
#include "model/document/support/ProductStrings.h"
#include "model/formula/sheet/SectionXml.h"

bool LocalizeUtil::s_bInited = false;
std::map<std::wstring, std::wstring> LocalizeUtil::s_mapShapeStrings;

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

}  // namespace

std::wstring LocalizeUtil::GetLocalShapeStr(const std::wstring& text) {
  LoadShapeString();
  const auto found = s_mapShapeStrings.find(text);
  return found == s_mapShapeStrings.end() ? text : found->second;
}

std::string LocalizeUtil::GetLocalShapeStr8(const std::string& text) {
  LoadShapeString();
  if (s_mapShapeStrings.empty()) return text;
  return WCSToUTF8(GetLocalShapeStr(UTF8ToWCS(text)));
}

void LocalizeUtil::LocalizeShape(DGItem* item) {
  LoadShapeString();
  // Without a table every text stays: nothing to walk.
  if (!item || s_mapShapeStrings.empty()) return;
  for (DGAction* action : item->GetActionSheet()) LocalizeMenu(action->Menu);
  for (DGProperty* field : item->GetPropertySheet()) LocalizeField(*field);
}

void LocalizeUtil::LoadShapeString() {
  if (s_bInited) return;
  s_bInited = true;
  ReadShapeStrings(GetApplicationCategory() + L"/library/ShapeString_cn.xml");
}

void LocalizeUtil::ReadShapeStrings(const std::wstring& path) {
  s_mapShapeStrings.clear();
  rapidxml::xml_document<> document;
  if (!XmlParser::LoadFile(path, &document, 0) || !document.first_node()) return;
  for (const auto* entry = SectionXml::FirstElement(*document.first_node()); entry;
       entry = SectionXml::NextElement(*entry)) {
    const std::wstring english = UTF8ToWCS(std::string(SectionXml::AttributeText(*entry, "NameU")));
    s_mapShapeStrings.emplace(english, UTF8ToWCS(std::string(SectionXml::AttributeText(*entry, "Name"))));
  }
}
