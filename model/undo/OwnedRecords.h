#pragma once
// A list of records owned by a step and handed to the items' snapshot
// calls, which take and fill plain pointer lists. The records die with the
// list.
#include <cstddef>
#include <vector>

template <class Record>
class OwnedRecords {
 public:
  OwnedRecords() = default;
  ~OwnedRecords() { Clear(); }
  OwnedRecords(const OwnedRecords&) = delete;
  OwnedRecords& operator=(const OwnedRecords&) = delete;

  std::vector<Record*>& List() { return m_records; }
  const std::vector<Record*>& List() const { return m_records; }
  size_t Size() const { return m_records.size(); }
  void Clear() {
    for (Record* record : m_records) delete record;
    m_records.clear();
  }

 private:
  std::vector<Record*> m_records;
};
