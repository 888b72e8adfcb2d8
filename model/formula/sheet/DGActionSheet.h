#pragma once
// The actions section: the commands a shape adds to the menus shown for it.
// Each row has a menu text, check, disabled and hidden states, a timer mark
// and the Action cell, whose formula is what the command does. The Action
// cell takes no part in the recalculation: it is evaluated only when the
// action is carried out.
#include <memory>
#include <rapidxml/rapidxml.hpp>
#include <string>
#include <vector>

#include "model/formula/cells/FBool.h"
#include "model/formula/cells/FFloat.h"
#include "model/formula/cells/FString.h"
#include "model/formula/sheet/DGSectionRows.h"

class DGItem;

struct DGAction {
  DGAction() = default;
  DGAction(const DGAction& other) { *this = other; }
  DGAction& operator=(const DGAction& other);

  void SetMaster(DGItem* item);
  // Menu, Disabled, Invisible, Checked, Timer: not Action.
  void BuildDeps();
  void ClearDeps(bool otherItemsOnly);
  // Menu, Checked, Disabled, Invisible, Timer: not Action.
  void EvaluateFormula();
  // Action, Menu, Checked, Disabled, Invisible, Timer.
  void AddValueToList(std::vector<FValue*>& cells);
  // Shown in menus: not invisible, a menu text, not a timer action.
  bool IsVisible() const;

  int ID = 0;
  std::string Name;
  FFloat Action;
  FString Menu;
  FBool Checked;
  FBool Disabled;
  FBool Invisible;
  FBool Timer;
};

class DGActionSheet final : public DGRowSection<DGAction> {
 public:
  DGActionSheet() = default;
  DGActionSheet(const DGActionSheet&) = delete;
  DGActionSheet& operator=(const DGActionSheet&) = delete;

  bool IsNameExist(int index, const std::wstring& name) const;
  // IDs are never reallocated: nothing changes.
  bool ReallocID() { return false; }

  void Assign(const DGActionSheet& other);
  // A missing or taken ID and an empty or taken Name are replaced (default
  // name "A" and the ID). The appended row, or null for none.
  DGAction* AppendAction(std::unique_ptr<DGAction> row) { return m_rows.AppendWithRule(std::move(row), kPrefix); }
  DGAction* AutoAddAction() { return m_rows.AutoAdd(kPrefix); }
  bool DeleteAction(int index) { return m_rows.Delete(index); }
  bool DeleteActionByID(int id) { return m_rows.Delete(m_rows.GetIndexByID(id)); }
  void DeleteActionSheet();
  bool ReNameAction(int index, const std::wstring& name) { return m_rows.Rename(index, name, kReference); }
  bool MoveUpAction(int index) { return m_rows.Move(index, true, kPrefix, kTempName, kReference); }
  bool MoveDownAction(int index) { return m_rows.Move(index, false, kPrefix, kTempName, kReference); }
  bool IsExistTimer() const;

  bool Parse(const rapidxml::xml_node<>* node);
  bool Parse3(const rapidxml::xml_node<>* node, DGItem* item);
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const;

 private:
  static constexpr const char* kPrefix = "A";
  static constexpr const char* kTempName = "ActTemp2BDB74D4";
  static constexpr const char* kReference = "Actions.";
};
