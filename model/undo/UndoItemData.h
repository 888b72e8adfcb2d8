#pragma once
// The recorded state of one item for an undo step: the kind chosen by the
// caller, the item's and its parent's IDs, and three lists that the item's
// GetUndoVals appends to and SetUndoVals reads back in the same order, each
// with its own running position.
#include <string>
#include <vector>

// The three lists of a record, for code that walks them alike.
enum class UndoList { Integers, Numbers, Strings };

struct UndoItemData {
  UndoItemData() = default;
  // The kind is the target's own: only IDs and lists travel.
  UndoItemData(const UndoItemData& other) { *this = other; }
  UndoItemData& operator=(const UndoItemData& other) {
    itemID = other.itemID;
    parentID = other.parentID;
    integers = other.integers;
    numbers = other.numbers;
    strings = other.strings;
    return *this;
  }

  // Empties the lists; kind and IDs stay.
  void ClearData() {
    integers.clear();
    numbers.clear();
    strings.clear();
  }

  int kind = 0;
  unsigned long itemID = 0;
  unsigned long parentID = 0;
  std::vector<int> integers;
  std::vector<float> numbers;
  std::vector<std::string> strings;  // UTF-8
};
