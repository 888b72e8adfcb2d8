/*
 * Copies, recalculates, loads and saves the rows of the actions section. Parse, Parse3 and Assign
 * all hand their rows to AppendAction, so IDs and names follow the same rule wherever a row comes
 * from. Within a row, AddValueToList is the full list of cells, used for binding and for clearing
 * links, while building links and evaluating name their cells one by one and leave Action out.
 */
#include "model/formula/sheet/DGActionSheet.h"

#include "model/formula/sheet/SectionXml.h"

// The copy constructor also comes through here, so a field missing from this list is lost in every
// copy of a row.
DGAction& DGAction::operator=(const DGAction& other) {
  ID = other.ID;
  Name = other.Name;
  Action = other.Action;
  Menu = other.Menu;
  Checked = other.Checked;
  Disabled = other.Disabled;
  Invisible = other.Invisible;
  Timer = other.Timer;
  return *this;
}

void DGAction::SetMaster(DGItem* item) {
  std::vector<FValue*> cells;
  AddValueToList(cells);
  for (FValue* cell : cells) cell->SetMaster(item);
}

// The casts give the braced list a single element type, since the cells are of different classes.
void DGAction::BuildDeps() {
  for (FValue* cell : {static_cast<FValue*>(&Menu), static_cast<FValue*>(&Disabled), static_cast<FValue*>(&Invisible),
                       static_cast<FValue*>(&Checked), static_cast<FValue*>(&Timer)})
    cell->BuildDependents();
}

// Goes over the full list, so links of the Action cell are cleared too, although BuildDeps makes
// none for it.
void DGAction::ClearDeps(bool otherItemsOnly) {
  std::vector<FValue*> cells;
  AddValueToList(cells);
  for (FValue* cell : cells) cell->ClearRelations(otherItemsOnly);
}

void DGAction::EvaluateFormula() {
  Menu.Evaluate();
  Checked.Evaluate();
  Disabled.Evaluate();
  Invisible.Evaluate();
  Timer.Evaluate();
}

void DGAction::AddValueToList(std::vector<FValue*>& cells) {
  cells.insert(cells.end(), {&Action, &Menu, &Checked, &Disabled, &Invisible, &Timer});
}

// Disabled is not consulted: a disabled action still counts as visible.
bool DGAction::IsVisible() const {
  return !Invisible.ResultBool() && !Menu.ResultStringU8().empty() && !Timer.ResultBool();
}

bool DGActionSheet::IsNameExist(int index, const std::wstring& name) const {
  return m_rows.IsNameExist(index, WCSToUTF8(name));
}

// The sheet is cleared before the rows are read, so the source must be a different sheet.
void DGActionSheet::Assign(const DGActionSheet& other) {
  Clear();
  for (const DGAction* row : other.m_rows) AppendAction(std::make_unique<DGAction>(*row));
}

void DGActionSheet::DeleteActionSheet() {
  // Rows move up after each deletion, so index 0 is the next one until DeleteAction reports that
  // none is left.
  while (DeleteAction(0)) {
  }
}

bool DGActionSheet::IsExistTimer() const {
  for (const DGAction* row : m_rows)
    if (row->Timer.ResultBool()) return true;
  return false;
}

void DGActionSheet::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const {
  if (IsEmpty()) return;
  rapidxml::xml_node<>* section = SectionXml::AppendElement(parent, "Actions");
  if (!section) return;
  for (DGAction* row : m_rows) {
    rapidxml::xml_node<>* element = SectionXml::AppendRow(section, "Act", row->Name, row->ID);
    row->Action.SaveTo(element, "Action", flags);
    row->Menu.SaveTo(element, "Menu", flags);
    row->Checked.SaveTo(element, "Checked", flags);
    row->Disabled.SaveTo(element, "Disabled", flags);
    row->Invisible.SaveTo(element, "Invisible", flags);
    row->Timer.SaveTo(element, "Timer", flags);
  }
}

bool DGActionSheet::Parse(const rapidxml::xml_node<>* node) {
  if (!node) return false;
  for (const rapidxml::xml_node<>* element = SectionXml::FirstElement(*node); element;
       element = SectionXml::NextElement(*element)) {
    auto row = std::make_unique<DGAction>();
    SectionXml::ReadNameAndID(*element, row->Name, row->ID);
    // If a child element is repeated, the first one counts for Action, Menu and Checked, the last
    // one for Disabled, Invisible and Timer.
    row->Action.Parse(SectionXml::First(*element, "Action"));
    row->Menu.Parse(SectionXml::First(*element, "Menu"));
    row->Checked.Parse(SectionXml::First(*element, "Checked"));
    row->Disabled.Parse(SectionXml::Last(*element, "Disabled"));
    row->Invisible.Parse(SectionXml::Last(*element, "Invisible"));
    row->Timer.Parse(SectionXml::Last(*element, "Timer"));
    AppendAction(std::move(row));
  }
  return true;
}

// Reads rows from attributes, not child elements. No ID or name is read, so AppendAction supplies
// both, and Invisible and Timer keep their defaults.
bool DGActionSheet::Parse3(const rapidxml::xml_node<>* node, DGItem* item) {
  if (!node) return false;
  for (const rapidxml::xml_node<>* element = SectionXml::First(*node, "action"); element;
       element = element->next_sibling("action")) {
    auto row = std::make_unique<DGAction>();
    const auto text = [element](const char* name) { return std::string(SectionXml::AttributeText(*element, name)); };
    row->Action.Parse3(text("act").c_str(), item);
    // The menu text is stored as a plain result, not parsed like the other attributes; an empty
    // one leaves the cell untouched.
    if (const std::string menu = text("menu"); !menu.empty()) row->Menu.SetResultStringU8(menu);
    row->Checked.Parse3(text("check").c_str(), item);
    row->Disabled.Parse3(text("disable").c_str(), item);
    AppendAction(std::move(row));
  }
  return true;
}
