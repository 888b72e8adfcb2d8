#pragma once
// One side of a cell's links (its dependents or its precedents): an ordered
// list without duplicates. Short lists are plain vectors searched linearly;
// once a list grows long (a cell that many formulas read), an index from
// cell to position makes the duplicate test and the removal constant-time:
// a removed entry leaves a null hole that is squeezed out when the list is
// handed out or has become half holes. Order and first-occurrence semantics
// are those of the plain list.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

class FValue;

class FValueLinks {
 public:
  FValueLinks() = default;
  FValueLinks(const FValueLinks&) = delete;
  FValueLinks& operator=(const FValueLinks&) = delete;

  bool Contains(const FValue* cell) const;
  // Appends the cell unless it is null or already listed; false then.
  bool Add(FValue* cell);
  void Remove(const FValue* cell);
  void Clear();

  size_t Size() const { return m_list.size() - m_holes; }
  bool Empty() const { return Size() == 0; }
  // The live entries in order, without holes.
  std::vector<FValue*>& List();

  // Raw slots for walks that may see the list change under them: read
  // Slot(i) afresh for each i < SlotCount() and skip nulls.
  size_t SlotCount() const { return m_list.size(); }
  FValue* Slot(size_t i) const { return m_list[i]; }
  FValue* First() const;

 private:
  static constexpr size_t kIndexFrom = 24;

  void Squeeze();
  void BuildIndex();

  std::vector<FValue*> m_list;
  std::unique_ptr<std::unordered_map<const FValue*, size_t>> m_index;
  size_t m_holes = 0;
};
