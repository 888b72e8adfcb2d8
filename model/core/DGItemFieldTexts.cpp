// Shape-data fields shown in the item's text blocks: a block whose ID is a
// field's TextID shows that field's display text.
#include "model/core/DGItem.h"
#include "model/formula/sheet/DGProperty.h"
#include "model/text/DGText.h"

namespace {

void ShowField(DGText* block, DGProperty* field) {
  if (!block || !field) return;
  const std::wstring shown = field->GetValueString(false);
  if (shown != block->GetPlainText()) block->CreateTextFromPlainText(shown);
}

}  // namespace

void DGItem::NotifyProText(int textID, bool all) {
  if (!all) {
    ShowField(m_textSheet.GetByID(textID), m_propertySheet.GetTextPro(textID));
    return;
  }
  if (m_textSheet.IsEmpty()) return;
  for (DGProperty* field : m_propertySheet)
    if (field->TextID != -1) ShowField(m_textSheet.GetByID(field->TextID), field);
}
