#include "model/formula/cells/FValueLinks.h"

#include <algorithm>
#include <memory>

namespace {

// A list that leaves the cell has already grown past its inline room:
// room for a few more before the first doubling.
constexpr uint32_t kSpillCapacity = 8;

}  // namespace

FValueLinks::~FValueLinks() {
  if (!IsInline()) std::destroy_at(&m_heap);
}

bool FValueLinks::Contains(const FValue* cell) const {
  if (IsInline()) return cell && std::find(m_inline, m_inline + m_size, cell) != m_inline + m_size;
  if (m_heap.index) return m_heap.index->positions.count(cell) != 0;
  FValue* const* slots = m_heap.slots.get();
  return cell && std::find(slots, slots + m_size, cell) != slots + m_size;
}

bool FValueLinks::Add(FValue* cell) {
  if (!cell || Contains(cell)) return false;
  if (IsInline() && m_size < kInline) {
    m_inline[m_size++] = cell;
    return true;
  }
  if (Holes() > Size()) Squeeze();
  if (m_size == m_capacity) Grow();
  m_heap.slots[m_size++] = cell;
  if (m_heap.index)
    m_heap.index->positions.emplace(cell, m_size - 1);
  else if (m_size >= kIndexFrom)
    BuildIndex();
  return true;
}

void FValueLinks::Remove(const FValue* cell) {
  if (!cell) return;
  FValue** slots = Slots();
  if (Index* index = GetIndex()) {
    const auto found = index->positions.find(cell);
    if (found == index->positions.end()) return;
    slots[found->second] = nullptr;
    index->positions.erase(found);
    ++index->holes;
    return;
  }
  FValue** end = slots + m_size;
  FValue** found = std::find(slots, end, cell);
  if (found == end) return;
  std::move(found + 1, end, found);
  --m_size;
}

void FValueLinks::Clear() {
  // A list that left the cell keeps its array: a rebuild of the links
  // fills it again.
  m_size = 0;
  if (!IsInline()) m_heap.index.reset();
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
  const uint32_t capacity = IsInline() ? kSpillCapacity : m_capacity * 2;
  auto slots = std::make_unique<FValue*[]>(capacity);
  std::copy(Slots(), Slots() + m_size, slots.get());
  if (IsInline())
    std::construct_at(&m_heap, Heap{std::move(slots), nullptr});
  else
    m_heap.slots = std::move(slots);
  m_capacity = capacity;
}

void FValueLinks::Squeeze() {
  FValue** slots = Slots();
  m_size = static_cast<uint32_t>(std::remove(slots, slots + m_size, nullptr) - slots);
  if (m_size < kIndexFrom)
    m_heap.index.reset();
  else
    BuildIndex();
}

void FValueLinks::BuildIndex() {
  if (!m_heap.index) m_heap.index = std::make_unique<Index>();
  Index& index = *m_heap.index;
  index.holes = 0;
  index.positions.clear();
  index.positions.reserve(m_size * 2);
  FValue* const* slots = m_heap.slots.get();
  for (size_t i = 0; i < m_size; ++i) index.positions.emplace(slots[i], i);
}
