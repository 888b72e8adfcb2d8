#include "model/tools/DGOpeAssist.h"

#include "model/formula/cells/FValue.h"
#include "model/formula/engine/DGVurIzu.h"

namespace {

// A collected cell is marked dirty as it is caught, which spares the
// triggers a pass of their own over the whole list.
constexpr unsigned kMarks = FValue::kCaught | FValue::kDirty;

// Appends the direct dependents not caught yet and marks them.
void CatchDependents(FValue& cell, std::vector<FValue*>& cells) {
  cell.ForEachDependent([&](FValue* dependent) {
    if (!dependent->NotCaught()) return;
    cells.push_back(dependent);
    dependent->AddValFlag(kMarks);
  });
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
  PropagateValues(cells, skipGiven);
}

void DGOpeAssist::PropagateValues(std::span<FValue* const> cells, bool skipGiven) {
  DGOpeData& record = PushOpeData();
  record.values.assign(cells.begin(), cells.end());
  AllChangeValues(record.values);
  DGVurIzu::SaveState();
  if (skipGiven)
    for (FValue* cell : cells) cell->RemoveValFlag(kMarks);
  TriggerAllChanges(record.values);
  // The triggers released every mark: the record has none left to release.
  record.values.clear();
  DGVurIzu::ResetState();
  PopOpeData();
}

void DGOpeAssist::AllChangeValues(std::vector<FValue*>& cells) {
  for (FValue* cell : cells)
    if (cell) cell->AddValFlag(kMarks);
  size_t passStart = 0;
  while (passStart < cells.size()) {
    const size_t passEnd = cells.size();
    for (size_t i = passStart; i < passEnd; ++i)
      if (FValue* cell = cells[i]) CatchDependents(*cell, cells);
    passStart = passEnd;
  }
}

void DGOpeAssist::TriggerAllChanges(std::vector<FValue*>& cells) {
  // Index walk: a trigger may null entries of cells it destroys.
  for (size_t i = 0; i < cells.size(); ++i)
    if (FValue* cell = cells[i]; cell && cell->IsValFlag(FValue::kDirty)) cell->Trigger();
  for (FValue* cell : cells)
    if (cell) cell->ClearEMask();
}
