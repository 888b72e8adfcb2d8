// The forms that act on another cell while a formula is evaluated: SETF,
// SETVAL and SETEXP write a value or a formula, NOTV flips a yes/no cell and
// TRIGGER recomputes a cell's dependants. The target path is walked from the
// owner item like any name; a write is carried at once to every cell that
// depends on the target. In check mode (a typed formula being validated)
// targets are found and values validated, and nothing changes.
#include <string>
#include <string_view>

#include "model/core/DGItem.h"
#include "model/document/format/DataFormat.h"
#include "model/document/page/DGPage.h"
#include "model/formula/cells/FBool.h"
#include "model/formula/cells/FFloat.h"
#include "model/formula/cells/FString.h"
#include "model/formula/cells/FVariant.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpCellNames.h"
#include "model/formula/engine/ExpPathWalk.h"
#include "model/formula/engine/ExpValues.h"
#include "model/formula/engine/FormulaWord.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// What the walk of a target found: a cell to act on, or a code to answer
// at once (a failure, or a success that changes nothing).
struct AssignedCell {
  FValue* cell = nullptr;
  unsigned code = FR_Done;
  // The text-edit lock is a bit of this item's lock word, not a cell.
  DGItem* textEditLock = nullptr;
  // A user cell that TRIGGER leaves alone while a typed formula is checked.
  bool userCell = false;
};

AssignedCell FoundCell(FValue* cell, unsigned missing) {
  return cell ? AssignedCell{cell, FR_Done} : AssignedCell{nullptr, missing};
}
AssignedCell Answer(unsigned code) { return AssignedCell{nullptr, code}; }

bool IsText(const ExpVariant& value) { return value.kind == ExpVariant::Text; }

// SETEXP, and a text offered to a number cell: the text must be a formula
// that the cell accepts; with apply it becomes the cell's formula.
unsigned OfferFormula(FValue& cell, const ExpVariant& value, bool apply) {
  if (!IsText(value)) return FR_WrongKinds;
  std::string formula = value.text;
  return cell.IsValidFormula(formula, apply) == FR_Done ? FR_Done : FR_FormulaRefused;
}

AssignedCell CPointTarget(DGItem& item, const ExpPath& path, size_t at) {
  FFloat* cell = nullptr;
  const unsigned code = ExpCellNames::FindCPointCell(item, path, at, cell);
  return code == FR_Done ? FoundCell(cell, code) : Answer(code);
}

AssignedCell UserTarget(DGItem& item, const ExpPath& path, size_t at) {
  if (ExpPathWalk::PartsLeft(path, at) != 2) return Answer(FR_WrongParts);
  DGVariant* row = item.GetUserSheet().GetByName(path[at + 1], true);
  return row ? FoundCell(&row->Value, FR_NoRow) : Answer(FR_NoRow);
}

AssignedCell NumbersTarget(DGItem& item, const ExpPath& path, size_t at) {
  if (ExpPathWalk::PartsLeft(path, at) != 2) return Answer(FR_WrongParts);
  const ExpPart letter = ExpPathWalk::Classify(path[at + 1]);
  if (!ExpCellNames::IsNumbersLetter(letter.code)) return Answer(FR_WrongParts);
  DGVariable* row = item.GetVariableSheet().GetAt(letter.number - 1);
  return row ? FoundCell(ExpCellNames::NumbersCell(*row, letter.code), FR_WrongParts) : Answer(FR_NoRow);
}

AssignedCell ControlTarget(DGItem& item, const ExpPath& path, size_t at) {
  const size_t parts = ExpPathWalk::PartsLeft(path, at);
  if (parts != 2 && parts != 3) return Answer(FR_WrongParts);
  DGControl* row = item.GetControlSheet().GetByName(path[at + 1], true);
  if (!row) return Answer(FR_NoRow);
  return FoundCell(ExpCellNames::ControlCell(*row, parts == 2 ? "X" : std::string_view(path[at + 2])), FR_WrongParts);
}

// Actions.<row>.<cell>, Prop.<row>.<cell> and Text.<block>.<cell>: exactly
// three parts.
AssignedCell RowTarget(DGItem& item, const ExpPath& path, size_t at, int section) {
  if (ExpPathWalk::PartsLeft(path, at) != 3) return Answer(FR_WrongParts);
  const std::string& row = path[at + 1];
  const std::string_view cell = path[at + 2];
  if (section == FW_Actions) {
    DGAction* action = item.GetActionSheet().GetByName(row, true);
    return action ? FoundCell(ExpCellNames::ActionCell(*action, cell), FR_WrongParts) : Answer(FR_NoRow);
  }
  if (section == FW_Prop) {
    DGProperty* field = item.GetPropertySheet().GetByName(row, true);
    return field ? FoundCell(ExpCellNames::PropCell(*field, cell), FR_WrongParts) : Answer(FR_NoRow);
  }
  DGText* text = item.GetTextSheet().GetByName(row, true);
  return text ? FoundCell(ExpCellNames::TextCell(*text, cell), FR_WrongParts) : Answer(FR_NoTextBlock);
}

// The cell that SETF, SETVAL and SETEXP write.
AssignedCell AssignTarget(DGItem& item, const ExpPath& path, size_t at, const ExpPart& part) {
  const int code = part.code;
  if (code == FW_Text && part.number != 0) return Answer(FR_NoValue);  // the older Text<n>
  switch (code) {
    case FW_LockTextEdit: {
      AssignedCell lock;
      lock.textEditLock = &item;
      return lock;
    }
    case FW_CPoints:
      return CPointTarget(item, path, at);
    case FW_Var:
    case FW_UserDef:
      return UserTarget(item, path, at);
    case FW_Numbers:
    case FW_Variables:
      return NumbersTarget(item, path, at);
    case FW_Controls:
      return ControlTarget(item, path, at);
    case FW_Actions:
    case FW_Prop:
    case FW_Text:
      return RowTarget(item, path, at, code);
    // Only one-dimensional items have begin and end points: on any other
    // item the write is ignored.
    case FW_BeginX:
    case FW_BeginY:
    case FW_EndX:
    case FW_EndY:
      if (!item.IsConnector()) return Answer(FR_Done);
      break;
    case FW_HideText:
    case FW_XTrans:
    case FW_BeginTag:
    case FW_EndTag:
      return Answer(FR_NoValue);
  }
  return FoundCell(ExpCellNames::ItemCell(item, code), FR_NoValue);
}

// The yes/no cell that NOTV flips.
AssignedCell ToggleTarget(DGItem& item, const ExpPath& path, size_t at, const ExpPart& part) {
  const int code = part.code;
  static constexpr std::string_view kControlFlags[] = {"CanGlue", "AutoSnap", "Disabled"};
  static constexpr std::string_view kActionFlags[] = {"Checked", "Disabled", "Invisible", "Timer"};
  const auto isOneOf = [&](const auto& names) {
    for (std::string_view name : names)
      if (path[at + 2] == name) return true;
    return false;
  };
  switch (code) {
    case FW_Var:
    case FW_UserDef:
      return UserTarget(item, path, at);
    case FW_Controls:
      if (ExpPathWalk::PartsLeft(path, at) != 3) return Answer(FR_WrongParts);
      if (!isOneOf(kControlFlags))
        return item.GetControlSheet().GetByName(path[at + 1], true) ? Answer(FR_WrongParts) : Answer(FR_NoRow);
      return ControlTarget(item, path, at);
    case FW_Actions:
      if (ExpPathWalk::PartsLeft(path, at) == 3 && !isOneOf(kActionFlags))
        return item.GetActionSheet().GetByName(path[at + 1], true) ? Answer(FR_WrongParts) : Answer(FR_NoRow);
      return RowTarget(item, path, at, code);
    case FW_Prop:
      if (ExpPathWalk::PartsLeft(path, at) == 3 && path[at + 2] != "Invisible")
        return item.GetPropertySheet().GetByName(path[at + 1], true) ? Answer(FR_WrongParts) : Answer(FR_NoRow);
      return RowTarget(item, path, at, code);
  }
  return Answer(FR_NoValue);
}

// The cell whose dependants TRIGGER recomputes.
AssignedCell TriggerTarget(DGItem& item, const ExpPath& path, size_t at, const ExpPart& part) {
  switch (part.code) {
    case FW_Var: {
      AssignedCell user = UserTarget(item, path, at);
      user.userCell = true;
      return user;
    }
    case FW_Prop: {
      if (ExpPathWalk::PartsLeft(path, at) == 3 && path[at + 2] != "Value")
        return item.GetPropertySheet().GetByName(path[at + 1], true) ? Answer(FR_WrongParts) : Answer(FR_NoRow);
      return RowTarget(item, path, at, part.code);
    }
    case FW_Page: {
      DGPage* page = item.GetPage();
      if (!page) return Answer(FR_NoPage);
      if (ExpPathWalk::PartsLeft(path, at) != 2) return Answer(FR_WrongParts);
      if (path[at + 1] == "Width") return FoundCell(&page->GetDGWidth(), FR_WrongParts);
      if (path[at + 1] == "Height") return FoundCell(&page->GetDGHeight(), FR_WrongParts);
      return Answer(FR_WrongParts);
    }
  }
  return Answer(FR_NoValue);
}

using TargetFinder = AssignedCell (*)(DGItem&, const ExpPath&, size_t, const ExpPart&);

// Walks the navigation parts and asks the finder for the target named by
// the first other part. A path that ends on navigation is incomplete.
AssignedCell WalkToTarget(const ExpPath& path, TargetFinder finder, bool pageEndsWalk) {
  DGItem* item = nullptr;
  if (const unsigned start = ExpPathWalk::Start(path, item); start != FR_Done) return Answer(start);
  for (size_t at = 0; at < path.size(); ++at) {
    const ExpPart part = ExpPathWalk::Classify(path[at]);
    if (part.code == FW_Page && pageEndsWalk) return Answer(FR_Done);
    if (!ExpPathWalk::IsNavigation(part.code)) return finder(*item, path, at, part);
    const unsigned step = ExpPathWalk::Step(part, ExpPathWalk::PartsLeft(path, at), ExpPathWalk::kWriting, item);
    if (step != FR_Done) return Answer(step);
  }
  return Answer(FR_Incomplete);
}

// NOTV of a user cell: a text that reads as a yes or no is negated, any
// other text counts as yes when its leading number is above 0.
bool ToggledUserValue(const FVariant& cell) {
  if (cell.GetValueUnit() != VT_STR) return !cell.ResultBool();
  const std::string text = cell.ResultStringU8();
  bool yes = false;
  if (DataFormat::IsAbsBool(text, yes)) return !yes;
  return !(TextNumber(text) > 0);
}

}  // namespace

unsigned DGVurIzu::SetCellValue(FValue* cell, const ExpVariant& value, bool asFormula, bool keepFormula) {
  if (auto* number = dynamic_cast<FFloat*>(cell)) return SetFloatValue(number, value, asFormula, keepFormula);
  if (auto* flag = dynamic_cast<FBool*>(cell)) return SetBoolValue(flag, value, asFormula, keepFormula);
  if (auto* text = dynamic_cast<FString*>(cell)) return SetStringValue(text, value, asFormula, keepFormula);
  if (auto* variant = dynamic_cast<FVariant*>(cell)) return SetVariantValue(variant, value, asFormula, keepFormula);
  return FR_NoValue;
}

unsigned DGVurIzu::SetFloatValue(FFloat* cell, const ExpVariant& value, bool asFormula, bool keepFormula) {
  if (asFormula || IsText(value)) return OfferFormula(*cell, value, !S_CheckFlag);
  if (S_CheckFlag) return FR_Done;
  if (keepFormula)
    *cell = static_cast<float>(value.x);
  else
    cell->SetResultFloat(static_cast<float>(value.x));
  return FR_Done;
}

unsigned DGVurIzu::SetBoolValue(FBool* cell, const ExpVariant& value, bool asFormula, bool keepFormula) {
  if (asFormula) return OfferFormula(*cell, value, !S_CheckFlag);
  if (IsText(value)) return FR_WrongKinds;
  if (S_CheckFlag) return FR_Done;
  if (keepFormula)
    *cell = value.x > 0;
  else
    cell->SetResultBool(value.x > 0);
  return FR_Done;
}

unsigned DGVurIzu::SetStringValue(FString* cell, const ExpVariant& value, bool asFormula, bool keepFormula) {
  if (asFormula) return OfferFormula(*cell, value, !S_CheckFlag);
  if (!IsText(value)) return FR_WrongKinds;
  if (S_CheckFlag) return FR_Done;
  if (keepFormula)
    *cell = value.text;
  else
    cell->SetResultStringU8(value.text);
  return FR_Done;
}

unsigned DGVurIzu::SetVariantValue(FVariant* cell, const ExpVariant& value, bool asFormula, bool keepFormula) {
  if (asFormula) return OfferFormula(*cell, value, !S_CheckFlag);
  if (S_CheckFlag) return FR_Done;
  switch (value.kind) {
    case ExpVariant::Text:
      if (keepFormula)
        *cell = value.text;
      else
        cell->SetResultStringU8(value.text);
      break;
    case ExpVariant::Point:
      if (keepFormula)
        cell->SetValuePoint(value.x, value.y);
      else if (cell->ClearFormula())
        cell->SetValuePoint(value.x, value.y);
      break;
    default:
      if (keepFormula)
        *cell = value.x;
      else
        cell->SetResultDouble(value.x);
  }
  return FR_Done;
}

unsigned DGVurIzu::ExpSetValue(const ExpPath& path, ExpVariant value, bool asFormula, bool keepFormula) {
  const AssignedCell target = WalkToTarget(path, AssignTarget, true);
  if (target.textEditLock && !S_CheckFlag) {
    DGProtectionSheetU& lock = target.textEditLock->GetProtectionSheet();
    if (value.x > 0)
      lock.LockFlag(DGProtectionSheetU::kLockTextEdit);
    else
      lock.UnLockFlag(DGProtectionSheetU::kLockTextEdit);
  }
  if (!target.cell) return target.code;
  const unsigned code = SetCellValue(target.cell, value, asFormula, keepFormula);
  if (code != FR_Done || S_CheckFlag) return code;
  DGOpeAssist::UpdateSetValue(target.cell, keepFormula);
  return FR_Done;
}

unsigned DGVurIzu::NotVValue(const ExpPath& path) {
  const AssignedCell target = WalkToTarget(path, ToggleTarget, true);
  if (!target.cell || S_CheckFlag) return target.code;
  if (auto* flag = dynamic_cast<FBool*>(target.cell))
    *flag = !flag->ResultBool();
  else if (auto* user = dynamic_cast<FVariant*>(target.cell))
    *user = ToggledUserValue(*user);
  DGOpeAssist::UpdateSetValue(target.cell, false);
  return FR_Done;
}

unsigned DGVurIzu::Trigger(const ExpPath& path, bool /*flag*/) {
  const AssignedCell target = WalkToTarget(path, TriggerTarget, false);
  if (!target.cell) return target.code;
  // A user cell is recomputed only when the formula really runs; the other
  // targets are recomputed while a typed formula is checked too.
  if (S_CheckFlag && target.userCell) return FR_Done;
  DGOpeAssist::UpdateSetValue(target.cell, false);
  return FR_Done;
}
