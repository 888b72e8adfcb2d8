/*
 * Checks the static interpreter state that evaluations share, such as the scanner's position and
 * buffer, the current token, the context pointer and the result. A probe starts an evaluation by
 * hand, stops in the middle and takes snapshots, which show whether SaveState and ResetState bring
 * an interrupted evaluation back exactly. Other tests cover what a failed evaluation leaves
 * behind, which names the dependency scan hands on, the nesting limit and random input. Since the
 * state outlives a test, the fixture clears it after each one.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "model/formula/cells/FValue.h"
#include "model/formula/engine/ExpToken.h"
#include "model/formula/engine/tests/FormulaEval.h"

namespace {

// Looks at the interpreter's state between the steps of an evaluation.
class StateProbe : public DGVurIzu {
 public:
  struct Snapshot {
    ExpState state;
    bool check;
    int pos, len, nextPos, nextLen, buffPos, inputLen, sym;
    char ch;
    std::string buffer;
    void* data;
    double result;
    bool operator==(const Snapshot&) const = default;
  };

  static Snapshot Take() {
    // The values are matched by position, so their order must follow the fields of Snapshot. The
    // buffer is copied into a string, which keeps the snapshot intact when a later evaluation
    // reuses the static one.
    return {S_State,    S_CheckFlag, S_Pos, S_Len,    S_NextPos, S_NextLen, S_BuffPos,
            S_InputLen, Sym,         S_ch,  S_Buffer, S_Data,    gresult.x};
  }

  // Starts an evaluation of formula by hand and stops after `tokens` tokens.
  static void StartEvaluation(const char* formula, int tokens, void* context) {
    S_State = ExpEvaluating;
    S_Data = context;
    S_Reset(formula);
    Sym = S_Get();
    // The first token is already in Sym, so after the loop Sym holds token number tokens + 1. With
    // "10 + 20 * 3" and 2 that is 20, and TokTimes comes next.
    for (int i = 0; i < tokens; ++i) Sym = S_Get();
    // A recognizable result that an inner evaluation replaces, so a snapshot shows whether
    // gresult.x was restored.
    gresult.x = 42;
  }

  static int NextToken() { return Sym = S_Get(); }
  static std::string_view PreviousText() { return LexString(); }
};

class DGVurIzuStateTest : public testing::Test {
 protected:
  // A test may stop in the middle of an evaluation or leave the check flag set, and both would
  // carry over into the next test through the statics.
  void TearDown() override { DGVurIzu::ClearState(); }
};

TEST_F(DGVurIzuStateTest, NestedEvaluationLeavesTheOuterStateAsItWas) {
  int context = 0;
  StateProbe::StartEvaluation("10 + 20 * 3", 2, &context);
  DGVurIzu::SetCheckFlag(true);
  const StateProbe::Snapshot outer = StateProbe::Take();

  DGVurIzu::SaveState();
  // Flips the flag after saving, so the comparison below fails unless ResetState brings true back.
  DGVurIzu::SetCheckFlag(false);
  const Evaluation inner = Evaluate("(1+2)*3");
  DGVurIzu::ResetState();

  EXPECT_EQ(inner.value.x, 9);
  EXPECT_EQ(StateProbe::Take(), outer);
  // Scanning on from 20 to the multiplication sign shows that the outer formula can really be
  // continued, beyond its fields being equal.
  EXPECT_EQ(StateProbe::NextToken(), TokTimes);
  EXPECT_EQ(StateProbe::PreviousText(), "20");
}

TEST_F(DGVurIzuStateTest, SavedStatesNestAndUnwindInOrder) {
  StateProbe::StartEvaluation("1+2", 1, nullptr);
  const StateProbe::Snapshot first = StateProbe::Take();
  DGVurIzu::SaveState();
  StateProbe::StartEvaluation("SUM(4, 5)", 3, nullptr);
  const StateProbe::Snapshot second = StateProbe::Take();
  DGVurIzu::SaveState();
  // Overwrites the second state. The first ResetState must then bring back SUM(4, 5) stopped at
  // its comma, and the next one 1+2 stopped at its plus sign.
  Evaluate("7");
  DGVurIzu::ResetState();
  EXPECT_EQ(StateProbe::Take(), second);
  DGVurIzu::ResetState();
  EXPECT_EQ(StateProbe::Take(), first);
}

TEST_F(DGVurIzuStateTest, ResetStateWithoutSaveDoesNothing) {
  StateProbe::StartEvaluation("a.b", 1, nullptr);
  const StateProbe::Snapshot before = StateProbe::Take();
  DGVurIzu::ResetState();
  EXPECT_EQ(StateProbe::Take(), before);
}

TEST_F(DGVurIzuStateTest, FailureLeavesTheStateForTheCallerToClear) {
  ExpVariant result;
  try {
    DGVurIzu::Interprete("1 2", result, nullptr);
    FAIL() << "text after the formula was accepted";
  } catch (const DGException& e) {
    EXPECT_EQ(e.GetErrorCode(), 4);
  }
  // Interprete throws without going back to idle. A caller that catches the exception has to call
  // ClearState, which also lowers the check flag.
  EXPECT_EQ(DGVurIzu::S_State, ExpEvaluating);
  DGVurIzu::SetCheckFlag(true);
  DGVurIzu::ClearState();
  EXPECT_EQ(DGVurIzu::S_State, ExpIdle);
  EXPECT_FALSE(DGVurIzu::S_CheckFlag);
}

TEST_F(DGVurIzuStateTest, SuccessReturnsToIdle) {
  ExpVariant result;
  EXPECT_TRUE(DGVurIzu::Interprete("1", result, nullptr));
  EXPECT_EQ(DGVurIzu::S_State, ExpIdle);
}

TEST_F(DGVurIzuStateTest, MissingFormulaIsEmptyNotTheRestOfTheLastOne) {
  // Leaves the scanner at the plus sign with 6 still unread. A null formula must not pick that
  // text up, but fail with 5.
  StateProbe::StartEvaluation("5 + 6", 1, nullptr);
  DGVurIzu::ClearState();
  ExpVariant result;
  try {
    DGVurIzu::Interprete(nullptr, result, nullptr);
    FAIL() << "the rest of the last formula was evaluated";
  } catch (const DGException& e) {
    EXPECT_EQ(e.GetErrorCode(), 5);
  }
}

TEST_F(DGVurIzuStateTest, FormatFormulaWaitsForARunningEvaluation) {
  std::string formula = "width*2";
  DGVurIzu::S_State = ExpEvaluating;
  EXPECT_EQ(DGVurIzu::FormatFormula(formula, nullptr), 2);
  EXPECT_EQ(formula, "width*2");
  DGVurIzu::ClearState();
  // A number and a quoted text hold no names to look up, so this succeeds without an item, and
  // Width inside the quotes stays as it is.
  std::string constant = "1+\"Width\"";
  EXPECT_EQ(DGVurIzu::FormatFormula(constant, nullptr), 1);
  EXPECT_EQ(constant, "1+\"Width\"");
  // Without an item there is no canonical spelling for the names.
  EXPECT_EQ(DGVurIzu::FormatFormula(formula, nullptr), 2);
  EXPECT_EQ(formula, "width*2");
}

// A malformed name path must not escape as an exception into a file load.
TEST_F(DGVurIzuStateTest, FormatFormulaReportsAMalformedPathAsACode) {
  std::string formula = "Width.";
  EXPECT_EQ(DGVurIzu::FormatFormula(formula, nullptr), 4);
  EXPECT_EQ(formula, "Width.");
  EXPECT_EQ(DGVurIzu::S_State, ExpIdle);
}

struct DependencyCase {
  const char* formula;
  int code;  // 1 when the scan succeeds
};

class DependencyScan : public DGVurIzuStateTest, public testing::WithParamInterface<DependencyCase> {};

// The cell has no owner item, so every path that the scan hands on fails
// with 20; formulas whose names the scan must skip succeed.
TEST_P(DependencyScan, HandsOnOnlyTheNamesThatCount) {
  FValue cell;
  cell.SetFormulaForce(GetParam().formula);
  // BuildDependents reports these failures by throwing, so 1 stays in place when nothing is thrown
  // and matches the table's success code.
  int code = 1;
  try {
    EXPECT_TRUE(DGVurIzu::BuildDependents(&cell));
    EXPECT_EQ(DGVurIzu::S_State, ExpIdle);
  } catch (const DGException& e) {
    code = e.GetErrorCode();
  }
  EXPECT_EQ(code, GetParam().code) << GetParam().formula;
}

// Both branches of an IF are scanned whatever its condition, so Height after IF(0) counts. Quoted
// text is skipped in general and as the target of SETVAL, but counts as a name in SETF and NOTV.
// SETVAL hands on names in its value, while SETEXP hands on none. An unquoted target in SETF is
// refused with 4, whereas stray characters such as & or a tab do not stop the scan.
INSTANTIATE_TEST_SUITE_P(
    Formulas, DependencyScan,
    testing::Values(DependencyCase{"1+2*3", 1}, DependencyCase{"", 1}, DependencyCase{"\"Width\"+1", 1},
                    DependencyCase{"TRIGGER(\"Width\")", 1}, DependencyCase{"SETVAL(\"Width\", 2)", 1},
                    DependencyCase{"SETEXP(\"Width\", Height*2)", 1}, DependencyCase{"IF(1) 2; ELSE 3;", 1},
                    DependencyCase{"\"unterminated Width", 1}, DependencyCase{"1e+3 & | \t", 1},
                    DependencyCase{"Width*2", 20}, DependencyCase{"IF(0) 1; ELSE Height;", 20},
                    DependencyCase{"1;@Parent.Var.ISize", 20}, DependencyCase{"SETF(\"Width\", 1)", 20},
                    DependencyCase{"SETVAL(\"Width\", Height)", 20}, DependencyCase{"NOTV(\"A\")", 20},
                    DependencyCase{"SETF(Width, 1)", 4}, DependencyCase{"NOTV(\"A\"", 4}, DependencyCase{"a.", 4}));

TEST_F(DGVurIzuStateTest, DependencyScanOfNoCell) { EXPECT_FALSE(DGVurIzu::BuildDependents(nullptr)); }

// Nesting beyond the fixed limit is refused instead of exhausting the stack.
TEST_F(DGVurIzuStateTest, DeepNestingFailsWithItsCode) {
  const int limit = DGVurIzu::kMaxNesting;
  // Repeats open before core and close after it: nested("(", 2, "1", ")") gives ((1)).
  const auto nested = [](const std::string& open, int depth, const std::string& core, const std::string& close) {
    std::string formula;
    for (int i = 0; i < depth; ++i) formula += open;
    formula += core;
    for (int i = 0; i < depth; ++i) formula += close;
    return formula;
  };
  // The edge of the limit: limit - 1 pairs of parentheses still give 1, while limit pairs fail
  // with 15.
  EXPECT_EQ(Evaluate(nested("(", limit - 1, "1", ")")).value.x, 1);
  EXPECT_EQ(Evaluate(nested("(", limit, "1", ")")).code, 15);
  // No operand and no closing parentheses follow, and the code is still 15, because the limit is
  // reached before the missing text is.
  EXPECT_EQ(Evaluate(nested("(", 100000, "", "")).code, 15);
  EXPECT_EQ(Evaluate(nested("-", 100000, "x", "")).code, 15);
  EXPECT_EQ(Evaluate(nested("ABS(", 100000, "1", ")")).code, 15);
  EXPECT_EQ(Evaluate(nested("IF(1) ", 100000, "1", "; ELSE 2;")).code, 15);
  // Here the nested conditions sit in the branch that is not taken; skipping it is bound by the
  // same limit.
  EXPECT_EQ(Evaluate(nested("IF(0) ", 100000, "1", "; ELSE 2;")).code, 15);
  // A modest depth works again, so the levels counted by the failed formulas do not stay behind.
  EXPECT_EQ(Evaluate(nested("(", 20, "2", ")")).value.x, 2);

  FValue cell;
  // The scan hands on no names from the arguments of SETEXP, yet it still walks through them and
  // has to stop at the limit.
  cell.SetFormulaForce(nested("SETEXP(\"a\", (", 100000, "1", "))"));
  EXPECT_THROW(DGVurIzu::BuildDependents(&cell), DGException);
}

// Any text from a file gives a value or an error code; never a crash.
TEST_F(DGVurIzuStateTest, ArbitraryTextNeverBreaksTheInterpreter) {
  const std::string alphabet = "0123456789.eE+-*/^()\",;@=!<>&| \t\nABCIFELSEGUARDSETFNOTVxyzW_\xC3\xA9\x80";
  const std::set<int> codes = {1, 4, 5, 9, 11, 15, 18};
  // The fixed seed gives the same 20,000 formulas in each run, so a failure can be reproduced.
  std::mt19937 random(1234);
  for (int i = 0; i < 20000; ++i) {
    // The length runs from 0 to 23, which lets empty formulas occur as well.
    std::string formula(random() % 24, ' ');
    for (char& c : formula) c = alphabet[random() % alphabet.size()];
    const Evaluation result = Evaluate(formula);
    EXPECT_TRUE(codes.count(result.code)) << result.code << " for " << formula;
    // FormatFormula may write into its argument; the copy keeps the formula intact for the failure
    // message.
    std::string copy = formula;
    EXPECT_NO_THROW(DGVurIzu::FormatFormula(copy, nullptr)) << formula;
  }
}

}  // namespace
