// Formulas of the formula language written in the package's cell
// language: names, sheets, sections, the page and the text, the vertical
// cells turned over, and formulas with no package spelling.
#include <string>

#include <gtest/gtest.h>

#include "interchange/vsdx/formula/tests/VsFormulaCases.h"

namespace {

using VsFormulaExportTest = VsFormulaFixture;

TEST_F(VsFormulaExportTest, NamesAndFunctionsTakeThePackagesSpelling) {
  for (const FormulaCase& c : kExportCases) EXPECT_EQ(Exported(c.formula, c.kind), c.expected) << c.formula;
  // Spellings that do not come back the same way: NOTV toggles a named
  // cell where NOT negates, a negated length keeps its formula, and the
  // drawing XML import writes TEXTHEIGHT for the text block's height.
  EXPECT_EQ(Exported("NOTV(\"Width\")"), "NOT(\"Width\")");
  EXPECT_EQ(Exported("Width*-1", VsFormulaProc::kNegatedLength), "Width*-1");
  EXPECT_EQ(Exported("TEXTHEIGHT-(Width)"), "TxtHeight-(Width)");
  EXPECT_TRUE(translator.GetFailLog().empty());
}

// The parent of a member is its group's sheet; above a shape in no group
// is its page.
TEST_F(VsFormulaExportTest, TheParentIsTheGroupsSheetOrThePage) {
  EXPECT_EQ(Exported("Parent.Height"), "Sheet." + std::to_string(group->GetID()) + "!Height");
  EXPECT_EQ(Exported("Parent.Height", VsFormulaProc::kSameSense, loose), "ThePage!PageHeight");
}

TEST_F(VsFormulaExportTest, VerticalCellsMeasureFromTheBottom) {
  for (const FormulaCase& c : kExportVerticalCases)
    EXPECT_EQ(Exported(c.formula, c.kind), c.expected) << c.formula << " of kind " << c.kind;
  // Outside the page's name the page is the parent's frame.
  EXPECT_EQ(Exported("Width", 4), "Sheet." + std::to_string(group->GetID()) + "!Height-(Width)");
  EXPECT_EQ(Exported("GUARD(0)", 2), "GUARD(Sheet." + std::to_string(group->GetID()) + "!Height)");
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
