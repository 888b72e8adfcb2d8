// The formula grammar, evaluated while it is parsed. Precedence from loose to
// tight: comparisons (Expr), "+" and "-" (ExpMid), "*", "/" and "^" (Term),
// operands (Factor); every level is left-associative.
#include <cmath>
#include <utility>

#include "base/DGException.h"
#include "model/formula/cells/FormulaResult.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpArithmetic.h"
#include "model/formula/engine/ExpToken.h"
#include "model/formula/engine/ExpValues.h"

namespace {

class NestingGuard {
 public:
  NestingGuard() {
    if (DGVurIzu::S_Nesting >= DGVurIzu::kMaxNesting) throw DGException(FR_TooDeep, "");
    ++DGVurIzu::S_Nesting;
  }
  ~NestingGuard() { --DGVurIzu::S_Nesting; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
};

bool IsAssignment(int token) { return token == TokSetf || token == TokSetexp || token == TokSetval; }

}  // namespace

void DGVurIzu::VurIzu() {
  if (Sym == TokAssign) Sym = S_Get();
  Expr(gresult, true);
  // Tails ";@Name" only make the formula depend on Name; their values are not used.
  while (Sym == TokSemicolon) {
    Sym = S_Get();
    Expect(TokAt);
    Ident(nullptr);
  }
}

void DGVurIzu::Expr(ExpVariant& value, bool evaluate) {
  ExpMid(value, evaluate);
  while (ExpIsComparison(Sym)) {
    const int op = Sym;
    Sym = S_Get();
    ExpVariant right;
    ExpMid(right, evaluate);
    if (evaluate) value.x = ExpCompare(op, value.x, right.x) ? 1 : 0;
  }
}

void DGVurIzu::ExpMid(ExpVariant& value, bool evaluate) {
  Term(value, evaluate);
  while (Sym == TokPlus || Sym == TokMinus) {
    const bool subtract = Sym == TokMinus;
    Sym = S_Get();
    ExpVariant right;
    Term(right, evaluate);
    if (evaluate) ExpAdd(value, right, subtract);
  }
}

void DGVurIzu::Term(ExpVariant& value, bool evaluate) {
  Factor(value, evaluate);
  while (Sym == TokTimes || Sym == TokDivide || Sym == TokPower) {
    const int op = Sym;
    Sym = S_Get();
    ExpVariant right;
    Factor(right, evaluate);
    if (!evaluate) continue;
    if (op == TokTimes)
      ExpMultiply(value, right);
    else if (op == TokDivide)
      ExpDivide(value, right);
    else
      ExpPower(value, right);
  }
}

void DGVurIzu::Factor(ExpVariant& value, bool evaluate) {
  const NestingGuard guard;
  switch (Sym) {
    case TokNumber: {
      const double number = Single();
      if (evaluate) SetNumber(value, number);
      return;
    }
    case TokQuote:
      return TextConstant(value, evaluate);
    case TokOpen:
      Sym = S_Get();
      Expr(value, evaluate);
      return Expect(TokClose);
    case TokMinus:
      return Negation(value, evaluate);
    case TokIdent:
      return NamedValue(value, evaluate);
    case TokIf:
    case TokIfv:
      return Condition(value, evaluate);
    case TokGuard:
      Sym = S_Get();
      Expect(TokOpen);
      Expr(value, evaluate);
      return Expect(TokClose);
    case TokSetf:
    case TokSetexp:
    case TokSetval:
    case TokNotv:
    case TokTrigger:
      return CallForm(value, evaluate);
  }
  if (!IsKeywordFunction(Sym)) GenError(FR_NoValue);
  KeywordFunction(value, evaluate);
}

// A number longer than the token limit or beyond the range of a double
// cannot be represented, so it is refused rather than cut to another value.
double DGVurIzu::Single() {
  Sym = S_Get();
  if (S_Len > kLexLimit) GenError(FR_OutOfRange);
  const double number = TextNumber(std::string_view(S_Buffer.c_str() + S_Pos, S_Len));
  if (!std::isfinite(number)) GenError(FR_OutOfRange);
  return number;
}

void DGVurIzu::TextConstant(ExpVariant& value, bool evaluate) {
  Sym = S_Get2();
  if (Sym != TokQuote) GenError(FR_Incomplete);
  Sym = S_Get();  // the closing quote: the body is now the previous token
  if (evaluate) {
    value.kind = ExpVariant::Text;
    value.text.assign(LexString());
  }
  Expect(TokQuote);
}

// "-" before a number negates that number only (-2^2 is 4); before anything
// else it negates the whole term that follows (-x^2 is -(x^2)).
void DGVurIzu::Negation(ExpVariant& value, bool evaluate) {
  Sym = S_Get();
  if (Sym == TokNumber) {
    const double number = Single();
    if (evaluate) SetNumber(value, -number);
    return;
  }
  Term(value, evaluate);
  if (!evaluate) return;
  TextToNumber(value);
  value.x = -value.x;
}

void DGVurIzu::NamedValue(ExpVariant& value, bool evaluate) {
  ExpPath path;
  std::vector<ExpVariant> arguments;
  Ident(evaluate ? &path : nullptr);
  if (Sym == TokOpen) {
    Sym = S_Get();
    // Only an empty pair of parentheses has no argument: after a "," an
    // expression must follow, so f(1,) fails like any missing operand.
    if (Sym != TokClose) {
      for (;;) {
        Expr(value, evaluate);
        if (evaluate) arguments.push_back(value);
        if (Sym != TokComma) break;
        Sym = S_Get();
      }
    }
    Expect(TokClose);
  }
  if (!evaluate) return SetNumber(value, 0);
  const unsigned code = ExpGetValue(path, arguments, value);
  if (code != FR_Done) GenError(static_cast<int>(code));
}

// IF(condition) a; ELSE b;  and  IFV(condition, a, b). The branch not taken
// is parsed without evaluation, so its references and assignments do nothing.
void DGVurIzu::Condition(ExpVariant& value, bool evaluate) {
  const bool functionForm = Sym == TokIfv;
  Sym = S_Get();
  Expect(TokOpen);
  bool holds = false;
  BoolExpr(holds, evaluate);
  Expect(functionForm ? TokComma : TokClose);
  Expr(value, evaluate && holds);
  if (functionForm) {
    Expect(TokComma);
  } else {
    Expect(TokSemicolon);
    Expect(TokElse);
  }
  ExpVariant otherwise;
  Expr(otherwise, evaluate && !holds);
  Expect(functionForm ? TokClose : TokSemicolon);
  if (evaluate && !holds) value = std::move(otherwise);
}

// Every operand is evaluated; "&&" and "||" bind equally, left to right.
void DGVurIzu::BoolExpr(bool& holds, bool evaluate) {
  ExpVariant first;
  Expr(first, evaluate);
  holds = evaluate && first.x > 0;
  while (Sym == TokAndAnd || Sym == TokOrOr) {
    const bool both = Sym == TokAndAnd;
    Sym = S_Get();
    ExpVariant next;
    Expr(next, evaluate);
    if (!evaluate) continue;
    holds = both ? holds && next.x > 0 : holds || next.x > 0;
  }
}

// SETF, SETEXP and SETVAL write another cell; NOTV and TRIGGER act on one.
// Each yields 1 when the target reports success.
void DGVurIzu::CallForm(ExpVariant& value, bool evaluate) {
  const int form = Sym;
  Sym = S_Get();
  ExpPath path;
  QuotedTarget(evaluate ? &path : nullptr);
  if (IsAssignment(form)) {
    Expect(TokComma);
    Expr(value, evaluate);
  }
  Expect(TokClose);
  if (!evaluate) return SetNumber(value, 0);
  unsigned code = FR_Done;
  switch (form) {
    case TokSetf:
      code = ExpSetValue(path, value, false, false);
      break;
    case TokSetexp:
      code = ExpSetValue(path, value, true, false);
      break;
    case TokSetval:
      code = ExpSetValue(path, value, false, true);
      break;
    case TokNotv:
      code = NotVValue(path);
      break;
    default:
      code = Trigger(path, false);
      break;
  }
  if (code != FR_Done) GenError(static_cast<int>(code));
  SetNumber(value, 1);
}

// "(" and a name between double quotes, read as ordinary tokens.
void DGVurIzu::QuotedTarget(ExpPath* path) {
  Expect(TokOpen);
  Expect(TokQuote);
  Ident(path);
  Expect(TokQuote);
}

void DGVurIzu::Ident(ExpPath* path) {
  for (;;) {
    if (Sym != TokIdent) GenError(FR_Incomplete);
    Sym = S_Get();
    if (path) path->emplace_back(LexString());
    if (Sym != TokDot) return;
    Sym = S_Get();
  }
}
