/*
 * Keeps rows of six number cells in step with the formulas that read them while rows come and go.
 * The work on a row runs over one table of cell members and letters, which also yields the text,
 * such as Numbers.A3, by which formulas name a cell. Inserting and deleting first rewrite those
 * texts in the dependents and collect the cells touched, then change the list, and relink the
 * collected cells last. Rows are read from child elements or, in Parse3, from attributes, and are
 * written as child elements.
 */
#include "model/formula/sheet/DGVariableSheet.h"

#include <string>

#include "model/formula/sheet/SectionXml.h"

namespace {

// The cells of a row with the letters that name them in formulas.
struct Letter {
  FFloat DGVariable::*cell;
  const char* name;
};
// Copying, owner setting, evaluation, clearing and renumbering all run over this table, so a cell
// missing here would be skipped by each of them. AddValueToList hands the cells out in this order.
constexpr Letter kLetters[] = {
    {&DGVariable::X, "X"}, {&DGVariable::Y, "Y"}, {&DGVariable::A, "A"},
    {&DGVariable::B, "B"}, {&DGVariable::C, "C"}, {&DGVariable::D, "D"},
};

// The row counts from 1: letter A and row 3 give Numbers.A3.
std::string Reference(const char* letter, int row) { return std::string("Numbers.") + letter + std::to_string(row); }

}  // namespace

DGVariable& DGVariable::operator=(const DGVariable& other) {
  for (const Letter& letter : kLetters) this->*letter.cell = other.*letter.cell;
  return *this;
}

void DGVariable::SetMaster(DGItem* item) {
  for (const Letter& letter : kLetters) (this->*letter.cell).SetMaster(item);
}

void DGVariable::BuildDeps() {
  for (const Letter& letter : kLetters) (this->*letter.cell).BuildDependents();
}

void DGVariable::ClearDeps(bool otherItemsOnly) {
  for (const Letter& letter : kLetters) (this->*letter.cell).ClearRelations(otherItemsOnly);
}

void DGVariable::EvaluateFormula() {
  for (const Letter& letter : kLetters) (this->*letter.cell).Evaluate();
}

void DGVariable::AddValueToList(std::vector<FValue*>& cells) {
  for (const Letter& letter : kLetters) cells.push_back(&(this->*letter.cell));
}

void DGVariableSheet::Assign(const DGVariableSheet& other) {
  Clear();
  for (const DGVariable* row : other.m_rows) m_rows.Append(std::make_unique<DGVariable>(*row));
}

void DGVariableSheet::RenumberRow(int index, int to, std::vector<FValue*>& rewritten) const {
  // The callers' loops keep the index inside the list, so the row is not tested for null.
  DGVariable& row = *m_rows.GetAt(index);
  for (const Letter& letter : kLetters)
    SectionRows::RenameDependents(&(row.*letter.cell), Reference(letter.name, index + 1), Reference(letter.name, to),
                                  rewritten);
}

bool DGVariableSheet::InsertAt(int index, std::unique_ptr<DGVariable> row) {
  if (!row) return false;
  if (index < 0) index = 0;
  if (index >= GetCount()) {
    m_rows.Append(std::move(row));
    return true;
  }
  // From the last row back, so that a formula reading rows n and n + 1 has
  // each reference moved exactly once.
  std::vector<FValue*> rewritten;
  // The row at index i bears number i + 1 and gets i + 2. With three rows and index 1, A3 becomes
  // A4 first, then A2 becomes A3; the other way round, a formula reading both would end with A4
  // twice.
  for (int i = GetCount() - 1; i >= index; --i) RenumberRow(i, i + 2, rewritten);
  m_rows.Insert(index, std::move(row));
  // Only now do the rewritten numbers agree with the positions in the list.
  SectionRows::Relink(rewritten);
  return true;
}

bool DGVariableSheet::DeleteVariable(int index) {
  DGVariable* row = m_rows.GetAt(index);
  if (!row) return false;
  std::vector<FValue*> cells;
  row->AddValueToList(cells);
  // Must come before the renumbering, which hands this row's number to the row behind it; after
  // that the two could not be told apart by name.
  SectionRows::ForgetRow(cells);
  std::vector<FValue*> rewritten;
  // Front to back here, the reverse of InsertAt: after deleting index 0, A2 becomes A1 and then A3
  // becomes A2. Backwards, the fresh A2 would be caught again and turned into A1.
  for (int i = index + 1; i < GetCount(); ++i) RenumberRow(i, i, rewritten);
  m_rows.Erase(index);
  SectionRows::Relink(rewritten);
  return true;
}

void DGVariableSheet::DeleteVariableSheet() {
  // Stops when the list is empty and index 0 is out of range. Each row goes through DeleteVariable
  // so that its readers are released.
  while (DeleteVariable(0)) {
  }
}

void DGVariableSheet::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const {
  if (IsEmpty()) return;
  rapidxml::xml_node<>* section = SectionXml::AppendElement(parent, "Numbers");
  if (!section) return;
  for (DGVariable* row : m_rows) {
    rapidxml::xml_node<>* element = SectionXml::AppendElement(section, "Number");
    row->X.SaveTo(element, "X", flags);
    row->Y.SaveTo(element, "Y", flags);
    row->A.SaveTo(element, "A", flags);
    row->B.SaveTo(element, "B", flags);
    // C and D are often unused: only a formula or a value other than 0.
    if (!row->C.IsNoFormula() || row->C.ResultFloat() != 0) row->C.SaveTo(element, "C", flags);
    if (!row->D.IsNoFormula() || row->D.ResultFloat() != 0) row->D.SaveTo(element, "D", flags);
  }
}

// Each child element makes a row, whatever its name, and rows are added behind those already
// present. Only a null node gives false; a section without rows gives true.
bool DGVariableSheet::Parse(const rapidxml::xml_node<>* node) {
  if (!node) return false;
  for (const rapidxml::xml_node<>* element = SectionXml::FirstElement(*node); element;
       element = SectionXml::NextElement(*element)) {
    auto row = std::make_unique<DGVariable>();
    row->X.Parse(SectionXml::First(*element, "X"));
    row->Y.Parse(SectionXml::First(*element, "Y"));
    // Where an element is repeated, the last one counts for A to D but the first for X and Y.
    row->A.Parse(SectionXml::Last(*element, "A"));
    row->B.Parse(SectionXml::Last(*element, "B"));
    row->C.Parse(SectionXml::Last(*element, "C"));
    row->D.Parse(SectionXml::Last(*element, "D"));
    m_rows.Append(std::move(row));
  }
  return true;
}

bool DGVariableSheet::Parse3(const rapidxml::xml_node<>* node, DGItem* item) {
  if (!node) return false;
  for (const rapidxml::xml_node<>* element = SectionXml::FirstElement(*node); element;
       element = SectionXml::NextElement(*element)) {
    auto row = std::make_unique<DGVariable>();
    const auto read = [&](FFloat& cell, const char* name) {
      // The copy gives Parse3 a terminated string, which a view does not promise; a missing
      // attribute arrives as an empty text.
      cell.Parse3(std::string(SectionXml::AttributeText(*element, name)).c_str(), item);
    };
    read(row->X, "x");
    read(row->Y, "y");
    read(row->A, "a");
    // This form carries four cells, so C and D stay as constructed.
    read(row->B, "b");
    m_rows.Append(std::move(row));
  }
  return true;
}
