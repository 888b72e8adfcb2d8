// The translation of an imported drawing's formulas into the formula
// language: names, units, references to shapes and the page, and the y axis
// turned over for vertical cells.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/geometry/DGShape.h"
#include "model/import/DrawingFormulaTranslator.h"

namespace {

struct TranslationCase {
  const char* formula;
  // What the formula's cell is measured against. In the cases below 0 keeps the direction, while 1
  // turns the value over within Height, 2 within Parent.Height, 3 within TEXTHEIGHT and 4 within
  // Page.Height.
  int kind;
  const char* expected;
};

// Each test gets a fresh translator, whose fail count and logs add up over the test's Convert
// calls; the checks at a test's end therefore depend on the number and order of its cases.
class DrawingFormulaTranslatorTest : public ::testing::Test {
 protected:
  DrawingFormulaTranslatorTest() {
    shape.AddRef();
    // Log lines begin with this name, as in "Shape Box : PinX*2".
    shape.SetNameU8("Box");
  }
  ~DrawingFormulaTranslatorTest() override {
    // The shape lives on the stack; the reference only keeps Release away.
  }

  ::testing::AssertionResult Translates(const TranslationCase& c) {
    // Convert rewrites the string in place, so it works on a copy and the case's own text stays
    // for the messages.
    std::string formula = c.formula;
    if (!translator.Convert(formula, c.kind, {&shape, false, &shapeIds}))
      return ::testing::AssertionFailure() << c.formula << " failed";
    if (formula != c.expected)
      return ::testing::AssertionFailure() << c.formula << " gave " << formula << ", not " << c.expected;
    return ::testing::AssertionSuccess();
  }

  DGShape shape;
  // Maps the drawing's sheet ids to item ids: Sheet.7 becomes Shape12, and Sheet.9 has no entry
  // and must fail.
  std::map<int, unsigned long> shapeIds{{7, 12}};
  DrawingFormulaTranslator translator;
};

// Lengths come out at 96 to the inch, so 0.25 in gives 24. A Scratch row n is spread over two
// Numbers rows: A2 goes to row 2 * 2 - 1 = 3, D2 to row 2 * 2 = 4.
TEST_F(DrawingFormulaTranslatorTest, NamesUnitsAndReferencesAreRewritten) {
  const TranslationCase cases[] = {
      {"Width*0.5", 0, "Width*0.5"},
      {"=Width*0.5", 0, "Width*0.5"},
      {"IF(Width>1,2,3)", 0, "IFV(Width>1,2,3)"},
      {"Geometry1.X1", 0, "Geometry1.X1"},
      {"Connections.X2", 0, "CPoints.X2"},
      {"User.Row_3", 0, "Var.Row_3"},
      {"Scratch.D2", 0, "Numbers.Y4"},
      {"Scratch.C3", 0, "Numbers.X6"},
      {"Scratch.A2", 0, "Numbers.A3"},
      {"ThePage!PageHeight*0.5", 0, "Page.Height*0.5"},
      {"Sheet.7!Width", 0, "Shape12.Width"},
      {"0.25 in", 0, "24"},
      {"1 DL", 0, "96"},
      {"1 DP", 0, "1"},
      {"MAX(Width,2 in)", 0, "MAX(Width,192)"},
      {"GetRef(Width)", 0, "\"Width\""},
      {"TEXTHEIGHT(TheText,TxtWidth)", 0, "TEXTHEIGHT(Text.T1,Text.T1.Width)"},
      {"TEXTHEIGHT(TheText)", 0, "TEXTHEIGHT(Text.T1)"},
      {"DOCMD(1312)", 0, "DOCMD(1000)"},
      {"\"abc\"", 0, "\"abc\""},
      {"\"abc", 0, "\"abc\""},
      {"Controls.Row_1", 0, "Controls.Row_1.X"},
  };
  for (const TranslationCase& c : cases) EXPECT_TRUE(Translates(c));
  EXPECT_EQ(translator.GetFailCount(), 0);
}

// The drawing's angles are radians, the formula language's degrees: the
// trigonometric functions' arguments and results, the angle cells and a
// number written in an angle unit turn, and an angle cell's own formula
// turns its value too (the drawing turns the other way).
TEST_F(DrawingFormulaTranslatorTest, AnglesTurnFromRadiansIntoDegrees) {
  // The Angle cell already holds turned degrees, so its references first go back to radians. For a
  // drawing angle of 45 degrees the cell holds -45; times -PI/180 that is 0.785, and times 180/PI
  // the cosine gets 45.
  const TranslationCase cases[] = {
      {"SIN(PI()/6)*Width", 0, "SIN((PI/6)*180/PI)*Width"},
      {"ATAN2(Height,Width)", 0, "(ATAN2(Height,Width)*PI/180)"},
      {"COS(Angle)", 0, "COS(((Angle*-PI/180))*180/PI)"},
      {"30 deg", 0, "0.523599"},
      {"PI()/4", DrawingFormulaTranslator::kAngleCell, "(PI/4)*-180/PI"},
      {"ATAN2(Height,Width)", DrawingFormulaTranslator::kAngleCell, "((ATAN2(Height,Width)*PI/180))*-180/PI"},
  };
  for (const TranslationCase& c : cases) EXPECT_TRUE(Translates(c));
}

// A share k of the height becomes 1 - k: 0.25 gives 0.75 and -0.5 gives 1.5, while Height/2 is its
// own mirror. Height alone leaves an empty formula, but inside GUARD it is written as 0.
TEST_F(DrawingFormulaTranslatorTest, VerticalCellsMeasureFromTheTop) {
  const TranslationCase cases[] = {
      {"Height*0.25", 1, "Height*0.75"},
      {"Height*-0.5", 1, "Height*1.5"},
      {"0.25*Height", 1, "Height*0.75"},
      {"-0.5*Height", 1, "Height*1.5"},
      {"Height/2", 1, "Height/2"},
      {"Height", 1, ""},
      {"Width*0.3", 1, "Height-(Width*0.3)"},
      {"Geometry1.Y1", 1, "Geometry1.Y1"},
      {"GUARD(Height*0.25)", 1, "GUARD(Height*0.75)"},
      {"GUARD(Height)", 1, "GUARD(0)"},
      {"GUARD(0)", 1, "GUARD(Height)"},
      {"TxtHeight*0.5", 3, "Text.T1.Height*0.5"},
      {"Width", 3, "TEXTHEIGHT-(Width)"},
      {"Width*0.5", 2, "Parent.Height-(Width*0.5)"},
      {"ThePage!PageHeight-1 in", 4, "Page.Height-(Page.Height-96)"},
  };
  for (const TranslationCase& c : cases) EXPECT_TRUE(Translates(c));
  // The general rule's rewrites are listed for the user to check; the
  // simple forms are not.
  const std::vector<std::string> logged = {"Shape Box : Height-(Width*0.3)", "Shape Box : Geometry1.Y1",
                                           "Shape Box : TEXTHEIGHT-(Width)", "Shape Box : Parent.Height-(Width*0.5)",
                                           "Shape Box : Page.Height-(Page.Height-96)"};
  // The log follows the order of the cases. Geometry1.Y1 is listed although its text did not
  // change.
  EXPECT_EQ(translator.GetInvertLog(), logged);
}

// A failed conversion must also empty the formula, so no half-translated text is left to the
// caller.
TEST_F(DrawingFormulaTranslatorTest, UnknownNamesFailAndAreLogged) {
  // In turn: a name with no translation, a sheet id missing from the map, a reference without its
  // "!", an unknown function and a section without a cell.
  const char* failing[] = {"PinX*2", "Sheet.9!Width", "Sheet.7 Width", "FOO(1)", "Scratch"};
  for (const char* text : failing) {
    std::string formula = text;
    EXPECT_FALSE(translator.Convert(formula, 1, {&shape, false, &shapeIds})) << text;
    EXPECT_TRUE(formula.empty()) << text;
  }
  EXPECT_EQ(translator.GetFailCount(), 5);
  EXPECT_EQ(translator.GetFailLog().front(), "Shape Box : PinX*2");
  // Without an item being built nothing can be translated.
  std::string formula = "Width";
  // With an empty context even a plain Width fails, and its log line has no shape prefix.
  EXPECT_FALSE(translator.Convert(formula, 0, {}));
  EXPECT_EQ(translator.GetFailLog().back(), "Width");
}

TEST_F(DrawingFormulaTranslatorTest, HostileFormulasEndWithoutHarm) {
  // Nesting this deep would exhaust the stack of a translator that recursed for each parenthesis;
  // the text must come back unchanged.
  const std::string nested = std::string(100000, '(') + "Width" + std::string(100000, ')');
  std::string formula = nested;
  EXPECT_TRUE(translator.Convert(formula, 0, {&shape, false, &shapeIds}));
  EXPECT_EQ(formula, nested);
  std::string refs;
  for (int i = 0; i < 10000; ++i) refs += "GetRef(";
  formula = refs;
  // The result is not checked for the unclosed calls and the fragments below: the test only asks
  // that Convert returns.
  translator.Convert(formula, 0, {&shape, false, &shapeIds});
  for (const char* text : {"1e", "1e999 in", "&|\t[_", "Sheet.", "Sheet.99999999999999999999!Width", ".", "\""}) {
    formula = text;
    translator.Convert(formula, 1, {&shape, false, &shapeIds});
  }
}

// The branch value 5 marks the hidden case: it becomes 0 in the behaviour, and the visibility
// formula keeps the condition with TRUE where the 5 stood and FALSE for the other branch.
TEST(DrawingBehaviourFormulaTest, HiddenBehavioursBecomeAVisibilityFormula) {
  std::string behaviour = "IFV(Width>1,5,0)";
  std::string visibility;
  DrawingFormulaTranslator::SeekBehaviFormula(behaviour, visibility);
  EXPECT_EQ(behaviour, "IFV(Width>1,0,0)");
  EXPECT_EQ(visibility, "IFV(Width>1,TRUE,FALSE)");
  // Without a 5 in a branch, neither string may change.
  std::string shown = "IFV(Width>1,1,0)";
  std::string untouched = "kept";
  DrawingFormulaTranslator::SeekBehaviFormula(shown, untouched);
  EXPECT_EQ(shown, "IFV(Width>1,1,0)");
  EXPECT_EQ(untouched, "kept");
}

}  // namespace
