/*
 * Keeps an ordered set of cell pointers in two machine words for as long as they fit, then in a
 * heap block. The low bits of the first word tell which form is in use, and each operation
 * branches on them. Add takes a list from full pointers to packed lanes or to the block; Grow and
 * Squeeze then enlarge and compact the block, and no operation brings a spilled list back inline.
 * Calls that may change a list advance one generation counter shared by all lists.
 */
#include "model/formula/cells/FValueLinks.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

// A list that leaves the cell has already grown past its inline room:
// room for a few more before the first doubling (twice its entries, at
// least this many).
constexpr uint32_t kSpillCapacity = 8;

}  // namespace

FValueLinks::~FValueLinks() {
  // Only the block belongs to the list; the cells it points to are not owned.
  if (!IsInline()) DeleteBlock(GetBlock());
}

FValueLinks::Block* FValueLinks::NewBlock(uint32_t capacity) {
  static_assert(sizeof(Block) % alignof(FValue*) == 0, "the slots follow the block's header");
  // With an eight-byte header, room for eight slots takes 8 + 8 * 8 = 72 bytes. The slots start
  // uninitialised, so nothing at or past the size may be read.
  void* storage = ::operator new(sizeof(Block) + capacity * sizeof(FValue*));
  return new (storage) Block();
}

void FValueLinks::DeleteBlock(Block* block) {
  // The block was built by placement new, so its destructor must be run by hand; it frees the
  // index, which the raw delete would not.
  block->~Block();
  ::operator delete(block);
}

bool FValueLinks::GoNear(FValue* cell) {
  // All three lanes are taken while the words still hold the two pointers. A cell 64 bytes past
  // the list is 8 steps away and gets lane 8 * 4 + 2 = 34.
  const uint16_t lanes[] = {LaneOf(Entry(m_words[0])), LaneOf(Entry(m_words[1])), LaneOf(cell)};
  if (std::find(std::begin(lanes), std::end(lanes), 0) != std::end(lanes)) return false;
  m_words[0] = m_words[1] = 0;
  for (size_t i = 0; i < std::size(lanes); ++i) SetLane(i, lanes[i]);
  return true;
}

bool FValueLinks::FillNear(std::span<FValue* const> cells) {
  // A zero first word means an empty inline list. A spilled list that was cleared still has its
  // block address there, so it is refused and filled by single adds.
  if (m_words[0] != 0 || cells.size() <= kInline || cells.size() > kLanes) return false;
  uint16_t lanes[kLanes];
  for (size_t i = 0; i < cells.size(); ++i)
    if ((lanes[i] = LaneOf(cells[i])) == 0) return false;
  size_t count = 0;
  // The count advances only for a new lane: near cells a, b, a, c fill three lanes, in the order
  // a, b, c.
  for (size_t i = 0; i < cells.size(); ++i)
    if (!NearContains(lanes[i])) SetLane(count++, lanes[i]);
  return true;
}

void FValueLinks::NearRemove(const FValue* cell) {
  const uint16_t lane = LaneOf(cell);
  if (lane == 0) return;
  const size_t count = NearCount();
  size_t at = 0;
  while (at < count && Lane(at) != lane) ++at;
  if (at == count) return;
  for (size_t i = at; i + 1 < count; ++i) SetLane(i, Lane(i + 1));
  // NearCount counts marked lanes, so the vacated last one must be zeroed. Removing the only entry
  // makes both words 0, which is the empty wide form again.
  SetLane(count - 1, 0);
}

bool FValueLinks::Contains(const FValue* cell) const {
  if (!cell) return false;
  if (IsWide()) return m_words[0] == Word(cell) || m_words[1] == Word(cell);
  if (IsNear()) {
    const uint16_t lane = LaneOf(cell);
    return lane != 0 && NearContains(lane);
  }
  Block* block = GetBlock();
  if (block->index) return block->index->positions.count(cell) != 0;
  FValue* const* slots = block->Slots();
  return std::find(slots, slots + SpilledSize(), cell) != slots + SpilledSize();
}

bool FValueLinks::Add(FValue* cell) {
  if (!cell) return false;
  ++s_generation;
  // The inline forms test and add in place; a list that has left them
  // below holds no copy of a cell that reaches there.
  if (IsWide()) {
    const uintptr_t word = Word(cell);
    for (uintptr_t& slot : m_words) {
      if (slot == word) return false;
      if (slot == 0) {
        slot = word;
        return true;
      }
    }
    // Both words are taken by other cells here. If one of the three is too far for a lane, the
    // list spills below.
    if (GoNear(cell)) return true;
  } else if (IsNear()) {
    const uint16_t lane = LaneOf(cell);
    if (lane != 0) {
      if (NearContains(lane)) return false;
      const size_t count = NearCount();
      if (count < kLanes) {
        SetLane(count, lane);
        return true;
      }
    }
    // A far cell or a ninth: the list moves out below.
  } else if (Contains(cell)) {
    return false;
  }
  // Holes are squeezed out only here, before an append. With 24 slots, 12 removals leave 12 holes
  // against 12 live entries and nothing happens; a 13th makes it 13 against 11.
  if (Holes() > Size()) Squeeze();
  if (IsInline() || SpilledSize() == Capacity()) Grow();
  Block* block = GetBlock();
  const uint32_t at = SpilledSize();
  block->Slots()[at] = cell;
  SetSpilledSize(at + 1);
  // An existing index has to learn each new slot. Without one, the 24th entry (at = 23) triggers
  // the first build.
  if (block->index)
    block->index->positions.emplace(cell, at);
  else if (at + 1 >= kIndexFrom)
    BuildIndex();
  return true;
}

void FValueLinks::AddAll(std::span<FValue* const> cells) {
  ++s_generation;
  if (FillNear(cells)) return;
  for (FValue* cell : cells) Add(cell);
}

void FValueLinks::Remove(const FValue* cell) {
  if (!cell) return;
  ++s_generation;
  if (IsNear()) {
    NearRemove(cell);
    return;
  }
  if (IsWide()) {
    if (m_words[1] == Word(cell)) {
      m_words[1] = 0;
    } else if (m_words[0] == Word(cell)) {
      m_words[0] = m_words[1];
      m_words[1] = 0;
    }
    return;
  }
  Block* block = GetBlock();
  FValue** slots = block->Slots();
  if (Index* index = block->index.get()) {
    const auto found = index->positions.find(cell);
    if (found == index->positions.end()) return;
    // The slot is cleared through the found position, so this must come before the erase that
    // invalidates it. Later entries do not shift, which keeps their indexed positions right.
    slots[found->second] = nullptr;
    index->positions.erase(found);
    ++index->holes;
    return;
  }
  FValue** end = slots + SpilledSize();
  FValue** found = std::find(slots, end, cell);
  if (found == end) return;
  // Without an index no positions need to be kept, so the tail closes the gap in order.
  std::move(found + 1, end, found);
  SetSpilledSize(SpilledSize() - 1);
}

void FValueLinks::Clear() {
  ++s_generation;
  if (IsInline()) {
    m_words[0] = m_words[1] = 0;
    return;
  }
  // A list that left the cell keeps its array: a rebuild of the links
  // fills it again.
  SetSpilledSize(0);
  GetBlock()->index.reset();
}

std::vector<FValue*> FValueLinks::List() const {
  std::vector<FValue*> live;
  live.reserve(Size());
  ForEach([&live](FValue* cell) { live.push_back(cell); });
  return live;
}

FValue* FValueLinks::First() const {
  for (size_t i = 0; i < SlotCount(); ++i)
    if (FValue* cell = Slot(i)) return cell;
  return nullptr;
}

void FValueLinks::Grow() {
  const uint32_t size = static_cast<uint32_t>(SlotCount());
  const uint32_t capacity = IsInline() ? std::max(kSpillCapacity, 2 * size) : Capacity() * 2;
  Block* grown = NewBlock(capacity);
  // Holes are copied as well, so each entry keeps its slot number and the old index can be handed
  // over unchanged. Slot reads the old form until SetSpilled at the end.
  for (uint32_t i = 0; i < size; ++i) grown->Slots()[i] = Slot(i);
  if (!IsInline()) {
    Block* old = GetBlock();
    grown->index = std::move(old->index);
    DeleteBlock(old);
  }
  SetSpilled(grown, size, capacity);
}

void FValueLinks::Squeeze() {
  Block* block = GetBlock();
  FValue** slots = block->Slots();
  SetSpilledSize(static_cast<uint32_t>(std::remove(slots, slots + SpilledSize(), nullptr) - slots));
  // A list that shrank below the threshold goes back to linear search; a longer one needs new
  // positions, as its entries have moved.
  if (SpilledSize() < kIndexFrom)
    block->index.reset();
  else
    BuildIndex();
}

// Needs slots without holes, since each slot is entered as a live cell and the hole count restarts
// at 0. Add calls it when there was no index, Squeeze after compacting.
void FValueLinks::BuildIndex() {
  Block* block = GetBlock();
  if (!block->index) block->index = std::make_unique<Index>();
  Index& index = *block->index;
  index.holes = 0;
  index.positions.clear();
  index.positions.reserve(SpilledSize() * 2);
  FValue* const* slots = block->Slots();
  for (size_t i = 0; i < SpilledSize(); ++i) index.positions.emplace(slots[i], i);
}
