#pragma once
// The numbers section: an item's scratch rows of six number cells. Rows have
// neither ID nor name; formulas name a cell by its letter and the row's
// 1-based position (Numbers.A3), so inserting and deleting rows renumber the
// references in the formulas that read the rows behind.
#include <memory>
#include <rapidxml/rapidxml.hpp>
#include <vector>

#include "model/formula/cells/FFloat.h"
#include "model/formula/sheet/DGSectionRows.h"

class DGItem;

struct DGVariable {
  DGVariable() = default;
  DGVariable(const DGVariable& other) { *this = other; }
  DGVariable& operator=(const DGVariable& other);

  void SetMaster(DGItem* item);
  void BuildDeps();
  void ClearDeps(bool otherItemsOnly);
  void EvaluateFormula();
  // X, Y, A, B, C, D.
  void AddValueToList(std::vector<FValue*>& cells);

  FFloat X;
  FFloat Y;
  FFloat A;
  FFloat B;
  FFloat C;
  FFloat D;
};

class DGVariableSheet final : public DGRowSection<DGVariable> {
 public:
  DGVariableSheet() = default;
  DGVariableSheet(const DGVariableSheet&) = delete;
  DGVariableSheet& operator=(const DGVariableSheet&) = delete;

  void Assign(const DGVariableSheet& other);
  // Appends; nothing is renumbered.
  void AppendVariable(std::unique_ptr<DGVariable> row) { m_rows.Append(std::move(row)); }
  // Inserts before the row at the index (a negative index counts as 0, one
  // past the end appends); the references to the rows behind move up by
  // one. False for a null row.
  bool InsertAt(int index, std::unique_ptr<DGVariable> row);
  // False for an index out of range. Formulas that read the row keep their
  // last values without formula; references to the rows behind move down.
  bool DeleteVariable(int index);
  void DeleteVariableSheet();

  bool Parse(const rapidxml::xml_node<>* node);
  bool Parse3(const rapidxml::xml_node<>* node, DGItem* item);
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const;

 private:
  // Renumbers the references to the row at `index` (0-based) to row `to`
  // (1-based) in the formulas of its direct dependents.
  void RenumberRow(int index, int to, std::vector<FValue*>& rewritten) const;
};
