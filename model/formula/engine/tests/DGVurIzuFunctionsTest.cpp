/*
 * Runs the formula language's built-in functions through whole formula strings, so each
 * expectation covers parsing and evaluation together. One parameterised suite pairs a formula with
 * the number it must give and requires code 1, which stands for success. A second pairs malformed
 * calls with the code they must stop with. The remaining tests look at text arguments and at the
 * random sequence. That sequence is process-wide state, so those tests seed it themselves before
 * relying on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "model/formula/engine/tests/FormulaEval.h"
#include "platform/core/CrtRandom.h"

namespace {

// The expected value also picks the comparison: NAN asks for a NaN result, an infinity for exact
// equality, and a finite number for a match within 1e-12.
struct FunctionCase {
  const char* formula;
  double value;
};

class KeywordFunctions : public testing::TestWithParam<FunctionCase> {};

TEST_P(KeywordFunctions, Evaluate) {
  const Evaluation result = Evaluate(GetParam().formula);
  // A failed evaluation ends the case here, so its value is not compared as well.
  ASSERT_EQ(result.code, 1) << GetParam().formula;
  EXPECT_EQ(result.value.kind, ExpVariant::Number) << GetParam().formula;
  // NaN and the infinities need their own branches: NaN compares unequal even to itself, and the
  // difference of two equal infinities is NaN, which no tolerance accepts.
  if (std::isnan(GetParam().value))
    EXPECT_TRUE(std::isnan(result.value.x)) << GetParam().formula;
  else if (std::isinf(GetParam().value))
    EXPECT_EQ(result.value.x, GetParam().value) << GetParam().formula;
  else
    EXPECT_NEAR(result.value.x, GetParam().value, 1e-12) << GetParam().formula;
}

// Angles are in degrees both ways. ATAN2 takes y before x and answers with a sign, so the point
// (-1, -1) gives -135 and not 225. A value outside the domain, as in ACOS(2), still succeeds with
// code 1 and yields NaN.
INSTANTIATE_TEST_SUITE_P(Trigonometry, KeywordFunctions,
                         testing::Values(FunctionCase{"COS(60)", 0.5}, FunctionCase{"SIN(30)", 0.5},
                                         FunctionCase{"TAN(45)", 1}, FunctionCase{"ACOS(0.5)", 60},
                                         FunctionCase{"ASIN(1)", 90}, FunctionCase{"ATAN(1)", 45},
                                         FunctionCase{"ATAN2(1, 0)", 90}, FunctionCase{"ATAN2(0, -1)", 180},
                                         FunctionCase{"ATAN2(-1, -1)", -135}, FunctionCase{"ACOS(2)", NAN},
                                         FunctionCase{"PI", 3.141592653589793},
                                         FunctionCase{"PI*2", 6.283185307179586}));

// LOG takes the value first and the base second. MOD keeps the sign of the dividend: -7 is -2*3 -
// 1, so the result is -1, while 7 with -3 leaves 1. SIGN has no zero result, as 0 counts as
// positive. Quoted numbers are converted, even when texts and numbers are mixed as in MIN("1", 2).
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, KeywordFunctions,
    testing::Values(FunctionCase{"ABS(-3)", 3}, FunctionCase{"CEIL(2.1)", 3}, FunctionCase{"FLOOR(-2.1)", -3},
                    FunctionCase{"FLOOR(\"2.5\")", 2}, FunctionCase{"EXP(0)", 1}, FunctionCase{"SQRT(16)", 4},
                    FunctionCase{"SQRT(-1)", NAN}, FunctionCase{"LOG(8, 2)", 3}, FunctionCase{"LOG(100, 10)", 2},
                    FunctionCase{"LOG(0, 10)", -INFINITY}, FunctionCase{"POW(2, 10)", 1024},
                    FunctionCase{"MOD(-7, 3)", -1}, FunctionCase{"MOD(7, -3)", 1}, FunctionCase{"HYP(3, 4)", 5},
                    FunctionCase{"MAX(1, 2)", 2}, FunctionCase{"MIN(\"1\", 2)", 1}, FunctionCase{"SUM(1, 2, 3)", 6},
                    FunctionCase{"SUM(\"1\", \"2\")", 3}, FunctionCase{"SUM(4)", 4}, FunctionCase{"SIGN(0)", 1},
                    FunctionCase{"SIGN(-0.1)", -1}, FunctionCase{"TNUM(\"2.5\")", 2.5}, FunctionCase{"TNUM(3)", 3}));

// Halves go away from zero, so 2.5 becomes 3 and -2.5 becomes -3. 2147483647 is the largest 32-bit
// integer and must still come through unchanged. The NaN from SQRT(-1) ends in the same value as
// an overflow.
INSTANTIATE_TEST_SUITE_P(Rounding, KeywordFunctions,
                         testing::Values(FunctionCase{"ROUND(2.5)", 3}, FunctionCase{"ROUND(-2.5)", -3},
                                         FunctionCase{"ROUND(-2.4)", -2}, FunctionCase{"ROUND(2.4999)", 2},
                                         FunctionCase{"ROUND(2147483647)", 2147483647},
                                         // Out of the 32-bit range the conversion gives the runtime's indefinite value.
                                         FunctionCase{"ROUND(1e10)", INT32_MIN},
                                         FunctionCase{"ROUND(-1e10)", INT32_MIN},
                                         FunctionCase{"ROUND(SQRT(-1))", INT32_MIN}));

// A single argument comes back as it is: AND(5) is 5 and OR(-1) is -1. With two or more the result
// is 1 or 0. XOR gives 1 when its two arguments agree. NOT treats 0.5 like 0, so a fraction below
// one does not count as true there.
INSTANTIATE_TEST_SUITE_P(Logic, KeywordFunctions,
                         testing::Values(FunctionCase{"TRUE", 1}, FunctionCase{"FALSE", 0}, FunctionCase{"NOT(0)", 1},
                                         FunctionCase{"NOT(1)", 0}, FunctionCase{"NOT(0.5)", 1},
                                         FunctionCase{"NOT(2)", 0}, FunctionCase{"AND(5)", 5},
                                         FunctionCase{"AND(5, 1)", 1}, FunctionCase{"AND(5, 1, 0)", 0},
                                         FunctionCase{"OR(0, 0, 3)", 1}, FunctionCase{"OR(0, 0)", 0},
                                         FunctionCase{"OR(-1)", -1}, FunctionCase{"XOR(1, 1)", 1},
                                         FunctionCase{"XOR(0, 0)", 1}, FunctionCase{"XOR(1, 0)", 0}));

struct ArityCase {
  const char* formula;
  int code;
};

class KeywordArity : public testing::TestWithParam<ArityCase> {};

TEST_P(KeywordArity, WrongArgumentCountIsAParseError) {
  EXPECT_EQ(Evaluate(GetParam().formula).code, GetParam().code) << GetParam().formula;
}

// Code 4 means another token was required: MAX(1) lacks its comma, and MAX(1, 2, 3) has a comma
// where the bracket should close. Code 5 means an operand was due, as in ABS() or after the comma
// in SUM(1,). TRUE is a bare word, so a bracket after it is left over.
INSTANTIATE_TEST_SUITE_P(Formulas, KeywordArity,
                         testing::Values(ArityCase{"MAX(1)", 4}, ArityCase{"MAX(1, 2, 3)", 4},
                                         ArityCase{"ABS(1, 2)", 4}, ArityCase{"ATAN2(1)", 4},
                                         ArityCase{"ATAN2(1; 2)", 4}, ArityCase{"ABS 1", 4}, ArityCase{"ABS()", 5},
                                         ArityCase{"SUM(1,)", 5}, ArityCase{"TRUE(1)", 4}));

// AND, OR and XOR read the number field as it stands, so a text argument
// keeps its kind and is not converted.
TEST(DGVurIzuFunctionsTest, LogicKeepsTextArguments) {
  const Evaluation single = Evaluate("AND(\"7\")");
  EXPECT_EQ(single.value.kind, ExpVariant::Text);
  EXPECT_EQ(single.value.text, "7");
  // Had the text been converted, OR would see 7 and give 1.
  EXPECT_EQ(Evaluate("OR(\"7\", 0)").value.x, 0);
}

TEST(DGVurIzuFunctionsTest, TextArgumentBecomesANumber) {
  const Evaluation result = Evaluate("ABS(\"-2\")");
  EXPECT_EQ(result.value.kind, ExpVariant::Number);
  EXPECT_EQ(result.value.x, 2);
}

// Seeding twice with 5 replays the same draws, so the two formulas must use up first and second in
// that order, one draw each. The result is argument * draw / 32767, so a draw of 32767 gives the
// argument itself.
TEST(DGVurIzuFunctionsTest, RandScalesTheRuntimeSequence) {
  Platform::CrtSrand(5);
  const int first = Platform::CrtRand();
  const int second = Platform::CrtRand();
  Platform::CrtSrand(5);
  EXPECT_DOUBLE_EQ(Evaluate("RAND(2)").value.x, 2.0 * first / 32767);
  EXPECT_DOUBLE_EQ(Evaluate("RAND(\"10\")").value.x, 10.0 * second / 32767);
}

TEST(DGVurIzuFunctionsTest, UntakenBranchDrawsNoRandomNumber) {
  Platform::CrtSrand(9);
  const int first = Platform::CrtRand();
  Platform::CrtSrand(9);
  EXPECT_EQ(Evaluate("IFV(0, RAND(100), 5)").value.x, 5);
  // The value 5 alone would not show that RAND was skipped, since its result could have been
  // computed and dropped. A draw made during evaluation would have moved the sequence on, and this
  // call would return the second number instead of the first.
  EXPECT_EQ(Platform::CrtRand(), first);
}

}  // namespace
