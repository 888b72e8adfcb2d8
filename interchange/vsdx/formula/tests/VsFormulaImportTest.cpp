// Package formulas read into the formula language: names, units, other
// sheets, the page and the text, the vertical cells turned over, and
// formulas that cannot be translated.
#include <string>

#include <gtest/gtest.h>

#include "interchange/vsdx/formula/tests/VsFormulaFixture.h"
#include "model/connect/DGConnectLine.h"

namespace {

using VsFormulaImportTest = VsFormulaFixture;

TEST_F(VsFormulaImportTest, NamesFunctionsAndUnitsTakeTheFormulaLanguagesSpelling) {
  const FormulaCase cases[] = {
      {"=Width*0.5", 0, "Width*0.5"},
      {"Width * 0.5 + Height", 0, "Width*0.5+Height"},
      {"IF(Width>1,2,3)", 0, "IFV(Width>1,2,3)"},
      {"BITAND(1,3)", 0, "AND(1,3)"},
      {"CEILING(Width/3)", 0, "CEIL(Width/3)"},
      {"Width<>1", 0, "Width!=1"},
      {"Width<1", 0, "Width<1"},
      {"ThePage!PageWidth*0.5", 0, "Page.Width*0.5"},
      {"User.Row_1", 0, "Var.Row_1"},
      {"Scratch.X1", 0, "Numbers.X1"},
      {"Scratch.Y", 0, "Numbers.Y0"},
      {"Controls.Row_1", 0, "Controls.Row_1.X"},
      {"Controls.Row_1.YDyn", 0, "Controls.Row_1.DynY"},
      {"Geometry1.X1", 0, "Geometry1.X1"},
      {"TxtWidth*0.5", 0, "Text.T1.Width*0.5"},
      {"TxtPinX", 0, "Text.T1.GPinX"},
      {"DropOnPageScale", 0, "DrawScale"},
      {"TEXTWIDTH(TheText)", 0, "TEXTWIDTH(Text.T1)"},
      {"TEXTWIDTH(TheText,100)", 0, "TEXTWIDTH(Text.T1,Text.T1.Width)"},
      {"TEXTHEIGHT(TheText,2*Width)", 0, "TEXTHEIGHT(Text.T1,Text.T1.Width)"},
      {"NURBS(1,2)", 0, "NURBS(1,2)"},
      {"SETATREF(Width)", 0, "(Width)"},
      {"GetRef(Width)", 0, "\"Width\""},
      {"SETF(GetRef(User.Row_1),1)", 0, "SETF(\"Var.Row_1\",1)"},
      {"DOCMD(1312)", 0, "DOCMD(1000)"},
      {"DOCMD(Width)", 0, "DOCMD(Width)"},
      {"RUNADDON(\"SHOW PROPERTIES\")", 0, "DOCMD(1000)"},
      {"RUNADDON(\"Other\")", 0, ""},
      {"Sheet.5!Width", 0, "Parent.Width"},
      {"25.4 MM", 0, "96"},
      {"1 IN", 0, "96"},
      {"1 FT+3 P", 0, "1152+48"},
      {"1.5 DA", 0, "1.5"},
      // The formula language's own units convert as the model converts them.
      {"2 mm", 0, "8"},
      {"0.25 in+12 pt", 0, "24+12"},
      {"90 deg", 0, "90"},
      {"2 Width", 0, "2Width"},
      {"\"a  b\"", 0, "\"a  b\""},
  };
  for (const FormulaCase& c : cases) EXPECT_EQ(Imported(c.formula, c.kind), c.expected) << c.formula;
  EXPECT_TRUE(translator.GetFailLog().empty());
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
  const FormulaCase cases[] = {
      {"Height*0.25", 1, "Height*0.75"},
      {"Height*-0.5", 1, "Height*1.5"},
      {"0.5*Height", 1, "Height*0.5"},
      {"-0.5*Height", 1, "Height*1.5"},
      {"Height", 1, ""},
      {"", 1, ""},
      {"RUNADDON(\"Other\")", 1, ""},
      {"Height/2", 1, "Height/2"},
      {"GUARD(Height)", 1, "GUARD(0)"},
      {"GUARD(0)", 1, "GUARD(Height*1)"},
      {"GUARD(Width*0.1)", 1, "GUARD(Height-(Width*0.1))"},
      {"GUARD(Width)+GUARD(Height)", 1, "Height-(GUARD(Width)+GUARD(Height))"},
      {"Width*0.1", 1, "Height-(Width*0.1)"},
      {"Geometry1.Y1", 1, "Geometry1.Y1"},
      {"Sheet.5!Height*0.25", 2, "Parent.Height*0.75"},
      {"Width", 2, "Parent.Height-(Width)"},
      {"TxtHeight*0.25", 3, "Text.T1.Height*0.75"},
      {"Width*0.1", 3, "TEXTHEIGHT-(Width*0.1)"},
      {"ThePage!PageHeight*0.5", 4, "Page.Height*0.5"},
      {"Width*0.1", 4, "Page.Height-(Width*0.1)"},
      {"Angle*2", 5, ""},
      {"Angle*2", 6, ""},
  };
  for (const FormulaCase& c : cases)
    EXPECT_EQ(Imported(c.formula, c.kind), c.expected) << c.formula << " of kind " << c.kind;
  ASSERT_FALSE(translator.GetInvertLog().empty());
  EXPECT_EQ(translator.GetInvertLog().front(), "Shape Box : GUARD(Height-(Width*0.1))");
}

TEST_F(VsFormulaImportTest, FormulasThatCannotBeTranslatedAreEmptiedAndLogged) {
  const struct {
    const char* formula;
    bool withItem;
  } cases[] = {{"Sheet.5!Width", false}, {"Width+Sheet.5*2", true}, {"Width.(1)", true},
               {"Scratch.Q", true},      {"TEXTWIDTH", true},       {"GetRef(1)", true}};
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
      {3, member, 0, "TEXTHEIGHT"},     {4, nullptr, 7, "Page.Height-7"},  {5, member, 1, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VsFormulaProc::DefaultYFormula(c.kind, c.item, c.value), c.expected) << c.kind << " " << c.value;
}

}  // namespace
