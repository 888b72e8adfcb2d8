#pragma once
// One side of a cell's links (its dependents or its precedents): an ordered
// list without duplicates. Most cells link a handful of others, and a page
// read from a file links every cell of every shape, so the first links live
// inside the cell itself and cost no allocation: two at any address, or up
// to eight when they lie near the list, as the cells of one shape mostly do
// (its transform reads seven of them, its size feeds its geometry). A list
// that outgrows that room moves into one array of its own, which grows by
// doubling and is kept when the list is emptied, as a rebuild of the links
// fills it again. Short lists are searched linearly; once a list grows long
// (a cell that many formulas read), an index from cell to position makes
// the duplicate test and the removal constant-time: a removed entry leaves
// a null hole that is squeezed out when the list has become half holes.
// Order and first-occurrence semantics are those of the plain list in every
// form.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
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
  // Appends, in order, each of the cells that is neither null nor listed
  // yet, as Add for each in turn would. A fixed set of links made at once
  // mostly lands in an empty list and lies near it: it is packed in one
  // step instead of one add at a time.
  void AddAll(std::span<FValue* const> cells);
  void Remove(const FValue* cell);
  void Clear();
  // Counts the calls that may change a list, of any cell, so that what is
  // derived from the links (CollectedDependents) can tell that it still holds.
  static uint64_t Generation() { return s_generation; }

  size_t Size() const { return SlotCount() - Holes(); }
  bool Empty() const { return Size() == 0; }
  // A copy of the live entries in order, without holes.
  std::vector<FValue*> List() const;

  // Raw slots for walks that may see the list change under them: read
  // Slot(i) afresh for each i < SlotCount() and skip nulls.
  size_t SlotCount() const {
    if (IsWide()) return static_cast<size_t>(m_words[0] != 0) + (m_words[1] != 0);
    return IsNear() ? NearCount() : SpilledSize();
  }
  FValue* Slot(size_t i) const {
    if (IsWide()) return Entry(m_words[i]);
    return IsNear() ? NearEntry(i) : GetBlock()->Slots()[i];
  }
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
  static constexpr uintptr_t kNearMark = 2;
  static constexpr uintptr_t kFormBits = 3;
  // The near form: sixteen-bit lanes, four to a word, lane i of the list in
  // bits 16 * (i % 4) of word i / 4.
  static constexpr size_t kLanes = 8;
  static constexpr size_t kLanesPerWord = 4;
  static constexpr unsigned kLaneBits = 16;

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
  bool IsWide() const { return (m_words[0] & kFormBits) == 0; }
  bool IsNear() const { return (m_words[0] & kFormBits) == kNearMark; }
  bool IsInline() const { return (m_words[0] & kSpilled) == 0; }
  // The lane of a cell near the list, 0 for one too far to have a lane.
  // This and the other lane helpers are defined here, where every add and
  // test of a link can inline them.
  uint16_t LaneOf(const FValue* cell) const {
    constexpr intptr_t kStep = 8;
    constexpr intptr_t kReach = intptr_t{1} << 13;  // steps either way in fourteen signed bits
    const intptr_t distance = reinterpret_cast<intptr_t>(cell) - reinterpret_cast<intptr_t>(this);
    if (distance % kStep != 0) return 0;
    const intptr_t steps = distance / kStep;
    if (steps < -kReach || steps >= kReach) return 0;
    return static_cast<uint16_t>((static_cast<uintptr_t>(steps) << 2) | kNearMark);
  }
  uint16_t Lane(size_t i) const {
    return static_cast<uint16_t>(m_words[i / kLanesPerWord] >> (kLaneBits * (i % kLanesPerWord)));
  }
  void SetLane(size_t i, uint16_t lane) {
    const unsigned shift = kLaneBits * (i % kLanesPerWord);
    uintptr_t& word = m_words[i / kLanesPerWord];
    word = (word & ~(uintptr_t{0xFFFF} << shift)) | (uintptr_t{lane} << shift);
  }
  static constexpr uintptr_t kLaneOnes = 0x0001000100010001;
  size_t NearCount() const {
    // Every used lane has the mark bit and the used lanes come first: the
    // marks, moved to the lanes' low bits and summed over both words, are
    // added up across the lanes by one multiplication into the top lane.
    const uintptr_t marks = ((m_words[0] >> 1) & kLaneOnes) + ((m_words[1] >> 1) & kLaneOnes);
    return static_cast<size_t>((marks * kLaneOnes) >> (3 * kLaneBits));
  }
  FValue* NearEntry(size_t i) const {
    // The lane's high fourteen bits are the signed distance in steps of
    // eight bytes.
    const auto steps = static_cast<intptr_t>(static_cast<int16_t>(Lane(i)) >> 2);
    return reinterpret_cast<FValue*>(reinterpret_cast<intptr_t>(this) + steps * 8);
  }
  // Moves a wide list of two and the cell into the near form when all three
  // are near; false, with nothing changed, otherwise.
  bool GoNear(FValue* cell);
  // Fills an empty list with three to eight near cells in the near form,
  // each once and in order, as adding them one by one would; false, with
  // nothing changed, for any other list or cells.
  bool FillNear(std::span<FValue* const> cells);
  bool NearContains(uint16_t lane) const {
    // A lane equal to the cell's is a zero lane of word ^ lanes; unused lanes
    // are 0 and never match, as no cell's lane is 0.
    constexpr uintptr_t kHighs = 0x8000800080008000;
    const uintptr_t x = m_words[0] ^ (kLaneOnes * lane);
    const uintptr_t y = m_words[1] ^ (kLaneOnes * lane);
    return (((x - kLaneOnes) & ~x) | ((y - kLaneOnes) & ~y)) & kHighs;
  }
  void NearRemove(const FValue* cell);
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
  // short. Wide, the words are the entries in order, 0 past the last (a list
  // holds no null). Near, the lanes are the entries in order, 0 past the
  // last: an entry's distance from the list in steps of eight bytes (cells
  // are aligned) shifted left by two over the mark 2, which no address has
  // in its low bits and which keeps every used lane nonzero. Spilled, the
  // first word is the block's address marked with the low bit, and the
  // second holds the size in its low half and the capacity in its high
  // half.
  uintptr_t m_words[kInline] = {0, 0};
  static inline uint64_t s_generation = 0;
  static_assert(sizeof(uintptr_t) == sizeof(uint64_t), "the size and the capacity share one word");
};
