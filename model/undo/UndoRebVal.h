#pragma once
// The recorded formula of one cell, kept by an undo step so that the cell's
// value unit and formula can be put back, and the recorded formulas of the
// cells of one item.
#include <algorithm>
#include <string>
#include <vector>

#include "model/formula/cells/FValue.h"

struct UndoRebVal {
  UndoRebVal() = default;
  UndoRebVal(const UndoRebVal&) = default;
  UndoRebVal& operator=(const UndoRebVal&) = default;
  // Takes the cell's unit and formula; the value ID stays, for the caller
  // sets it from the owner.
  UndoRebVal& operator=(const FValue& cell) {
    unit = static_cast<unsigned short>(cell.GetValueUnit());
    formula = cell.GetFormulaU8();
    return *this;
  }

  int valueID = -1;  // the cell's number within its item; -1 while unset
  unsigned short unit = 0;
  std::string formula;  // UTF-8; empty when the cell had none
};

struct UndoRebValData {
  // Appends a copy unless the value ID is there already: the formula
  // recorded first is the one from before the edit.
  void AddRebVal(const UndoRebVal& entry) {
    const auto same = [&entry](const UndoRebVal& e) { return e.valueID == entry.valueID; };
    if (std::none_of(entries.begin(), entries.end(), same)) entries.push_back(entry);
  }
  bool Has(int valueID) const {
    return std::any_of(entries.begin(), entries.end(), [valueID](const UndoRebVal& e) { return e.valueID == valueID; });
  }

  unsigned long itemID = static_cast<unsigned long>(-1);
  std::vector<UndoRebVal> entries;
};
