// Shape-data fields shown in the item's text blocks: a block whose ID is a
// field's TextID shows that field's display text, and text typed into it
// becomes the field's value.
#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/document/format/DataFormat.h"
#include "model/formula/sheet/DGProperty.h"
#include "model/text/DGText.h"

namespace {

void ShowField(DGText* block, DGProperty* field) {
  if (!block || !field) return;
  const std::wstring shown = field->GetValueString(false);
  if (shown != block->GetPlainText()) block->CreateTextFromPlainText(shown);
}

// The typed text as the field's value; a text that does not parse leaves
// the value as it was.
void ParseIntoField(const std::wstring& typed, DGProperty& field) {
  const auto type = static_cast<Data_Value_Type>(field.Type);
  const std::string& code = field.Format.ResultStringU8();
  if (type == Data_Value_Type::String || type == Data_Value_Type::FixedList || type == Data_Value_Type::VariableList) {
    std::wstring value;
    if (DataFormat::StringFromString(typed, UTF8ToWCS(code), type, value))
      field.Value.SetResultStringU8(WCSToUTF8(value));
    return;
  }
  double number = 0;
  if (!DataFormat::NumberFromString(typed, code, type, number)) return;
  if (type == Data_Value_Type::Boolean)
    field.Value.SetResultBool(number > 0);
  else
    field.Value.SetResultDouble(number);
}

}  // namespace

void DGItem::NotifyTextPro(int textID) {
  DGText* block = m_textSheet.GetByID(textID);
  DGProperty* field = nullptr;
  for (DGProperty* candidate : m_propertySheet)
    if (candidate->TextID == textID) {
      field = candidate;
      break;
    }
  if (!block || !field) return;
  ParseIntoField(block->GetPlainText(), *field);
  ShowField(block, field);
}

void DGItem::NotifyProText(int textID, bool all) {
  if (!all) {
    ShowField(m_textSheet.GetByID(textID), m_propertySheet.GetTextPro(textID));
    return;
  }
  if (m_textSheet.IsEmpty()) return;
  for (DGProperty* field : m_propertySheet)
    if (field->TextID != -1) ShowField(m_textSheet.GetByID(field->TextID), field);
}
