#include "model/formula/cells/CollectedDependents.h"

#include <cstdint>

namespace {

// The last collection: the cells given, the whole list it made and the
// generation of the links it was walked over.
struct LastCollection {
  std::vector<FValue*> given;
  std::vector<FValue*> collected;
  uint64_t generation = 0;
  bool kept = false;
};

LastCollection& Last() {
  static LastCollection last;
  return last;
}

// Appends the direct dependents not caught yet and marks them; true when
// one was caught before the walk.
bool CatchDependents(FValue& cell, std::vector<FValue*>& cells) {
  bool markedBefore = false;
  cell.ForEachDependent([&](FValue* dependent) {
    if (!dependent->NotCaught()) {
      markedBefore |= !dependent->IsValFlag(FValue::kListed);
      return;
    }
    cells.push_back(dependent);
    dependent->AddValFlag(CollectedDependents::kMarks | FValue::kListed);
  });
  return markedBefore;
}

}  // namespace

void CollectedDependents::Collect(std::vector<FValue*>& cells) {
  for (FValue* cell : cells)
    if (cell) cell->AddValFlag(kMarks);
  if (Replay(cells)) return;
  LastCollection& last = Last();
  last.given = cells;
  // A list walked past cells marked beforehand holds only while they are.
  last.kept = !Walk(cells);
  last.collected.assign(cells.begin() + static_cast<std::ptrdiff_t>(last.given.size()), cells.end());
  last.generation = FValueLinks::Generation();
}

bool CollectedDependents::Replay(std::vector<FValue*>& cells) {
  const LastCollection& last = Last();
  // The same generation also means that every kept cell still exists: a
  // cell that is destroyed leaves the lists of the cells it depends on.
  if (!last.kept || last.generation != FValueLinks::Generation() || cells != last.given) return false;
  // One pass marks the kept cells; a cell found marked already ends the
  // replay, and the cells marked before it had neither mark, so dropping
  // both leaves them as they were.
  const std::vector<FValue*>& kept = last.collected;
  for (size_t i = 0; i < kept.size(); ++i) {
    if (kept[i]->IsValFlag(kMarks)) {
      for (size_t j = 0; j < i; ++j) kept[j]->RemoveValFlag(kMarks);
      return false;
    }
    kept[i]->AddValFlag(kMarks);
  }
  cells.insert(cells.end(), kept.begin(), kept.end());
  return true;
}

bool CollectedDependents::Walk(std::vector<FValue*>& cells) {
  for (FValue* cell : cells)
    if (cell) cell->AddValFlag(FValue::kListed);
  bool markedBefore = false;
  size_t passStart = 0;
  while (passStart < cells.size()) {
    const size_t passEnd = cells.size();
    for (size_t i = passStart; i < passEnd; ++i)
      if (FValue* cell = cells[i]) markedBefore |= CatchDependents(*cell, cells);
    passStart = passEnd;
  }
  for (FValue* cell : cells)
    if (cell) cell->RemoveValFlag(FValue::kListed);
  return markedBefore;
}
