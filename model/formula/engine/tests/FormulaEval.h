#pragma once
// Evaluates a formula the way a cell does: a failure clears the interpreter
// and leaves its code.
#include <string>

#include "base/DGException.h"
#include "model/formula/engine/DGVurIzu.h"

class FValue;

struct Evaluation {
  int code = 1;
  ExpVariant value;
};

inline Evaluation Evaluate(const std::string& formula, FValue* cell = nullptr) {
  Evaluation result;
  try {
    DGVurIzu::Interprete(formula.c_str(), result.value, cell);
  } catch (const DGException& e) {
    DGVurIzu::ClearState();
    result.code = e.GetErrorCode();
  }
  return result;
}
