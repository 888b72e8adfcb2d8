#pragma once
// Helpers of the reference tests, which place their items on the shared
// page: named text blocks, and formulas linked or run as a cell's own.
#include <memory>
#include <string>

#include "model/core/DGItem.h"
#include "model/formula/cells/FValue.h"
#include "model/testing/PageWithLayer.h"
#include "model/text/DGText.h"

// A text block named `name`, appended to the item and bound to it.
inline DGText* AddText(DGItem& item, const std::string& name, float width = 0) {
  auto block = std::make_unique<DGText>(&item);
  block->SetTextName(name);
  DGText* text = item.GetTextSheet().AppendText(std::move(block));
  text->SetMaster(&item);
  text->GetDGWidth().SetResultFloat(width);
  return text;
}

// Gives the cell the formula and builds its links: the code of the build.
inline unsigned Link(FValue& cell, const std::string& formula) {
  cell.SetFormulaForce(formula);
  return cell.BuildDependents();
}

// Runs the formula as the cell's own: the code of the evaluation.
inline unsigned RunFormula(FValue& cell, const std::string& formula) {
  cell.SetFormulaForce(formula);
  return cell.Evaluate();
}
