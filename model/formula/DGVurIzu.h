#pragma once
// The formula interpreter: one static instance for the whole process. Cells
// ask it to evaluate a formula, to collect the cells a formula refers to and
// to rewrite a formula into canonical spelling. Nested uses are bracketed by
// SaveState and ResetState, which push and pop a copy of the whole state.
#include <string>
#include <vector>

#include "model/formula/ExpVariant.h"

class FValue;
class DGItem;

enum ExpState : int { ExpIdle = 0, ExpEvaluating = 1, ExpCollecting = 2 };

class DGVurIzu {
 public:
  // Evaluates the formula in the cell's context into result; failures are
  // thrown as DGException.
  static bool Interprete(const char* formula, ExpVariant& result, FValue* cell);
  // Registers every cell the cell's formula refers to; false for a null cell.
  static bool BuildDependents(FValue* cell);
  // Rewrites the formula's names into canonical spelling for the item; 2 when
  // the interpreter is busy, else the code of the rewriting (1 on success).
  static int FormatFormula(std::string& formula, DGItem* item);

  static void SaveState();
  static void ResetState();
  static void ClearState();
  static void SetCheckFlag(bool check);

  static ExpState S_State;
  static bool S_CheckFlag;
  static void* S_Data;
};
