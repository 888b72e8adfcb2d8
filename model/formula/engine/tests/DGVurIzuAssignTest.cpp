/*
 * Runs the formula functions that write to other cells, SETF, SETVAL, SETEXP and NOTV, together
 * with TRIGGER, which only recomputes readers. Each formula is run in an item's drop event cell
 * and returns a code, where 1 is success. The tests then read the target and the cells depending
 * on it, since a code of 1 does not prove that something was written. Check mode is a static
 * switch on the evaluator, so it has to be turned off again before a formula can write.
 */
#include <gtest/gtest.h>

#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/tests/ReferenceTestSupport.h"

namespace {

// A shape whose Height reads its Width; the forms run in its event cell.
class AssignTest : public ::testing::Test {
 protected:
  AssignTest() {
    shape = &page.AddSized(10, 0);
    line = &page.Add(nullptr, eObjLine);
    Link(shape->GetDGHeight(), "Width*2");
    // Gives Height its first value, 10 * 2 = 20; later changes to it come from writes to Width.
    shape->GetDGHeight().Evaluate();
    DGVariant* count = shape->GetUserSheet().AutoAddVariant();
    count->Name = "Count";
    count->Value.SetResultDouble(3);
    DGAction* bold = shape->GetActionSheet().AutoAddAction();
    bold->Name = "Bold";
    DGProperty* cost = shape->GetPropertySheet().AutoAddProperty();
    cost->Name = "Cost";
    AddText(*shape, "Title");
    shape->SetMaster();
  }
  unsigned Do(const std::string& formula, DGItem* item = nullptr) {
    return RunFormula((item ? item : shape)->GetEventDrop(), formula);
  }
  // Runs the formula with the check flag up and lowers it before returning. Left up, it would keep
  // later runs from writing, in other tests too.
  unsigned Check(const std::string& formula) {
    DGVurIzu::SetCheckFlag(true);
    const unsigned code = Do(formula);
    DGVurIzu::SetCheckFlag(false);
    return code;
  }
  // The row must exist, as the lookup's result is dereferenced untested. The reference lets a test
  // write the cell directly, which does not update its readers.
  FVariant& User(const char* name) { return shape->GetUserSheet().GetByName(name, true)->Value; }

  PageWithLayer page;
  TestItem* shape;
  TestItem* line;
};

TEST_F(AssignTest, SetfStoresAndPropagates) {
  shape->GetDGWidth().SetFormulaForce("7");
  EXPECT_EQ(Do("SETF(\"Width\", 20)"), 1u);
  EXPECT_EQ(shape->GetWidth(), 20);
  // SETF replaces the formula "7" by the plain value, and Height follows to 40 without being
  // evaluated here.
  EXPECT_TRUE(shape->GetDGWidth().IsNoFormula());
  EXPECT_EQ(shape->GetHeight(), 40);
}

TEST_F(AssignTest, SetvalKeepsTheFormula) {
  shape->GetDGWidth().SetFormulaForce("7");
  EXPECT_EQ(Do("SETVAL(\"Width\", 20)"), 1u);
  EXPECT_EQ(shape->GetWidth(), 20);
  EXPECT_EQ(shape->GetDGWidth().GetFormulaU8(), "7");
  EXPECT_EQ(shape->GetHeight(), 40);
  // SETVAL left the formula in place, so the 20 lasts only until the next evaluation brings back
  // 7.
  shape->GetDGWidth().Evaluate();
  EXPECT_EQ(shape->GetWidth(), 7);
}

TEST_F(AssignTest, GuardedCellStaysAndSucceeds) {
  shape->GetDGWidth().SetFormulaForce("GUARD(10)");
  // The guard is not reported: the code is 1 though neither value nor formula changed.
  EXPECT_EQ(Do("SETF(\"Width\", 20)"), 1u);
  EXPECT_EQ(shape->GetWidth(), 10);
  EXPECT_EQ(shape->GetDGWidth().GetFormulaU8(), "GUARD(10)");
}

TEST_F(AssignTest, TextBecomesAFormula) {
  // Height normally reads Width, so its formula goes first; otherwise "Height*2" in Width would
  // close a circle. With Height at 4 the two writes give 8 and 12.
  shape->GetDGHeight().SetFormulaForce("");
  shape->GetDGHeight().SetResultFloat(4);
  EXPECT_EQ(Do("SETF(\"Width\", \"Height*2\")"), 1u);
  EXPECT_EQ(shape->GetDGWidth().GetFormulaU8(), "Height*2");
  EXPECT_EQ(shape->GetWidth(), 8);
  EXPECT_EQ(Do("SETEXP(\"Width\", \"Height*3\")"), 1u);
  EXPECT_EQ(shape->GetWidth(), 12);
}

TEST_F(AssignTest, FailuresGiveTheirCodes) {
  const std::string id = std::to_string(shape->GetID());
  // A target that names a section or row but no cell, such as "Var" or "Prop.Cost", gives 16. A
  // missing row gives 17, a missing item 19 and a missing text block 25. SETEXP takes only a text,
  // so 5 gives 9, and an expression that breaks off gives 6.
  const struct {
    std::string formula;
    unsigned code;
  } cases[] = {
      {"SETF(\"FlipX\", \"1\")", 9},
      {"SETEXP(\"Width\", 5)", 9},
      {"SETEXP(\"Width\", \"Height*\")", 6},
      {"SETF(\"Var.Missing\", 1)", 17},
      {"SETF(\"Var\", 1)", 16},
      {"SETF(\"Shape999999.Width\", 1)", 19},
      {"SETF(\"Parent\", 1)", 4},
      {"SETF(\"GAng\", 1)", 5},
      {"SETF(\"Connections.X1\", 1)", 5},
      {"SETF(\"Actions.Bold\", 1)", 16},
      {"SETF(\"Actions.Bold.Nope\", 1)", 16},
      {"SETF(\"Text.Nope.Width\", 1)", 25},
      {"SETF(\"Prop.Cost\", 1)", 16},
      {"SETF(\"Text2\", 1)", 5},
      {"NOTV(\"Prop.Cost.Value\")", 16},
      {"NOTV(\"Width\")", 5},
      {"NOTV(\"Parent\")", 4},
      {"TRIGGER(\"UserDef.Count\")", 5},
  };
  for (const auto& c : cases) EXPECT_EQ(Do(c.formula), c.code) << c.formula;
  EXPECT_EQ(User("Count").ResultDouble(), 3);
}

TEST_F(AssignTest, WritesReachSectionsOtherItemsAndLocks) {
  TestItem* other = &page.AddSized(1, 0);
  // The target is a quoted name, but the second argument is evaluated first, so the stored 3
  // becomes 4.
  EXPECT_EQ(Do("SETF(\"Var.Count\", Var.Count+1)"), 1u);
  EXPECT_EQ(User("Count").ResultDouble(), 4);
  EXPECT_EQ(Do("SETF(\"Shape" + std::to_string(other->GetID()) + ".Width\", 5)"), 1u);
  EXPECT_EQ(other->GetWidth(), 5);
  // EndX on a shape that is not a line succeeds and writes nothing; the same formula run from the
  // line stores 3.
  EXPECT_EQ(Do("SETF(\"EndX\", 3)"), 1u);
  EXPECT_EQ(shape->GetDGEndPt().X.ResultFloat(), 0);
  EXPECT_EQ(Do("SETF(\"EndX\", 3)", line), 1u);
  EXPECT_EQ(line->GetDGEndPt().X.ResultFloat(), 3);
  // This name stands for a bit of the item's lock flags, 0x400, so the test reads the flag instead
  // of a cell.
  EXPECT_EQ(Do("SETF(\"LockTextEdit\", 1)"), 1u);
  EXPECT_TRUE(shape->IsLockFlag(0x400));
  EXPECT_EQ(Do("SETF(\"LockTextEdit\", 0)"), 1u);
  EXPECT_FALSE(shape->IsLockFlag(0x400));
  EXPECT_EQ(Do("SETF(\"Prop.Cost.Value\", 12.5)"), 1u);
  EXPECT_EQ(shape->GetPropertySheet().GetAt(0)->Value.ResultDouble(), 12.5);
  EXPECT_EQ(Do("SETF(\"Prop.Cost.Value\", \"cheap\")"), 1u);
  EXPECT_EQ(shape->GetPropertySheet().GetAt(0)->Value.ResultStringU8(), "cheap");
  // For a text field the argument is stored as text, unlike for Width, where a text becomes a
  // formula.
  EXPECT_EQ(Do("SETF(\"Text.Title.TxtField\", \"Hello\")"), 1u);
  EXPECT_EQ(shape->GetTextSheet().GetAt(0)->GetDGTextField().ResultStringU8(), "Hello");
  const float pageWidth = page.Page().GetWidth();
  // The page's width accepts the assignment with code 1 but keeps its value.
  EXPECT_EQ(Do("SETF(\"Page.Width\", 9)"), 1u);
  EXPECT_EQ(page.Page().GetWidth(), pageWidth);
}

TEST_F(AssignTest, CheckModeChangesNothing) {
  for (const char* formula :
       {"SETF(\"Width\", 20)", "SETF(\"Text.Title.TxtField\", \"Hi\")", "NOTV(\"Actions.Bold.Checked\")",
        "SETF(\"LockTextEdit\", 1)", "SETEXP(\"Width\", \"Height*3\")"})
    EXPECT_EQ(Check(formula), 1u) << formula;
  // Check mode still parses the expression given to SETEXP, so a broken one is reported before
  // anything is run for real.
  EXPECT_EQ(Check("SETEXP(\"Width\", \"Height*\")"), 6u);
  EXPECT_EQ(shape->GetWidth(), 10);
  EXPECT_TRUE(shape->GetDGWidth().IsNoFormula());
  EXPECT_EQ(shape->GetTextSheet().GetAt(0)->GetDGTextField().ResultStringU8(), "");
  EXPECT_FALSE(shape->GetActionSheet().GetAt(0)->Checked.ResultBool());
  EXPECT_FALSE(shape->IsLockFlag(0x400));
}

TEST_F(AssignTest, NotvFlipsAndPropagates) {
  FBool& checked = shape->GetActionSheet().GetAt(0)->Checked;
  // The angle reads the flag as a number, so a set flag gives 1 * 90 = 90 and shows that NOTV
  // updates readers.
  Link(shape->GetDGAngle(), "Actions.Bold.Checked*90");
  EXPECT_EQ(Do("NOTV(\"Actions.Bold.Checked\")"), 1u);
  EXPECT_TRUE(checked.ResultBool());
  EXPECT_EQ(shape->GetDGAngle().ResultFloat(), 90);
  EXPECT_EQ(Do("NOTV(\"Actions.Bold.Checked\")"), 1u);
  EXPECT_FALSE(checked.ResultBool());
  EXPECT_EQ(Do("NOTV(\"Page.Width\")"), 1u);
}

TEST_F(AssignTest, NotvReadsTextsOfUserCells) {
  const struct {
    const char* text;
    // A text is first read as true or false and then flipped: "TRUE" and "2" count as true, "abc"
    // and "0" as false. The cell holds a boolean afterwards, whatever it held before.
    bool expected;
  } cases[] = {{"TRUE", false}, {"2", false}, {"abc", true}, {"0", true}};
  for (const auto& c : cases) {
    User("Count").SetResultStringU8(c.text);
    EXPECT_EQ(Do("NOTV(\"Var.Count\")"), 1u);
    EXPECT_EQ(User("Count").ResultBool(), c.expected) << c.text;
    EXPECT_EQ(User("Count").GetValueUnit(), VT_BOOL);
  }
  User("Count").SetResultDouble(0);
  EXPECT_EQ(Do("NOTV(\"UserDef.Count\")"), 1u);
  EXPECT_TRUE(User("Count").ResultBool());
}

TEST_F(AssignTest, TriggerRecomputesDependants) {
  Link(shape->GetDGAngle(), "Var.Count*2");
  // A direct write does not reach the angle. It stays 0 through the check run, and the real
  // TRIGGER then brings it to 7 * 2 = 14.
  User("Count").SetResultDouble(7);
  DGVurIzu::SetCheckFlag(true);
  EXPECT_EQ(RunFormula(shape->GetEventDrop(), "TRIGGER(\"Var.Count\")"), 1u);
  DGVurIzu::SetCheckFlag(false);
  EXPECT_EQ(shape->GetDGAngle().ResultFloat(), 0);
  EXPECT_EQ(Do("TRIGGER(\"Var.Count\")"), 1u);
  EXPECT_EQ(shape->GetDGAngle().ResultFloat(), 14);
  // This item is on no page, so a name starting at the page cannot be resolved and gives 24.
  TestItem loose(eObjShape);
  loose.SetMaster();
  EXPECT_EQ(RunFormula(loose.GetEventDrop(), "TRIGGER(\"Page.Width\")"), 24u);
}

}  // namespace
