// Grouping, ungrouping and restacking as the arrange commands run them:
// each is one undo step that undo, redo and undo again take back and forth
// exactly, and the tool selects what the edit leaves.
#include "model/tools/ArrangeEdit.h"

#include <gtest/gtest.h>

#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/geometry/DGGroup.h"
#include "model/tools/tests/SelectionPage.h"

namespace {

using selection_page::SelectionPage;

class ArrangeEditTest : public SelectionPage {
 protected:
  // Three overlapping boxes in stacking order, a fourth apart, and a
  // connector glued between the first two.
  ArrangeEditTest()
      : back(Box(0, 0, 60, 60)), middle(Box(20, 20, 60, 60)), front(Box(40, 40, 60, 60)), apart(Box(300, 300)) {
    glued = &Connect(back, apart);
  }

  DGItem* Selected() { return view.tool.GetActiveObj(); }

  DGRect& back;
  DGRect& middle;
  DGRect& front;
  DGRect& apart;
  DGItem* glued = nullptr;
};

TEST_F(ArrangeEditTest, GroupingIsOneStepAndTheToolSelectsTheGroup) {
  Select({&back, &middle, glued});
  DGGroup* group = nullptr;
  EXPECT_TRUE(RoundTrip("group", [&] { group = ArrangeEdit::Group(*page, *selection, view.tool); }));
  Manager().Redo(1);
  ASSERT_NE(group, nullptr);
  DGItem* selected = Selected();
  ASSERT_NE(selected, nullptr);
  ASSERT_NE(selected->ObjToGroup(), nullptr);
  EXPECT_EQ(selected->ObjToGroup()->GetChildrenCount(), 3);
}

TEST_F(ArrangeEditTest, UngroupingIsOneStepThatSelectsTheMembers) {
  DGGroup* group = page->Group({&back, &middle});
  ASSERT_NE(group, nullptr);
  view.tool.SelectObject(group);
  std::vector<DGItem*> members;
  EXPECT_TRUE(RoundTrip("ungroup", [&] { members = ArrangeEdit::Ungroup(*group, view.tool); }));
  EXPECT_EQ(members.size(), 2u);
}

TEST_F(ArrangeEditTest, ALockedGroupStaysWholeAndFilesNothing) {
  DGGroup* group = page->Group({&back, &middle});
  ASSERT_NE(group, nullptr);
  group->SetLockFlag(DGProtectionSheetU::kLockGroup);
  const int depth = Manager().GetUndoDepth();
  EXPECT_TRUE(ArrangeEdit::Ungroup(*group, view.tool).empty());
  EXPECT_EQ(Manager().GetUndoDepth(), depth);
  EXPECT_EQ(group->GetChildrenCount(), 2);
}

TEST_F(ArrangeEditTest, EachOrderMovesTheItemPastWhatItOverlapsAsOneStep) {
  struct Case {
    const char* name;
    ArrangeEdit::Restack where;
    DGItem* item;
    std::vector<DGItem*> order;  // the overlapping boxes from back to front
  };
  const Case cases[] = {
      {"to front", ArrangeEdit::Restack::kToFront, &back, {&middle, &front, &back}},
      {"forward", ArrangeEdit::Restack::kForward, &back, {&middle, &back, &front}},
      {"backward", ArrangeEdit::Restack::kBackward, &front, {&back, &front, &middle}},
      {"to back", ArrangeEdit::Restack::kToBack, &front, {&front, &back, &middle}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(RoundTrip(c.name, [&] { ArrangeEdit::Order(Manager(), *c.item, *page, c.where); }));
    Manager().Redo(1);
    std::vector<DGItem*> boxes;
    for (DGItem* item : Items())
      if (item == &back || item == &middle || item == &front) boxes.push_back(item);
    EXPECT_EQ(boxes, c.order) << c.name;
    Manager().Undo(1);
  }
}

TEST_F(ArrangeEditTest, AnOrderThatMovesNothingIsStillAStepToUndo) {
  const int depth = Manager().GetUndoDepth();
  ArrangeEdit::Order(Manager(), front, *page, ArrangeEdit::Restack::kToFront);
  EXPECT_EQ(Manager().GetUndoDepth(), depth + 1);
}

}  // namespace
