// Formulas of the formula language written in the package's cell
// language: names, sheets, sections, the page and the text, the vertical
// cells turned over, and formulas with no package spelling.
#include <string>

#include <gtest/gtest.h>

#include "interchange/vsdx/formula/tests/VsFormulaFixture.h"

namespace {

using VsFormulaExportTest = VsFormulaFixture;

TEST_F(VsFormulaExportTest, NamesAndFunctionsTakeThePackagesSpelling) {
  const FormulaCase cases[] = {
      {"Width * 2", 0, "Width*2"},
      {"Shape12.Width", 0, "Sheet.12!Width"},
      {"Page.Width", 0, "ThePage!PageWidth"},
      {"Page.DrawingScale", 0, "ThePage!DrawingScale"},
      {"Var.Row_1", 0, "User.Row_1"},
      {"Var.Row_1.Prompt", 0, "User.Row_1.Prompt"},
      {"Prop.Cost", 0, "Prop.Cost"},
      {"Prop.Cost.Value", 0, "Prop.Cost.Value"},
      {"Numbers.X1", 0, "Scratch.X1"},
      {"CPoints.X1", 0, "Connections.X1"},
      {"Controls.Row_1.DynX", 0, "Controls.Row_1.XDyn"},
      {"Geometry1.X1", 0, "Geometry1.X1"},
      {"Text.T1", 0, "TheText"},
      {"Text.T1.Width", 0, "TxtWidth"},
      {"Text.T1.GPinY", 0, "TxtPinY"},
      {"DrawScale", 0, "DropOnPageScale"},
      {"CEIL(Width)", 0, "CEILING(Width)"},
      {"IFV(Width==1,1,2)", 0, "IF(Width=1,1,2)"},
      {"NOTV(Width)", 0, "NOT(Width)"},
      {"Width!=1", 0, "Width<>1"},
      {"GUARD(Width)", 0, "(Width)"},
      {"TEXTWIDTH(Text.T1)+10", 0, "TEXTWIDTH(TheText)+10"},
      {"TEXTHEIGHT(Text.T1,Text.T1.Width)", 0, "TEXTHEIGHT(TheText,TxtWidth)"},
      {"DOCMD(1000)", 0, "DOCMD(1312)"},
      {"SETF(\"Var.Row_1\",1)", 0, "SETF(\"User.Row_1\",1)"},
      {"\"a b: c\"", 0, "\"a b: c\""},
  };
  for (const FormulaCase& c : cases) EXPECT_EQ(Exported(c.formula, c.kind), c.expected) << c.formula;
  EXPECT_TRUE(translator.GetFailLog().empty());
}

// The parent of a member is its group's sheet; above a shape in no group
// is its page.
TEST_F(VsFormulaExportTest, TheParentIsTheGroupsSheetOrThePage) {
  EXPECT_EQ(Exported("Parent.Height"), "Sheet." + std::to_string(group->GetID()) + "!Height");
  EXPECT_EQ(Exported("Parent.Height", VsFormulaProc::kSameSense, loose), "ThePage!PageHeight");
}

TEST_F(VsFormulaExportTest, VerticalCellsMeasureFromTheBottom) {
  const FormulaCase cases[] = {
      {"Height*0.75", 1, "Height*0.25"},
      {"0.5*Height", 1, "Height*0.5"},
      {"Height", 1, ""},
      {"", 1, ""},
      {"Width", 1, "Height-(Width)"},
      {"GUARD(Width * 0.1)", 1, "Height-(Width*0.1)"},
      {"GUARD(0)", 1, "Height*1"},
      {"Geometry1.Y1", 1, "Geometry1.Y1"},
      {"Text.T1.Height*0.75", 3, "TxtHeight*0.25"},
      {"Width", 3, "TxtHeight-(Width)"},
      {"Page.Height*0.5", 4, "ThePage!PageHeight*0.5"},
      {"Page.Width", 4, "ThePage!PageHeight-(ThePage!PageWidth)"},
      {"Angle*2", 5, ""},
      {"Width*-1", 7, "Width*-1"},
  };
  for (const FormulaCase& c : cases)
    EXPECT_EQ(Exported(c.formula, c.kind), c.expected) << c.formula << " of kind " << c.kind;
  // Outside the page's name the page is the parent's frame.
  EXPECT_EQ(Exported("Width", 4), "Sheet." + std::to_string(group->GetID()) + "!Height-(Width)");
  EXPECT_EQ(Exported("GUARD(0)", 2), "Sheet." + std::to_string(group->GetID()) + "!Height");
  EXPECT_EQ(Exported("GUARD(0)", 2, loose), "");
}

TEST_F(VsFormulaExportTest, FormulasWithoutPackageSpellingAreEmptiedAndLogged) {
  const char* cases[] = {"Foo+1", "ROUND(Width,1)", "IF(Width>1)1;ELSE 2;", "Text.T1.Nonsense", "Var.Row_1.Value.X"};
  for (const char* formula : cases) EXPECT_EQ(Exported(formula), "") << formula;
  const std::vector<std::string>& log = translator.GetFailLog();
  ASSERT_EQ(log.size(), std::size(cases));
  EXPECT_EQ(log[0], "Shape Box : " + std::to_string(member->GetID()) + " : Foo+1");
  std::string formula = "Foo";
  EXPECT_FALSE(translator.ToVisioFormula(0, formula, nullptr));
  EXPECT_EQ(translator.GetFailLog().back(), "Unknow Error!");
}

TEST_F(VsFormulaExportTest, VerticalCellsWithoutFormulaGetOneFromTheirValue) {
  const std::string groupHeight = "Sheet." + std::to_string(group->GetID()) + "!Height";
  const struct {
    int kind;
    const DGObject* object;
    double value;
    std::string expected;
  } cases[] = {
      {1, member, 12.5, "Height-12.5"}, {1, member, 0.0004, "Height*1"},         {1, member, -2, "Height+2"},
      {2, member, 0, groupHeight},      {2, member, 3, groupHeight + "-3"},      {2, loose, 3, ""},
      {3, member, 0.0004, "TxtHeight"}, {4, nullptr, 7, "ThePage!PageHeight-7"}, {6, member, 1, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VsFormulaProc::InvertYFormula(c.kind, c.object, c.value), c.expected) << c.kind << " " << c.value;
}

}  // namespace
