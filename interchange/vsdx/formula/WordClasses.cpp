#include "interchange/vsdx/formula/WordClasses.h"

#include <algorithm>
#include <utility>

#include "model/formula/engine/DGVurIzu.h"

const WordClass& WordClasses::Classify(std::string_view word) {
  const size_t hash = Hash(word);
  if (!m_slots.empty()) {
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hash & mask; m_slots[at].used; at = (at + 1) & mask)
      if (m_slots[at].hash == hash && m_slots[at].word == word) return m_slots[at].wordClass;
  }
  return Add(word, hash);
}

size_t WordClasses::Hash(std::string_view word) {
  size_t hash = 14695981039346656037ull;
  for (const char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

const WordClass& WordClasses::Add(std::string_view word, size_t hash) {
  if (m_count >= kMostWords)
    Forget();
  else if (2 * (m_count + 1) > m_slots.size())
    Grow();
  Slot& slot = m_slots[FreeSlot(hash)];
  slot.used = true;
  slot.hash = hash;
  slot.word.assign(word);
  slot.wordClass = {0, 0, VisioNames::Find(word)};
  slot.wordClass.code = DGVurIzu::HashName(slot.word.c_str(), slot.wordClass.number);
  ++m_count;
  return slot.wordClass;
}

size_t WordClasses::FreeSlot(size_t hash) const {
  const size_t mask = m_slots.size() - 1;
  size_t at = hash & mask;
  while (m_slots[at].used) at = (at + 1) & mask;
  return at;
}

void WordClasses::Grow() {
  std::vector<Slot> old(std::max(kFirstSlots, 2 * m_slots.size()));
  old.swap(m_slots);
  for (Slot& slot : old)
    if (slot.used) m_slots[FreeSlot(slot.hash)] = std::move(slot);
}

void WordClasses::Forget() {
  for (Slot& slot : m_slots) slot.used = false;
  m_count = 0;
}
