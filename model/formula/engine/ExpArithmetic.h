#pragma once
// The arithmetic operators of the formula language on numbers, texts and
// points. Each changes the left operand in place; kinds that do not fit the
// operator fail with DGException code 9.
#include <cmath>

#include "model/formula/engine/ExpToken.h"
#include "model/formula/engine/ExpVariant.h"

// "+" or "-": a text plus a text joins them; otherwise texts count as numbers.
void ExpAdd(ExpVariant& left, const ExpVariant& right, bool subtract);
// "*": a number times a point is a number; a text times a point is a point.
void ExpMultiply(ExpVariant& left, const ExpVariant& right);
// "/": a divisor of 0 leaves the dividend (or that coordinate) unchanged.
void ExpDivide(ExpVariant& left, const ExpVariant& right);
// "^": a point cannot be raised, nor raise a text.
void ExpPower(ExpVariant& left, const ExpVariant& right);

// Division of two numbers: by zero leaves the dividend as it was.
inline double ExpQuotient(double dividend, double divisor) { return divisor == 0 ? dividend : dividend / divisor; }

// A condition's "&&" and "||" over numbers, each operand holding where it is
// above 0: 1 or 0, which holds as the bool would.
inline double ExpBothNumbers(double left, double right) { return left > 0 && right > 0 ? 1 : 0; }
inline double ExpEitherNumbers(double left, double right) { return left > 0 || right > 0 ? 1 : 0; }

// "=", "==", "!=", "<", "<=", ">" and ">=".
bool ExpIsComparison(int token);
// Only the x fields of the operands take part; equality allows for rounding.
// Defined here, as compiled number formulas compare in their steady path.
inline bool ExpCompare(int token, double left, double right) {
  constexpr double kEqualTolerance = 1e-7;
  const bool equal = std::fabs(left - right) < kEqualTolerance;
  switch (token) {
    case TokNotEqual:
      return !equal;
    case TokLess:
      return left < right;
    case TokLessEqual:
      return left < right || equal;
    case TokGreater:
      return left > right;
    case TokGreaterEqual:
      return left > right || equal;
    default:
      return equal;  // "=" and "=="
  }
}
