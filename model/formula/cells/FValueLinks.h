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
  FValueLinks() = default;
  ~FValueLinks();
  FValueLinks(const FValueLinks&) = delete;
  FValueLinks& operator=(const FValueLinks&) = delete;

  bool Contains(const FValue* cell) const;
  // Appends the cell unless it is null or already listed; false then.
  bool Add(FValue* cell);
  void Remove(const FValue* cell);
  void Clear();

  size_t Size() const { return SlotCount() - Holes(); }
  bool Empty() const { return Size() == 0; }
  // A copy of the live entries in order, without holes.
  std::vector<FValue*> List() const;

  // Raw slots for walks that may see the list change under them: read
  // Slot(i) afresh for each i < SlotCount() and skip nulls.
  size_t SlotCount() const {
    return IsInline() ? static_cast<size_t>(m_words[0] != 0) + (m_words[1] != 0) : SpilledSize();
  }
  FValue* Slot(size_t i) const { return IsInline() ? Entry(m_words[i]) : GetBlock()->Slots()[i]; }
  FValue* First() const;
  // Calls visit with each live entry in order; the slots are read afresh,
  // so visit may change the list.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (size_t i = 0; i < SlotCount(); ++i)
      if (FValue* cell = Slot(i)) visit(cell);
  }

 private:
  static constexpr size_t kInline = 2;
  static constexpr size_t kIndexFrom = 24;
  static constexpr uintptr_t kSpilled = 1;

  // The positions of a long list's entries, and how many of its slots are
  // holes.
  struct Index {
    std::unordered_map<const FValue*, size_t> positions;
    size_t holes = 0;
  };
  // The list once it has left the cell: the index of a long list, then the
  // slots, in one allocation.
  struct Block {
    std::unique_ptr<Index> index;
    FValue** Slots() { return reinterpret_cast<FValue**>(this + 1); }
  };
  static Block* NewBlock(uint32_t capacity);
  static void DeleteBlock(Block* block);

  static FValue* Entry(uintptr_t word) { return reinterpret_cast<FValue*>(word); }
  static uintptr_t Word(const FValue* cell) { return reinterpret_cast<uintptr_t>(cell); }
  bool IsInline() const { return (m_words[0] & kSpilled) == 0; }
  Block* GetBlock() const { return reinterpret_cast<Block*>(m_words[0] & ~kSpilled); }
  uint32_t SpilledSize() const { return static_cast<uint32_t>(m_words[1]); }
  uint32_t Capacity() const { return static_cast<uint32_t>(m_words[1] >> 32); }
  void SetSpilled(Block* block, uint32_t size, uint32_t capacity) {
    m_words[0] = reinterpret_cast<uintptr_t>(block) | kSpilled;
    m_words[1] = size | static_cast<uint64_t>(capacity) << 32;
  }
  void SetSpilledSize(uint32_t size) { SetSpilled(GetBlock(), size, Capacity()); }
  Index* GetIndex() const { return IsInline() ? nullptr : GetBlock()->index.get(); }
  size_t Holes() const {
    const Index* index = GetIndex();
    return index ? index->holes : 0;
  }
  void Grow();
  void Squeeze();
  void BuildIndex();

  // Sixteen bytes in every cell's two lists, as most lists are empty or
  // short. Inline, the words are the entries in order, 0 past the last (a
  // list holds no null). Spilled, the first is the block's address marked
  // with the low bit, which no entry has (cells are aligned), and the second
  // holds the size in its low half and the capacity in its high half.
  uintptr_t m_words[kInline] = {0, 0};
  static_assert(sizeof(uintptr_t) == sizeof(uint64_t), "the size and the capacity share one word");
};
