/*
 * Pins down the grammar of formulas by evaluating strings, nearly all of them without a cell, so
 * that no name can be looked up. The parameterised suites split by outcome: numbers, texts, and
 * error codes, with code 1 as success. Among the errors, 4 is a wrong or missing token, 5 a
 * missing operand, 11 a refused number and 18 a name used without a cell. The closing tests cover
 * the length limit of numbers, a result object that already holds a value, and independence from
 * the process locale, which is changed and then put back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "model/formula/engine/tests/FormulaEval.h"

namespace {

struct NumberCase {
  const char* formula;
  double value;
};

class GrammarNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(GrammarNumbers, Evaluate) {
  const Evaluation result = Evaluate(GetParam().formula);
  ASSERT_EQ(result.code, 1) << GetParam().formula;
  EXPECT_EQ(result.value.kind, ExpVariant::Number) << GetParam().formula;
  EXPECT_DOUBLE_EQ(result.value.x, GetParam().value) << GetParam().formula;
}

// Powers group from the left: 2^3^2 is 8^2 = 64, not 2^9. Comparison binds weaker than addition,
// so 1+2<4 compares 3 with 4. A leading "=" is skipped, and division by zero gives back the
// dividend, so 8/0 is 8.
INSTANTIATE_TEST_SUITE_P(Precedence, GrammarNumbers,
                         testing::Values(NumberCase{"1+2*3", 7}, NumberCase{"2*3^2", 36}, NumberCase{"2^3^2", 64},
                                         NumberCase{"(1+2)*3", 9}, NumberCase{"7-2-1", 4}, NumberCase{"8/2/2", 2},
                                         NumberCase{"=1+2", 3}, NumberCase{"1+2<4", 1}, NumberCase{"1.e5", 100000},
                                         NumberCase{"1e-3", 0.001}, NumberCase{"8/0", 8},
                                         NumberCase{"  2 * ( 3 + 4 )  ", 14}));

// A minus right before a numeral binds tighter than "^", so -2^2 is (-2)^2 = 4. Before a bracket
// the power comes first, so -(2)^2 is -4. Changing either rule alters the results of existing
// formulas.
INSTANTIATE_TEST_SUITE_P(UnaryMinus, GrammarNumbers,
                         testing::Values(NumberCase{"-2^2", 4}, NumberCase{"-(2)^2", -4}, NumberCase{"-2*3", -6},
                                         NumberCase{"- -2", 2}, NumberCase{"1+-2", -1}, NumberCase{"-\"2.5\"", -2.5}));

// Equality allows a small difference: 1e-8 apart still satisfies <=, 1e-7 apart is no longer
// equal. The test for > has no such margin, so 1.00000001 is both <= 1 and > 1. "=" inside a
// formula compares like "==". Chains run from the left on the 1 or 0 so far: 3>2>1 becomes 1>1,
// which is 0.
INSTANTIATE_TEST_SUITE_P(Comparisons, GrammarNumbers,
                         testing::Values(NumberCase{"0.1+0.2==0.3", 1}, NumberCase{"0.1+0.2=0.3", 1},
                                         NumberCase{"1.00000001<=1", 1}, NumberCase{"1.00000001>1", 1},
                                         NumberCase{"1.0000001==1", 0}, NumberCase{"2!=2", 0}, NumberCase{"1>=1", 1},
                                         NumberCase{"1<1", 0}, NumberCase{"1<2<3", 1}, NumberCase{"3>2>1", 0}));

INSTANTIATE_TEST_SUITE_P(
    Conditions, GrammarNumbers,
    testing::Values(NumberCase{"IF(1>0) 1; ELSE 2;", 1}, NumberCase{"IF(0>0) 1; ELSE 2;", 2},
                    // The untaken branch is not evaluated: the assignment would fail without a cell.
                    NumberCase{"IF(0>0) SETF(\"Width\", 5); ELSE 2;", 2}, NumberCase{"IF(1>0) 3; ELSE Width;", 3},
                    // "&&" and "||" bind equally, left to right.
                    NumberCase{"IF(1>0 || 0>0 && 0>0) 1; ELSE 2;", 2}, NumberCase{"IF(0.5) 1; ELSE 2;", 1},
                    NumberCase{"IF(-1 || 0) 1; ELSE 2;", 2}, NumberCase{"IFV(2>1, 10, 20)", 10},
                    NumberCase{"IFV(1, 10, NOTV(\"A\"))", 10}, NumberCase{"IFV(0, 10, 20)+1", 21},
                    NumberCase{"GUARD(5*2)", 10}, NumberCase{"1;@Parent.Var.ISize", 1}, NumberCase{"2;@a;@b.c", 2}));

// One number beside "+" is enough to make it add; the other operators convert texts on both sides.
// Conversion reads the number at the start and ignores the rest: " 1.5e1abc" counts as 15, doubled
// to 30. A text with no leading number counts as 0, so "abc"+1 is 1.
INSTANTIATE_TEST_SUITE_P(Texts, GrammarNumbers,
                         testing::Values(NumberCase{"\"12\"+3", 15}, NumberCase{"3+\"12\"", 15},
                                         NumberCase{"\"5\"-\"2\"", 3}, NumberCase{"\"12\"*\"2\"", 24},
                                         NumberCase{"\"7\"/0", 7}, NumberCase{"\"2\"^3", 8},
                                         NumberCase{"\" 1.5e1abc\"*2", 30}, NumberCase{"\"abc\"+1", 1}));

struct TextCase {
  const char* formula;
  const char* text;
};

class GrammarTexts : public testing::TestWithParam<TextCase> {};

TEST_P(GrammarTexts, Evaluate) {
  const Evaluation result = Evaluate(GetParam().formula);
  ASSERT_EQ(result.code, 1) << GetParam().formula;
  EXPECT_EQ(result.value.kind, ExpVariant::Text) << GetParam().formula;
  EXPECT_EQ(result.value.text, GetParam().text) << GetParam().formula;
}

// Between two texts "+" joins them. The literals with escapes are split before the "e" because it
// is a hex digit and would otherwise become part of \x9F. TSTR writes six significant digits, so
// 1000000 turns into 1e+06.
INSTANTIATE_TEST_SUITE_P(Formulas, GrammarTexts,
                         testing::Values(TextCase{"\"ab\"+\"cd\"", "abcd"}, TextCase{"\"a b\"", "a b"},
                                         TextCase{"\"\"", ""},
                                         TextCase{"\"Gr\xC3\xB6\xC3\x9F"
                                                  "e\"",
                                                  "Gr\xC3\xB6\xC3\x9F"
                                                  "e"},
                                         TextCase{"IF(1) \"yes\"; ELSE \"no\";", "yes"},
                                         TextCase{"IFV(0, \"yes\", \"no\")", "no"}, TextCase{"TSTR(1.5)", "1.5"},
                                         TextCase{"TSTR(1/3)", "0.333333"}, TextCase{"TSTR(1000000)", "1e+06"}));

struct ErrorCase {
  const char* formula;
  int code;
};

class GrammarErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(GrammarErrors, FailWithTheirCode) {
  EXPECT_EQ(Evaluate(GetParam().formula).code, GetParam().code) << GetParam().formula;
}

// The whole string must be used up: "1 2" and "2x" leave a token over. Trailing spaces are fine,
// but a trailing newline is not skipped. Keywords cannot serve as name parts, as in Parent.IF, and
// the target of SETF must be a quoted text.
INSTANTIATE_TEST_SUITE_P(MissingTokens, GrammarErrors,
                         testing::Values(ErrorCase{"1 2", 4}, ErrorCase{"(1+2", 4}, ErrorCase{"\"abc\" \"d\"", 4},
                                         ErrorCase{"IF(1) 2 ELSE 3;", 4}, ErrorCase{"IF(1) 2; 3;", 4},
                                         ErrorCase{"IF(1) 2; ELSE 3", 4}, ErrorCase{"IFV(1, 2)", 4},
                                         ErrorCase{"GUARD 1", 4}, ErrorCase{"1;Width", 4}, ErrorCase{"1;@", 4},
                                         ErrorCase{"1;@2", 4}, ErrorCase{"a.", 4}, ErrorCase{"Parent.IF", 4},
                                         ErrorCase{"SETF(Width, 1)", 4}, ErrorCase{"SETF(\"Width\" 1)", 4},
                                         ErrorCase{"NOTV(\"A\"", 4}, ErrorCase{"PI()", 4}, ErrorCase{"1 & 2", 4},
                                         ErrorCase{"1\n", 4}, ErrorCase{"2x", 4}));

// These fail where an operand has to begin. There is no unary plus, and an exponent may carry a
// minus but not a plus, so 1e-3 is a number while 1e+3 is refused. A tab is not skipped as a space
// is.
INSTANTIATE_TEST_SUITE_P(NoOperand, GrammarErrors,
                         testing::Values(ErrorCase{")", 5}, ErrorCase{"", 5}, ErrorCase{"1+", 5}, ErrorCase{"ELSE", 5},
                                         ErrorCase{"+1", 5}, ErrorCase{"*", 5}, ErrorCase{"\t1", 5},
                                         ErrorCase{"\xC3\xA9", 5}, ErrorCase{"1e+3", 5},
                                         ErrorCase{"IF() 1; ELSE 2;", 5}, ErrorCase{"SUM()", 5},
                                         // After a "," among the arguments of a named function an argument must follow.
                                         ErrorCase{"STRSAME(\"a\",)", 5}, ErrorCase{"STRSAME(,\"a\")", 5}));

// An open quote gives 4 even where an operand was due: 1+" fails with 4, although 1+ alone gives
// 5.
INSTANTIATE_TEST_SUITE_P(UnterminatedTexts, GrammarErrors,
                         testing::Values(ErrorCase{"\"abc", 4}, ErrorCase{"\"", 4}, ErrorCase{"1+\"", 4},
                                         ErrorCase{"\"a\"+\"b", 4}));

// Numbers that a double cannot hold, or longer than a token may be, are
// refused instead of being read as some other value.
INSTANTIATE_TEST_SUITE_P(HugeNumbers, GrammarErrors,
                         testing::Values(ErrorCase{"1e999", 11}, ErrorCase{"-1e400", 11},
                                         ErrorCase{"IF(0) 1e999; ELSE 1;", 11}));

// Without a cell no name can be resolved; the assigning and notifying forms
// reach their target only when evaluated.
INSTANTIATE_TEST_SUITE_P(NoCell, GrammarErrors,
                         testing::Values(ErrorCase{"Width", 18}, ErrorCase{"Parent.Width*2", 18},
                                         ErrorCase{"STRSAME(\"a\", \"b\")", 18}, ErrorCase{"SETF(\"Width\", 1)", 18},
                                         ErrorCase{"SETEXP(\"Width\", \"2\")", 18},
                                         ErrorCase{"SETVAL(\"Width\", 1)", 18},
                                         ErrorCase{"NOTV(\"Actions.A1.Checked\")", 18},
                                         ErrorCase{"TRIGGER(\"Width\")", 18}));

// These values would fit a double: 300 ones are about 1.1e299, and the last one is 1e-301. It is
// therefore the length of the token that is refused, and 254 digits are still accepted.
TEST(DGVurIzuGrammarTest, LongNumberIsRefused) {
  EXPECT_EQ(Evaluate(std::string(300, '1')).code, 11);
  EXPECT_EQ(Evaluate(std::string(254, '1')).code, 1);
  EXPECT_EQ(Evaluate("0." + std::string(300, '0') + "1").code, 11);
}

// The object passed in already holds a point, so the evaluation must set the kind and x itself and
// not count on a fresh result. The null cell does no harm here, since the formula uses no name.
TEST(DGVurIzuGrammarTest, ResultStartsFromTheCallersValue) {
  ExpVariant result;
  result.kind = ExpVariant::Point;
  result.y = 7;
  ASSERT_TRUE(DGVurIzu::Interprete("2", result, nullptr));
  EXPECT_EQ(result.kind, ExpVariant::Number);
  EXPECT_EQ(result.x, 2);
}

TEST(DGVurIzuGrammarTest, NumbersIgnoreTheProcessLocale) {
  // The copy is needed because the string returned by setlocale may be overwritten by the next
  // call.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // A failed setlocale leaves the locale unchanged, so skipping here needs no restore.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no locale with a decimal comma";
  // Covers a numeral, a quoted number and number output, the three places where a decimal comma
  // could creep in. Reading 1.5 by the German locale would stop at the point and give 1.
  const Evaluation sum = Evaluate("1.5+\"0.25\"");
  const Evaluation text = Evaluate("TSTR(2.5)");
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(sum.value.x, 1.75);
  EXPECT_EQ(text.value.text, "2.5");
}

}  // namespace
