#pragma once
// One side of a cell's links (its dependents or its precedents): an ordered
// list without duplicates. Most cells link a handful of others, and a page
// read from a file links every cell of every shape, so the first few links
// live inside the cell itself and cost no allocation. A list that outgrows
// them moves into one array of its own, which grows by doubling and is kept
// when the list is emptied, as a rebuild of the links fills it again.
// Short lists are searched linearly; once a list grows long (a cell that
// many formulas read), an index from cell to position makes the duplicate
// test and the removal constant-time: a removed entry leaves a null hole
// that is squeezed out when the list has become half holes. Order and
// first-occurrence semantics are those of the plain list in every form.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class FValue;

class FValueLinks {
 public:
  FValueLinks() : m_inline{} {}
  ~FValueLinks();
  FValueLinks(const FValueLinks&) = delete;
  FValueLinks& operator=(const FValueLinks&) = delete;

  bool Contains(const FValue* cell) const;
  // Appends the cell unless it is null or already listed; false then.
  bool Add(FValue* cell);
  void Remove(const FValue* cell);
  void Clear();

  size_t Size() const { return m_size - Holes(); }
  bool Empty() const { return Size() == 0; }
  // A copy of the live entries in order, without holes.
  std::vector<FValue*> List() const;

  // Raw slots for walks that may see the list change under them: read
  // Slot(i) afresh for each i < SlotCount() and skip nulls.
  size_t SlotCount() const { return m_size; }
  FValue* Slot(size_t i) const { return Slots()[i]; }
  FValue* First() const;
  // Calls visit with each live entry in order; the slots are read afresh,
  // so visit may change the list.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (size_t i = 0; i < SlotCount(); ++i)
      if (FValue* cell = Slot(i)) visit(cell);
  }

 private:
  static constexpr uint32_t kInline = 2;
  static constexpr size_t kIndexFrom = 24;

  // The positions of a long list's entries, and how many of its slots are
  // holes.
  struct Index {
    std::unordered_map<const FValue*, size_t> positions;
    size_t holes = 0;
  };
  // The list once it has left the cell.
  struct Heap {
    std::unique_ptr<FValue*[]> slots;
    std::unique_ptr<Index> index;
  };

  bool IsInline() const { return m_capacity == kInline; }
  FValue* const* Slots() const { return IsInline() ? m_inline : m_heap.slots.get(); }
  FValue** Slots() { return IsInline() ? m_inline : m_heap.slots.get(); }
  Index* GetIndex() const { return IsInline() ? nullptr : m_heap.index.get(); }
  size_t Holes() const {
    const Index* index = GetIndex();
    return index ? index->holes : 0;
  }
  void Grow();
  void Squeeze();
  void BuildIndex();

  uint32_t m_size = 0;
  // kInline while the entries live in m_inline; m_heap is the active member
  // of the union exactly when it is larger.
  uint32_t m_capacity = kInline;
  union {
    FValue* m_inline[kInline];
    Heap m_heap;
  };
};
