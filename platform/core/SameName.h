#pragma once
// Equality of two short names, such as a parsed element's name and one a
// reader looks for, or an RTF control word and one of the reader's table.
// Readers compare every element and attribute of a page against lists of a
// few to twenty-byte names; comparing in machine words inline costs a
// fraction of a call to the library's memcmp for such names. Every load
// stays inside [data, data + size) of both names.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace SameNameDetail {

template <typename Word>
Word Load(const char* at) {
  Word word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// Equal bytes for names of the same size, at least one word long: words
// from the front, the last one overlapping the one before it.
template <typename Word>
bool SameWords(const char* a, const char* b, std::size_t size) {
  for (std::size_t at = 0; at + sizeof(Word) < size; at += sizeof(Word))
    if (Load<Word>(a + at) != Load<Word>(b + at)) return false;
  return Load<Word>(a + size - sizeof(Word)) == Load<Word>(b + size - sizeof(Word));
}

}  // namespace SameNameDetail

inline bool SameName(std::string_view a, std::string_view b) {
  const std::size_t size = a.size();
  if (size != b.size()) return false;
  if (size >= 8) return SameNameDetail::SameWords<uint64_t>(a.data(), b.data(), size);
  if (size >= 4) return SameNameDetail::SameWords<uint32_t>(a.data(), b.data(), size);
  if (size >= 2) return SameNameDetail::SameWords<uint16_t>(a.data(), b.data(), size);
  return size == 0 || a[0] == b[0];
}
