#pragma once
// A hash map held in one array: open addressing with linear probing, and
// removal that shifts the rest of a probe run back instead of leaving
// tombstones. A page keeps one entry per object and a layer one per item,
// and reading a page looks each of them up and rebinds it: in one array a
// lookup touches a cache line or two and only growing the table allocates,
// where a node-based map allocates, and scatters, a node per entry.
//
// Keys are integers or pointers, or any key with a hash of its own. Both
// hash to themselves under std::hash, so the home slot takes the top bits
// of a multiplicative (Fibonacci) mix: pointers with their low bits all
// zero spread evenly. Integer keys are IDs
// handed out in turn and looked up in that order while a page is read, so
// they are mixed in blocks of kBlockSlots: consecutive IDs take neighbouring
// slots of one block, whose place is mixed, and a lookup mostly lands on the
// cache line of the one before, while IDs far apart still spread. The table
// is a power of two at most half full.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

template <class Key, class Value, class Hash = std::hash<Key>>
class FlatHashMap {
 public:
  // The value stored under the key; null when none.
  Value* Find(const Key& key) {
    const size_t at = SlotOf(key);
    return at == kNone ? nullptr : &m_slots[at].value;
  }
  const Value* Find(const Key& key) const {
    const size_t at = SlotOf(key);
    return at == kNone ? nullptr : &m_slots[at].value;
  }

  // Stores the value under the key, replacing the one stored before.
  void Set(const Key& key, const Value& value) {
    if (2 * (m_size + 1) > m_slots.size()) Grow();
    size_t at = HomeOf(key);
    for (; m_slots[at].used; at = Next(at)) {
      if (m_slots[at].key == key) {
        m_slots[at].value = value;
        return;
      }
    }
    m_slots[at] = {key, value, true};
    ++m_size;
  }

  // Removes the key's entry; false when there was none.
  bool Erase(const Key& key) {
    size_t hole = SlotOf(key);
    if (hole == kNone) return false;
    // An entry further along the run moves into the hole unless the hole
    // lies before its home slot, where a lookup would no longer reach it.
    for (size_t at = Next(hole); m_slots[at].used; at = Next(at)) {
      const size_t fromHome = (at - HomeOf(m_slots[at].key)) & Mask();
      if (fromHome >= ((at - hole) & Mask())) {
        m_slots[hole] = m_slots[at];
        hole = at;
      }
    }
    m_slots[hole].used = false;
    --m_size;
    return true;
  }

  size_t Size() const { return m_size; }
  bool Empty() const { return m_size == 0; }
  // Room for `count` entries without growing.
  void Reserve(size_t count) {
    if (2 * count > m_slots.size()) Rehash(std::max(kMinSlots, std::bit_ceil(2 * count)));
  }
  void Swap(FlatHashMap& other) noexcept {
    m_slots.swap(other.m_slots);
    std::swap(m_size, other.m_size);
    std::swap(m_shift, other.m_shift);
  }

 private:
  struct Slot {
    Key key{};
    Value value{};
    bool used = false;
  };

  static constexpr size_t kNone = static_cast<size_t>(-1);
  static constexpr size_t kMinSlots = 16;
  static constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ull;
  // Bits of an integer key kept as its place within a block; a table has
  // more slots than a block.
  static constexpr int kBlockBits = std::is_integral_v<Key> ? 3 : 0;
  static constexpr uint64_t kBlockSlots = uint64_t{1} << kBlockBits;
  static_assert(kMinSlots > kBlockSlots);

  size_t Mask() const { return m_slots.size() - 1; }
  size_t Next(size_t at) const { return (at + 1) & Mask(); }
  size_t HomeOf(const Key& key) const {
    const auto hash = static_cast<uint64_t>(Hash{}(key));
    const uint64_t block = ((hash >> kBlockBits) * kGolden) >> m_shift;
    return static_cast<size_t>((block << kBlockBits) | (hash & (kBlockSlots - 1)));
  }
  size_t SlotOf(const Key& key) const {
    if (m_size == 0) return kNone;
    for (size_t at = HomeOf(key); m_slots[at].used; at = Next(at))
      if (m_slots[at].key == key) return at;
    return kNone;
  }
  void Grow() { Rehash(m_slots.empty() ? kMinSlots : 2 * m_slots.size()); }
  void Rehash(size_t slots) {
    std::vector<Slot> old(slots);
    old.swap(m_slots);
    m_shift = 64 - (std::countr_zero(slots) - kBlockBits);
    m_size = 0;
    for (const Slot& slot : old)
      if (slot.used) Set(slot.key, slot.value);
  }

  std::vector<Slot> m_slots;
  size_t m_size = 0;
  int m_shift = 64;
};
