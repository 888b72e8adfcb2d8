/*
 * Runs the number, text, boolean, variant and point cells through their setters, evaluation,
 * typed-text checks, copying and comparison. Cells live on the stack of a test and are bound to
 * one fixture item where a formula has to run. After a step the tests compare the result code with
 * the value, unit and formula left behind, because a cell keeps these three separately and a call
 * may change one without the others. Steps within a test build on the state the earlier ones left,
 * so their order matters. Two rules recur: a GUARD formula refuses plain assignments but not
 * forced ones, and a failed evaluation keeps the old value.
 */
#include <string>

#include <gtest/gtest.h>

#include "model/formula/cells/FBool.h"
#include "model/formula/cells/FFloat.h"
#include "model/formula/cells/FPoint.h"
#include "model/formula/cells/FString.h"
#include "model/formula/cells/FVariant.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/testing/TestItem.h"

namespace {

class CellKindsTest : public ::testing::Test {
 protected:
  // Binds before the formula is set; a cell without an owner answers FR_CannotRun instead of
  // running its formula.
  template <typename Cell>
  void Own(Cell& cell, const char* formula) {
    cell.SetMaster(&m_item);
    cell.SetFormula(formula);
  }

  // As a fixture member the item outlives the cells in the test bodies that point to it. Its width
  // of 80 is what the half-width cells below turn into 40.
  TestItem m_item{80, 60};
};

// A fresh variant counts as a number until a setter or an evaluation gives it another kind.
TEST_F(CellKindsTest, FreshCells) {
  FBool flag;
  FString text;
  FFloat number;
  FVariant variant;
  EXPECT_EQ(flag.GetValueUnit(), VT_BOOL);
  EXPECT_EQ(text.GetValueUnit(), VT_STR);
  EXPECT_EQ(number.GetValueUnit(), VT_NUM);
  EXPECT_EQ(variant.GetValueUnit(), VT_NUM);
  EXPECT_EQ(number.GetRate(), 1);
  EXPECT_EQ(flag.GetMaster(), nullptr);
  EXPECT_EQ(number.GetValFlags(), 0u);
}

// A number result becomes true only above zero, so -1 is false although it is not zero. A text
// result is refused and the value set before stays.
TEST_F(CellKindsTest, BoolTakesNumbersAboveZeroAsTrue) {
  const struct {
    const char* formula;
    bool value;
  } cases[] = {{"0.5", true}, {"-1", false}, {"0", false}, {"3>2", true}};
  for (const auto& c : cases) {
    FBool cell;
    Own(cell, c.formula);
    // A fresh cell holds false; inverting it first makes the two false cases depend on Evaluate
    // storing its result.
    cell.InvertBool();
    EXPECT_EQ(cell.Evaluate(), FR_Done) << c.formula;
    EXPECT_EQ(cell.ResultBool(), c.value) << c.formula;
  }
  FBool text;
  Own(text, "\"yes\"");
  text.SetUndoVal(true);
  EXPECT_EQ(text.Evaluate(), FR_WrongResultKind);
  EXPECT_TRUE(text.ResultBool());
}

TEST_F(CellKindsTest, EvaluationByKind) {
  FFloat number;
  // The condition holds, so IFV picks 5, and doubling gives 10. The statement form below takes its
  // ELSE branch, as 2<1 fails.
  Own(number, "IFV(1>0,5,6)*2");
  EXPECT_EQ(number.Evaluate(), FR_Done);
  EXPECT_EQ(number.ResultFloat(), 10);
  number.SetFormula("IF(2<1) 1; ELSE 7;");
  EXPECT_EQ(number.Evaluate(), FR_Done);
  EXPECT_EQ(number.ResultFloat(), 7);

  FString text;
  Own(text, "\"a\"");
  EXPECT_EQ(text.Evaluate(), FR_Done);
  EXPECT_EQ(text.ResultStringU8(), "a");
  // The sum itself succeeds, but its result is a number, so the text cell answers with a code and
  // keeps the "a" of the run before.
  Own(text, "1+1");
  EXPECT_EQ(text.Evaluate(), FR_WrongResultKind);
  EXPECT_EQ(text.ResultStringU8(), "a");

  FFloat wrong;
  Own(wrong, "\"a\"");
  EXPECT_EQ(wrong.Evaluate(), FR_WrongResultKind);

  FVariant variant;
  Own(variant, "\"a\"");
  EXPECT_EQ(variant.Evaluate(), FR_Done);
  EXPECT_EQ(variant.GetValueUnit(), VT_STR);
  // The variant follows the kind of its latest result, from text back to number. Division of whole
  // numbers keeps the fraction: 7/2 is 3.5.
  variant.SetFormula("7/2");
  EXPECT_EQ(variant.Evaluate(), FR_Done);
  EXPECT_EQ(variant.GetValueUnit(), VT_NUM);
  EXPECT_EQ(variant.ResultDouble(), 3.5);
}

TEST_F(CellKindsTest, EvaluationFailuresAreCodesAndLeaveTheValue) {
  FFloat cell;
  // The closing parenthesis is missing. The exact code is left open; ruling out FR_CannotRun shows
  // that the interpreter did start and failed on the text.
  Own(cell, "2*(3");
  cell.SetFloatValue(4);
  const unsigned code = cell.Evaluate();
  EXPECT_NE(code, FR_Done);
  EXPECT_NE(code, FR_CannotRun);
  EXPECT_EQ(cell.ResultFloat(), 4);
  // The mark has to go on the failure path too: a cell that still carries it answers FR_CannotRun,
  // as the busy cell below does.
  EXPECT_FALSE(cell.IsValFlag(FValue::kEvaluating));
  // The state is static and so shared between evaluations; a failed run must hand it back as 0.
  EXPECT_EQ(DGVurIzu::S_State, 0);

  FFloat orphan;
  orphan.SetFormula("1");
  EXPECT_EQ(orphan.Evaluate(), FR_CannotRun);
  FFloat busy;
  Own(busy, "1");
  busy.AddValFlag(FValue::kEvaluating);
  EXPECT_EQ(busy.Evaluate(), FR_CannotRun);
}

// In rate mode the result is the rate times the owner's measure, here 0.5 * 80 = 40, and the
// formula text is not parsed.
TEST_F(CellKindsTest, RateModeEvaluatesWithoutTheInterpreter) {
  FFloat cell;
  cell.SetMaster(&m_item);
  cell.SetWidthFormula(0.5f, false);
  // Replaces the text but leaves the rate mode on; if Evaluate read the text, it would fail on the
  // open parenthesis.
  cell.CopyFormula("this would not parse (");
  EXPECT_EQ(cell.Evaluate(), FR_Done);
  EXPECT_EQ(cell.ResultFloat(), 40);
}

TEST_F(CellKindsTest, NumberSettersStoreTheirUnit) {
  FFloat cell;
  cell.SetResultBool(true);
  EXPECT_EQ(cell.GetValueUnit(), VT_BOOL);
  EXPECT_EQ(cell.GetValueString(), L"TRUE");
  cell.SetResultFloat(0.999f);
  EXPECT_EQ(cell.GetValueString(), L"0.999");
  cell.SetResultInt(-7);
  EXPECT_EQ(cell.GetValueUnit(), VT_INT);
  EXPECT_EQ(cell.GetValueString(), L"-7");
  // SetFloatValue leaves the unit at VT_INT, so the display shows a whole number. Conversion cuts
  // toward zero: -7.9 gives -7, not -8.
  cell.SetFloatValue(-7.9f);
  EXPECT_EQ(cell.ResultInt(), -7);
  EXPECT_EQ(cell.GetValueString(), L"-7");
  // A value beyond the int range is held at the largest int instead of overflowing.
  cell.SetFloatValue(1e30f);
  EXPECT_EQ(cell.ResultInt(), 2147483647);

  cell.SetFormula("GUARD(1)");
  cell.SetResultFloat(5);
  EXPECT_EQ(cell.GetValueUnit(), VT_INT);  // a refused set leaves the unit
  // Plain assignment respects the guard as well, so the cell still holds 1e30.
  cell = 5.0f;
  EXPECT_NE(cell.ResultFloat(), 5);
  // At 1e30 neighboring floats lie much further apart than 2, so the expected sum rounds back to
  // 1e30.
  cell += 2;
  EXPECT_EQ(cell.ResultFloat(), 1e30f + 2);
  // The forced setter drops the guarded formula and sets the unit, which the refused call above
  // did not.
  cell.SetResultFloatForce(5);
  EXPECT_TRUE(cell.IsNoFormula());
  EXPECT_EQ(cell.GetValueUnit(), VT_NUM);
  EXPECT_EQ(cell * 2.0f, 10);
}

// Assignment changes the value only; the formula stays and can overwrite that value at the next
// evaluation. With a GUARD formula the value is not changed either.
TEST_F(CellKindsTest, PlainAssignmentKeepsTheFormula) {
  FFloat number;
  number.SetFormula("1+1");
  number = 3.0f;
  EXPECT_EQ(number.ResultFloat(), 3);
  EXPECT_EQ(number.GetFormulaU8(), "1+1");
  FString text;
  text.SetFormula("\"a\"");
  text = std::string("b");
  EXPECT_EQ(text.ResultStringU8(), "b");
  FBool flag;
  flag.SetFormula("GUARD(0)");
  flag = true;
  EXPECT_FALSE(flag.ResultBool());
}

TEST_F(CellKindsTest, VariantDisplayAndResultTestsDiffer) {
  FVariant cell;
  cell.SetResultBool(true);
  // Changes the number but not the boolean unit. The display then shows TRUE for 0.5, while
  // ResultBool answers false for the same number.
  cell.SetUndoVal(0.5f, 0);
  EXPECT_EQ(cell.GetValueString(), L"TRUE");
  EXPECT_FALSE(cell.ResultBool());

  // Numbers show six significant digits, so a third ends after 0.333333 and a million switches to
  // an exponent. Text is shown in quotes, and its two UTF-8 bytes C3 A9 become the one character
  // U+00E9.
  const struct {
    void (*set)(FVariant&);
    const wchar_t* text;
  } cases[] = {
      {[](FVariant& c) { c.SetResultInt(12); }, L"12"},
      {[](FVariant& c) { c.SetResultDouble(1.0 / 3); }, L"0.333333"},
      {[](FVariant& c) { c.SetResultPoint(3, 4.5, false); }, L"3,4.5"},
      {[](FVariant& c) { c.SetResultStringU8("h\xC3\xA9"); }, L"\"h\u00E9\""},
      {[](FVariant& c) { c.SetResultDouble(1e6); }, L"1e+06"},
  };
  for (const auto& c : cases) {
    FVariant variant;
    c.set(variant);
    EXPECT_EQ(variant.GetValueString(), c.text);
  }
}

TEST_F(CellKindsTest, VariantSettersAndGuard) {
  FVariant cell;
  cell.SetResultDouble(2);
  cell.SetFormula("GUARD(2)");
  // Unlike the number cell, a variant whose guard refuses a text still changes its unit to VT_STR;
  // the text stays empty and the formula stays in place.
  cell.SetResultStringU8("x");
  EXPECT_EQ(cell.GetValueUnit(), VT_STR);
  EXPECT_EQ(cell.ResultStringU8(), "");
  EXPECT_EQ(cell.GetFormulaU8(), "GUARD(2)");
  // The last argument decides about the guard: false respects it and here leaves even the unit
  // alone, true removes the formula and stores the point.
  cell.SetResultPoint(1, 2, false);
  EXPECT_EQ(cell.GetValueUnit(), VT_STR);
  cell.SetResultPoint(1, 2, true);
  EXPECT_EQ(cell.GetValueUnit(), VT_PNT);
  EXPECT_TRUE(cell.IsNoFormula());
  EXPECT_EQ(cell.ResultPoint(), Gdiplus::PointF(1, 2));
  cell = std::string("t");
  EXPECT_EQ(cell.GetValueUnit(), VT_STR);
  cell = true;
  EXPECT_EQ(cell.GetValueUnit(), VT_BOOL);
  cell = 2.5;
  EXPECT_EQ(cell.GetValueUnit(), VT_NUM);
  cell.SetValuePoint(5, 6);
  EXPECT_EQ(cell.ResultFloat2(), 6);
}

// A typed constant is stored at once as value and unit and clears the formula, guarded or not. It
// needs no owner, as the unbound cells below show.
TEST_F(CellKindsTest, TypedTextConstantsReplaceEvenGuardedFormulas) {
  FFloat number;
  Own(number, "GUARD(Width)");
  EXPECT_EQ(number.CheckAndSetValueForce("12.5"), FR_Done);
  EXPECT_EQ(number.ResultFloat(), 12.5f);
  EXPECT_TRUE(number.IsNoFormula());

  const struct {
    const char* text;
    int unit;
  } variants[] = {{"1", VT_NUM}, {"TRUE", VT_BOOL}, {"\"abc\"", VT_STR}};
  for (const auto& c : variants) {
    FVariant variant;
    EXPECT_EQ(variant.CheckAndSetValueForce(c.text), FR_Done);
    EXPECT_EQ(variant.GetValueUnit(), c.unit) << c.text;
  }

  FString text;
  EXPECT_EQ(text.CheckAndSetValueForce("\"abc\""), FR_Done);
  EXPECT_EQ(text.ResultStringU8(), "abc");
  // A bare x without quotes is not taken as text; this cell without owner answers FR_NothingToDo
  // and keeps "abc".
  EXPECT_EQ(text.CheckAndSetValueForce("x"), FR_NothingToDo);
  EXPECT_EQ(text.ResultStringU8(), "abc");

  FBool flag;
  EXPECT_EQ(flag.CheckAndSetValueForce(""), FR_NothingToDo);
  EXPECT_EQ(flag.CheckAndSetValueForce("FALSE"), FR_Done);
}

// Typed text that is not a constant is run once as a trial, and only a successful one replaces the
// stored formula. A guard does not prevent this. The value stays, so 9 remains although 2*4 is 8.
TEST_F(CellKindsTest, TypedFormulasAreTriedThenStored) {
  FFloat number;
  Own(number, "GUARD(1)");
  number.SetFloatValue(9);
  EXPECT_EQ(number.CheckAndSetValueForce("2*4"), FR_Done);
  EXPECT_EQ(number.GetFormulaU8(), "2*4");
  EXPECT_EQ(number.ResultFloat(), 9);  // stored, not evaluated

  const unsigned failed = number.CheckAndSetValueForce("2*(");
  EXPECT_NE(failed, FR_Done);
  EXPECT_EQ(number.GetFormulaU8(), "2*4");
  // The flag is static; a trial that fails must reset it, or it would still be set when another
  // cell is evaluated.
  EXPECT_FALSE(DGVurIzu::S_CheckFlag);
  EXPECT_EQ(number.CheckAndSetValueForce("\"t\"+\"u\""), FR_WrongResultKind);

  FString text;
  Own(text, "");
  EXPECT_EQ(text.CheckAndSetValueForce("1+2"), FR_WrongResultKind);

  FVariant variant;
  Own(variant, "");
  // The value unit comes from the kind of the trial's result, before the stored formula is
  // evaluated.
  EXPECT_EQ(variant.CheckAndSetValueForce("\"a\"+\"b\""), FR_Done);
  EXPECT_EQ(variant.GetValueUnit(), VT_STR);
  EXPECT_EQ(variant.GetFormulaU8(), "\"a\"+\"b\"");
}

// The second argument chooses between checking only and also storing.
TEST_F(CellKindsTest, FormulaCheckAppliesThroughTheGuardedSetter) {
  FFloat number;
  Own(number, "");
  std::string formula = "3*3";
  EXPECT_EQ(number.IsValidFormula(formula, false), FR_Done);
  EXPECT_TRUE(number.IsNoFormula());
  EXPECT_EQ(number.IsValidFormula(formula, true), FR_Done);
  EXPECT_EQ(number.GetFormulaU8(), "3*3");

  std::string text = "\"x\"";
  EXPECT_EQ(number.IsValidFormula(text, true), FR_WrongResultKind);
  EXPECT_EQ(number.GetFormulaU8(), "3*3");

  FFloat guarded;
  Own(guarded, "GUARD(1)");
  // FR_Done says that the formula is valid, not that it was stored: the guard silently keeps the
  // old one.
  EXPECT_EQ(guarded.IsValidFormula(formula, true), FR_Done);
  EXPECT_EQ(guarded.GetFormulaU8(), "GUARD(1)");

  FVariant variant;
  Own(variant, "");
  EXPECT_EQ(variant.IsValidFormula(text, true), FR_Done);
  EXPECT_EQ(variant.GetValueUnit(), VT_STR);
}

TEST_F(CellKindsTest, CopiesTakeValueAndFormulaNotLinks) {
  FFloat precedent;
  FFloat source;
  source.SetMaster(&m_item);
  source.SetWidthFormula(0.5f, false);
  source.SetResultInt(0);
  source.SetValueUnit(VT_INT);
  source.SetFloatValue(3);
  source.SetFormula("Width*0.5");
  source.AddValFlag(FValue::kRateWidth | FValue::kDirty);
  // Gives the source a precedent, so that the empty list of the target below proves that links are
  // not copied.
  precedent.AddRelation(&source);

  FFloat target;
  target.SetValueUnit(10011);
  // Assignment carries the value, the formula and the rate mode, but not kDirty, the unit, the
  // links or the owner.
  target = source;
  EXPECT_EQ(target.ResultFloat(), 3);
  EXPECT_EQ(target.GetFormulaU8(), "Width*0.5");
  EXPECT_EQ(target.GetValFlags(), FValue::kRateWidth);
  EXPECT_EQ(target.GetValueUnit(), 10011);  // the unit stays the target's
  EXPECT_TRUE(target.GetPrecedents().empty());
  EXPECT_EQ(target.GetMaster(), nullptr);

  // The copy constructor takes less than assignment: the rate mode is lost and the unit is VT_NUM,
  // although the source has VT_INT.
  FFloat copy(source);
  EXPECT_EQ(copy.GetValFlags(), 0u);
  EXPECT_EQ(copy.GetValueUnit(), VT_NUM);

  // A plain source leaves no formula, rate mode or link behind.
  FFloat plain;
  plain.SetFloatValue(7);
  // Makes copy a dependent of target. The assignment below must undo the link on both sides, or
  // copy would go on listing target as a precedent.
  target.AddRelation(&copy);
  target = plain;
  EXPECT_EQ(target.ResultFloat(), 7);
  EXPECT_TRUE(target.IsNoFormula());
  EXPECT_EQ(target.GetValFlags(), 0u);
  EXPECT_TRUE(target.GetDependents().empty());
  EXPECT_FALSE(copy.IsPrecedent(&target));

  // Boolean cells do take over the unit on assignment, unlike the number cells above.
  FBool flagSource;
  flagSource.SetValueUnit(VT_INT);
  FBool flagTarget;
  flagTarget = flagSource;
  EXPECT_EQ(flagTarget.GetValueUnit(), VT_INT);

  FString textSource;
  textSource = std::string("t");
  // A copied text cell names VT_NUM instead of VT_STR; the comparison below still finds them
  // equal, so it does not look at the unit.
  FString textCopy(textSource);
  EXPECT_EQ(textCopy.GetValueUnit(), VT_NUM);
  EXPECT_TRUE(textCopy == textSource);

  FVariant guardedTarget;
  guardedTarget.SetFormula("GUARD(1)");
  FVariant variantSource;
  variantSource.SetFormula("2");
  guardedTarget = variantSource;
  EXPECT_EQ(guardedTarget.GetFormulaU8(), "GUARD(1)");
}

// Numbers compare with a tolerance: a difference of 0.00008 counts as equal, one of 0.00019 does
// not. The formula takes part too, so cells with equal values differ once only one has a formula.
TEST_F(CellKindsTest, Equality) {
  FFloat a;
  FFloat b;
  a.SetFloatValue(1.00001f);
  b.SetFloatValue(1.00009f);
  EXPECT_TRUE(a == b);
  b.SetFloatValue(1.0002f);
  EXPECT_TRUE(a != b);
  b.SetFloatValue(1.00001f);
  b.SetFormula("1");
  EXPECT_TRUE(a != b);

  FString s;
  FString t;
  s = std::string("x");
  t = std::string("x");
  t.SetFormula("\"x\"");
  EXPECT_TRUE(s != t);
}

TEST_F(CellKindsTest, PointCells) {
  FPoint point(Gdiplus::PointF(1, 2));
  point.X.SetFormula("GUARD(1)");
  // The coordinates are guarded separately: X keeps 1 and Y takes 6. The += below passes the guard
  // and moves both, to 2 and 7.
  point = Gdiplus::PointF(5, 6);
  EXPECT_EQ(point.ResultPointF(), Gdiplus::PointF(1, 6));
  point += Gdiplus::PointF(1, 1);
  EXPECT_EQ(static_cast<Gdiplus::PointF>(point), Gdiplus::PointF(2, 7));

  point.Y.SetWidthFormula(0.5f, false);
  // Copying a point keeps the rate mode of its coordinates, which the copy constructor of a number
  // cell drops.
  FPoint copy(point);
  EXPECT_TRUE(copy.Y.IsValFlag(FValue::kRateWidth));
  EXPECT_EQ(copy.X.GetFormulaU8(), "GUARD(1)");

  point.X.SetMaster(&m_item);
  point.Y.SetMaster(&m_item);
  point.Evaluate();
  EXPECT_EQ(point.ResultPointF(), Gdiplus::PointF(1, 40));  // GUARD(1) is 1
}

}  // namespace
