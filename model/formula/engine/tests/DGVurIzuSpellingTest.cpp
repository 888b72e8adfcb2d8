/*
 * Runs typed formulas through FormatFormula and compares the rewritten text with the canonical
 * spelling. The fixture builds a group and an item inside it with named rows, because names in a
 * formula take the spelling of the rows they lead to. Reading a shape number out of a reference
 * needs no page and is tested on plain strings.
 */
#include <gtest/gtest.h>

#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/tests/ReferenceTestSupport.h"

namespace {

class SpellingTest : public ::testing::Test {
 protected:
  SpellingTest() {
    parent = &page.Add(nullptr, eObjGroup);
    parent->GetUserSheet().AutoAddVariant()->Name = "Flag";
    item = &page.Add(parent);
    item->GetActionSheet().AutoAddAction()->Name = "Bold";
    item->GetUserSheet().AutoAddVariant()->Name = "Count";
    // The order of these two rows matters: propertyv2 is spelled after the second one, Cost, and
    // propertyv3 finds no row and stays as typed.
    item->GetPropertySheet().AutoAddProperty()->Name = "Owner";
    item->GetPropertySheet().AutoAddProperty()->Name = "Cost";
    AddText(*item, "Title");
  }
  // FormatFormula rewrites its argument in place, so the formula is taken by value and handed
  // back. A null context stands for item here, so the test without an item has to call
  // FormatFormula directly.
  std::string Spelled(std::string formula, DGItem* context = nullptr) {
    EXPECT_EQ(DGVurIzu::FormatFormula(formula, context ? context : item), 1);
    return formula;
  }

  PageWithLayer page;
  TestItem* parent;
  TestItem* item;
};

TEST_F(SpellingTest, RewritesIntoTheCanonicalSpelling) {
  // A path is spelled part by part: actions.italic.checked keeps the unknown row name italic
  // between two corrected words. Leading zeros of an index drop out, so a007 becomes A7, whereas
  // b12345 stays as typed.
  const struct {
    const char* typed;
    const char* canonical;
  } cases[] = {
      {"width*2", "Width*2"},
      {"parent.height", "Parent.Height"},
      // The quoted path of a lower-case setf is read as a text constant.
      {"setf(\"width\", 2)+if(1) 2; else 3;", "SETF(\"width\", 2)+IF(1) 2; ELSE 3;"},
      {"acos(0.5)", "ACOS(0.5)"},
      {"x1+y2 + a007", "X1+Y2 + A7"},
      {"actions.bold.checked", "Actions.Bold.Checked"},
      {"actions.italic.checked", "Actions.italic.Checked"},
      {"parent.var.flag", "Parent.Var.Flag"},
      {"scratch.x1", "Numbers.X1"},
      {"user.count", "Var.count"},
      {"var.count", "Var.Count"},
      {"anchorx2+controly3", "CPoints.X2+Controls.C3.Y"},
      {"geometry1x2+textwidth1", "Geometry1.X2+TxtWidth1"},
      {"propertyv2", "Prop.Cost.Value"},
      {"propertyv3", "propertyv3"},
      {"text.title.width", "Text.Title.Width"},
      {"\"width\"+width", "\"width\"+Width"},
      {"TIMER+hidetext+connections", "TIMER+hidetext+connections"},
      {"b12345+b1+xor", "b12345+B1+XOR"},
      {"child2.shape15.width", "Child2.Shape15.Width"},
  };
  for (const auto& c : cases) EXPECT_EQ(Spelled(c.typed), c.canonical) << c.typed;
}

TEST_F(SpellingTest, WithoutItemNothingChanges) {
  std::string formula = "width*2";
  EXPECT_EQ(DGVurIzu::FormatFormula(formula, nullptr), 2);
  EXPECT_EQ(formula, "width*2");
  std::vector<std::string> canonical;
  DGVurIzu::NormalizeIdents({"width"}, canonical, nullptr);
  EXPECT_TRUE(canonical.empty());
}

TEST(GetIDFromStringTest, ReadsTheFirstShapeReference) {
  // The number counts when a dot follows it, so Shape15 alone gives 0, the same as a formula
  // without a shape reference.
  EXPECT_EQ(DGVurIzu::GetIDFromString("Shape15.Width"), 15);
  EXPECT_EQ(DGVurIzu::GetIDFromString("Parent.Shape7.PinX"), 7);
  EXPECT_EQ(DGVurIzu::GetIDFromString("Width"), 0);
  EXPECT_EQ(DGVurIzu::GetIDFromString("Shape15"), 0);
}

}  // namespace
