// The click event dialog's rules without a window: the IDs read from click
// formulas, the choice an item opens with and the formula it stores, as
// one undo step that restores the page's saved bytes.
#include <gtest/gtest.h>

#include <string>

#include "app/view/shapedialogs/ClickEventChoice.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGEventSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/testing/EditedPage.h"
#include "model/testing/SavedXml.h"

namespace {

using ClickEventChoice::Choice;

// An ID of -1 means that no complete call of the function was found: another function, an empty
// formula or a missing closing bracket. A complete call without leading digits gives 0 instead, so
// the two cases stay apart. Blanks and a sign before the digits are accepted, reading stops at the
// first other character ("+5x" gives 5), and numbers too large for an int end at its limits. The
// call may also stand inside a larger formula, as DOACT(12) does within IF.
TEST(ClickEventFormulaTest, TheStoredIdIsReadAsAtoiReadsIt) {
  const struct {
    const char* formula;
    const char* function;
    int id;
  } cases[] = {
      {"GOHYP(7)", "GOHYP", 7},
      {"GOHYP( \t-12)", "GOHYP", -12},
      {"GOHYP(+5x)", "GOHYP", 5},
      {"GOHYP()", "GOHYP", 0},
      {"GOHYP(abc)", "GOHYP", 0},
      {"GOHYP(7", "GOHYP", -1},
      {"DOACT(3)", "GOHYP", -1},
      {"IF(A,DOACT(12),0)", "DOACT", 12},
      {"", "DOACT", -1},
      {"GOHYP(99999999999)", "GOHYP", 2147483647},
      {"GOHYP(-99999999999)", "GOHYP", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(ClickEventChoice::ReadStoredId(c.formula, c.function), c.id) << c.formula;
}

class ClickEventChoiceTest : public edited_page::EditedPage {
 protected:
  ClickEventChoiceTest() : box(Box(10, 10)) {}
  // Adds one link row for each ID, in the order given, so that an ID's place in the list is the
  // row index the tests expect in a Choice.
  void Links(std::initializer_list<int> ids) {
    for (const int id : ids) {
      DGHyperLink link;
      link.ID = id;
      link.Name = "H" + std::to_string(id);
      link.Description = L"link " + std::to_wstring(id);
      box.GetHyperLinkSheet().AppendCopy(link);
    }
  }
  void Actions(std::initializer_list<int> ids) {
    for (const int id : ids) {
      auto row = std::make_unique<DGAction>();
      row->ID = id;
      box.GetActionSheet().AppendAction(std::move(row));
    }
  }
  // Sets the cell directly, not through Apply; the last test relies on this filing no undo step.
  void Click(const std::string& formula) { box.GetEventSheet().EventClick.SetFormula(formula); }
  std::string Stored() { return box.GetEventSheet().EventClick.GetFormulaU8(); }

  DGRect& box;
};

TEST_F(ClickEventChoiceTest, OpeningFindsTheModeAndTheRowTheFormulaNames) {
  Links({3, 7});
  Actions({12});
  // The numbers after the mode are row indexes, not IDs: with links 3 and 7, GOHYP(7) opens on row
  // 1. An ID without a row, such as 8, or one that cannot be read keeps the hyperlink mode and
  // falls back to row 0. When a formula holds both functions, GOHYP decides the mode even if DOACT
  // comes first.
  const struct {
    const char* formula;
    int mode;
    int hyperlink;
    int action;
  } cases[] = {
      {"GOHYP(7)", ClickEventChoice::kHyperlink, 1, 0}, {"GOHYP(8)", ClickEventChoice::kHyperlink, 0, 0},
      {"GOHYP(x", ClickEventChoice::kHyperlink, 0, 0},  {"DOACT(12)+GOHYP(3)", ClickEventChoice::kHyperlink, 0, 0},
      {"DOACT(12)", ClickEventChoice::kAction, 0, 0},   {"1+2", ClickEventChoice::kNothing, 0, 0},
  };
  for (const auto& c : cases) {
    Click(c.formula);
    const Choice choice = ClickEventChoice::Read(box);
    EXPECT_EQ(choice.mode, c.mode) << c.formula;
    EXPECT_EQ(choice.hyperlink, c.hyperlink) << c.formula;
    EXPECT_EQ(choice.action, c.action) << c.formula;
    EXPECT_TRUE(choice.hasHyperlinks && choice.hasActions);
  }
}

// The box has no link rows here, so the dialog cannot offer the formula's kind. Applying the
// choice just as it was read therefore changes the cell: the formula goes, and Apply answers true.
TEST_F(ClickEventChoiceTest, AKindWithoutRowsOpensAsNothingAndOkClearsTheFormula) {
  Click("GOHYP(7)");
  const Choice choice = ClickEventChoice::Read(box);
  EXPECT_EQ(choice.mode, ClickEventChoice::kNothing);
  EXPECT_FALSE(choice.hasHyperlinks);
  EXPECT_TRUE(ClickEventChoice::Apply(box, choice, L"Click Event"));
  EXPECT_TRUE(box.GetEventSheet().EventClick.IsNoFormula());
}

TEST_F(ClickEventChoiceTest, TheChosenRowsIdIsStoredAsOneStepThatUndoRestores) {
  Links({3, 7});
  Actions({5, 12});
  // Taken after the rows are added, since undoing the two steps must restore the formula cell but
  // leave the rows in place.
  const std::string before = SavedXml(*page);
  Choice choice;
  choice.mode = ClickEventChoice::kAction;
  // Index 1 of the actions {5, 12} is the row with ID 12, hence DOACT(12) below: the formula
  // stores the row's ID, never its index.
  choice.action = 1;
  EXPECT_TRUE(ClickEventChoice::Apply(box, choice, L"Click Event"));
  EXPECT_EQ(Stored(), "DOACT(12)");
  choice.mode = ClickEventChoice::kHyperlink;
  choice.hyperlink = 0;
  EXPECT_TRUE(ClickEventChoice::Apply(box, choice, L"Click Event"));
  EXPECT_EQ(Stored(), "GOHYP(3)");
  Manager().Undo(2);
  EXPECT_EQ(SavedXml(*page), before);
}

TEST_F(ClickEventChoiceTest, NoRowAtTheIndexOrNoChangeLeavesTheCellAndFilesNoStep) {
  Click("GOHYP(1)");
  Choice choice;
  choice.mode = ClickEventChoice::kHyperlink;
  EXPECT_FALSE(ClickEventChoice::Apply(box, choice, L"Click Event"));
  EXPECT_EQ(Stored(), "GOHYP(1)");
  // Now there is a row to choose, but its formula GOHYP(1) is the one already stored, so Apply has
  // nothing to change.
  Links({1});
  EXPECT_FALSE(ClickEventChoice::Apply(box, choice, L"Click Event"));
  EXPECT_FALSE(Manager().CanUndo());
}

}  // namespace
