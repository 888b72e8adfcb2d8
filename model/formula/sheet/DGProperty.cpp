/*
 * Copies, resets, evaluates and formats one shape-data field. Type steers the rest: it decides how
 * Value becomes text and whether Format holds a display format or a list of choices. The choices
 * are not stored apart; the list methods work from the text of Format at each call, so a change to
 * that cell shows at once. The calls for owner, dependents and evaluation run over the cells
 * Format, Value and Invisible in one fixed order.
 */
#include "model/formula/sheet/DGProperty.h"

#include <climits>
#include <initializer_list>

#include "base/DGException.h"
#include "base/StringConversions.h"
#include "model/formula/engine/FormulaText.h"

// The copy constructor runs through here as well, so a new member left out of this list would be
// missing from both kinds of copy.
DGProperty& DGProperty::operator=(const DGProperty& other) {
  if (this == &other) return *this;
  ID = other.ID;
  Name = other.Name;
  Label = other.Label;
  Format = other.Format;
  Prompt = other.Prompt;
  Type = other.Type;
  Value = other.Value;
  Invisible = other.Invisible;
  DisplayMode = other.DisplayMode;
  TextID = other.TextID;
  return *this;
}

// ID is the one member left alone, so a field that is reset can still be found by it.
void DGProperty::ProClear() {
  Name = "None";
  Label.clear();
  DisplayMode = 0;
  TextID = -1;
  Type = static_cast<int>(Data_Value_Type::String);
  Invisible.SetResultBool(false);
  Format.SetResultStringU8("");
  Prompt.clear();
  Value.SetResultDouble(0);
}

void DGProperty::AddValueToList(std::vector<FValue*>& cells) {
  cells.insert(cells.end(), {&Format, &Value, &Invisible});
}

void DGProperty::SetMaster(DGItem* item) {
  for (FValue* cell : std::initializer_list<FValue*>{&Format, &Value, &Invisible}) cell->SetMaster(item);
}

void DGProperty::BuildDeps() {
  for (FValue* cell : std::initializer_list<FValue*>{&Format, &Value, &Invisible}) cell->BuildDependents();
}

void DGProperty::ClearDeps(bool otherItemsOnly) {
  for (FValue* cell : std::initializer_list<FValue*>{&Format, &Value, &Invisible}) cell->ClearRelations(otherItemsOnly);
}

void DGProperty::EvaluateFormula() {
  for (FValue* cell : std::initializer_list<FValue*>{&Format, &Value, &Invisible}) {
    // The try sits inside the loop so that an error in Format does not keep Value and Invisible
    // from being evaluated.
    try {
      cell->Evaluate();
    } catch (const DGException&) {
      // A formula error leaves the cell with what its evaluation left.
    }
  }
}

std::wstring DGProperty::GetValueString(bool removeBreak) {
  std::wstring format = Format.ResultString();
  // Changes the local copy, not the cell: "0.0[br]kg" is passed on as "0.0kg".
  if (removeBreak)
    if (const size_t at = format.find(L"[br]"); at != std::wstring::npos) format.erase(at, 4);
  const auto type = static_cast<Data_Value_Type>(Type);
  switch (type) {
    case Data_Value_Type::String:
      return DataFormat::StringToString(Value.ResultString(), format, type);
    case Data_Value_Type::Number:
    case Data_Value_Type::Date:
    case Data_Value_Type::Duration:
    case Data_Value_Type::Currency:
    case Data_Value_Type::Percentage:
    case Data_Value_Type::Scientific:
      return DataFormat::NumberToString(Value.ResultDouble(), format, type);
    // The format plays no part for this type.
    case Data_Value_Type::Boolean:
      return Value.ResultBool() ? L"TRUE" : L"FALSE";
    // For the list types Format holds the choices and not a display format, so the value goes out
    // as it is.
    case Data_Value_Type::FixedList:
    case Data_Value_Type::VariableList:
    case Data_Value_Type::Color:
    case Data_Value_Type::Image:
      return Value.ResultString();
    // Type can be read from a file as any number; one without a case gives empty text.
    default:
      return {};
  }
}

bool DGProperty::GetFormatValueList(std::vector<std::wstring>& choices) const {
  const std::wstring format = Format.ResultString();
  // choices is left untouched in this case.
  if (format.empty()) return false;
  SplitStringW(format, choices);
  return true;
}

// Counts from 1, while GetValueByIndex counts from 0: for a result of 3, GetValueByIndex(2) gives
// that choice. The -1 has to be caught before subtracting.
int DGProperty::GetValueIndex() const {
  if (Type != static_cast<int>(Data_Value_Type::FixedList) && Type != static_cast<int>(Data_Value_Type::VariableList))
    return -1;
  return _FLookUp(Format.ResultStringU8(), Value.ResultStringU8());
}

std::wstring DGProperty::GetValueByIndex(int n) const {
  // Beyond the int range n + 1 would overflow; any such place is past the end.
  return _FIndex(n < INT_MAX ? n + 1 : n, Format.ResultString());
}

// Existing choices are not compared, so one added twice stands there twice. The choice should hold
// no ";", which would read back as a separator. "red;blue" with "green" added becomes
// "red;blue;green"; Value is not changed.
bool DGProperty::AddToFormatList(const std::wstring& choice) {
  if (choice.empty() || Type != static_cast<int>(Data_Value_Type::VariableList)) return false;
  std::vector<std::wstring> choices;
  SplitStringW(Format.ResultString(), choices);
  choices.push_back(choice);
  std::wstring joined;
  for (size_t i = 0; i < choices.size(); ++i) {
    if (i) joined += L';';
    joined += choices[i];
  }
  Format.SetResultString(joined);
  return true;
}

// Matches whole names with case, which is why many types are listed in two spellings; "BOOLEAN" is
// in neither and gives Number.
int DGProperty::StringToType(const std::string& name) {
  static const struct {
    const char* name;
    Data_Value_Type type;
  } kNames[] = {
      {"string", Data_Value_Type::String},
      {"String", Data_Value_Type::String},
      {"number", Data_Value_Type::Number},
      {"Number", Data_Value_Type::Number},
      {"date", Data_Value_Type::Date},
      {"Date", Data_Value_Type::Date},
      {"lastdate", Data_Value_Type::Duration},
      {"Duration", Data_Value_Type::Duration},
      {"currency", Data_Value_Type::Currency},
      {"Currency", Data_Value_Type::Currency},
      {"bool", Data_Value_Type::Boolean},
      {"Boolean", Data_Value_Type::Boolean},
      {"list", Data_Value_Type::FixedList},
      {"Fixed List", Data_Value_Type::FixedList},
      {"dynamiclist", Data_Value_Type::VariableList},
      {"Variable List", Data_Value_Type::VariableList},
      {"Color", Data_Value_Type::Color},
      {"percentage", Data_Value_Type::Percentage},
      {"Percentage", Data_Value_Type::Percentage},
  };
  for (const auto& entry : kNames)
    if (name == entry.name) return static_cast<int>(entry.type);
  return static_cast<int>(Data_Value_Type::Number);
}
