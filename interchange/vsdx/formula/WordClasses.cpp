/*
 * Remembers how words classify, so that the vocabulary and the package's names are searched only
 * for a word not in the table. Classify probes an open-addressed table by hash, and a miss goes
 * through Add, which may enlarge or empty the table first. A returned reference therefore holds
 * only until the next word is added.
 */
#include "interchange/vsdx/formula/WordClasses.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "model/formula/engine/DGVurIzu.h"

namespace {

constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

uint64_t Load8(const char* at) {
  uint64_t bytes = 0;
  std::memcpy(&bytes, at, sizeof bytes);
  return bytes;
}

uint32_t Load4(const char* at) {
  uint32_t bytes = 0;
  std::memcpy(&bytes, at, sizeof bytes);
  return bytes;
}

// The bytes of a word longer than 16 that its ends leave out.
std::string_view Middle(std::string_view word) { return word.substr(8, word.size() - 16); }

}  // namespace

const WordClass& WordClasses::Classify(std::string_view word) {
  const Ends ends = EndsOf(word);
  const size_t hash = Hash(word, ends);
  if (!m_slots.empty()) {
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hash & mask; m_slots[at].used; at = (at + 1) & mask)
      if (Holds(m_slots[at], word, hash, ends)) return m_slots[at].wordClass;
  }
  return Add(word, hash, ends);
}

// Two loads that may overlap cover up to 16 bytes, so ends and length alone identify such a word:
// 10 bytes are read as 0-7 and 2-9.
WordClasses::Ends WordClasses::EndsOf(std::string_view word) {
  const char* bytes = word.data();
  const size_t size = word.size();
  if (size >= 8) return {Load8(bytes), Load8(bytes + size - 8)};
  if (size >= 4) return {Load4(bytes), Load4(bytes + size - 4)};
  if (size == 0) return {};
  const auto byte = [&](size_t at) { return static_cast<uint64_t>(static_cast<unsigned char>(bytes[at])); };
  return {byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16, 0};
}

size_t WordClasses::Hash(std::string_view word, const Ends& ends) {
  uint64_t hash = (ends.first ^ (ends.last * kMultiplier) ^ word.size()) * kMultiplier;
  if (word.size() > 16)
    for (const char c : Middle(word)) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  // The slot index takes the low bits, which a product never fills from higher ones, so the upper
  // half is folded in.
  return static_cast<size_t>(hash ^ (hash >> 32));
}

bool WordClasses::Holds(const Slot& slot, std::string_view word, size_t hash, const Ends& ends) {
  return slot.hash == hash && slot.ends == ends && slot.word.size() == word.size() &&
         (word.size() <= 16 || Middle(slot.word) == Middle(word));
}

const WordClass& WordClasses::Add(std::string_view word, size_t hash, const Ends& ends) {
  if (m_count >= kMostWords)
    Forget();
  else if (2 * (m_count + 1) > m_slots.size())
    Grow();
  Slot& slot = m_slots[FreeSlot(hash)];
  slot.used = true;
  slot.hash = hash;
  slot.ends = ends;
  slot.word.assign(word);
  slot.wordClass = {0, 0, VisioNames::Find(word)};
  slot.wordClass.code = DGVurIzu::HashName(slot.word.c_str(), slot.wordClass.number);
  ++m_count;
  return slot.wordClass;
}

// Needs a power-of-two table size for the mask and a free slot, or the loop would not end.
size_t WordClasses::FreeSlot(size_t hash) const {
  const size_t mask = m_slots.size() - 1;
  size_t at = hash & mask;
  while (m_slots[at].used) at = (at + 1) & mask;
  return at;
}

void WordClasses::Grow() {
  std::vector<Slot> old(std::max(kFirstSlots, 2 * m_slots.size()));
  old.swap(m_slots);
  // A slot's position depends on the mask, so words are placed anew by their stored hash.
  for (Slot& slot : old)
    if (slot.used) m_slots[FreeSlot(slot.hash)] = std::move(slot);
}

void WordClasses::Forget() {
  // The slots stay allocated for reuse.
  for (Slot& slot : m_slots) slot.used = false;
  m_count = 0;
}
