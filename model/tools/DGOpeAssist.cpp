#include "model/tools/DGOpeAssist.h"

#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/cells/FValue.h"

std::vector<std::unique_ptr<DGOpeData>> DGOpeAssist::s_vOpeDatas;

void DGOpeAssist::UpdateSetValue(FValue* cell, bool skipSelf) {
  if (!cell) return;
  s_vOpeDatas.push_back(std::make_unique<DGOpeData>());
  // The record is reached through the stack, never through a pointer kept
  // across the triggers: a nested call may grow the stack meanwhile.
  const size_t depth = s_vOpeDatas.size() - 1;
  s_vOpeDatas[depth]->values.push_back(cell);
  AllChangeValues(s_vOpeDatas[depth]->values);
  DGVurIzu::SaveState();
  if (skipSelf) cell->UnCaught();
  TriggerAllChanges(s_vOpeDatas[depth]->values);
  DGVurIzu::ResetState();
  s_vOpeDatas.pop_back();
}

void DGOpeAssist::AllChangeValues(std::vector<FValue*>& cells) {
  for (FValue* cell : cells)
    if (cell) cell->Caught();
  size_t passStart = 0;
  while (passStart < cells.size()) {
    const size_t passEnd = cells.size();
    for (size_t i = passStart; i < passEnd; ++i)
      if (FValue* cell = cells[i]) cell->GetAllDependents(cells);
    passStart = passEnd;
  }
}

void DGOpeAssist::TriggerAllChanges(std::vector<FValue*>& cells) {
  for (FValue* cell : cells)
    if (cell && !cell->NotCaught()) cell->AddValFlag(FValue::kDirty);
  // Index walk: a trigger may null entries of cells it destroys.
  for (size_t i = 0; i < cells.size(); ++i)
    if (FValue* cell = cells[i]; cell && cell->IsValFlag(FValue::kDirty)) cell->Trigger();
  for (FValue* cell : cells)
    if (cell) cell->ClearEMask();
}
