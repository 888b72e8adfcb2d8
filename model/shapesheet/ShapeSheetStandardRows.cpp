// Standard content the grid's menu fills in: the usual shape data rows, a
// text block that spans its item, and actions that pick the entries of a
// list field. Each is one undo step.
#include <memory>
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/formula/engine/FormulaText.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/shapesheet/ShapeSheetManager.h"
#include "model/text/DGText.h"
#include "platform/core/Utf.h"

namespace {

// The user cell the actions set to the index of their entry.
constexpr const char* kChoiceCell = "Type";

void AddStandardField(DGItem& item, const std::wstring& word) {
  DGProperty* field = item.GetPropertySheet().AutoAddProperty();
  if (!field) return;
  field->Name = Platform::WideToUtf8(word);
  field->Label = word;
  field->Type = static_cast<int>(Data_Value_Type::String);
  field->Format.SetResultStringForceU8("@");
  field->Value.SetResultStringForceU8("");
  field->SetMaster(&item);
  field->BuildDeps();
}

// The formula replaces even a guarded one and is linked to the cells it
// reads, so that the text block follows its item from now on.
void ForceFormula(FValue& cell, const std::string& formula) {
  cell.SetFormulaForce(formula.data(), static_cast<int>(formula.size()));
  cell.ClearPresRelation();
  cell.BuildDependents();
}

bool IsListField(const DGProperty& field) {
  return field.Type == static_cast<int>(Data_Value_Type::FixedList) ||
         field.Type == static_cast<int>(Data_Value_Type::VariableList);
}

void AddChoiceCell(DGItem& item) {
  DGVariantSheet& cells = item.GetUserSheet();
  if (cells.GetByName(kChoiceCell, true)) return;
  DGVariant* cell = cells.AutoAddVariant();
  if (!cell) return;
  cell->Name = kChoiceCell;
  cell->SetMaster(&item);
  cell->BuildDeps();
}

// One action per entry: checked while the user cell holds its index, and
// setting the cell to it when chosen.
void AddChoiceAction(DGItem& item, const std::wstring& entry, int index) {
  auto action = std::make_unique<DGAction>();
  const std::string n = std::to_string(index);
  action->Checked.SetFormula("IFV(Var." + std::string(kChoiceCell) + "==" + n + ",TRUE,FALSE)");
  action->Action.SetFormula("SETF(\"Var." + std::string(kChoiceCell) + "\"," + n + ")");
  DGAction* added = item.GetActionSheet().AppendAction(std::move(action));
  if (!added) return;
  added->SetMaster(&item);
  added->BuildDeps();
  added->EvaluateFormula();
  added->Menu.SetResultStringForce(entry);
}

}  // namespace

bool ShapeSheetManager::ActionFromPro() {
  const SheetBlock* block = m_current.block;
  if (!block || block->GetBlockType() != SheetBlock::kCustomProperties || !m_current.cell || !m_item) return false;
  const DGProperty* field = m_item->GetPropertySheet().GetAt(m_current.row - 1);
  if (!field || !IsListField(*field)) return false;
  std::vector<std::wstring> entries;
  SplitStringW(field->Format.ResultString(), entries);
  return StructureStep(TextIds::Steps::kActionsFromShapeData, [&entries](DGItem& item) {
    AddChoiceCell(item);
    for (size_t i = 0; i < entries.size(); ++i) AddChoiceAction(item, entries[i], static_cast<int>(i));
    return true;
  });
}

bool ShapeSheetManager::IsInfiniteLine() const {
  const SheetBlock* block = m_current.block;
  if (!block || block->GetBlockType() != SheetBlock::kGeometry || !m_item || !m_item->ObjToShape()) return false;
  const DGPathSegList* section = m_item->ObjToShape()->GetPathSegListAt(block->GetIndex());
  const DGPathSeg* segment = section ? section->GetAt(m_current.row - 3) : nullptr;
  return segment && segment->GetType() == ePathSegInfiniteLine;
}

void ShapeSheetManager::StandardFormula() {
  if (!m_item) return;
  StructureStep(TextIds::Steps::kStandardShapeData, [](DGItem& item) {
    for (const wchar_t* word : {L"Description", L"Material", L"Manufacturer", L"Model"}) AddStandardField(item, word);
    return true;
  });
}

void ShapeSheetManager::StandardBlock() {
  const SheetBlock* block = m_current.block;
  if (!block || block->GetBlockType() != SheetBlock::kTextBlock || !m_item) return;
  const int index = block->GetIndex();
  if (!m_item->GetTextSheet().GetAt(index)) return;
  StructureStep(TextIds::Steps::kStandardTextBlock, [index](DGItem& item) {
    DGText& text = *item.GetTextSheet().GetAt(index);
    ForceFormula(text.GetDGWidth(), "Width");
    ForceFormula(text.GetDGHeight(), "Height");
    ForceFormula(text.GetDGParentPin().X, "Width*0.5");
    ForceFormula(text.GetDGParentPin().Y, "Height*0.5");
    text.EvaluateFormula();
    text.UpdateTransform();
    text.UpdateOutline();
    return true;
  });
}
