#pragma once
// The value types a cell's value unit can name besides the measuring units
// (DGUnits): numbers of the formula vocabulary, so they are stored in files
// by name and compared as constants.

enum ValueType : int {
  VT_NONE = 10000,
  VT_BOOL = 10014,
  VT_INT = 10015,
  VT_NUM = 10016,
  VT_STR = 10017,
  VT_PNT = 10018,
};
