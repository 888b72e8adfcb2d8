/*
 * Connection-point rows pass through here between XML, other sheets and the cells they are made
 * of. Both readers fill a row on its own and then hand it to AppendCPoint, which settles ID and
 * Name against the rows already present, whereas Assign skips that rule. The row's own methods
 * pass owner, links and evaluation on to the X and Y cells of Position.
 */
#include "model/formula/sheet/DGCPointSheet.h"

#include "model/formula/sheet/SectionXml.h"

DGCPoint& DGCPoint::operator=(const DGCPoint& other) {
  Name = other.Name;
  ID = other.ID;
  Position = other.Position;
  Type = other.Type;
  Dynamic = other.Dynamic;
  return *this;
}

void DGCPoint::SetMaster(DGItem* item) {
  Position.X.SetMaster(item);
  Position.Y.SetMaster(item);
}

void DGCPoint::BuildDeps() {
  Position.X.BuildDependents();
  Position.Y.BuildDependents();
}

void DGCPoint::ClearDeps(bool otherItemsOnly) {
  Position.X.ClearRelations(otherItemsOnly);
  Position.Y.ClearRelations(otherItemsOnly);
}

void DGCPoint::EvaluateFormula() { Position.Evaluate(); }

void DGCPoint::AddValueToList(std::vector<FValue*>& cells) { cells.insert(cells.end(), {&Position.X, &Position.Y}); }

bool DGCPointSheet::IsNameExist(int index, const std::wstring& name) const {
  return m_rows.IsNameExist(index, WCSToUTF8(name));
}

// An answer of 0 does not prove that the ID exists, and on an empty sheet it is not even a valid
// index.
int DGCPointSheet::IdToIndex(int id) const {
  const int index = m_rows.GetIndexByID(id);
  return index < 0 ? 0 : index;
}

void DGCPointSheet::Assign(const DGCPointSheet& other) {
  Clear();
  // Append is used instead of AppendCPoint because connection records and formulas find a point by
  // ID or name, so both must come over unchanged.
  for (const DGCPoint* row : other.m_rows) m_rows.Append(std::make_unique<DGCPoint>(*row));
}

void DGCPointSheet::DeleteCPointSheet() {
  // Rows leave from the front until DeleteCPoint reports that none is left at index 0.
  while (DeleteCPoint(0)) {
  }
}

void DGCPointSheet::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const {
  if (IsEmpty()) return;
  rapidxml::xml_node<>* section = SectionXml::AppendElement(parent, "CPoints");
  if (!section) return;
  for (DGCPoint* row : m_rows) {
    rapidxml::xml_node<>* element = SectionXml::AppendRow(section, "CPoint", row->Name, row->ID);
    SectionXml::AddAttribute(element, "Type", std::to_string(row->Type));
    if (row->Dynamic) SectionXml::AddAttribute(element, "Dynamic", "TRUE");
    row->Position.X.SaveTo(element, "X", flags);
    row->Position.Y.SaveTo(element, "Y", flags);
  }
}

bool DGCPointSheet::Parse(const rapidxml::xml_node<>* node) {
  if (!node) return false;
  for (const rapidxml::xml_node<>* element = SectionXml::FirstElement(*node); element;
       element = SectionXml::NextElement(*element)) {
    auto row = std::make_unique<DGCPoint>();
    SectionXml::ReadNameAndID(*element, row->Name, row->ID);
    // A missing Type keeps the default 0.
    if (const std::string_view type = SectionXml::AttributeText(*element, "Type"); !type.empty())
      row->Type = SectionXml::ToInt(type);
    row->Dynamic = SectionXml::IsTrueText(SectionXml::AttributeText(*element, "Dynamic"));
    row->Position.X.Parse(SectionXml::First(*element, "X"));
    row->Position.Y.Parse(SectionXml::Last(*element, "Y"));
    // The rule runs after ID and Name are read, so of two rows with the same ID the earlier one
    // keeps it.
    AppendCPoint(std::move(row));
  }
  return true;
}

bool DGCPointSheet::Parse3(const rapidxml::xml_node<>* node, DGItem* item) {
  if (!node) return false;
  for (const rapidxml::xml_node<>* element = SectionXml::First(*node, "anchor"); element;
       element = element->next_sibling("anchor")) {
    // No ID or name is read from this form: the row arrives with ID 0 and an empty name, and
    // AppendCPoint supplies both.
    auto row = std::make_unique<DGCPoint>();
    row->Position.X.Parse3(std::string(SectionXml::AttributeText(*element, "x")).c_str(), item);
    row->Position.Y.Parse3(std::string(SectionXml::AttributeText(*element, "y")).c_str(), item);
    AppendCPoint(std::move(row));
  }
  return true;
}
