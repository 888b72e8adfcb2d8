// The mathematical and logical keyword functions. Angles are degrees. No
// domain is checked: a square root of a negative number or a logarithm of 0
// gives the IEEE result and no error. Arguments are converted from text
// unless a function says otherwise; the result is the first argument's value
// with its x replaced.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpKeywords.h"
#include "model/formula/engine/ExpToken.h"
#include "model/formula/engine/ExpValues.h"
#include "platform/core/CrtRandom.h"
#include "platform/core/Numbers.h"

namespace {

double ToRadians(double degrees) { return degrees * std::numbers::pi / 180; }
double ToDegrees(double radians) { return radians * 180 / std::numbers::pi; }
double Truth(bool holds) { return holds ? 1 : 0; }

// Halves away from zero, then the 32-bit conversion of the runtime, which
// gives its "integer indefinite" value when the result does not fit.
double Round(double x) {
  const double rounded = x >= 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
  if (!(rounded >= INT32_MIN && rounded <= INT32_MAX)) return INT32_MIN;
  return static_cast<int32_t>(rounded);
}

double Random(double x) { return x * Platform::CrtRand() / Platform::kCrtRandMax; }

}  // namespace

double KeywordUnary(int token, double x) {
  switch (token) {
    case TokAbs:
      return std::fabs(x);
    case TokAcos:
      return ToDegrees(std::acos(x));
    case TokAsin:
      return ToDegrees(std::asin(x));
    case TokAtan:
      return ToDegrees(std::atan(x));
    case TokCos:
      return std::cos(ToRadians(x));
    case TokSin:
      return std::sin(ToRadians(x));
    case TokTan:
      return std::tan(ToRadians(x));
    case TokCeil:
      return std::ceil(x);
    case TokFloor:
      return std::floor(x);
    case TokExp:
      return std::exp(x);
    case TokSqrt:
      return std::sqrt(x);
    case TokSign:
      return x >= 0 ? 1 : -1;
    case TokRound:
      return Round(x);
    case TokRand:
      return Random(x);
    default:
      return Truth(x < 1);  // NOT: 0.5 counts as false here
  }
}

double KeywordBinary(int token, double a, double b) {
  switch (token) {
    case TokAtan2:
      return ToDegrees(std::atan2(a, b));
    case TokLog:
      return std::log(a) / std::log(b);
    case TokPow:
      return std::pow(a, b);
    case TokMod:
      return std::fmod(a, b);
    case TokHyp:
      return std::sqrt(a * a + b * b);
    case TokMax:
      return std::max(a, b);
    case TokMin:
      return std::min(a, b);
    default:
      return Truth((a > 0) == (b > 0));  // XOR: 1 for equal truth values
  }
}

KeywordArity KeywordArityOf(int token) {
  switch (token) {
    case TokPi:
    case TokTrue:
    case TokFalse:
      return KeywordArity::None;
    case TokAbs:
    case TokAcos:
    case TokAsin:
    case TokAtan:
    case TokCos:
    case TokSin:
    case TokTan:
    case TokCeil:
    case TokFloor:
    case TokExp:
    case TokSqrt:
    case TokSign:
    case TokRound:
    case TokRand:
    case TokNot:
    case TokTnum:
    case TokTstr:
      return KeywordArity::One;
    case TokAtan2:
    case TokLog:
    case TokPow:
    case TokMod:
    case TokHyp:
    case TokMax:
    case TokMin:
    case TokXor:
      return KeywordArity::Two;
    case TokSum:
    case TokAnd:
    case TokOr:
      return KeywordArity::OneOrMore;
  }
  return KeywordArity::NotAFunction;
}

double KeywordConstant(int token) { return token == TokPi ? std::numbers::pi : Truth(token == TokTrue); }

void ApplyKeywordUnary(int token, ExpVariant& value) {
  if (token == TokTnum) {
    TextToNumber(value);
    value.kind = ExpVariant::Number;
    return;
  }
  if (token == TokTstr) {
    if (value.kind == ExpVariant::Text) return;
    value.text = Platform::FormatGeneral(value.x, 6);
    value.kind = ExpVariant::Text;
    return;
  }
  TextToNumber(value);
  value.x = KeywordUnary(token, value.x);
}

// XOR, like AND and OR, reads the x fields as they stand.
void ApplyKeywordBinary(int token, ExpVariant& first, ExpVariant& second) {
  if (token != TokXor) {
    TextToNumber(first);
    TextToNumber(second);
  }
  first.x = KeywordBinary(token, first.x, second.x);
}

void AccumulateKeyword(int token, ExpVariant& running, ExpVariant& next) {
  if (token == TokSum) {
    TextToNumber(next);
    running.x += next.x;
  } else if (token == TokAnd) {
    running.x = Truth(running.x > 0 && next.x > 0);
  } else {
    running.x = Truth(running.x > 0 || next.x > 0);
  }
}

bool DGVurIzu::IsKeywordFunction(int token) { return KeywordArityOf(token) != KeywordArity::NotAFunction; }

void DGVurIzu::KeywordFunction(ExpVariant& value, bool evaluate) {
  const int token = Sym;
  const KeywordArity arity = KeywordArityOf(token);
  Sym = S_Get();
  if (arity == KeywordArity::None) {
    if (evaluate) SetNumber(value, KeywordConstant(token));
    return;
  }
  Expect(TokOpen);
  Expr(value, evaluate);
  if (arity == KeywordArity::One) {
    Expect(TokClose);
    if (evaluate) ApplyKeywordUnary(token, value);
    return;
  }
  if (arity == KeywordArity::Two) {
    Expect(TokComma);
    ExpVariant second;
    Expr(second, evaluate);
    Expect(TokClose);
    if (evaluate) ApplyKeywordBinary(token, value, second);
    return;
  }
  if (evaluate && token == TokSum) TextToNumber(value);
  while (Sym == TokComma) {
    Sym = S_Get();
    ExpVariant next;
    Expr(next, evaluate);
    if (evaluate) AccumulateKeyword(token, value, next);
  }
  Expect(TokClose);
}
