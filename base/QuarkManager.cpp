#include "base/QuarkManager.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/QuarkVocabularies.h"
#include "platform/core/SameName.h"

namespace {

// Hashes std::string and any view of one alike, so that a lookup by a
// C string builds no std::string.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// The open table: names in number order and the reverse map, kept in step
// as new names come.
struct QuarkTable {
  explicit QuarkTable(int firstNumber) : first(firstNumber) {}

  int Find(const char* name) const {
    auto found = numbers.find(std::string_view(name));
    return found == numbers.end() ? 0 : found->second;
  }

  int Append(const char* name) {
    names.emplace_back(name);
    const int number = first + static_cast<int>(names.size()) - 1;
    numbers.emplace(names.back(), number);
    return number;
  }

  const char* NameOf(int number) const {
    const long index = static_cast<long>(number) - first;
    if (index < 0 || index >= static_cast<long>(names.size())) return nullptr;
    return names[static_cast<size_t>(index)].c_str();
  }

  void FillFrom(const std::vector<const char*>& list) {
    for (const char* name : list)
      if (name && *name) Append(name);
  }

  const int first;
  std::vector<std::string> names;
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> numbers;
};

// A vocabulary fixed at start-up. Every child element of every record is
// looked up by name while a page is read, so the numbers sit in an
// open-addressed table of a power-of-two size, probed linearly, under a
// hash of the name's size and ends: no division and no list node to chase.
class Vocabulary {
 public:
  Vocabulary(int firstNumber, const std::vector<const char*>& list) : m_first(firstNumber) {
    for (const char* name : list)
      if (name && *name) m_names.emplace_back(name);
    size_t size = 2;
    while (size < 2 * m_names.size()) size *= 2;
    m_slots.assign(size, kEmpty);
    m_mask = size - 1;
    m_shift = 64 - std::countr_zero(size);
    // A repeated name keeps its first number, as the open table does.
    for (size_t index = 0; index < m_names.size(); ++index) {
      size_t& slot = SlotOf(m_names[index]);
      if (slot == kEmpty) slot = index;
    }
  }

  // The name's number; 0 when the vocabulary does not hold it.
  int Find(std::string_view name) const {
    const size_t index = m_slots[ProbeOf(name)];
    return index == kEmpty ? 0 : m_first + static_cast<int>(index);
  }

  const char* NameOf(int number) const {
    const long index = static_cast<long>(number) - m_first;
    if (index < 0 || index >= static_cast<long>(m_names.size())) return nullptr;
    return m_names[static_cast<size_t>(index)].c_str();
  }

 private:
  static constexpr size_t kEmpty = static_cast<size_t>(-1);

  // The size and the first and last four bytes (or the first two and the
  // last one of a shorter name), mixed by one multiplication whose high bits
  // pick the slot: a few operations per name, where a hash over every byte
  // cost more than the rest of the lookup. The vocabulary's names spread as
  // well as under a byte-wise hash.
  static uint64_t Hash(std::string_view name) {
    const size_t size = name.size();
    uint64_t head = 0;
    uint64_t tail = 0;
    if (size >= 4) {
      uint32_t word = 0;
      std::memcpy(&word, name.data(), 4);
      head = word;
      std::memcpy(&word, name.data() + size - 4, 4);
      tail = word;
    } else if (size > 0) {
      head = static_cast<unsigned char>(name[0]) | (size > 1 ? static_cast<unsigned char>(name[1]) << 8 : 0);
      tail = static_cast<unsigned char>(name[size - 1]);
    }
    return ((head << 32 | tail) ^ size) * 0x9E3779B97F4A7C15u;
  }

  // The slot that holds the name, or the empty slot where it would go.
  size_t ProbeOf(std::string_view name) const {
    size_t at = static_cast<size_t>(Hash(name) >> m_shift);
    while (m_slots[at] != kEmpty && !SameName(m_names[m_slots[at]], name)) at = (at + 1) & m_mask;
    return at;
  }

  size_t& SlotOf(std::string_view name) { return m_slots[ProbeOf(name)]; }

  const int m_first;
  std::vector<std::string> m_names;
  std::vector<size_t> m_slots;
  size_t m_mask = 0;
  int m_shift = 64;
};

bool IsEmptyName(const char* name) { return !name || !*name; }

QuarkTable& OpenTable() {
  static QuarkTable table = [] {
    QuarkTable t(1);
    t.FillFrom(OpenTableStartingNames());
    return t;
  }();
  return table;
}

const Vocabulary& DocumentTable() {
  static const Vocabulary table(QuarkManager::kDocumentFirst, DocumentVocabulary());
  return table;
}

const Vocabulary& FormulaTable() {
  static const Vocabulary table(QuarkManager::kFormulaFirst, FormulaVocabulary());
  return table;
}

int FixedLookup(const Vocabulary& table, std::string_view name, int unknown) {
  if (name.empty()) return 0;
  const int number = table.Find(name);
  return number ? number : unknown;
}

}  // namespace

int QuarkManager::QuarkFromString(const char* name) {
  QuarkTable& table = OpenTable();
  if (IsEmptyName(name)) return 0;
  const int number = table.Find(name);
  return number ? number : table.Append(name);
}

int QuarkManager::FindQuark(const char* name) { return IsEmptyName(name) ? 0 : OpenTable().Find(name); }

const char* QuarkManager::QuarkToString(int number) { return OpenTable().NameOf(number); }

int QuarkManager::QuarkFromString4(const char* name) { return QuarkFromString4(std::string_view(name ? name : "")); }

int QuarkManager::QuarkFromString4(std::string_view name) {
  return FixedLookup(DocumentTable(), name, kDocumentUnknown);
}

const char* QuarkManager::QuarkToString4(int number) { return DocumentTable().NameOf(number); }

int QuarkManager::QuarkFromStringF(const char* name) {
  return FixedLookup(FormulaTable(), name ? name : "", kFormulaUnknown);
}

const char* QuarkManager::QuarkToStringF(int number) { return FormulaTable().NameOf(number); }
