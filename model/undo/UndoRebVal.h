#pragma once
// The recorded formula of one cell, kept by an undo step so that the cell's
// value unit and formula can be put back.
#include <string>

struct UndoRebVal {
  int valueID = -1;  // the cell's number within its item; -1 while unset
  unsigned short unit = 0;
  std::string formula;  // UTF-8; empty when the cell had none
};
