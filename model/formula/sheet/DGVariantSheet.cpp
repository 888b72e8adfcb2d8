/*
 * Holds named rows of a value cell and a prompt cell and moves them to and from XML. The work on
 * names, IDs and positions is left to the row list; what stands here is the work on the two cells
 * of a row, copying and the XML form. Reading and copying both append rows unchanged, so IDs and
 * names survive as they were.
 */
#include "model/formula/sheet/DGVariantSheet.h"

#include "model/formula/sheet/SectionXml.h"

DGVariant& DGVariant::operator=(const DGVariant& other) {
  // The copy bears the same ID and name as its source, which Assign relies on to reproduce a sheet
  // exactly.
  ID = other.ID;
  Name = other.Name;
  Prompt = other.Prompt;
  Value = other.Value;
  return *this;
}

void DGVariant::SetMaster(DGItem* item) {
  Value.SetMaster(item);
  Prompt.SetMaster(item);
}

void DGVariant::BuildDeps() {
  Value.BuildDependents();
  Prompt.BuildDependents();
}

void DGVariant::ClearDeps(bool otherItemsOnly) {
  Value.ClearRelations(otherItemsOnly);
  Prompt.ClearRelations(otherItemsOnly);
}

void DGVariant::EvaluateFormula() {
  Prompt.Evaluate();
  Value.Evaluate();
}

void DGVariant::AddValueToList(std::vector<FValue*>& cells) { cells.insert(cells.end(), {&Value, &Prompt}); }

bool DGVariantSheet::IsNameExist(int index, const std::wstring& name) const {
  // Row names are kept in UTF-8, so the wide name is converted before it is compared.
  return m_rows.IsNameExist(index, WCSToUTF8(name));
}

void DGVariantSheet::Assign(const DGVariantSheet& other) {
  Clear();
  for (const DGVariant* row : other.m_rows) AppendVariant(std::make_unique<DGVariant>(*row));
}

void DGVariantSheet::DeleteVariantSheet() {
  // Ends when deleting index 0 fails on the empty list.
  while (DeleteVariant(0)) {
  }
}

void DGVariantSheet::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const {
  if (IsEmpty()) return;
  rapidxml::xml_node<>* section = SectionXml::AppendElement(parent, "Variants");
  if (!section) return;
  for (DGVariant* row : m_rows) {
    rapidxml::xml_node<>* element = SectionXml::AppendRow(section, "Variant", row->Name, row->ID);
    row->Value.SaveTo(element, "Value", flags);
    row->Prompt.SaveTo(element, "Prompt", flags);
  }
}

bool DGVariantSheet::Parse(const rapidxml::xml_node<>* node) {
  if (!node) return false;
  for (const rapidxml::xml_node<>* element = SectionXml::FirstElement(*node); element;
       element = SectionXml::NextElement(*element)) {
    auto row = std::make_unique<DGVariant>();
    // A row without an ID keeps the 0 it was constructed with.
    SectionXml::ReadNameAndID(*element, row->Name, row->ID);
    row->Value.Parse(SectionXml::First(*element, "Value"));
    row->Prompt.Parse(SectionXml::Last(*element, "Prompt"));
    AppendVariant(std::move(row));
  }
  return true;
}
