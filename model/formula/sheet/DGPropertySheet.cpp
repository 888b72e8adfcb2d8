/*
 * Keeps an item's fields in order and finds them by label or text block. The row list m_rows
 * settles IDs and names, and the code here adds the rules for labels on top. Assign copies field
 * by field through AppendProperty, so copies pass the same rules as fields read from a file.
 */
#include "model/formula/sheet/DGPropertySheet.h"

#include "base/StringConversions.h"

void DGPropertySheet::Assign(const DGPropertySheet& other) {
  if (this == &other) return;
  Clear();
  for (const DGProperty* field : other) AppendProperty(std::make_unique<DGProperty>(*field));
}

void DGPropertySheet::AppendProperty(std::unique_ptr<DGProperty> row) {
  // Must come first: the label below is built from the ID and name that are settled here.
  DGProperty* field = m_rows.AppendWithRule(std::move(row), kPrefix);
  if (!field) return;
  if (field->Label.empty()) {
    field->Label = UTF8ToWCS(field->Name);
    return;
  }
  for (const DGProperty* other : m_rows)
    if (other != field && other->Label == field->Label) {
      // With "Size" already in use, a field with ID 4 becomes "Size4".
      field->Label += std::to_wstring(field->ID);
      return;
    }
}

DGProperty* DGPropertySheet::AutoAddProperty() {
  DGProperty* field = m_rows.AutoAdd(kPrefix);
  field->Label = UTF8ToWCS(field->Name);
  return field;
}

void DGPropertySheet::DeletePropSheet() {
  while (!IsEmpty()) DeleteProperty(0);
}

DGProperty* DGPropertySheet::GetByLabel(const std::wstring& label) const {
  for (DGProperty* field : m_rows)
    if (field->Label == label) return field;
  return nullptr;
}

// -1 is the TextID of a field without a text block, so asking for -1 finds the first such field.
DGProperty* DGPropertySheet::GetTextPro(int textID) const {
  for (DGProperty* field : m_rows)
    if (field->TextID == textID) return field;
  return nullptr;
}

bool DGPropertySheet::IsNameExist(int index, const std::wstring& name) const {
  return m_rows.IsNameExist(index, WCSToUTF8(name));
}

bool DGPropertySheet::ReNameProp(int index, const std::string& name) { return ReNameProp(index, UTF8ToWCS(name)); }

void DGPropertySheet::ReBuildID() {
  int id = 0;
  for (DGProperty* field : m_rows) field->ID = ++id;
}

int DGPropertySheet::GetVisibleCount() const {
  int count = 0;
  for (const DGProperty* field : m_rows)
    if (!field->Invisible.ResultBool()) ++count;
  return count;
}
