// Names, assignments, notifications, dependencies and canonical spelling:
// every path is walked from the item that owns the current cell. Each walk
// first checks that there is a current cell with an owner item and a path.
// The walk through items, sections and rows comes with the item model; until
// then a path that reaches an item names nothing that can be read (5), and
// no formula has a canonical spelling to rewrite to.
#include "model/formula/DGVurIzu.h"
#include "model/formula/FValue.h"

namespace {

constexpr unsigned kNothingToRead = 5;

// 18 without a current cell; 20 for an empty path or a cell without owner.
unsigned StartOfWalk(const ExpPath& path) {
  const auto* cell = static_cast<const FValue*>(DGVurIzu::S_Data);
  if (!cell) return 18;
  if (path.empty() || !cell->GetMaster()) return 20;
  return 1;
}

unsigned Walk(const ExpPath& path) {
  const unsigned start = StartOfWalk(path);
  return start != 1 ? start : kNothingToRead;
}

}  // namespace

unsigned DGVurIzu::ExpGetValue(const ExpPath& path, const std::vector<ExpVariant>& arguments, ExpVariant& result) {
  result.kind = ExpVariant::Number;
  return Walk(path);
}

unsigned DGVurIzu::ExpSetValue(const ExpPath& path, ExpVariant value, bool asFormula, bool keepFormula) {
  return Walk(path);
}

unsigned DGVurIzu::NotVValue(const ExpPath& path) { return Walk(path); }

unsigned DGVurIzu::Trigger(const ExpPath& path, bool flag) { return Walk(path); }

unsigned DGVurIzu::BuildDep(const ExpPath& path, bool isTarget) { return Walk(path); }

// The canonical list has one entry per part; without a spelling for a part
// there is no such list (2), and a formula without names needs none (1).
int DGVurIzu::FmtFormula(std::vector<std::string> parts, std::string& formula) { return parts.empty() ? 1 : 2; }
