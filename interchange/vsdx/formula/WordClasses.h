#pragma once
// What a word of a formula is, remembered: its class in the formula
// language (DGVurIzu::HashName: the code and the number glued to it) and
// its entry among the package's own names. The formulas of one drawing use
// few distinct words, and classifying one searches several tables.
#include <string>
#include <string_view>
#include <vector>

#include "interchange/vsdx/formula/VisioNames.h"

struct WordClass {
  int code;
  int number;
  // Null for a word the package's table lacks.
  const VisioNames::Name* packageName;
};

class WordClasses {
 public:
  // Valid until the next call.
  const WordClass& Classify(std::string_view word);

 private:
  struct Slot {
    bool used = false;
    size_t hash = 0;
    std::string word;
    WordClass wordClass{};
  };
  // FNV-1a: words are short, and a cheap hash beats a strong one here.
  static size_t Hash(std::string_view word);
  const WordClass& Add(std::string_view word, size_t hash);
  // The free slot where a word of the hash goes.
  size_t FreeSlot(size_t hash) const;
  // Twice the slots, the words moved to their new places.
  void Grow();
  void Forget();

  // Hostile input can hold any number of distinct words; past this many
  // the remembered classes start over.
  static constexpr size_t kMostWords = 4096;
  static constexpr size_t kFirstSlots = 64;
  // Open addressing, probed in turn from the slot the hash names; at most
  // half full, so that a probe ends soon at a free slot. The look-up runs
  // for every name of every formula, and a node-based map costs it twice
  // as much.
  std::vector<Slot> m_slots;
  size_t m_count = 0;
};
