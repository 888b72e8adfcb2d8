/*
 * Keeps other cells' formulas in step when a row is deleted or renamed: dependents are gathered
 * through the row's cells, then their formulas are dropped or rewritten and their links rebuilt.
 */
#include "model/formula/sheet/DGSectionRows.h"

#include "platform/core/AsciiCase.h"

namespace SectionRows {
namespace {

std::vector<FValue*> DirectDependents(const std::vector<FValue*>& cells) {
  std::vector<FValue*> dependents;
  for (FValue* cell : cells) cell->GetAllDependents2(dependents);
  return dependents;
}

}  // namespace

void ForgetRow(const std::vector<FValue*>& rowCells) {
  // The list is complete before the loop starts, so dropping links inside it cannot disturb the
  // walk.
  for (FValue* dependent : DirectDependents(rowCells)) {
    dependent->ClearFormulaForce();
    dependent->ClearPresRelation();
    dependent->BuildDependents();
  }
  for (FValue* cell : rowCells) cell->ClearRelations(false);
}

void RenameReferences(const std::vector<FValue*>& rowCells, const std::string& from, const std::string& to) {
  const std::vector<FValue*> dependents = DirectDependents(rowCells);
  for (FValue* dependent : dependents) dependent->RepFormulaStr(from.c_str(), to.c_str());
  // Linking waits until the formulas are rewritten; Rename and ReNameText store the new name
  // first, so formula and name already agree.
  Relink(dependents);
}

void RenameDependents(FValue* cell, const std::string& from, const std::string& to, std::vector<FValue*>& rewritten) {
  std::vector<FValue*> dependents;
  cell->GetAllDependents2(dependents);
  for (FValue* dependent : dependents) {
    dependent->RepFormulaStr(from.c_str(), to.c_str());
    // The list can carry over between calls: a dependent of two cells is passed to RepFormulaStr
    // twice but listed once.
    if (std::find(rewritten.begin(), rewritten.end(), dependent) == rewritten.end()) rewritten.push_back(dependent);
  }
}

void Relink(const std::vector<FValue*>& cells) {
  for (FValue* cell : cells) {
    cell->ClearPresRelation();
    cell->BuildDependents();
  }
}

bool SameName(const std::string& a, const std::string& b, bool exact) {
  if (exact) return a == b;
  // Only ASCII letters fold, so "É" and "é" stay different names.
  return Platform::EqualsIgnoringAsciiCase(a, b);
}

}  // namespace SectionRows
