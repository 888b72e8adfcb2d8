#pragma once
// The formula-graph plumbing that every segment kind runs over its own cells
// in its own order: owner, dependency links, evaluation and collection. A
// kind names its cells once, in the order its row is numbered, and hands the
// list to these.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/core/Assert.h"

class DGItem;
class DGPathSegList;
class FPoint;
class FValue;

namespace PathSegCells {

using List = std::span<FValue* const>;

// The cells of one segment, held by value (no kind has more than eight), so
// that asking a segment for its cells allocates nothing.
class CellList {
 public:
  static constexpr std::size_t kCapacity = 8;

  CellList(std::initializer_list<FValue*> cells) : m_size(cells.size()) {
    QUILLO_ASSERT(cells.size() <= kCapacity);
    std::size_t at = 0;
    for (FValue* cell : cells) m_cells[at++] = cell;
  }

  std::size_t size() const { return m_size; }
  FValue* operator[](std::size_t index) const {
    QUILLO_ASSERT(index < m_size);
    return m_cells[index];
  }
  FValue* const* begin() const { return m_cells.data(); }
  FValue* const* end() const { return m_cells.data() + m_size; }
  operator List() const { return {m_cells.data(), m_size}; }

 private:
  std::array<FValue*, kCapacity> m_cells{};
  std::size_t m_size;
};

void SetMaster(List cells, DGItem* item);
void BuildDependents(List cells);
// BuildDependents for cells that were linked once already and have not
// dropped links since: a cell whose rate link to its own shape's size is in
// place would only link it again and is passed over.
void BuildUnsettledDependents(List cells);
// BuildDependents, then whether BuildUnsettledDependents would link
// nothing more: every cell has no formula or lists its rate link to its own
// shape's size.
bool BuildSettledDependents(List cells);
void ClearRelations(List cells, bool otherItemsOnly);
void GetAllDependents2(List cells, std::vector<FValue*>& out);
void Append(List cells, std::vector<FValue*>& out);
// Scales each coordinate of the point that has no formula.
void ZoomPoint(FPoint& point, float factor);
void Evaluate(List cells);
// Evaluates the cells in order, only while the section belongs to a shape.
void EvaluateInShape(const DGPathSegList* section, List cells);

}  // namespace PathSegCells
