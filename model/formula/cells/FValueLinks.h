#pragma once
// One side of a cell's links (its dependents or its precedents): an ordered
// list without duplicates. Most cells link a handful of others, and a page
// read from a file links every cell of every shape, so the first few links
// live inside the cell itself and cost no allocation. A list that outgrows
// them, or that a caller asks for as a vector, moves into a vector of its
// own and stays there. Short lists are searched linearly; once a list grows
// long (a cell that many formulas read), an index from cell to position
// makes the duplicate test and the removal constant-time: a removed entry
// leaves a null hole that is squeezed out when the list is handed out or
// has become half holes. Order and first-occurrence semantics are those of
// the plain list in every form.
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

  size_t Size() const { return m_spill ? m_spill->list.size() - m_spill->holes : InlineCount(); }
  bool Empty() const { return Size() == 0; }
  // The live entries in order, without holes. A list held inside the cell
  // moves into a vector first; the reference stays valid until the list
  // changes.
  std::vector<FValue*>& List();

  // Raw slots for walks that may see the list change under them: read
  // Slot(i) afresh for each i < SlotCount() and skip nulls.
  size_t SlotCount() const { return m_spill ? m_spill->list.size() : InlineCount(); }
  FValue* Slot(size_t i) const { return m_spill ? m_spill->list[i] : m_inline[i]; }
  FValue* First() const;
  // Calls visit with each live entry in order without moving the list out
  // of the cell; the slots are read afresh, so visit may change the list.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (size_t i = 0; i < SlotCount(); ++i)
      if (FValue* cell = Slot(i)) visit(cell);
  }

 private:
  static constexpr size_t kInline = 2;
  static constexpr size_t kIndexFrom = 24;

  // The list once it has left the cell.
  struct Spill {
    std::vector<FValue*> list;
    std::unique_ptr<std::unordered_map<const FValue*, size_t>> index;
    size_t holes = 0;
  };

  // The inline entries are packed at the front, so the first null ends them.
  size_t InlineCount() const {
    size_t count = 0;
    while (count < kInline && m_inline[count]) ++count;
    return count;
  }
  void MoveToSpill();
  void Squeeze();
  void BuildIndex();

  // The entries while there is no spill; unused slots are null.
  FValue* m_inline[kInline] = {};
  std::unique_ptr<Spill> m_spill;
};
