/*
 * Checks the functions that change the tree of items: copying, counting, deleting and moving
 * children, and the ones that go through the view, such as timers, commands and hyperlinks. Parts
 * of a list are told apart by their Guid row, so most tests compare the order of these texts after
 * a call. Copies enter the tree at once, while deletions only put IDs into a static queue and
 * leave the children in place. That queue, the check flag and the colour pool outlive a test, so
 * they must be put back. With the check flag set, the functions report a result but change
 * nothing.
 */
#include "model/formula/engine/functions/tests/FunctionTestPage.h"

#include <algorithm>
#include <map>
#include <vector>

#include "model/document/DGDocument.h"
#include "model/render/DGTimerHost.h"
#include "model/render/ThemeColors.h"
#include "model/testing/HeadlessView.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// A list shape whose children are parts of templates "a" and "b".
class StructureFunctionsTest : public FunctionTest {
 protected:
  StructureFunctionsTest() { list = &page.AddSized(100, 100, nullptr, eObjGroup); }
  // The queue and the operation mark are static; left filled, they would reach the next test.
  ~StructureFunctionsTest() override {
    DGOpeAssist::s_vecToDelIDs.clear();
    DGOpeAssist::s_nSpecialOpe = 0;
  }

  // An empty guid makes a part without a Guid row, which Order shows as "-".
  TestItem* Part(const std::string& guid) {
    TestItem* part = &page.AddSized(10, 10, list, eObjShape);
    if (!guid.empty()) AddUserText(*part, "Guid", guid);
    return part;
  }
  // The "Guid" texts of the list's children in order, "-" for none.
  std::string Order() {
    // The walk converts each child to an item without a test, so the list may hold only items.
    std::string order;
    for (DGObject* child = list->GetFirstChild(); child; child = child->GetNext()) {
      const DGVariant* row = child->ObjToItem()->GetUserSheet().GetByName("Guid", true);
      order += row ? row->Value.ResultStringU8() : "-";
    }
    return order;
  }
  static std::vector<unsigned long>& Queued() { return DGOpeAssist::s_vecToDelIDs; }
  // Demands exactly one entry, so an ID queued twice fails as well as a missing one.
  static bool IsQueued(DGObject* item) { return std::count(Queued().begin(), Queued().end(), item->GetID()) == 1; }

  TestItem* list;
};

TEST_F(StructureFunctionsTest, CloneInsertsTheCopyWhereAsked) {
  TestItem* a = Part("a");
  Part("b");
  CheckNumbers({{"CLONE(3)", 1, 0}}, a);
  EXPECT_EQ(Order(), "aab");
  // Place 2 puts the copy at the end of the list, behind b, instead of next to its source.
  CheckNumbers({{"CLONE(0,2)", 1, 0}}, a);
  EXPECT_EQ(Order(), "aaba");
  // These two calls add one child between them: the order grows by a single letter, from "aaba" to
  // "aabaa".
  CheckNumbers({{"CLONE(0,1)", 1, 0}, {"CLONE(\"x\",0)", 1, 0}}, list->GetLastChild()->ObjToItem());
  EXPECT_EQ(Order(), "aabaa");
  // A place other than after, before or at the end would leave the copy
  // outside the tree: refused, nothing copied.
  CheckNumbers(
      {{"CLONE(0,3)", 7, 0}, {"CLONE(0,-1)", 7, 0}, {"CLONE()", 7, 0}, {"CLONE(\"x\")", 7, 0}, {"CLONE(1,2,3)", 7, 0}},
      a);
  EXPECT_EQ(Order(), "aabaa");
  // Under the check flag the call still succeeds, but no copy may appear. The flag is static and
  // has to be cleared again before other formulas run.
  DGVurIzu::SetCheckFlag(true);
  CheckNumbers({{"CLONE(0)", 1, 0}}, a);
  DGVurIzu::SetCheckFlag(false);
  EXPECT_EQ(Order(), "aabaa");
}

TEST_F(StructureFunctionsTest, CloneNeedsAParent) {
  TestItem loose(eObjShape);
  loose.SetMaster();
  CheckNumbers({{"CLONE(0)", 2, 0}}, &loose);
}

TEST_F(StructureFunctionsTest, CloneChildCopiesEachTemplate) {
  Part("a");
  Part("b");
  Part("a");
  // From "aba", the search from the end copies the last a, giving "abaa", then b, giving "abbaa".
  // The unknown x is skipped and does not spoil the result of 1.
  CheckNumbers({{"CLONECHILD(\"a;b;x\")", 1, 1}}, list);
  EXPECT_EQ(Order(), "abbaa");  // each copy right after the template found from the end
  CheckNumbers({{"CLONECHILD(\"b\",0,0)", 1, 1}}, list);
  EXPECT_EQ(Order(), "abbbaa");  // searched from the front, inserted before
  // When no template at all is found the call succeeds with 0; arguments of the wrong kind give 7.
  CheckNumbers({{"CLONECHILD(\"x\")", 1, 0}, {"CLONECHILD(1)", 7, 0}, {"CLONECHILD(\"a\",\"b\")", 7, 0}}, list);
  CheckNumbers({{"CLONECHILD(\"a\")", 19, 0}}, shape);
}

TEST_F(StructureFunctionsTest, CloneEventRunsOnTheCopy) {
  TestItem* a = Part("a");
  AddUserText(*a, "CloneEvent", "");
  // The row is copied along with the part and its formula runs for the copy, so the width of 77
  // must appear there and not on the template.
  a->GetUserSheet().GetByName("CloneEvent", true)->Value.SetFormulaForce("SETF(\"Width\",77)");
  CheckNumbers({{"CLONECHILD(\"a\")", 1, 1}}, list);
  EXPECT_FLOAT_EQ(list->GetLastChild()->ObjToItem()->GetWidth(), 77);
  EXPECT_FLOAT_EQ(a->GetWidth(), 10);
}

// A copy's event formula that copies again cannot recurse without end.
TEST_F(StructureFunctionsTest, RecursiveCopiesAreBounded) {
  TestItem* a = Part("a");
  AddUserText(*a, "CloneEvent", "");
  a->GetUserSheet().GetByName("CloneEvent", true)->Value.SetFormulaForce("Parent.CLONECHILD(\"a;a\")");
  // Each copy asks the list for two more. The returned code is left unchecked; what counts is that
  // copying ends at 10000 copies beside the one template.
  Run("CLONECHILD(\"a\")", list);
  EXPECT_LE(list->GetChildrenCount(), 1 + 10000);
  // A single copy would make 2 children, so more than 2 proves that the event really ran on the
  // copies.
  EXPECT_GT(list->GetChildrenCount(), 2);
}

TEST_F(StructureFunctionsTest, SetNumberBringsTheListToTheCount) {
  for (int i = 0; i < 5; ++i) Part("a");
  TestItem* other = Part("b");
  // Five parts against a count of 3 leave two too many, and the last ones, at indexes 3 and 4, are
  // queued. They remain children.
  CheckNumbers({{"SETNUMBER(\"a\",3)", 1, 0}}, list);
  EXPECT_EQ(Queued().size(), 2u);
  EXPECT_TRUE(IsQueued(list->GetChildAt(3)));
  EXPECT_TRUE(IsQueued(list->GetChildAt(4)));
  EXPECT_EQ(DGOpeAssist::s_nSpecialOpe, 1);
  Queued().clear();
  // The queued parts still count, so there are five and two are added. They go behind the last a
  // and before b.
  CheckNumbers({{"SETNUMBER(\"a\",7)", 1, 0}}, list);
  EXPECT_EQ(Order(), "aaaaaaab");
  CheckNumbers({{"SETNUMBER(\"a\",500)", 1, 0}}, list);
  EXPECT_EQ(list->GetChildrenCount(), 101);  // the count is taken as 100
  // Zero or a negative count deletes the list's own parts and nothing else.
  CheckNumbers({{"SETNUMBER(\"a\",-4)", 1, 0}}, list);
  // All 100 parts of template a are queued, while the b part that shares the list is not.
  EXPECT_EQ(Queued().size(), 100u);
  EXPECT_FALSE(IsQueued(other));
}

TEST_F(StructureFunctionsTest, SetNumberSkipsMissingTemplatesAndWrongForms) {
  Part("a");
  // An unknown template is skipped with success, but a missing or non-numeric count gives 7.
  CheckNumbers({{"SETNUMBER(\"x\",3)", 1, 0},
                {"SETNUMBER(\"a\")", 7, 0},
                {"SETNUMBER(1,2)", 7, 0},
                {"SETNUMBER(\"a\",\"2\")", 7, 0}},
               list);
  EXPECT_EQ(Order(), "a");
  EXPECT_TRUE(Queued().empty());
  CheckNumbers({{"SETNUMBER(\"a\",3)", 19, 0}}, shape);
  // A list of more than 100 templates is refused before anything is made.
  std::string many;
  // One template more than the limit of 100. The names repeat, so it is the length of the list
  // that is limited and not the number of different templates.
  for (int i = 0; i < 101; ++i) many += "a;";
  AddUserText(*list, "Many", many);
  CheckNumbers({{"CLONECHILD(Var.Many)", 7, 0}, {"SETNUMBER(Var.Many,2)", 7, 0}, {"DELETECHILD(Var.Many)", 7, 0}},
               list);
  EXPECT_EQ(Order(), "a");
}

// Copy styles. The colour pool holds one colour a random pick can take (the
// last nine are left out), so every pick is kPoolColor.
class CopyStyleTest : public StructureFunctionsTest {
 protected:
  static constexpr Gdiplus::ARGB kPoolColor = 0xFF00A000;
  static constexpr Gdiplus::ARGB kFill = 0xFF808080;
  static constexpr Gdiplus::ARGB kLine = 0xFF404040;

  // One usable colour followed by nine red fillers; a red result would show that the excluded end
  // of the pool was used. The pool is static and is saved first, so the destructor can put it
  // back.
  CopyStyleTest() : savedPool(ThemeColors::vecColorPool) {
    ThemeColors::vecColorPool.assign(1, Gdiplus::Color(kPoolColor));
    ThemeColors::vecColorPool.resize(10, Gdiplus::Color(0xFFFF0000));
  }
  ~CopyStyleTest() override { ThemeColors::vecColorPool = savedPool; }

  // A fresh list whose one part has a plain grey fill and line.
  TestItem* FreshList(unsigned miscFlags) {
    list = &page.AddSized(100, 100, nullptr, eObjGroup);
    list->GetMiscSheet().AddMiscFlag(miscFlags);
    TestItem* part = Part("a");
    part->GetFillFormat().SetType(Paint::ePaintSolid);
    part->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(kFill)));
    part->GetLineFormat().m_paint.SetType(Paint::ePaintSolid);
    part->GetLineFormat().m_paint.SetSolidColor(DGColor(Gdiplus::Color(kLine)));
    return part;
  }

  std::vector<Gdiplus::Color> savedPool;
};

TEST_F(CopyStyleTest, StylesRecolourOrTintTheNewestCopy) {
  // Where a tint is expected, the colour beside it is given as 0 and is not compared.
  struct Case {
    const char* formula;
    bool onPart;  // CLONE runs for the part, the others for the list
    double value;
    unsigned listFlags;
    Gdiplus::ARGB fill;
    int fillTint;
    Gdiplus::ARGB line;
    int lineTint;
  };
  // A growing style multiplies its step by the number of the copy: step 5 gives the second copy a
  // tint of 10, and style 9, which darkens by 10, gives -20. In the last case a negative step
  // turns darkening into lightening, and three times 2000000000 no longer fits 32 bits, so the
  // result has to be held at 100.
  const Case cases[] = {
      {"CLONE(3)", true, 0, 0, kPoolColor, 0, kPoolColor, 0},
      {"CLONE(\"\",4,2)", true, 0, 0, kPoolColor, 0, kLine, 0},
      {"CLONE(5)", true, 0, 0, kFill, 0, kLine, 0},  // CLONE knows only 3 and 4
      {"CLONE(7)", true, 0, 0, kFill, 0, kLine, 0},
      {"CLONECHILD(\"a\",3)", false, 1, 0, kPoolColor, 0, kPoolColor, 0},
      {"CLONECHILD(\"a\",5)", false, 1, 0, kFill, 0, kPoolColor, 0},
      {"CLONECHILD(\"a\",6)", false, 1, 0, 0, 10, 0, 10},
      {"CLONECHILD(\"a\",7,1,25)", false, 1, 0, 0, 25, kLine, 0},
      {"CLONECHILD(\"a\",11)", false, 1, 0, kFill, 0, 0, -10},
      {"CLONECHILD(\"a\",12)", false, 1, 0, kPoolColor, 0, kLine, 0},
      {"CLONECHILD(\"a\",12)", false, 1, 0x4000, kPoolColor, 0, kPoolColor, 0},
      {"CLONECHILD(\"a\",2)", false, 1, 0, kFill, 0, kLine, 0},
      {"SETNUMBER(\"a\",2,4)", false, 0, 0, kPoolColor, 0, kLine, 0},
      // The tint grows with each copy of the template: the third part is
      // the second copy.
      {"SETNUMBER(\"a\",3,8,5)", false, 0, 0, kFill, 0, 0, 10},
      {"SETNUMBER(\"a\",3,9)", false, 0, 0, 0, -20, 0, -20},
      // A step far beyond the tints' range moves them to its end.
      {"CLONECHILD(\"a\",6,1,2000000000)", false, 1, 0, 0, 100, 0, 100},
      {"SETNUMBER(\"a\",4,9,-2000000000)", false, 0, 0, 0, 100, 0, 100},
  };
  for (const Case& c : cases) {
    TestItem* part = FreshList(c.listFlags);
    CheckNumbers({{c.formula, 1, c.value}}, c.onPart ? part : list);
    // Copies stand behind their template, so the newest one is the last child. Stopping here keeps
    // the checks below from reading the template as if it were the copy.
    ASSERT_NE(list->GetLastChild(), part) << c.formula;
    DGItem& copy = *list->GetLastChild()->ObjToItem();
    const DGColor fill = copy.GetFillFormat().GetColorAt(0);
    const DGColor line = copy.GetLineFormat().m_paint.GetColorAt(0);
    EXPECT_EQ(fill.GetTint(), c.fillTint) << c.formula;
    EXPECT_EQ(line.GetTint(), c.lineTint) << c.formula;
    if (c.fillTint == 0) {
      EXPECT_EQ(fill.ToColor().GetValue(), c.fill) << c.formula;
    }
    if (c.lineTint == 0) {
      EXPECT_EQ(line.ToColor().GetValue(), c.line) << c.formula;
    }
    // The style must reach the copy alone, so the template keeps its grey after each case.
    EXPECT_EQ(part->GetFillFormat().GetColorAt(0).ToColor().GetValue(), kFill) << "the template stays";
  }
}

TEST_F(CopyStyleTest, StyleOneMovesTheQuickStyleAlongItsRow) {
  TestItem* part = FreshList(0);
  part->GetFormat().SetQuickMaskForce(8);  // row 1, first column
  CheckNumbers({{"CLONECHILD(\"a\",1)", 1, 1}}, list);
  const int moved = list->GetLastChild()->ObjToItem()->GetFormat().GetQuickMask();
  // The row starts at 8 and ends at 14; each other column of it is accepted, but the copy may not
  // keep the template's style.
  EXPECT_GT(moved, 8);
  EXPECT_LE(moved, 14);
}

TEST_F(StructureFunctionsTest, DeletionsAreQueuedOnce) {
  TestItem* a = Part("a");
  TestItem* b = Part("b");
  // The refused form with an argument queues nothing; the form without one queues the item itself.
  CheckNumbers({{"DELETE(1)", 8, 0}, {"DELETE()", 1, 1}}, a);
  EXPECT_TRUE(IsQueued(a));
  CheckNumbers({{"DELETECHILD(5)", 1, 1}, {"DELETECHILD(1)", 1, 1}, {"DELETECHILD()", 1, 1}}, list);
  EXPECT_TRUE(IsQueued(b));  // the last child, named once however often it was asked for
  EXPECT_EQ(Queued().size(), 2u);
  // Zero deletes nothing and succeeds with 0. The named form takes neither extra numbers nor a
  // second text.
  CheckNumbers({{"DELETECHILD(0)", 1, 0}, {"DELETECHILD(\"a\",1,2)", 7, 0}, {"DELETECHILD(\"a\",\"b\")", 7, 0}}, list);
  Queued().clear();
  CheckNumbers({{"DELETECHILD(\"a;x\")", 1, 1}}, list);
  // Only a was found, so the unknown x adds no ID and raises no error.
  EXPECT_EQ(Queued(), std::vector<unsigned long>{a->GetID()});
  CheckNumbers({{"DELETECHILD()", 19, 0}}, shape);
  Queued().clear();
  DGVurIzu::SetCheckFlag(true);
  // Under the check flag the results are 0 and the queue stays empty.
  CheckNumbers({{"DELETE()", 1, 0}}, a);
  CheckNumbers({{"DELETECHILD(3)", 1, 0}, {"DELETECHILD(\"a\")", 1, 0}}, list);
  DGVurIzu::SetCheckFlag(false);
  EXPECT_TRUE(Queued().empty());
}

TEST_F(StructureFunctionsTest, ShapeIndexCountsAmongSiblings) {
  Part("a");
  TestItem* b = Part("b");
  TestItem* third = Part("a");
  b->GetMiscSheet().ObjectType = 5;
  third->GetMiscSheet().ObjectType = 5;
  // The index is the number of matching siblings ahead of the item. Two stand before the third
  // part, one of them with Guid a, one with Guid b and one of type 5, so the filtered answers are
  // 1 each; nothing has type 6.
  CheckNumbers({{"SHAPEINDEX()", 1, 2},
                {"SHAPEINDEX(\"a\")", 1, 1},
                {"SHAPEINDEX(\"b\")", 1, 1},
                {"SHAPEINDEX(5)", 1, 1},
                {"SHAPEINDEX(6)", 1, 0}},
               third);
  TestItem loose(eObjShape);
  loose.SetMaster();
  // Without a parent there are no siblings: the index gives 19 and both moves give 23.
  CheckNumbers({{"SHAPEINDEX()", 19, 0}, {"MOVEUP()", 23, 0}, {"MOVEDOWN()", 23, 0}}, &loose);
}

TEST_F(StructureFunctionsTest, MoveUpAndDownSwapWithANeighbour) {
  TestItem* a = Part("a");
  Part("b");
  TestItem* c = Part("c");
  // The first child has nothing before it, so the call succeeds and the order stays.
  CheckNumbers({{"MOVEUP()", 1, 0}}, a);
  EXPECT_EQ(Order(), "abc");
  CheckNumbers({{"MOVEDOWN()", 1, 0}}, a);
  EXPECT_EQ(Order(), "bac");
  CheckNumbers({{"MOVEDOWN()", 1, 0}}, c);  // the last child stays last
  EXPECT_EQ(Order(), "bac");
  CheckNumbers({{"MOVEUP()", 1, 0}}, c);
  EXPECT_EQ(Order(), "bca");
}

// Keeps the running timers by ID in place of a real window: setting an ID again replaces its
// interval, and killing one removes it.
class RecordingHost : public DGTimerHost {
 public:
  void SetTimer(unsigned id, unsigned elapseMs) override { running[id] = elapseMs; }
  void KillTimer(unsigned id) override { running.erase(id); }
  std::map<unsigned, unsigned> running;
};

class RecordingView : public HeadlessView {
 public:
  // Records the command code and accepts the call only with exactly one argument, which lets a
  // test see how a refusal by the view comes back to the formula.
  bool _Function_Execute(DGItem*, int code, std::vector<ExpVariant>& arguments, bool check) override {
    commands.push_back(code);
    lastCheck = check;
    return arguments.size() == 1;
  }
  void DoHyperlink(DGItem*, int row, int) override { followed.push_back(row); }
  DGTimerHost* GetTimerHost() override { return &host; }
  RecordingHost host;
  std::vector<int> commands;
  std::vector<int> followed;
  bool lastCheck = false;
};

// The page shown in a view with timers.
class ViewFunctionsTest : public StructureFunctionsTest {
 protected:
  // The view is set on the document before an item is put on the page, so functions run for that
  // item can reach it. The reference taken here keeps the page alive until the destructor releases
  // it, while the document member still exists.
  ViewFunctionsTest() : shownPage(new DGPage(&document)) {
    document.SetDGView(&view);
    shownPage->AddRef();
    shownPage->SetMaster();
    item = &page.AddSized(10, 10, shownPage, eObjShape);
  }
  ~ViewFunctionsTest() override { shownPage->Release(); }

  void AddTimerRow(DGItem& target) {
    DGAction* row = target.GetActionSheet().AutoAddAction();
    row->SetMaster(&target);
    row->Timer.SetResultBool(true);
  }

  DGDocument document;
  RecordingView view;
  DGPage* shownPage;
  TestItem* item;
};

TEST_F(ViewFunctionsTest, TimersRunOnTheViewsWindow) {
  CheckNumbers({{"STARTTIMER(100)", 1, 1}}, item);
  // The call succeeds, but an item without an action row marked for a timer gets none.
  EXPECT_TRUE(view.host.running.empty());  // no timer row
  AddTimerRow(*item);
  CheckNumbers({{"STARTTIMER(100)", 1, 1}, {"STARTTIMER()", 7, 0}, {"STARTTIMER(\"1\")", 7, 0}}, item);
  // The timer's ID is the item's ID plus 10000.
  const unsigned id = static_cast<unsigned>(item->GetID()) + 10000;
  EXPECT_EQ(view.host.running.at(id), 100u);
  CheckNumbers({{"STARTTIMER(-5)", 1, 1}}, item);
  // Intervals have a lower limit, so -5 is raised to 10.
  EXPECT_EQ(view.host.running.at(id), 10u);
  CheckNumbers({{"STOPTIMER()", 1, 1}}, item);
  EXPECT_TRUE(view.host.running.empty());
  // Without a view nothing is set.
  AddTimerRow(*shape);
  // This item has a timer row, so only the lack of a view keeps a timer from being set.
  CheckNumbers({{"STARTTIMER(100)", 1, 1}, {"STOPTIMER()", 1, 1}}, shape);
}

TEST_F(ViewFunctionsTest, ViewCommandsAndHyperlinks) {
  CheckNumbers({{"DOCMD(1)", 1, 1}, {"DOCMD()", 7, 0}}, item);
  EXPECT_EQ(Run("REPLACEPHOTO(\"p\")", item).code, 1);
  // DOCMD without an argument reached the view too, hence the second 10032; its code 7 comes from
  // the view's refusal.
  EXPECT_EQ(view.commands, (std::vector<int>{10032, 10032, 10055}));
  // The base fixture's page is shown in no view, and the command then fails with 29.
  CheckNumbers({{"DOCMD(1)", 29, 0}}, shape);
  DGHyperLink* link = item->GetHyperLinkSheet().AutoAddHyperLink();
  const std::string follow = "GOHYP(" + std::to_string(link->ID) + ")";
  // The formula names the link by its ID, but the view is handed the row's index, 0 here. The
  // string is a named variable because the case keeps only a pointer to its characters.
  CheckNumbers({{follow.c_str(), 1, 1}, {"GOHYP(999)", 1, 0}}, item);
  EXPECT_EQ(view.followed, std::vector<int>{0});
  DGVurIzu::SetCheckFlag(true);
  CheckNumbers({{follow.c_str(), 1, 1}}, item);
  DGVurIzu::SetCheckFlag(false);
  // The check run reports 1 without following the link, so the count is still one.
  EXPECT_EQ(view.followed.size(), 1u);
}

TEST_F(ViewFunctionsTest, DoActRunsTheActionRow) {
  DGAction* row = item->GetActionSheet().AutoAddAction();
  row->SetMaster(item);
  row->Action.SetFormulaForce("SETF(\"Width\",33)");
  const std::string call = "DOACT(" + std::to_string(row->ID) + ")";
  // Checking reports that the action exists but must not run it, so the width stays 10 until the
  // call below.
  DGVurIzu::SetCheckFlag(true);
  CheckNumbers({{call.c_str(), 1, 1}}, item);
  DGVurIzu::SetCheckFlag(false);
  EXPECT_FLOAT_EQ(item->GetWidth(), 10);
  CheckNumbers({{call.c_str(), 1, 1}, {"DOACT(999)", 1, 0}}, item);
  EXPECT_FLOAT_EQ(item->GetWidth(), 33);
  // An action that runs itself again stops: the cell is under way.
  row->Action.SetFormulaForce(call);
  // The action's formula is now the very call that starts it; without a stop this would recurse
  // until the stack ran out.
  EXPECT_EQ(Run(call, item).code, 1);
}

}  // namespace
