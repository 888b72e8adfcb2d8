#pragma once
// The operation assistant: static members only. This part of it carries a
// change of one cell to every cell that depends on it, as the formula
// functions that write into cells need: breadth first to collect, then each
// cell re-evaluated with its dirty precedents first.
#include <memory>
#include <vector>

#include "model/tools/DGOpeData.h"

class FValue;

class DGOpeAssist {
 public:
  // Re-evaluates every cell that depends on `cell`, directly or through
  // others, inside a saved interpreter state; with skipSelf the written cell
  // itself keeps its value. No undo step is recorded. Null does nothing.
  static void UpdateSetValue(FValue* cell, bool skipSelf);

  // Marks the cells caught and appends, pass after pass, every dependant
  // not caught yet (marking it). The marks stay for TriggerAllChanges.
  static void AllChangeValues(std::vector<FValue*>& cells);
  // Marks every caught cell dirty, re-evaluates those still dirty in list
  // order (each after its dirty precedents) and clears every mark byte.
  static void TriggerAllChanges(std::vector<FValue*>& cells);

  // Propagation records of the calls under way, innermost last.
  static std::vector<std::unique_ptr<DGOpeData>> s_vOpeDatas;
};
