// Package formulas read into the formula language: names, units, other
// sheets, the page and the text, the vertical cells turned over, and
// formulas that cannot be translated.
#include <string>

#include <gtest/gtest.h>

#include "interchange/vsdx/formula/tests/VsFormulaCases.h"
#include "model/connect/DGConnectLine.h"

namespace {

using VsFormulaImportTest = VsFormulaFixture;

TEST_F(VsFormulaImportTest, NamesFunctionsAndUnitsTakeTheFormulaLanguagesSpelling) {
  for (const FormulaCase& c : kImportCases) EXPECT_EQ(Imported(c.formula, c.kind), c.expected) << c.formula;
  EXPECT_TRUE(translator.GetFailLog().empty());
}

// A real star's points: an angle of a fifth of a half turn built from PI()
// gives the sine and cosine the package computes in radians.
TEST_F(VsFormulaImportTest, AnglesBuiltFromPiTurnAsThePackageMeantThem) {
  const struct {
    const char* formula;
    double expected;
  } cases[] = {{"SIN(PI()/5*2)", 0.9510565163}, {"COS(PI()/5*3)", -0.3090169944}, {"ATAN2(1,1)*4/PI()", 1}};
  for (const auto& c : cases) {
    double value = 0;
    ASSERT_TRUE(Value(Imported(c.formula), value)) << c.formula;
    EXPECT_NEAR(value, c.expected, 1e-6) << c.formula << " read as " << Imported(c.formula);
  }
}

TEST_F(VsFormulaImportTest, OtherSheetsAreShapesOfThePageUnlessTheyAreTheParent) {
  const std::string sibling = "Shape" + std::to_string(group->GetID() + 1) + ".Width";
  EXPECT_EQ(Imported("Sheet.6!Width"), sibling);
  EXPECT_EQ(Imported("Sheet.5!Width", VsFormulaProc::kSameSense, loose),
            "Shape" + std::to_string(group->GetID()) + ".Width");
  // Masters number their shapes as the package does.
  translator.SetReadingMaster(true);
  EXPECT_EQ(Imported("Sheet." + std::to_string(group->GetID()) + "!Width"), "Parent.Width");
  EXPECT_EQ(Imported("Sheet.6!Width"), "Shape6.Width");
}

// Text constants are kept whole: spaces, and characters that start no
// token, such as a colon or a letter beyond ASCII.
TEST_F(VsFormulaImportTest, TextConstantsKeepEveryCharacter) {
  EXPECT_EQ(Imported("\"Price: 5 €\"&Width"), "\"Price: 5 €\"&Width");
  EXPECT_EQ(Imported("\"open"), "\"open\"");
}

// A constant that names a cell (the target of a SETF) takes the cell's
// spelling; a label that happens to hold a cell's name stays as written.
TEST_F(VsFormulaImportTest, OnlyConstantsThatAreNamesAreRespelled) {
  EXPECT_EQ(Imported("SETF(\"width\",1)"), "SETF(\"Width\",1)");
  EXPECT_EQ(Imported("\"width of the box\""), "\"width of the box\"");
}

TEST_F(VsFormulaImportTest, VerticalCellsMeasureFromTheTop) {
  for (const FormulaCase& c : kImportVerticalCases)
    EXPECT_EQ(Imported(c.formula, c.kind), c.expected) << c.formula << " of kind " << c.kind;
  ASSERT_FALSE(translator.GetInvertLog().empty());
  EXPECT_EQ(translator.GetInvertLog().front(), "Shape Box : GUARD(Height-(Width*0.1))");
}

TEST_F(VsFormulaImportTest, FormulasThatCannotBeTranslatedAreEmptiedAndLogged) {
  const struct {
    const char* formula;
    bool withItem;
  } cases[] = {{"Sheet.5!Width", false},
               {"Width+Sheet.5*2", true},
               {"Width.(1)", true},
               {"Scratch.Q", true},
               {"TEXTWIDTH", true},
               {"GetRef(1)", true},
               {"Sheet.99999999999999999999999!Width", true}};
  for (const auto& c : cases) {
    std::string formula = c.formula;
    EXPECT_FALSE(translator.FromVisioFormula(c.withItem ? member : nullptr, formula, 0)) << c.formula;
    EXPECT_EQ(formula, "") << c.formula;
  }
  const std::vector<std::string>& log = translator.GetFailLog();
  ASSERT_EQ(log.size(), std::size(cases));
  EXPECT_EQ(log[0], "Unknow Error!");
  EXPECT_EQ(log[1], "Shape Box : " + std::to_string(member->GetID()) + " : Width+Sheet.5*2");
}

TEST_F(VsFormulaImportTest, VerticalCellsWithoutFormulaGetOneFromTheirValue) {
  DGConnectLine connector;
  connector.AddRef();
  const struct {
    int kind;
    const DGItem* item;
    double value;
    const char* expected;
  } cases[] = {
      {1, member, 12.5, "Height-12.5"}, {1, member, 0, "Height*1"},        {1, &connector, 12.5, ""},
      {1, member, -2, "Height+2"},      {2, member, 3, "Parent.Height-3"}, {2, member, 0, "Parent.Height"},
      {3, member, 0, "Text.T1.Height"}, {4, nullptr, 7, "Page.Height-7"},  {5, member, 1, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VsFormulaProc::DefaultYFormula(c.kind, c.item, c.value), c.expected) << c.kind << " " << c.value;
}

}  // namespace
