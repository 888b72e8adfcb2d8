#pragma once
// What a word of a formula is, remembered: its class in the formula
// language (DGVurIzu::HashName: the code and the number glued to it) and
// its entry among the package's own names. The formulas of one drawing use
// few distinct words, and classifying one searches several tables.
#include <cstdint>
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
  // The hash the classes are found by, for other tables of words.
  static size_t HashWord(std::string_view word) { return Hash(word, EndsOf(word)); }

 private:
  // Every byte of a word of up to 16 bytes in two numbers, loaded 8 (or
  // 4) at a time from both of its ends, overlapping when it is shorter:
  // words are short, and the hash and the comparison read these in place
  // of a loop over the bytes and a call to compare them. The bytes past
  // the 8th and before the last 8 of a longer word are compared apart.
  struct Ends {
    uint64_t first = 0;
    uint64_t last = 0;
    bool operator==(const Ends&) const = default;
  };
  struct Slot {
    bool used = false;
    size_t hash = 0;
    Ends ends;
    std::string word;
    WordClass wordClass{};
  };
  static Ends EndsOf(std::string_view word);
  static size_t Hash(std::string_view word, const Ends& ends);
  // Whether the slot holds the word of these ends.
  static bool Holds(const Slot& slot, std::string_view word, size_t hash, const Ends& ends);
  const WordClass& Add(std::string_view word, size_t hash, const Ends& ends);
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
