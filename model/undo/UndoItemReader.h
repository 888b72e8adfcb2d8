#pragma once
// Reads the three lists of an UndoItemData through the caller's running
// positions. A record that holds less than the reader expects (an item that
// gained rows since it was recorded) reads as zeros and empty texts instead
// of running off the end. UndoItemWriter is its counterpart; UndoTransfer
// has the fields that a record is made of, read or written alike.
#include <algorithm>
#include <climits>
#include <string>

#include "model/undo/UndoItemData.h"

class UndoItemReader final {
 public:
  static constexpr bool kReads = true;

  UndoItemReader(const UndoItemData& data, int& intPos, int& numPos, int& strPos)
      : m_data(data), m_intPos(intPos), m_numPos(numPos), m_strPos(strPos) {}

  int Int() { return Take(m_data.integers, m_intPos, 0); }
  bool Bool() { return Int() > 0; }
  float Number() { return Take(m_data.numbers, m_numPos, 0.0f); }
  std::string String() { return Take(m_data.strings, m_strPos, std::string()); }

  // A recorded count, never negative.
  int Count() { return std::max(Int(), 0); }
  // A count whose entries follow among the integers: never more than the
  // integers left, so that a damaged count cannot make a reader loop long.
  int ListCount() {
    const int count = Count();
    return std::min(count, std::max(static_cast<int>(m_data.integers.size()) - m_intPos, 0));
  }

  int& IntPos() { return m_intPos; }
  int& NumPos() { return m_numPos; }
  int& StrPos() { return m_strPos; }
  int& Pos(UndoList list) {
    switch (list) {
      case UndoList::Integers:
        return m_intPos;
      case UndoList::Numbers:
        return m_numPos;
      case UndoList::Strings:
        return m_strPos;
    }
    return m_intPos;
  }
  // Moves a position to `from` + count * perRow, saturating.
  static void Jump(int& pos, int from, int count, int perRow) {
    const long long to = static_cast<long long>(from) + static_cast<long long>(std::max(count, 0)) * perRow;
    pos = static_cast<int>(std::min<long long>(to, INT_MAX));
  }

 private:
  template <class List, class Value>
  static Value Take(const List& list, int& pos, Value none) {
    const int at = pos;
    if (pos < INT_MAX) ++pos;
    return at >= 0 && static_cast<size_t>(at) < list.size() ? static_cast<Value>(list[at]) : none;
  }

  const UndoItemData& m_data;
  int& m_intPos;
  int& m_numPos;
  int& m_strPos;
};
