#pragma once
// What a word of a formula is, remembered: its class in the formula
// language (DGVurIzu::HashName: the code and the number glued to it) and
// its entry among the package's own names. The formulas of one drawing use
// few distinct words, and classifying one searches several tables.
#include <string>
#include <string_view>
#include <unordered_map>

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
  // FNV-1a: words are short, and a cheap hash beats a strong one here.
  struct WordHash {
    using is_transparent = void;
    size_t operator()(std::string_view word) const {
      size_t hash = 14695981039346656037ull;
      for (const char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
      return hash;
    }
  };
  // Hostile input can hold any number of distinct words; past this many
  // the remembered classes start over.
  static constexpr size_t kMostWords = 4096;
  std::unordered_map<std::string, WordClass, WordHash, std::equal_to<>> m_classes;
};
