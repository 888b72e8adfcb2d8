#include "model/tools/operation/DGOpeAssist.h"

#include <algorithm>

#include "model/formula/cells/CollectedDependents.h"
#include "model/formula/cells/FValue.h"
#include "model/formula/engine/DGVurIzu.h"
#include "platform/core/Assert.h"

namespace {

// The cells of a large recalculation lie each in another item, far apart,
// and an evaluation waits on a chain of memory: the cell, its formula
// record, its program. Each link is asked for some places ahead of its
// cell's turn, the record once the cell has had time to arrive and the
// program once the record has, so that the evaluations before it overlap
// the waits.
void AskAhead(const std::vector<FValue*>& cells, size_t i) {
  constexpr size_t kCellAhead = 12;
  constexpr size_t kRecordAhead = 8;
  constexpr size_t kProgramAhead = 4;
  if (i + kCellAhead < cells.size()) __builtin_prefetch(cells[i + kCellAhead]);
  if (const FValue* cell = i + kRecordAhead < cells.size() ? cells[i + kRecordAhead] : nullptr) cell->PrefetchFormula();
  if (const FValue* cell = i + kProgramAhead < cells.size() ? cells[i + kProgramAhead] : nullptr)
    cell->PrefetchProgram();
}

}  // namespace

std::vector<std::unique_ptr<DGOpeData>> DGOpeAssist::s_vOpeDatas;
std::vector<std::unique_ptr<DGOpeData>> DGOpeAssist::s_vSpareOpeDatas;

DGOpeData& DGOpeAssist::PushOpeData() {
  if (s_vSpareOpeDatas.empty()) {
    s_vOpeDatas.push_back(std::make_unique<DGOpeData>());
  } else {
    s_vOpeDatas.push_back(std::move(s_vSpareOpeDatas.back()));
    s_vSpareOpeDatas.pop_back();
  }
  return *s_vOpeDatas.back();
}

void DGOpeAssist::PopOpeData() {
  QUILLO_ASSERT(!s_vOpeDatas.empty());
  s_vOpeDatas.back()->Clear();
  s_vSpareOpeDatas.push_back(std::move(s_vOpeDatas.back()));
  s_vOpeDatas.pop_back();
}

void DGOpeAssist::UpdateSetValue(FValue* cell, bool skipSelf) {
  if (!cell) return;
  FValue* const cells[] = {cell};
  PropagateValues(cells, skipSelf);
}

void DGOpeAssist::UpdateFormulaValueHS(DGItem* item, std::vector<FValue*>& cells, bool skipGiven, bool /*noUndo*/) {
  if (!item || cells.empty()) return;
  QUILLO_ASSERT(std::find(cells.begin(), cells.end(), nullptr) == cells.end());
  PropagateValues(cells, skipGiven);
}

void DGOpeAssist::PropagateValues(std::span<FValue* const> cells, bool skipGiven) {
  DGOpeData& record = PushOpeData();
  record.values.assign(cells.begin(), cells.end());
  AllChangeValues(record.values);
  DGVurIzu::SaveState();
  if (skipGiven)
    for (FValue* cell : cells) cell->RemoveValFlag(CollectedDependents::kMarks);
  TriggerAllChanges(record.values);
  // The triggers released every mark: the record has none left to release.
  record.values.clear();
  DGVurIzu::ResetState();
  PopOpeData();
}

void DGOpeAssist::AllChangeValues(std::vector<FValue*>& cells) { CollectedDependents::Collect(cells); }

void DGOpeAssist::TriggerAllChanges(std::vector<FValue*>& cells) {
  // Index walk: a trigger may null entries of cells it destroys.
  for (size_t i = 0; i < cells.size(); ++i) {
    AskAhead(cells, i);
    if (FValue* cell = cells[i]; cell && cell->IsValFlag(FValue::kDirty)) cell->Trigger();
  }
  for (FValue* cell : cells)
    if (cell) cell->ClearEMask();
}
