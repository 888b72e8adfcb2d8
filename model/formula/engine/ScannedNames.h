#pragma once
// The names a formula text's dependency walk meets, in their order, kept
// per text: the walk of a text read from a file runs once for all the
// cells that hold it, and each cell then links the same names from its
// own item. Only a text whose walk is names alone is kept; one with an
// assignment target (NOTV, SETF, SETEXP) is walked each time, as is a text
// whose walk fails.
//
// One store a thread, so that a look-up takes no lock; it keeps at most
// kMaxTexts texts of up to kMaxTextLength, and walks others as if
// unkept. Nothing kept is ever dropped, so a list found stays valid while
// the names are linked.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ScannedNames {
 public:
  using Path = std::vector<std::string>;
  static constexpr size_t kMaxTexts = 8192;
  static constexpr size_t kMaxTextLength = 256;

  static ScannedNames& OfThread();

  // The names kept for the text; null when none are.
  const std::vector<Path>* Find(std::string_view formula) const;
  void Keep(std::string_view formula, std::vector<Path> names);

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, std::vector<Path>, TextHash, std::equal_to<>> m_names;
};
