#pragma once
// Appends to the three lists of an UndoItemData: the counterpart of
// UndoItemReader, so that one templated transfer (UndoTransfer) writes a
// record and reads it back in the same field order.
#include <cstddef>
#include <string>
#include <utility>

#include "model/undo/UndoItemData.h"

class UndoItemWriter final {
 public:
  static constexpr bool kReads = false;

  explicit UndoItemWriter(UndoItemData& data) : m_data(data) {}

  void Int(int value) { m_data.integers.push_back(value); }
  void Bool(bool value) { Int(value ? 1 : 0); }
  void Number(float value) { m_data.numbers.push_back(value); }
  void String(std::string value) { m_data.strings.push_back(std::move(value)); }

  // How many values the list holds so far.
  std::size_t Size(UndoList list) const {
    switch (list) {
      case UndoList::Integers:
        return m_data.integers.size();
      case UndoList::Numbers:
        return m_data.numbers.size();
      case UndoList::Strings:
        return m_data.strings.size();
    }
    return 0;
  }

 private:
  UndoItemData& m_data;
};
