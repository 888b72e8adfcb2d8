// SHAPECMD(command, ...): small built-in programs that the shapes of
// particular diagram kinds run from their formulas. The command's first
// character picks its family; this file holds the dispatch and the
// commands of texts, outlines, table columns, list parts and timeline bars.
#include <cmath>
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpPathWalk.h"
#include "model/formula/engine/ExpSavedState.h"
#include "model/formula/engine/functions/ControlCommands.h"
#include "model/formula/engine/functions/ShapeCommands.h"

namespace {

constexpr int kTableShape = 31;

// "UPTI"(n, w): column n (from 0) of the item's first table-like child
// becomes w wide, as a fraction of the table's width. A table of no width
// leaves the column as it is; a negative n names no column.
FormulaResult ResizeColumn(FunctionCall& call) {
  if (call.Count() < 3) return FR_Done;
  std::vector<DGItem*> tables;
  call.item.GetShapeByType(tables, kTableShape, 2);
  if (tables.empty()) return FR_Done;
  DGItem& table = *tables.front();
  DGObject* child = table.GetChildAt(call.Integer(1));
  DGItem* column = child ? child->ObjToItem() : nullptr;
  if (!column || column->GetDGWidth().IsValFlag(FValue::kCaught)) return FR_Done;
  const float width = static_cast<float>(call.Number(2));
  const float ratio = width / table.GetWidth();
  if (table.GetWidth() == 0 || !std::isfinite(ratio)) return FR_Done;
  const ExpSavedState saved;
  FFloat& cell = column->GetDGWidth();
  cell.SetFloatValue(width);
  cell.SetFormula("Parent.Width*" + ControlCommands::NumberText(ratio));
  column->BuildDependents();
  ControlCommands::Propagate(cell, true);
  return FR_Done;
}

// The text of the item's "Guid" row; false without one.
bool GuidOf(DGObject* object, std::string& guid) {
  DGItem* item = object ? object->ObjToItem() : nullptr;
  const DGVariant* row = item ? ControlCommands::UserRow(*item, "Guid") : nullptr;
  if (!row) return false;
  guid = row->Value.ResultStringU8();
  return true;
}

// "sbUP", "sbDW": the item trades places with the part of the same list
// before or after it; the list re-counts its parts.
FormulaResult MovePart(FunctionCall& call, bool up) {
  DGItem* parent = ExpPathWalk::ParentItem(call.item);
  std::string own;
  std::string other;
  DGObject* neighbour = up ? call.item.GetPrev() : call.item.GetNext();
  if (!parent || !GuidOf(&call.item, own) || !GuidOf(neighbour, other) || own != other) return FR_Done;
  if (up)
    parent->ChangeOrder(neighbour, &call.item);
  else
    parent->ChangeOrder(&call.item, neighbour);
  const ExpSavedState saved;
  if (DGVariant* count = ControlCommands::UserRow(*parent, "SegAmout")) {
    count->Value.Evaluate();
    ControlCommands::Propagate(count->Value, true);
  }
  parent->UpdateOutline(true);
  return FR_Done;
}

bool RowNumber(DGItem& item, const char* name, double& value) {
  const DGVariant* row = ControlCommands::UserRow(item, name);
  if (!row) return false;
  value = row->Value.ResultDouble();
  return true;
}

// "tlLEN": a timeline bar as wide as its dates span on the timeline named
// by its "SPos" formula. A timeline spanning no time leaves the bar as it
// is.
FormulaResult FitTimelineBar(FunctionCall& call) {
  const DGVariant* position = ControlCommands::UserRow(call.item, "SPos");
  DGPage* page = call.item.GetPage();
  if (!position || !page) return FR_Done;
  const int id = DGVurIzu::GetIDFromString(position->Value.GetFormulaU8());
  DGObject* found = id != 0 ? page->GetObjectByID(static_cast<unsigned long>(id)) : nullptr;
  DGItem* timeline = found ? found->ObjToItem() : nullptr;
  double start = 0, end = 0, lineStart = 0, lineEnd = 0;
  if (!timeline || !RowNumber(call.item, "SDate", start) || !RowNumber(call.item, "EDate", end) ||
      !RowNumber(*timeline, "SDate", lineStart) || !RowNumber(*timeline, "EDate", lineEnd))
    return FR_Done;
  const double width = timeline->GetWidth() * std::fabs(end - start) / std::fabs(lineStart - lineEnd);
  if (!std::isfinite(width)) return FR_Done;
  call.item.GetDGWidth().SetFloatValue(static_cast<float>(width));
  const ExpSavedState saved;
  ControlCommands::Propagate(call.item.GetDGWidth(), true);
  call.item.GetOutline();
  return FR_Done;
}

FormulaResult ControlCommand(FunctionCall& call) {
  std::vector<ExpVariant> args = call.args;
  return static_cast<FormulaResult>(DGVurIzu::ShapeCmd_Contrl(call.Text(0), &call.item, args));
}

FormulaResult TopicFamily(FunctionCall& call) {
  const std::string& command = call.Text(0);
  if (command.size() < 2 || (command[1] != 'S' && command[1] != 'T')) return FR_WrongForm;
  return MindMapTopicCommand(call);
}

FormulaResult ShapeCmd(FunctionCall& call) {
  if (call.Count() == 0 || !call.IsText(0)) return FR_WrongForm;
  const std::string& command = call.Text(0);
  switch (command.empty() ? '\0' : command[0]) {
    case 'I':
      return TopicFamily(call);
    case 'P':
      if (!command.starts_with("PT")) return FR_WrongForm;
      call.item.NotifyProText(-1, true);
      return FR_Done;
    case 'T':
      if (!command.starts_with("TN")) return FR_WrongForm;
      return call.Done(call.item.GetTextSheet().GetCount());
    case 'U':
      if (command.starts_with("UO")) {
        call.item.UpdateOutline(true);
        return FR_Done;
      }
      return command.starts_with("UPTI") ? ResizeColumn(call) : FR_WrongForm;
    case 'c':
      return ControlCommand(call);
    case 'h':
      return WallCorner(call);
    case 'm':
      return MindMapTopicCommand(call);
    case 'o':
      if (command == "orgTH") return call.Done(call.item.GetTextSheet().GetOrgTHeight());
      return FR_Done;
    case 's':
      if (command == "sbUP" || command == "sbDW") return MovePart(call, command == "sbUP");
      return FR_WrongForm;
    case 't':
      return command == "tlLEN" ? FitTimelineBar(call) : FR_WrongForm;
    default:
      return FR_Done;
  }
}

constexpr FunctionEntry kShapeCommands[] = {{"SHAPECMD", ShapeCmd}};

}  // namespace

std::span<const FunctionEntry> ShapeCommands() { return kShapeCommands; }
