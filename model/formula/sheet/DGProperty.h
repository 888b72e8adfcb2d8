#pragma once
// One shape-data field of an item: a named, typed value with its display
// format (or, for list types, its ';'-separated choices), its visibility, a
// label and prompt for the user, and the text block that shows it. Formulas
// read it as Prop.<Name>.
#include <string>
#include <vector>

#include "model/document/format/DataFormat.h"
#include "model/formula/cells/FBool.h"
#include "model/formula/cells/FString.h"
#include "model/formula/cells/FVariant.h"

class DGItem;

struct DGProperty {
  // Fresh cells already hold ProClear's values: an empty format, the
  // number 0 and visible.
  DGProperty() = default;
  DGProperty(const DGProperty& other) { *this = other; }
  DGProperty& operator=(const DGProperty& other);

  // The defaults of a new field; guarded cells keep their formulas.
  void ProClear();

  void SetMaster(DGItem* item);
  // Format, Value, Invisible in this order for each of the next four.
  void BuildDeps();
  void ClearDeps(bool otherItemsOnly);
  void EvaluateFormula();
  void AddValueToList(std::vector<FValue*>& cells);

  // The value as the user sees it; with removeBreak the first "[br]" of the
  // format is dropped first.
  std::wstring GetValueString(bool removeBreak);
  // The choices of the format; false when the format is empty.
  bool GetFormatValueList(std::vector<std::wstring>& choices) const;
  // List types: the 1-based place of the value among the choices, -1 when
  // absent; -1 for other types.
  int GetValueIndex() const;
  // The choice at n (from 0); past the end the last one, none: empty.
  std::wstring GetValueByIndex(int n) const;
  // Variable lists only: appends a choice to the format. False for an empty
  // choice or another type.
  bool AddToFormatList(const std::wstring& choice);

  // The type number of a type name of older files (1 for unknown names).
  static int StringToType(const std::string& name);

  int ID = 0;
  std::string Name = "None";
  std::wstring Label;
  int Type = static_cast<int>(Data_Value_Type::String);
  FString Format;
  FVariant Value;
  FBool Invisible;
  std::wstring Prompt;
  int DisplayMode = 0;
  int TextID = -1;
};
