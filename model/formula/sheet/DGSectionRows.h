#pragma once
// The common body of the row sections of the shape sheet (numbers, actions,
// control handles, user cells, connection points, and the sections built
// the same way): an ordered list of rows that the section owns, with the
// rules by which rows get IDs and names and by which deleting, renaming and
// moving a row keep the formulas of other cells in step.
//
// A row type provides the fields `ID` (int) and `Name` (UTF-8) where the
// section identifies rows by them, and the row operations SetMaster,
// BuildDeps, ClearDeps, EvaluateFormula and AddValueToList (every cell of
// the row). Members that a section does not call are never instantiated, so
// rows without ID or name work too.
#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/StringConversions.h"
#include "model/formula/cells/FValue.h"
#include "model/formula/sheet/OwnedRowIterator.h"
#include "platform/core/Assert.h"

class DGItem;

namespace SectionRows {

// The formula work of deleting a row: every direct dependent of the row's
// cells loses its formula (a guarded one too) and keeps its last value,
// then the row's cells drop all their links.
void ForgetRow(const std::vector<FValue*>& rowCells);
// Renames the whole name `from` to `to` in the formulas of the direct
// dependents of the row's cells and links those dependents afresh.
void RenameReferences(const std::vector<FValue*>& rowCells, const std::string& from, const std::string& to);
// Renames `from` to `to` in the formulas of the cell's direct dependents and
// remembers each rewritten dependent once; the caller links them afresh.
void RenameDependents(FValue* cell, const std::string& from, const std::string& to, std::vector<FValue*>& rewritten);
// Drops and builds again the precedent links of each cell.
void Relink(const std::vector<FValue*>& cells);
// Exact comparison, or one that ignores ASCII case.
bool SameName(const std::string& a, const std::string& b, bool exact);

}  // namespace SectionRows

template <class Row>
class DGSectionRows final {
 public:
  using Iterator = OwnedRowIterator<Row>;

  DGSectionRows() = default;
  DGSectionRows(const DGSectionRows&) = delete;
  DGSectionRows& operator=(const DGSectionRows&) = delete;

  int GetCount() const { return static_cast<int>(m_rows.size()); }
  bool IsEmpty() const { return m_rows.empty(); }
  Row* GetAt(int index) const { return InRange(index) ? m_rows[index].get() : nullptr; }
  Iterator begin() const { return Iterator(m_rows.begin()); }
  Iterator end() const { return Iterator(m_rows.end()); }

  // Deletes every row; each destroyed cell unlinks itself, so formulas that
  // read the rows keep their last values and lose their formulas.
  void Clear() { m_rows.clear(); }

  void SetMaster(DGItem* item) {
    for (Row* row : *this) row->SetMaster(item);
  }
  void BuildDependents() {
    for (Row* row : *this) row->BuildDeps();
  }
  void ClearDependents(bool otherItemsOnly) {
    for (Row* row : *this) row->ClearDeps(otherItemsOnly);
  }
  void GetDepsToMe(std::vector<FValue*>& out) const;
  void EvaluateFormula() {
    for (Row* row : *this) row->EvaluateFormula();
  }

  // Appends as it is; the appended row, or null for none.
  Row* Append(std::unique_ptr<Row> row) {
    if (!row) return nullptr;
    m_rows.push_back(std::move(row));
    return m_rows.back().get();
  }
  // Inserts before the row at the index (0 to count).
  void Insert(int index, std::unique_ptr<Row> row) {
    QUILLO_ASSERT(index >= 0 && index <= GetCount());
    m_rows.insert(m_rows.begin() + index, std::move(row));
  }
  // Appends with the ID and name rule: a missing or taken ID becomes a fresh
  // one, an empty or taken Name becomes the prefix followed by the ID. The
  // appended row, or null for none.
  Row* AppendWithRule(std::unique_ptr<Row> row, const char* prefix);
  // A new row with a fresh ID and the default name, appended and returned.
  Row* AutoAdd(const char* prefix);

  // The ID that the next added row gets: the last row's ID plus 1 (1 in an
  // empty section). When that ID is taken (rows read from a file may hold
  // any IDs) or not positive, the largest ID plus 1, so that added IDs stay
  // unique.
  int NextID() const;

  Row* GetByName(const std::string& name, bool exact) const;
  Row* GetByID(int id) const;
  int GetIndexByID(int id) const;
  int GetIndex(const Row* row) const;
  // True when a row at another index than `index` has exactly the name.
  bool IsNameExist(int index, const std::string& name) const;

  // False for an index out of range; otherwise the row goes and every
  // formula that read it keeps its last value without formula.
  bool Delete(int index);
  // Deletes without the formula work: the caller has done it.
  void Erase(int index) {
    QUILLO_ASSERT(InRange(index));
    m_rows.erase(m_rows.begin() + index);
  }
  // True without change for an index out of range, false for a name that
  // another row has. References are "<refPrefix><Name>" as whole names.
  bool Rename(int index, const std::wstring& name, const char* refPrefix);
  // Moves a row one place up or down; IDs stay at their places and default
  // names follow the IDs (through Rename, so formulas follow the rows).
  bool Move(int index, bool up, const char* prefix, const char* tempName, const char* refPrefix);

 private:
  bool InRange(int index) const { return index >= 0 && index < GetCount(); }
  bool IsIDTaken(long long id) const { return GetByID(static_cast<int>(id)) != nullptr; }
  bool IsUsableID(long long id) const { return id >= 1 && id <= INT_MAX && !IsIDTaken(id); }
  // The smallest free positive ID from `from` on, wrapping to 1.
  int FreeIDFrom(long long from) const;
  // Gives the row an ID and a default name that no row has yet.
  void GiveDefaultName(Row& row, const char* prefix) const;
  static std::vector<FValue*> CellsOf(Row& row) {
    std::vector<FValue*> cells;
    row.AddValueToList(cells);
    return cells;
  }

  std::vector<std::unique_ptr<Row>> m_rows;
};

// What every row section offers unchanged: binding, linking, evaluating and
// finding its rows. A section derives from it and adds its own row
// operations under its own names.
template <class Row>
class DGRowSection {
 public:
  DGRowSection() = default;
  DGRowSection(const DGRowSection&) = delete;
  DGRowSection& operator=(const DGRowSection&) = delete;

  void SetMaster(DGItem* item) { m_rows.SetMaster(item); }
  void BuildDependents() { m_rows.BuildDependents(); }
  void ClearDependents(bool otherItemsOnly) { m_rows.ClearDependents(otherItemsOnly); }
  void GetDepsToMe(std::vector<FValue*>& out) const { m_rows.GetDepsToMe(out); }
  void Clear() { m_rows.Clear(); }
  void EvaluateFormula() { m_rows.EvaluateFormula(); }
  Row* GetAt(int index) const { return m_rows.GetAt(index); }
  int GetCount() const { return m_rows.GetCount(); }
  bool IsEmpty() const { return m_rows.IsEmpty(); }
  Row* GetByName(const std::string& name, bool exact) const { return m_rows.GetByName(name, exact); }
  Row* GetByID(int id) const { return m_rows.GetByID(id); }
  int GetIndexByID(int id) const { return m_rows.GetIndexByID(id); }
  typename DGSectionRows<Row>::Iterator begin() const { return m_rows.begin(); }
  typename DGSectionRows<Row>::Iterator end() const { return m_rows.end(); }

 protected:
  DGSectionRows<Row> m_rows;
};

template <class Row>
void DGSectionRows<Row>::GetDepsToMe(std::vector<FValue*>& out) const {
  for (Row* row : *this)
    for (FValue* cell : CellsOf(*row)) cell->GetDepsDiffMaster(out);
}

template <class Row>
int DGSectionRows<Row>::NextID() const {
  const long long last = m_rows.empty() ? 0 : m_rows.back()->ID;
  if (IsUsableID(last + 1)) return static_cast<int>(last + 1);
  long long largest = 0;
  for (const Row* row : *this) largest = std::max<long long>(largest, row->ID);
  return FreeIDFrom(largest + 1);
}

template <class Row>
int DGSectionRows<Row>::FreeIDFrom(long long from) const {
  for (long long id = from; id <= INT_MAX; ++id)
    if (IsUsableID(id)) return static_cast<int>(id);
  for (long long id = 1; id < from; ++id)
    if (IsUsableID(id)) return static_cast<int>(id);
  return 0;  // every positive ID taken: unreachable for any real section
}

template <class Row>
void DGSectionRows<Row>::GiveDefaultName(Row& row, const char* prefix) const {
  // A row that happens to be named like a default name ("A3" with ID 1)
  // would make the default name a duplicate: move on to the next free ID.
  std::string name = prefix + std::to_string(row.ID);
  while (IsNameExist(-1, name)) {
    row.ID = FreeIDFrom(static_cast<long long>(row.ID) + 1);
    name = prefix + std::to_string(row.ID);
  }
  row.Name = std::move(name);
}

template <class Row>
Row* DGSectionRows<Row>::AppendWithRule(std::unique_ptr<Row> row, const char* prefix) {
  if (!row) return nullptr;
  if (row->ID <= 0 || IsIDTaken(row->ID)) row->ID = NextID();
  if (row->Name.empty() || IsNameExist(-1, row->Name)) GiveDefaultName(*row, prefix);
  return Append(std::move(row));
}

template <class Row>
Row* DGSectionRows<Row>::AutoAdd(const char* prefix) {
  auto row = std::make_unique<Row>();
  row->ID = NextID();
  GiveDefaultName(*row, prefix);
  return Append(std::move(row));
}

template <class Row>
Row* DGSectionRows<Row>::GetByName(const std::string& name, bool exact) const {
  for (Row* row : *this)
    if (SectionRows::SameName(row->Name, name, exact)) return row;
  return nullptr;
}

template <class Row>
Row* DGSectionRows<Row>::GetByID(int id) const {
  for (Row* row : *this)
    if (row->ID == id) return row;
  return nullptr;
}

template <class Row>
int DGSectionRows<Row>::GetIndexByID(int id) const {
  for (int i = 0; i < GetCount(); ++i)
    if (m_rows[i]->ID == id) return i;
  return -1;
}

template <class Row>
int DGSectionRows<Row>::GetIndex(const Row* row) const {
  const auto at = std::find_if(m_rows.begin(), m_rows.end(), [row](const auto& held) { return held.get() == row; });
  return at == m_rows.end() ? -1 : static_cast<int>(at - m_rows.begin());
}

template <class Row>
bool DGSectionRows<Row>::IsNameExist(int index, const std::string& name) const {
  for (int i = 0; i < GetCount(); ++i)
    if (i != index && m_rows[i]->Name == name) return true;
  return false;
}

template <class Row>
bool DGSectionRows<Row>::Delete(int index) {
  if (!InRange(index)) return false;
  SectionRows::ForgetRow(CellsOf(*m_rows[index]));
  Erase(index);
  return true;
}

template <class Row>
bool DGSectionRows<Row>::Rename(int index, const std::wstring& name, const char* refPrefix) {
  if (!InRange(index)) return true;
  std::string newName = WCSToUTF8(name);
  if (IsNameExist(index, newName)) return false;
  Row& row = *m_rows[index];
  const std::string oldName = std::exchange(row.Name, newName);
  SectionRows::RenameReferences(CellsOf(row), refPrefix + oldName, refPrefix + newName);
  return true;
}

template <class Row>
bool DGSectionRows<Row>::Move(int index, bool up, const char* prefix, const char* tempName, const char* refPrefix) {
  // The index is checked first: its neighbour of an extreme index would
  // overflow.
  if (!InRange(index)) return false;
  const int other = up ? index - 1 : index + 1;
  if (!InRange(other)) return false;
  Row& moved = *m_rows[index];
  Row& neighbour = *m_rows[other];
  const auto isDefault = [prefix](const Row& row) { return row.Name == prefix + std::to_string(row.ID); };
  const bool movedDefault = isDefault(moved);
  const bool neighbourDefault = isDefault(neighbour);
  std::swap(moved.ID, neighbour.ID);
  const auto defaultName = [prefix](const Row& row) { return UTF8ToWCS(prefix + std::to_string(row.ID)); };
  if (movedDefault && neighbourDefault) {
    Rename(other, UTF8ToWCS(tempName), refPrefix);
    Rename(index, defaultName(moved), refPrefix);
    Rename(other, defaultName(neighbour), refPrefix);
  } else if (neighbourDefault) {
    Rename(other, defaultName(neighbour), refPrefix);
  } else if (movedDefault) {
    Rename(index, defaultName(moved), refPrefix);
  }
  std::swap(m_rows[index], m_rows[other]);
  return true;
}
