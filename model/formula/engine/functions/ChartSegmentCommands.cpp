// The "ch" control commands of chart-like shapes built from child
// segments: each segment starts where the one before it ends ("chLC",
// "chSC"), segments beyond the wanted count move to a corner or step aside
// ("chSBC", "chLS"), and parallel groups of segments share formats and
// numbers ("chCL"). They change values and formulas, never handles or rows.
//
// Segments carry the user rows "Sy", "Sx" (where they start), "Ey", "Ex"
// (where they end), "Num" and "Nst"; shape-data rows "X" and "Y" place them.
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/formula/engine/ExpPathWalk.h"
#include "model/formula/engine/ExpSavedState.h"
#include "model/formula/engine/functions/ControlCommands.h"
#include "model/formula/engine/functions/FormulaFunctions.h"

using namespace ControlCommands;

namespace {

constexpr int kSeries = 50;
constexpr int kLabelGroup = 52;
constexpr int kParallelGroup = 53;
constexpr float kShiftStep = 15;
constexpr int kWholeFormat = 7;

// The segment count; a missing "SegAmout" counts 0.
int WantedCount(DGItem& item) {
  int n = 0;
  SegmentCount(item, n);
  return n;
}

std::vector<DGItem*> ChildrenOfKind(DGItem& item, int kind) {
  std::vector<DGItem*> found;
  item.GetShapeByType(found, kind, 2);
  return found;
}

// The value of `from`'s row is assigned to `to`'s row, which passes it on;
// nothing unless both rows exist.
void CopyRow(DGItem& from, const char* fromRow, DGItem& to, const char* toRow) {
  const DGVariant* source = UserRow(from, fromRow);
  DGVariant* target = UserRow(to, toRow);
  if (!source || !target) return;
  target->Value = source->Value.ResultDouble();
  Propagate(target->Value, true);
}

// `to`'s row follows `from`'s end row by formula.
void FollowEnd(DGItem& from, const char* endRow, DGItem& to, const char* startRow) {
  const DGVariant* end = UserRow(from, endRow);
  DGVariant* start = UserRow(to, startRow);
  if (!end || !start) return;
  start->Value.SetFormula("Shape" + std::to_string(from.GetID()) + ".Var." + endRow);
  start->Value.RebuildDependents();
  start->Value = end->Value.ResultDouble();
  Propagate(start->Value, true);
}

void FollowEnds(DGItem& from, DGItem& to) {
  FollowEnd(from, "Ey", to, "Sy");
  FollowEnd(from, "Ex", to, "Sx");
}

// Walks the children with the previous one taken as an item (none after a
// child that is not an item) and hands each item child to `link`.
template <class Link>
void WalkChain(DGItem& item, Link link) {
  DGItem* previous = nullptr;
  for (DGObject* child = item.GetFirstChild(); child; child = child->GetNext()) {
    DGItem* segment = child->ObjToItem();
    if (segment) link(previous, *segment);
    previous = segment;
  }
}

void SetShapeData(DGItem& segment, const char* name, float value) {
  DGProperty* field = segment.GetPropertySheet().GetByName(name, true);
  if (!field) return;
  field->Value = static_cast<double>(value);
  Propagate(field->Value, true);
}

float ShapeDataValue(DGItem& item, const char* name) {
  const DGProperty* field = item.GetPropertySheet().GetByName(name, true);
  return field ? field->Value.ResultFloat() : 0;
}

// Each child item's first shape-data value grows by the step, and its
// text block 1 shows it.
void ShiftLabels(DGItem& entry, float step) {
  for (DGObject* child = entry.GetFirstChild(); child; child = child->GetNext()) {
    DGItem* label = child->ObjToItem();
    DGProperty* field = label ? label->GetPropertySheet().GetAt(0) : nullptr;
    if (!field) continue;
    field->Value = field->Value.ResultDouble() + step;
    Propagate(field->Value, true);
    label->NotifyProText(1, false);
  }
}

FormulaResult CopyFormats(DGItem& item) {
  const std::vector<DGItem*> targets = ChildrenOfKind(item, kParallelGroup);
  if (targets.empty()) return FR_NothingToDo;
  const std::vector<DGItem*> sources = ChildrenOfKind(item, kLabelGroup);
  for (size_t k = 0; k < sources.size(); ++k) {
    DGObject* child = targets.front()->GetChildAt(static_cast<int>(k));
    if (DGItem* target = child ? child->ObjToItem() : nullptr) target->SetFormat(sources[k]->GetFormat(), kWholeFormat);
  }
  return FR_Done;
}

FormulaResult CopyNumberAcross(DGItem& item) {
  DGItem* parent = ExpPathWalk::ParentItem(item);
  if (!parent) return FR_NothingToDo;
  const std::vector<DGItem*> targets = ChildrenOfKind(*parent, kParallelGroup);
  const DGVariant* own = UserRow(item, "Nst");
  if (targets.empty() || !own) return FR_NothingToDo;
  const ExpSavedState saved;
  DGObject* child = targets.front()->GetChildAt(item.GetIndexInParent());
  DGItem* twin = child ? child->ObjToItem() : nullptr;
  DGVariant* target = twin ? UserRow(*twin, "Nst") : nullptr;
  if (!target) return FR_Done;
  target->Value.SetResultInt(own->Value.ResultInt());
  Propagate(target->Value, true);
  return FR_Done;
}

}  // namespace

namespace ControlCommands {

FormulaResult ChainSegments(DGItem& item) {
  const ExpSavedState saved;
  WalkChain(item, [](DGItem* previous, DGItem& segment) {
    if (previous) CopyRow(*previous, "Ey", segment, "Sy");
  });
  return FR_Done;
}

FormulaResult SurplusToCorner(DGItem& item) {
  const std::vector<DGItem*> series = ChildrenOfKind(item, kSeries);
  const int n = WantedCount(item);
  if (!IsSegmentCount(n)) return FR_WrongForm;
  const float x = ShapeDataValue(item, "XMin") + 10;
  const float y = ShapeDataValue(item, "YMax") - 10;
  if (static_cast<int>(series.size()) <= n) return FR_Done;
  const ExpSavedState saved;
  for (size_t k = n; k < series.size(); ++k) {
    SetShapeData(*series[k], "X", x);
    SetShapeData(*series[k], "Y", y);
  }
  return FR_Done;
}

FormulaResult ShiftSurplus(DGItem& item, int mode) {
  const std::vector<DGItem*> groups = ChildrenOfKind(item, kLabelGroup);
  const int n = WantedCount(item);
  if (!IsSegmentCount(n)) return FR_WrongForm;
  if (static_cast<int>(groups.size()) <= n) return FR_Done;
  const ExpSavedState saved;
  float step = kShiftStep;
  for (size_t k = n; k < groups.size(); ++k, step += kShiftStep) {
    DGItem& entry = *groups[k];
    ShiftLabels(entry, step);
    if (mode != 1) continue;
    DGObject* firstChild = entry.GetFirstChild();
    DGObject* lastChild = entry.GetLastChild();
    DGItem* first = firstChild ? firstChild->ObjToItem() : nullptr;
    DGItem* last = lastChild ? lastChild->ObjToItem() : nullptr;
    if (first && last) FollowEnds(*last, *first);
  }
  return FR_Done;
}

// "Num" chooses the segment (from 1) that the first segment follows; a
// "Num" of 0 or below, or one that names no item, is refused.
FormulaResult ChainBehindChosen(DGItem& item) {
  const DGVariant* chosen = UserRow(item, "Num");
  if (!chosen) return FR_NothingToDo;
  const int m = chosen->Value.ResultInt();
  if (m <= 0) return FR_NothingToDo;
  DGObject* endObject = m < WantedCount(item) ? item.GetChildAt(m - 1) : item.GetLastChild();
  DGItem* end = endObject ? endObject->ObjToItem() : nullptr;
  if (!end) return FR_NothingToDo;
  const ExpSavedState saved;
  WalkChain(item, [end](DGItem* previous, DGItem& segment) {
    if (previous) {
      CopyRow(*previous, "Ey", segment, "Sy");
      CopyRow(*previous, "Ex", segment, "Sx");
    } else {
      FollowEnds(*end, segment);
    }
  });
  return FR_Done;
}

FormulaResult CopyAcrossGroups(DGItem& item, int mode) {
  if (mode == 0) return CopyFormats(item);
  if (mode == 1) return CopyNumberAcross(item);
  return FR_Done;
}

}  // namespace ControlCommands
