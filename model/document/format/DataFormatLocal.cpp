// Localised format tables: one UTF-8 XML file per language under
// config/dataformat/ beside the program, root "DataFormats", one child per
// section. Files are read afresh on every call; nothing is cached.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <rapidxml/rapidxml.hpp>

#include "base/StringConversions.h"
#include "base/XmlParser.h"
#include "model/document/format/DataFormat.h"
#include "model/document/format/DataFormatText.h"
#include "platform/core/Folders.h"

using namespace DataFormatText;

std::wstring DataFormat::s_wsDefaultLang = L"CHN";
std::wstring DataFormat::s_wsWeeks[7];
std::wstring DataFormat::s_wsMonths[12];
std::wstring DataFormat::s_wsMonthsBrev[12];
std::wstring DataFormat::s_wsNumbers[10];
std::wstring DataFormat::s_wsDTUnits[8];
std::wstring DataFormat::s_wsAm;
std::wstring DataFormat::s_wsPm;

namespace {

using Node = rapidxml::xml_node<>;
using Section = DataFormat::Read_Local_Type;

// Language names come from format codes inside documents: only plain names
// may become a file name, so no code can reach a file outside the folder.
bool IsPlainName(const std::wstring& name) {
  if (name.empty()) return false;
  for (wchar_t c : name) {
    const bool plain =
        (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'-' || c == L'_';
    if (!plain) return false;
  }
  return true;
}

std::wstring LanguageFile(const std::wstring& name) {
  const std::filesystem::path file = Platform::ProgramFolder() / "config" / "dataformat" / (WCSToUTF8(name) + ".xml");
  return UTF8ToWCS(file.string());
}

std::wstring Attribute(const Node* node, const char* name) {
  const rapidxml::xml_attribute<>* attribute = node->first_attribute(name);
  return attribute ? UTF8ToWCS(std::string(attribute->value(), attribute->value_size())) : std::wstring();
}

bool IsTrue(const std::wstring& text) { return EqualsNoCase(text, L"TRUE") || text == L"1"; }

const char* SectionName(Section section) {
  switch (section) {
    case Section::FormatDate:
      return "FormatDate";
    case Section::LanguageIndex:
      return "LanguageIndex";
    case Section::Languages:
      return "Languages";
    case Section::Currency:
      return "Currency";
    case Section::Dates:
      return "Dates";
    case Section::Units:
      return "Units";
    case Section::Strings:
      return "Strings";
    case Section::DurationUnits:
      return "DurationUnits";
  }
  return "";
}

// The attribute of each child of a list, in document order, up to the table's size.
template <size_t N>
void ReadTable(const Node* list, const char* attribute, std::wstring (&table)[N]) {
  if (!list) return;
  size_t i = 0;
  for (const Node* child = list->first_node(); child && i < N; child = child->next_sibling())
    table[i++] = Attribute(child, attribute);
}

void ReadFormatDate(const Node* section) {
  if (const Node* time = section->first_node("Time")) {
    DataFormat::s_wsAm = Attribute(time, "AM");
    DataFormat::s_wsPm = Attribute(time, "PM");
  }
  ReadTable(section->first_node("Weeks"), "Local", DataFormat::s_wsWeeks);
  ReadTable(section->first_node("Months"), "Local", DataFormat::s_wsMonths);
  ReadTable(section->first_node("Months"), "BrevLocal", DataFormat::s_wsMonthsBrev);
  ReadTable(section->first_node("Numbers"), "Local", DataFormat::s_wsNumbers);
  ReadTable(section->first_node("DTUnit"), "Local", DataFormat::s_wsDTUnits);
}

std::wstring CurrencyEntry(const Node* child) {
  const std::wstring country = Attribute(child, "Country");
  const std::wstring local = Attribute(child, "Local");
  if (country == L"None" || country == L"Custom") return local;
  return Attribute(child, "NewFlag") + L"[" + Attribute(child, "Flag") + L"][" + local + L"](" + country + L")";
}

std::wstring UnitEntry(const Node* child) {
  const std::wstring flag = Attribute(child, "Flag");
  const std::wstring local = Attribute(child, "Local");
  if (flag == L"None" || flag == L"Custom") return local;
  return flag + L"(" + local + L")";
}

std::wstring ListEntry(const Node* child, Section section) {
  switch (section) {
    case Section::LanguageIndex:
    case Section::Languages:
      return UTF8ToWCS(std::string(child->value(), child->value_size()));
    case Section::Currency:
      return CurrencyEntry(child);
    case Section::Dates:
      return Attribute(child, "Format");
    case Section::Units:
      return UnitEntry(child);
    default:
      return Attribute(child, "Local");
  }
}

// Which children a list takes. Currency children stand alone; in the other
// "Show" lists a child without "Show" follows the one before it.
bool Shown(const Node* child, Section section, bool& running) {
  const std::wstring show = Attribute(child, "Show");
  if (section == Section::Currency) return show.empty() || IsTrue(show);
  if (section == Section::LanguageIndex || section == Section::Languages) return true;
  if (!show.empty()) running = IsTrue(show);
  return running;
}

void ReadList(const Node* section, Section kind, std::vector<std::wstring>& list) {
  bool running = true;
  for (const Node* child = section->first_node(); child; child = child->next_sibling()) {
    if (!Shown(child, kind, running)) continue;
    std::wstring entry = ListEntry(child, kind);
    const bool isLanguage = kind == Section::LanguageIndex || kind == Section::Languages;
    if (!isLanguage || !entry.empty()) list.push_back(std::move(entry));
  }
}

// "." and the decimal zeros of a generated code; nothing for no decimals.
std::wstring DecimalZeros(int decimals) {
  return decimals > 0 ? L"." + std::wstring(static_cast<size_t>(std::min(decimals, 60)), L'0') : std::wstring();
}

// The section of a language file; null when the file cannot be read, is not
// a format file or lacks the section.
const Node* LoadSection(rapidxml::xml_document<>& document, const std::wstring& name, Section section) {
  if (!IsPlainName(name) || !XmlParser::LoadFile(LanguageFile(name), &document, 0)) return nullptr;
  const Node* root = document.first_node();
  if (!root || std::string(root->name(), root->name_size()) != "DataFormats") return nullptr;
  return root->first_node(SectionName(section));
}

// The text before the first opening character (left alone without one) and
// where the scan of an entry goes on: after it, or at the start.
size_t SplitAtOpening(const std::wstring& entry, wchar_t opening, std::wstring& before) {
  const size_t open = entry.find(opening);
  if (open == std::wstring::npos) return 0;
  before = entry.substr(0, open);
  return open + 1;
}

// The text from `from` to the next closing character, whose position goes to
// `close`; empty when there is none.
std::wstring UpTo(const std::wstring& entry, size_t from, wchar_t closing, size_t& close) {
  close = entry.find(closing, from);
  return close == std::wstring::npos ? std::wstring() : entry.substr(from, close - from);
}

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

}  // namespace

int DataFormat::LoadLocalFormats(const std::wstring& fileName, std::vector<std::wstring>& list,
                                 Read_Local_Type section) {
  list.clear();
  auto document = std::make_unique<rapidxml::xml_document<>>();
  const Node* node = LoadSection(*document, fileName, section);
  if (!node) return -1;
  if (section == Read_Local_Type::FormatDate) {
    ReadFormatDate(node);
    return -1;
  }
  ReadList(node, section, list);
  if (section != Read_Local_Type::Currency) return -1;
  return std::atoi(WCSToUTF8(Attribute(node, "Default")).c_str());
}

void DataFormat::LoadLocalize() {
  // Without a readable file the code keeps the built-in English names.
  auto document = std::make_unique<rapidxml::xml_document<>>();
  const Node* section = LoadSection(*document, s_wsLocalFlag, Read_Local_Type::FormatDate);
  if (!section) return;
  ReadFormatDate(section);
  s_bInitialLang = true;
}

void DataFormat::ParseCurrencyString(const std::wstring& entry, std::wstring& symbol, std::wstring& prefix,
                                     std::wstring& local) {
  symbol.clear();
  prefix.clear();
  local.clear();
  size_t close = 0;
  symbol = UpTo(entry, SplitAtOpening(entry, L'[', prefix), L']', close);
  if (close == std::wstring::npos) return;
  const size_t next = entry.find(L'[', close);
  if (next != std::wstring::npos) local = UpTo(entry, next + 1, L']', close);
}

void DataFormat::ParseUnitString(const std::wstring& entry, std::wstring& unit, std::wstring& local) {
  unit.clear();
  size_t close = 0;
  local = UpTo(entry, SplitAtOpening(entry, L'(', unit), L')', close);
}

void DataFormat::GeneralFormats(std::vector<std::wstring>& list, Data_Value_Type type, bool thousands, int decimals,
                                const std::wstring& entry) {
  list.clear();
  const std::wstring fraction = DecimalZeros(decimals);
  const std::wstring base = (thousands ? L"#,###0" : L"0") + fraction;
  switch (type) {
    case Data_Value_Type::String:
      list = {L"@", L"@+", L"@-"};
      break;
    case Data_Value_Type::Number: {
      std::wstring unit, local;
      ParseUnitString(entry, unit, local);
      if (entry.empty())
        list = {base, base};
      else
        list = {base + L" " + Quoted(unit), base + L" " + Quoted(local)};
      break;
    }
    case Data_Value_Type::Date:
      LoadLocalFormats(entry, list, Read_Local_Type::Dates);
      break;
    case Data_Value_Type::Currency: {
      std::wstring symbol, prefix, local;
      ParseCurrencyString(entry, symbol, prefix, local);
      if (entry.empty())
        list = {base, base, base, base};
      else
        list = {Quoted(prefix) + L" " + base, Quoted(symbol) + base, base + L" " + Quoted(prefix),
                base + L" " + Quoted(local)};
      break;
    }
    case Data_Value_Type::Percentage:
      list = {L"0" + fraction + L"%"};
      break;
    case Data_Value_Type::Scientific:
      list = {L"0" + fraction + L"E+00", L"0" + fraction + L"E+0"};
      break;
    default:
      break;
  }
}
