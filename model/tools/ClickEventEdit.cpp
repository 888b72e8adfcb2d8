#include "model/tools/ClickEventEdit.h"

#include "model/core/DGItem.h"
#include "model/formula/sheet/DGEventSheet.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// The operation kind that records the item whole under the caller's name.
constexpr int kClickEventStep = 74;

}  // namespace

namespace ClickEventEdit {

bool SetClickFormula(DGItem& item, const std::string& formula, const std::wstring& stepName) {
  FFloat& cell = item.GetEventSheet().EventClick;
  if (formula == cell.GetFormulaU8()) return false;
  DGOpeAssist::AddAction(&item, kClickEventStep, stepName);
  if (formula.empty())
    cell.ClearFormula();
  else
    cell.SetFormula(formula);
  return true;
}

}  // namespace ClickEventEdit
