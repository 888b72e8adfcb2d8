#include "base/QuarkManager.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/QuarkVocabularies.h"

namespace {

// Hashes std::string and any view of one alike, so that a lookup by a
// C string builds no std::string.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// One table: names in number order and the reverse map, kept in step. The
// formula engine looks up every name part of every formula it evaluates,
// so the reverse map is a hash table.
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

bool IsEmptyName(const char* name) { return !name || !*name; }

QuarkTable& OpenTable() {
  static QuarkTable table = [] {
    QuarkTable t(1);
    t.FillFrom(OpenTableStartingNames());
    return t;
  }();
  return table;
}

const QuarkTable& DocumentTable() {
  static const QuarkTable table = [] {
    QuarkTable t(QuarkManager::kDocumentFirst);
    t.FillFrom(DocumentVocabulary());
    return t;
  }();
  return table;
}

const QuarkTable& FormulaTable() {
  static const QuarkTable table = [] {
    QuarkTable t(QuarkManager::kFormulaFirst);
    t.FillFrom(FormulaVocabulary());
    return t;
  }();
  return table;
}

int FixedLookup(const QuarkTable& table, const char* name, int unknown) {
  if (IsEmptyName(name)) return 0;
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

int QuarkManager::QuarkFromString4(const char* name) {
  return FixedLookup(DocumentTable(), name, kDocumentUnknown);
}

const char* QuarkManager::QuarkToString4(int number) { return DocumentTable().NameOf(number); }

int QuarkManager::QuarkFromStringF(const char* name) {
  return FixedLookup(FormulaTable(), name, kFormulaUnknown);
}

const char* QuarkManager::QuarkToStringF(int number) { return FormulaTable().NameOf(number); }
