/*
 * Runs one operation over a segment's cells in the order the list gives them, so that order is
 * also the order of linking, evaluation and collection. The lists hold bare pointers that are used
 * without a null check.
 */
#include "model/geometry/PathSegCells.h"

#include "model/formula/cells/FPoint.h"
#include "model/geometry/DGPathSegList.h"

namespace PathSegCells {

void SetMaster(List cells, DGItem* item) {
  for (FValue* cell : cells) cell->SetMaster(item);
}

void BuildDependents(List cells) {
  for (FValue* cell : cells) cell->BuildDependents();
}

void BuildUnsettledDependents(List cells) {
  for (FValue* cell : cells)
    if (!cell->ListsOwnRatePrecedent()) cell->BuildDependents();
}

bool BuildSettledDependents(List cells) {
  bool settled = true;
  for (FValue* cell : cells) {
    cell->BuildDependents();
    // Linking stands before this test, so a cell that is not settled stops the later checks but
    // not the later links.
    settled = settled && (cell->IsNoFormula() || cell->ListsOwnRatePrecedent());
  }
  return settled;
}

void ClearRelations(List cells, bool otherItemsOnly) {
  for (FValue* cell : cells) cell->ClearRelations(otherItemsOnly);
}

void GetAllDependents2(List cells, std::vector<FValue*>& out) {
  for (FValue* cell : cells) cell->GetAllDependents2(out);
}

void Append(List cells, std::vector<FValue*>& out) { out.insert(out.end(), cells.begin(), cells.end()); }

void ZoomPoint(FPoint& point, float factor) {
  // A coordinate with a formula is passed over, since a plain value would not follow from its
  // formula; without one, 15 at factor 2 becomes 30.
  for (FFloat* cell : {&point.X, &point.Y})
    if (cell->IsNoFormula()) cell->SetFloatValue(cell->ResultFloat() * factor);
}

void Evaluate(List cells) {
  for (FValue* cell : cells) cell->Evaluate();
}

void EvaluateInShape(const DGPathSegList* section, List cells) {
  // Without a section or a parent the cells keep their last results.
  if (section && section->GetParent()) Evaluate(cells);
}

}  // namespace PathSegCells
