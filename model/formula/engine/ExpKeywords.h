#pragma once
// The mathematical and logical keyword functions (ABS ... XOR, SUM, AND,
// OR): how many arguments each takes and what it does with them. The
// interpreter computes them while it parses, compiled formulas when they
// run; both through these.
#include "model/formula/engine/ExpVariant.h"

enum class KeywordArity { None, One, Two, OneOrMore, NotAFunction };

KeywordArity KeywordArityOf(int token);
// PI, TRUE and FALSE.
double KeywordConstant(int token);
// The functions of one and two numbers (not TNUM and TSTR).
double KeywordUnary(int token, double x);
double KeywordBinary(int token, double a, double b);
// The result is the argument's value with its x replaced, or converted by
// TNUM and TSTR.
void ApplyKeywordUnary(int token, ExpVariant& value);
void ApplyKeywordBinary(int token, ExpVariant& first, ExpVariant& second);
// One more argument of SUM, AND or OR into the running value.
void AccumulateKeyword(int token, ExpVariant& running, ExpVariant& next);
