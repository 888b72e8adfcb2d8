#pragma once
// The arithmetic operators of the formula language on numbers, texts and
// points. Each changes the left operand in place; kinds that do not fit the
// operator fail with DGException code 9.
#include "model/formula/engine/ExpVariant.h"

// "+" or "-": a text plus a text joins them; otherwise texts count as numbers.
void ExpAdd(ExpVariant& left, const ExpVariant& right, bool subtract);
// "*": a number times a point is a number; a text times a point is a point.
void ExpMultiply(ExpVariant& left, const ExpVariant& right);
// "/": a divisor of 0 leaves the dividend (or that coordinate) unchanged.
void ExpDivide(ExpVariant& left, const ExpVariant& right);
// "^": a point cannot be raised, nor raise a text.
void ExpPower(ExpVariant& left, const ExpVariant& right);

// "=", "==", "!=", "<", "<=", ">" and ">=".
bool ExpIsComparison(int token);
// Only the x fields of the operands take part; equality allows for rounding.
bool ExpCompare(int token, double left, double right);
