/*
 * Applies the binary operators of formulas to two ExpVariant values and tells which tokens
 * compare. Each operator switches on the left operand's kind first and on the right one's inside
 * the case, then writes the result over the left operand. A pairing with no rule ends in KindError
 * before the left operand is touched, so a failed operation leaves it as it was.
 */
#include "model/formula/engine/ExpArithmetic.h"

#include <cmath>

#include "base/DGException.h"
#include "model/formula/cells/FormulaResult.h"
#include "model/formula/engine/ExpToken.h"
#include "model/formula/engine/ExpValues.h"

namespace {

[[noreturn]] void KindError() { throw DGException(FR_WrongKinds, ""); }

// The number a right operand contributes: a text's number, else its x.
double NumberOf(const ExpVariant& value) { return value.kind == ExpVariant::Text ? TextNumber(value.text) : value.x; }

double Combine(double left, double right, bool subtract) { return subtract ? left - right : left + right; }

}  // namespace

void ExpAdd(ExpVariant& left, const ExpVariant& right, bool subtract) {
  switch (left.kind) {
    // A number on the left stays a number: of a point on the right only the x counts, so 5 + (2,
    // 3) gives 7.
    case ExpVariant::Number:
      left.x = Combine(left.x, NumberOf(right), subtract);
      return;
    case ExpVariant::Text: {
      // "2" + "3" joins to "23", while "5" - "3" goes on below and gives the number 2.
      if (right.kind == ExpVariant::Text && !subtract) {
        left.text += right.text;
        return;
      }
      const double a = TextNumber(left.text);
      if (right.kind != ExpVariant::Point) return SetNumber(left, Combine(a, NumberOf(right), subtract));
      // A point can be added to a text but not taken from it: "2" + (3, 4) gives (5, 6).
      if (subtract) KindError();
      return SetPoint(left, a + right.x, a + right.y);
    }
    case ExpVariant::Point:
      if (right.kind == ExpVariant::Point)
        return SetPoint(left, Combine(left.x, right.x, subtract), Combine(left.y, right.y, subtract));
      // A single number acts on both coordinates: (3, 4) - 1 gives (2, 3).
      return SetPoint(left, Combine(left.x, NumberOf(right), subtract), Combine(left.y, NumberOf(right), subtract));
  }
  KindError();
}

void ExpMultiply(ExpVariant& left, const ExpVariant& right) {
  switch (left.kind) {
    case ExpVariant::Number:
      left.x *= NumberOf(right);
      return;
    case ExpVariant::Text: {
      const double a = TextNumber(left.text);
      if (right.kind == ExpVariant::Point) return SetPoint(left, a * right.x, a * right.y);
      return SetNumber(left, a * NumberOf(right));
    }
    case ExpVariant::Point:
      if (right.kind == ExpVariant::Point) return SetPoint(left, left.x * right.x, left.y * right.y);
      return SetPoint(left, left.x * NumberOf(right), left.y * NumberOf(right));
  }
  KindError();
}

void ExpDivide(ExpVariant& left, const ExpVariant& right) {
  switch (left.kind) {
    case ExpVariant::Number:
      left.x = ExpQuotient(left.x, NumberOf(right));
      return;
    case ExpVariant::Text:
      if (right.kind == ExpVariant::Point) KindError();
      return SetNumber(left, ExpQuotient(TextNumber(left.text), NumberOf(right)));
    case ExpVariant::Point:
      // Each coordinate has its own divisor, so (6, 8) / (2, 0) gives (3, 8).
      if (right.kind == ExpVariant::Point)
        return SetPoint(left, ExpQuotient(left.x, right.x), ExpQuotient(left.y, right.y));
      return SetPoint(left, ExpQuotient(left.x, NumberOf(right)), ExpQuotient(left.y, NumberOf(right)));
  }
  KindError();
}

void ExpPower(ExpVariant& left, const ExpVariant& right) {
  switch (left.kind) {
    case ExpVariant::Number:
      left.x = std::pow(left.x, NumberOf(right));
      return;
    case ExpVariant::Text:
      if (right.kind == ExpVariant::Point) KindError();
      return SetNumber(left, std::pow(TextNumber(left.text), NumberOf(right)));
  }
  KindError();
}

// The range test needs the comparison tokens to stay together in the token numbering; "=" is
// tested by itself.
bool ExpIsComparison(int token) { return token == TokAssign || (token >= TokEqual && token <= TokGreaterEqual); }
