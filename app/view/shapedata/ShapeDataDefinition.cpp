#include "app/view/shapedata/ShapeDataDefinition.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <iomanip>
#include <sstream>

#include "model/formula/cells/ValueType.h"
#include "platform/core/Numbers.h"
#include "platform/core/Utf.h"

namespace {

constexpr const wchar_t* kLabelForbidden = L"~!@#$%^&*()_+-=";
constexpr const wchar_t* kNumberCharacters = L"-.1234567890";

bool IsNumberType(Data_Value_Type type) {
  return type == Data_Value_Type::Number || type == Data_Value_Type::Currency || type == Data_Value_Type::Percentage ||
         type == Data_Value_Type::Scientific;
}

// The text up to the first of the stops, without the blanks after it.
std::wstring TextBefore(const std::wstring& text, const wchar_t* stops) {
  std::wstring kept = text.substr(0, text.find_first_of(stops));
  kept.erase(kept.find_last_not_of(L" \t") + 1);
  return kept;
}

// The number the text begins with, read in the C locale whatever the
// toolkit set; 0 when it begins with none.
double LeadingNumber(const std::wstring& text) { return Platform::ParseDouble(Platform::WideToUtf8(text)).value_or(0); }

ShapeDataDefinition::Refusal CommitNumber(DGProperty& row, std::wstring& text) {
  if (!text.empty() &&
      (text.find_first_not_of(kNumberCharacters) != std::wstring::npos || !std::iswdigit(text.front())))
    return ShapeDataDefinition::Refusal::kNotANumber;
  const double value = LeadingNumber(text);
  // Digits beyond any double read as infinity, which no value may be.
  if (!std::isfinite(value)) return ShapeDataDefinition::Refusal::kNotANumber;
  row.Value.SetResultDouble(value);
  text = text.empty() ? L"0.0" : ShapeDataDefinition::NumberText(value);
  return ShapeDataDefinition::Refusal::kNone;
}

ShapeDataDefinition::Refusal CommitChoice(DGProperty& row, std::wstring& text) {
  text = TextBefore(text, L"\";");
  std::vector<std::wstring> choices;
  row.GetFormatValueList(choices);
  if (std::find(choices.begin(), choices.end(), text) == choices.end()) {
    // A variable list takes a new value among its choices (an empty one
    // adds nothing); a fixed list refuses it.
    if (row.Type != static_cast<int>(Data_Value_Type::VariableList)) return ShapeDataDefinition::Refusal::kNotAChoice;
    row.AddToFormatList(text);
  }
  row.Value.SetResultStringForce(text);
  return ShapeDataDefinition::Refusal::kNone;
}

void CommitBoolean(DGProperty& row, std::wstring& text) {
  std::wstring word = text.substr(0, text.find(L' '));
  std::transform(word.begin(), word.end(), word.begin(), [](wchar_t c) { return std::towlower(c); });
  const bool value = word == L"true" || (word != L"false" && LeadingNumber(word) > 0);
  row.Value.SetResultBoolForce(value);
  text = value ? L"TRUE" : L"FALSE";
}

// "P" and the number, or the first larger number that no row's name
// takes: rows are applied by name, so a repeated one would overwrite the
// other row.
std::string UnusedName(const std::vector<DGProperty>& rows, int number) {
  const auto taken = [&rows](const std::string& name) {
    return std::any_of(rows.begin(), rows.end(), [&name](const DGProperty& row) { return row.Name == name; });
  };
  std::string name = "P" + std::to_string(number);
  while (taken(name)) name = "P" + std::to_string(++number);
  return name;
}

// A unit's part of a duration code: the bracket code and the quoted name.
std::wstring NamedPart(const wchar_t* bracket, const std::wstring& unit) { return bracket + (L" \"" + unit + L"\""); }

}  // namespace

namespace ShapeDataDefinition {

std::wstring CutLabel(const std::wstring& label) { return label.substr(0, label.find_first_of(kLabelForbidden)); }

DGProperty NewRow(const std::vector<DGProperty>& rows, const std::wstring& caption) {
  long largest = 0;
  for (const DGProperty& row : rows) {
    const size_t at = caption.empty() ? std::wstring::npos : row.Label.find(caption);
    if (at == std::wstring::npos) continue;
    const std::wstring after = row.Label.substr(at + caption.size());
    const size_t digits = std::min(after.find_first_not_of(L"0123456789"), after.size());
    // A run too long to be a row number counts as none.
    if (digits > 0 && digits < 9)
      largest = std::max(largest, std::wcstol(after.substr(0, digits).c_str(), nullptr, 10));
  }
  DGProperty row;
  row.ID = rows.empty() ? 1 : rows.back().ID + 1;
  row.Name = UnusedName(rows, row.ID);
  row.Label = caption + std::to_wstring(largest + 1);
  row.Type = static_cast<int>(Data_Value_Type::String);
  row.Format.SetResultString(L"@");
  row.Value.SetResultStringForce(L"");
  return row;
}

// Every digit the value holds and no exponent: the list's text is read back
// when the dialog closes, and a rounded or exponent text would change or
// refuse a number nobody touched.
std::wstring NumberText(double value) {
  std::wostringstream stream;
  stream << std::setprecision(15) << value;
  std::wstring text = stream.str();
  if (text.find(L'e') == std::wstring::npos) return text;
  stream.str(L"");
  stream << std::fixed << std::setprecision(20) << value;
  text = stream.str();
  text.erase(text.find_last_not_of(L'0') + 1);
  if (text.back() == L'.') text.pop_back();
  return text;
}

std::wstring ValueText(const DGProperty& row) {
  switch (row.Value.GetValueUnit()) {
    case VT_STR:
      return row.Value.ResultString();
    case VT_INT:
      return std::to_wstring(row.Value.ResultInt());
    case VT_BOOL:
      return row.Value.ResultBool() ? L"TRUE" : L"FALSE";
    default:
      return NumberText(row.Value.ResultDouble());
  }
}

Refusal CommitValue(DGProperty& row, std::wstring& text) {
  const auto type = static_cast<Data_Value_Type>(row.Type);
  if (IsNumberType(type)) return CommitNumber(row, text);
  switch (type) {
    case Data_Value_Type::Date:
    case Data_Value_Type::Duration: {
      const double value = std::max(0.0, row.Value.ResultDouble());
      row.Value.SetResultDouble(value);
      text = NumberText(value);
      return Refusal::kNone;
    }
    case Data_Value_Type::String:
    case Data_Value_Type::Image:
      // The value is kept as a text result, never as formula text, so a
      // quote in it (6" pipe) needs no escaping and nothing is cut.
      text.erase(text.find_last_not_of(L" \t") + 1);
      row.Value.SetResultStringForce(text);
      return Refusal::kNone;
    case Data_Value_Type::FixedList:
    case Data_Value_Type::VariableList:
      return CommitChoice(row, text);
    case Data_Value_Type::Boolean:
      CommitBoolean(row, text);
      return Refusal::kNone;
    default:
      return Refusal::kNone;
  }
}

std::wstring WithDecimals(const std::wstring& format, int decimals, const std::wstring& firstCode) {
  const size_t zero = format.find(L'0');
  if (zero == std::wstring::npos) return firstCode;
  size_t rest = zero + 1;
  if (rest < format.size() && format[rest] == L'.') ++rest;
  while (rest < format.size() && format[rest] == L'0') ++rest;
  std::wstring rewritten = format.substr(0, zero) + L"0";
  if (decimals > 0) rewritten += L"." + std::wstring(static_cast<size_t>(decimals), L'0');
  return rewritten + format.substr(rest);
}

std::wstring WithThousands(const std::wstring& format, bool thousands, int decimals, const std::wstring& firstCode) {
  const size_t zero = format.find(L'0');
  if (zero == std::wstring::npos) return firstCode;
  const auto quoted = [&format](size_t open) {
    const size_t close = open == std::wstring::npos ? open : format.find(L'"', open + 1);
    return close == std::wstring::npos ? std::wstring() : format.substr(open, close - open + 1);
  };
  const size_t firstQuote = format.find(L'"');
  const std::wstring prefix = firstQuote < zero ? quoted(firstQuote) : std::wstring();
  std::wstring core = thousands ? L"#,###0" : L"0";
  if (decimals > 0) core += L"." + std::wstring(static_cast<size_t>(decimals), L'0');
  return prefix + core + quoted(format.find(L'"', zero));
}

std::vector<SampleCode> DurationCodes(const std::vector<std::wstring>& unitNames) {
  if (unitNames.size() < 7)
    return {{L"[w]", 32},     {L"[d]", 32},        {L"[h]", 0.6},        {L"[mm]", 0.06},
            {L"[ss]", 0.003}, {L"[h]:[mm]", 0.35}, {L"[mm]:[ss]", 0.054}};
  const std::wstring& week = unitNames[0];
  const std::wstring& day = unitNames[1];
  const std::wstring& hour = unitNames[2];
  const std::wstring& minute = unitNames[3];
  const std::wstring& second = unitNames[4];
  return {
      {NamedPart(L"[w]", week), 32},
      {NamedPart(L"[ww]", week), 32},
      {NamedPart(L"[w]", week) + L" " + NamedPart(L"[d]", day), 32},
      {NamedPart(L"[d]", day), 12.5},
      {NamedPart(L"[dd]", day), 12.5},
      {NamedPart(L"[d]", day) + L" " + NamedPart(L"[h]", hour), 12.5},
      {NamedPart(L"[h]", hour), 2.138},
      {NamedPart(L"[hh]", hour), 2.138},
      {NamedPart(L"[h]", hour) + L" " + NamedPart(L"[mm]", minute), 2.138},
      {NamedPart(L"[mm]", minute), 0.139},
      {NamedPart(L"[mm]", minute) + L" " + NamedPart(L"[ss]", second), 0.139},
      {NamedPart(L"[ss]", second), 0.139},
  };
}

size_t DefaultDurationCode(const std::vector<SampleCode>& codes) { return codes.size() > 7 ? 4 : 2; }

}  // namespace ShapeDataDefinition
