#pragma once
// The walk of a formula's name path through the items: every name is read
// from the item that owns the cell being evaluated, and its leading parts
// may move to the parent, a child, a sibling or an item of the page by
// object ID. Reading, writing and dependency collection walk alike and
// differ only in the codes they give when a step leads nowhere.
#include <cstddef>

#include "model/formula/cells/FormulaResult.h"
#include "model/formula/engine/DGVurIzu.h"

class DGItem;

// One part of a path as DGVurIzu::HashName classifies it.
struct ExpPart {
  int code = 0;
  int number = 0;
};

class ExpPathWalk {
 public:
  // The failure codes of the steps that can lead nowhere.
  struct Codes {
    unsigned noParent;   // Parent is no item
    unsigned noChild;    // Child<n> names no item
    unsigned noSibling;  // PrevShape or NextShape names no item
  };
  static constexpr Codes kReading{FR_Incomplete, FR_NoTarget, FR_NoTarget};
  static constexpr Codes kWriting{FR_NoTarget, FR_Incomplete, FR_NoTarget};

  // FR_Done with the owner item of the current cell; FR_NoCurrentCell
  // without a current cell, FR_NoTarget for an empty path or a cell without
  // owner.
  static unsigned Start(const ExpPath& path, DGItem*& item);
  static ExpPart Classify(const std::string& part);
  static bool IsNavigation(int code);
  // Moves `item` by one navigation part, `partsLeft` counting this part
  // and those after it; FR_Done on success, else the failure code: Shape<id>
  // as the last part or without page FR_WrongParts, naming no item
  // FR_NoSuchItem; a sibling of an item without parent FR_NoParent.
  static unsigned Step(const ExpPart& part, size_t partsLeft, const Codes& codes, DGItem*& item);

  static DGItem* ParentItem(const DGItem& item);
  // The item of the page with that object ID; null when none.
  static DGItem* ItemByID(const DGItem& from, unsigned long id);
};
