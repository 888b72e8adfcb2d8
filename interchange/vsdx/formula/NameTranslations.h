#pragma once
// The translations of names met before, by the name's bytes as they stand
// in a formula: the formulas of one drawing repeat few distinct names, and
// translating one reads and classifies each of its words. Only names whose
// translation follows from their bytes alone are remembered; the
// translator decides which.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "interchange/vsdx/formula/WordClasses.h"

class NameTranslations {
 public:
  struct Translation {
    std::string text;
    // Whether a word of the name makes the angle rewrite look at the
    // formula.
    bool marksAngles = false;
  };

  // Null for a name not remembered; valid until the next Remember.
  const Translation* Find(std::string_view name) const {
    const auto found = m_translations.find(name);
    return found == m_translations.end() ? nullptr : &found->second;
  }
  void Remember(std::string_view name, Translation translation);

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return WordClasses::HashWord(name); }
  };

  // Hostile input can hold any number of distinct names; past this many
  // the remembered translations start over.
  static constexpr size_t kMostNames = 4096;
  std::unordered_map<std::string, Translation, Hash, std::equal_to<>> m_translations;
};
