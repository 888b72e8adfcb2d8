#pragma once
// The user cells and bound formulas that the tools write into shapes that
// sit in other shapes (a topic's row, a timeline bar, a wall).
#include <string>

#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/formula/sheet/DGVariantSheet.h"

// The item's user cell of the name, made when it has none.
inline FVariant& UserCellMadeIfMissing(DGItem& item, const char* name) {
  DGVariantSheet& users = item.GetUserSheet();
  if (DGVariant* row = users.GetByName(name, true)) return row->Value;
  DGVariant* row = users.AutoAddVariant();
  row->SetMaster(&item);
  users.ReNameVariant(users.GetCount() - 1, UTF8ToWCS(name));
  return row->Value;
}

// A cell whose formula was just written links to its new precedents and
// takes its value.
inline void RelinkFormula(FValue& cell) {
  cell.ClearPresRelation();
  cell.BuildDependents();
  cell.Evaluate();
}

// A formula set (unless guarded), linked and evaluated.
inline void BindFormula(FValue& cell, const std::string& formula) {
  cell.SetFormula(formula);
  RelinkFormula(cell);
}
