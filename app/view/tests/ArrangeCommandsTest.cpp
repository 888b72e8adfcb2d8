// The drawing view's arrange commands on a document shown in a frame: each
// align, order, group, ungroup, rotate and flip command changes the page as
// one undo step, undo brings back the saved page and redo the changed one;
// locks, selection by kind and centring follow the selection.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGLine.h"
#include "model/geometry/DGRect.h"
#include "model/tools/DGTool.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/undo/ActionManager.h"

namespace {

using Protection = DGProtectionSheetU;

// The tests choose boxes with Select, issue a command with Run and read its menu state with State.
// They then compare the saved page text, the stacking order and the depth of the undo stack. The
// page is filled before Show, so the boxes are no undo steps and the tests can count from a depth
// of 0.
class ArrangeCommandsTest : public ShownViewFixture {
 protected:
  // Three boxes of different sizes in a staggered row; the first and the
  // second overlap, the third stands apart.
  ArrangeCommandsTest() {
    page = document.AppendPage(L"Page-1");
    // Given as x, y, width and height. The first box covers 100 to 220 across and 100 to 160 down,
    // the second 180 to 260 and 140 to 220, so they share an area of 40 by 20. The order commands
    // depend on that overlap.
    const Gdiplus::RectF places[] = {{100, 100, 120, 60}, {180, 140, 80, 80}, {400, 300, 60, 40}};
    for (const Gdiplus::RectF& place : places) {
      auto* box = new DGRect;
      page->GetActiveLayer()->AppendChild(box, true);
      box->SetRectSize({place.X, place.Y}, {place.X + place.Width, place.Y + place.Height});
      boxes.push_back(box);
      // The ID is kept beside the pointer because it still finds the box after an undo has
      // replaced the object.
      ids.push_back(box->GetID());
    }
    Show("arrange commands");
  }
  // An undo may bring back items as other objects of the same IDs.
  void FindBoxesAgain() {
    // The result is used without a null check, so this may be called only while the page holds
    // every box under its old ID, as it does once a case has been undone.
    for (size_t k = 0; k < ids.size(); ++k) boxes[k] = page->GetObjectByID(ids[k])->ObjToItem();
  }

  // The whole page as text: two equal texts mean that nothing a save would write has changed.
  std::string Saved() { return page->ToString(); }
  // Walks the active layer from its first child to its last, which is from the back of the stack
  // to the front.
  std::vector<DGObject*> Order() const {
    std::vector<DGObject*> order;
    for (DGObject* child = page->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      order.push_back(child);
    return order;
  }
  static float Cell(const FFloat& cell) { return cell.ResultFloat(); }
  ActionManager& Actions() { return document.GetActionManager(); }

  DGPage* page = nullptr;
  std::vector<DGItem*> boxes;
  std::vector<unsigned long> ids;
};

TEST_F(ArrangeCommandsTest, EachCommandIsOneStepThatUndoAndRedoExchange) {
  // "chosen" is the gallery item handed to the command, and "all" picks the three boxes or just
  // boxes[1]. That box is the middle of the stack, so moving it to the front, to the back or one
  // step backward alters the order in any case.
  const struct {
    int command;
    int chosen;
    bool all;
  } cases[] = {
      {CommandIds::kAlignLeft, 0, true},
      {CommandIds::kAlignLeft + 1, 0, true},
      {CommandIds::kAlignBottom, 0, true},
      {CommandIds::kAlignGallery, 3, true},
      {CommandIds::kAlignLeft + 2, 0, false},
      {CommandIds::kAlignLeft + 4, 0, false},
      {CommandIds::kDistributeFirst + 2, 0, true},
      {CommandIds::kDistributeLast, 0, true},
      {CommandIds::kSameSize, 0, true},
      {CommandIds::kSameSize + 1, 0, true},
      {CommandIds::kBringToFront, 0, false},
      {CommandIds::kSendToBack, 0, false},
      {CommandIds::kSendBackward, 0, false},
      {CommandIds::kRotateLeft, 0, false},
      {CommandIds::kRotateRight, 0, true},
      {CommandIds::kFlipHorizontal, 0, false},
      {CommandIds::kFlipVertical, 0, true},
      {CommandIds::kRotateGallery, 1, false},
      {CommandIds::kRotateGallery, 9, true},
      {CommandIds::kGroup, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.command << " item " << c.chosen << (c.all ? " on all" : " on one"));
    // The undo that ended the previous case may have replaced the boxes, so the pointers are
    // refreshed before Select uses them.
    FindBoxesAgain();
    Select(c.all ? boxes : std::vector<DGItem*>{boxes[1]});
    const std::string before = Saved();
    // Read anew for each case, so that a step is counted from wherever the earlier cases left the
    // stack.
    const int depth = Actions().GetUndoDepth();
    Run(c.command, c.chosen);
    const std::string after = Saved();
    // The texts are compared inside EXPECT_TRUE because EXPECT_NE and EXPECT_EQ would print both
    // whole pages on a failure.
    EXPECT_TRUE(after != before) << "the command changed the page";
    EXPECT_EQ(Actions().GetUndoDepth(), depth + 1);
    // The selection is let go before the undo, which may replace the very items it points to.
    Deselect();
    Actions().Undo(1);
    EXPECT_TRUE(Saved() == before) << "undo brings back the saved page";
    Actions().Redo(1);
    EXPECT_TRUE(Saved() == after) << "redo brings back the changed page";
    // Takes the change back once more, so that the next case starts from the same page.
    Actions().Undo(1);
  }
}

TEST_F(ArrangeCommandsTest, MembersAlignToTheReferenceAndOneShapeToThePage) {
  Select(boxes);
  // The left edges start at 100, 180 and 400 and end at 100, the edge of the first box, which
  // itself stays where it is.
  Run(CommandIds::kAlignLeft);
  for (DGItem* box : boxes) EXPECT_NEAR(Cell(box->GetAlignSheet().AlignLeft), 100, 1e-3);

  // With one box selected there is no other shape to align to, so the page takes that part: its
  // middle for the centre command, its full height for the bottom.
  Select({boxes[2]});
  Run(CommandIds::kAlignLeft + 1);
  EXPECT_NEAR(Cell(boxes[2]->GetAlignSheet().AlignCenter), page->GetWidth() / 2, 1e-3);
  Run(CommandIds::kAlignBottom);
  EXPECT_NEAR(Cell(boxes[2]->GetAlignSheet().AlignBottom), page->GetHeight(), 1e-3);
}

TEST_F(ArrangeCommandsTest, OrderCommandsFileAStepAlsoWhenNothingMoves) {
  Select({boxes[2]});
  // The third box is already in front. The order stays as it was, yet the command files a step, so
  // the undo depth becomes 1.
  Run(CommandIds::kBringToFront);
  EXPECT_EQ(Order(), (std::vector<DGObject*>{boxes[0], boxes[1], boxes[2]}));
  EXPECT_EQ(Actions().GetUndoDepth(), 1);

  // The third box overlaps nothing: bringing the first forward passes it by
  // only when it overlaps; here it stops above the second.
  Select({boxes[0]});
  Run(CommandIds::kBringForward);
  EXPECT_EQ(Order(), (std::vector<DGObject*>{boxes[1], boxes[0], boxes[2]}));
  // Only the third box is still above the first, and it doesn't overlap it, so there is nothing
  // left to pass.
  Run(CommandIds::kBringForward);
  EXPECT_EQ(Order(), (std::vector<DGObject*>{boxes[1], boxes[0], boxes[2]})) << "nothing above overlaps";
  // Going backward, the first box passes the second, which it overlaps, and the starting order is
  // back.
  Run(CommandIds::kSendBackward);
  EXPECT_EQ(Order(), (std::vector<DGObject*>{boxes[0], boxes[1], boxes[2]}));
  Select({boxes[2]});
  Run(CommandIds::kSendToBack);
  EXPECT_EQ(Order(), (std::vector<DGObject*>{boxes[2], boxes[0], boxes[1]}));
  // Takes back just the move to the back; the earlier order commands are steps of their own and
  // stay.
  Actions().Undo(1);
  EXPECT_EQ(Order(), (std::vector<DGObject*>{boxes[0], boxes[1], boxes[2]}));
}

TEST_F(ArrangeCommandsTest, GroupAndUngroupSelectWhatTheyMadeAndUndoAsOneStep) {
  EXPECT_FALSE(State(CommandIds::kGroup).GetEnabled());
  Select(boxes);
  EXPECT_TRUE(State(CommandIds::kGroup).GetEnabled());
  const std::string ungrouped = Saved();
  Run(CommandIds::kGroup);
  // The new group becomes the active object, which is how the test gets hold of it.
  DGItem* group = view->GetActiveObj();
  ASSERT_NE(group, nullptr);
  ASSERT_NE(group->ObjToGroup(), nullptr);
  ReleaseSelection();
  // The layer now has one child: the boxes have left its own list and belong to the group.
  EXPECT_EQ(Order(), std::vector<DGObject*>{group});
  EXPECT_TRUE(State(CommandIds::kUngroup).GetEnabled());
  const std::string grouped = Saved();

  Run(CommandIds::kUngroup);
  // Ungrouping leaves the three freed boxes selected together, so the active object is a multiple
  // selection and no longer the group.
  DGMulSel* members = view->GetActiveObj() ? view->GetActiveObj()->ObjToMultiSel() : nullptr;
  ASSERT_NE(members, nullptr);
  EXPECT_EQ(members->GetCount(), 3);
  EXPECT_EQ(Order().size(), 3u);
  // Lets go of the freed boxes first, since the undo puts the group back in their place.
  tool->SelectObject(nullptr);
  Actions().Undo(1);
  EXPECT_TRUE(Saved() == grouped);
  // The steps come off in reverse order: the first undo restored the group, this one restores the
  // three separate boxes.
  Actions().Undo(1);
  EXPECT_TRUE(Saved() == ungrouped);
}

TEST_F(ArrangeCommandsTest, AGroupLockedAgainstUngroupingStays) {
  Select({boxes[0], boxes[1]});
  Run(CommandIds::kGroup);
  DGItem* group = view->GetActiveObj();
  ASSERT_NE(group, nullptr);
  group->SetLockFlag(Protection::kLockGroup);
  EXPECT_FALSE(State(CommandIds::kUngroup).GetEnabled());
  // Taken after grouping and locking, so that a difference below could come only from the ungroup
  // command.
  const int depth = Actions().GetUndoDepth();
  // The command is run although its state is disabled: it has to check the lock itself and not
  // rely on a greyed menu entry.
  Run(CommandIds::kUngroup);
  EXPECT_EQ(view->GetActiveObj(), group);
  EXPECT_EQ(Actions().GetUndoDepth(), depth);
}

TEST_F(ArrangeCommandsTest, LockCommandsToggleTheirBitAsAStep) {
  // The lock commands are numbered from kLockFirst: the first is the width lock, the one ten
  // further on the selection lock, and the eleventh after the first has no bit to toggle.
  const int widthLock = CommandIds::kLockFirst;
  const int selectLock = CommandIds::kLockFirst + 10;
  const int noBit = CommandIds::kLockFirst + 11;
  Select({boxes[0], boxes[1]});
  EXPECT_FALSE(State(widthLock).GetChecked());
  Run(widthLock);
  EXPECT_TRUE(boxes[0]->IsLockFlag(Protection::kLockWidth));
  EXPECT_TRUE(boxes[1]->IsLockFlag(Protection::kLockWidth));
  EXPECT_TRUE(State(widthLock).GetChecked());
  // The flags must come out as exactly kLockWidth, so the command without a bit neither sets nor
  // clears anything.
  Run(noBit);
  EXPECT_EQ(boxes[0]->GetLockFlag(), Protection::kLockWidth);
  EXPECT_EQ(Actions().GetUndoDepth(), 2) << "a command without a bit still files its step";
  // The same command again takes the lock off, since both boxes carry it.
  Run(widthLock);
  EXPECT_FALSE(boxes[1]->IsLockFlag(Protection::kLockWidth));

  Select({boxes[2]});
  Run(selectLock);
  EXPECT_TRUE(boxes[2]->IsLockFlag(Protection::kLockSelect));
  EXPECT_EQ(view->GetActiveObj(), nullptr) << "a shape locked against selection is let go";
  // Undo clears the bit again, which shows that the lock itself was filed as a step.
  Actions().Undo(1);
  EXPECT_FALSE(boxes[2]->IsLockFlag(Protection::kLockSelect));
}

TEST_F(ArrangeCommandsTest, SelectionNeedsFollowTheSelection) {
  // The states are read with nothing, one and two boxes selected. The first list needs one box;
  // the second stays disabled with one and is enabled with two, distributing included.
  const int needsOne[] = {CommandIds::kAlignLeft, CommandIds::kBringToFront, CommandIds::kRotateGallery,
                          CommandIds::kFlipVertical};
  const int needsSeveral[] = {CommandIds::kDistributeFirst, CommandIds::kSameSize, CommandIds::kGroup};
  for (const int id : needsOne) EXPECT_FALSE(State(id).GetEnabled()) << id;
  Select({boxes[0]});
  for (const int id : needsOne) EXPECT_TRUE(State(id).GetEnabled()) << id;
  for (const int id : needsSeveral) EXPECT_FALSE(State(id).GetEnabled()) << id;
  Select({boxes[0], boxes[1]});
  for (const int id : needsSeveral) EXPECT_TRUE(State(id).GetEnabled()) << id;
}

TEST_F(ArrangeCommandsTest, SelectByKindTakesLinesOrShapes) {
  auto* line = new DGLine;
  page->GetActiveLayer()->AppendChild(line, true);
  line->SetLineSize({10, 10}, {60, 60});
  line->UpdateTransform();
  // The page holds a single line, so that line itself becomes the active object, without a
  // multiple selection around it.
  Run(CommandIds::kSelectAllLines);
  EXPECT_EQ(view->GetActiveObj(), line);
  Run(CommandIds::kSelectAllShapes);
  DGMulSel* shapes = view->GetActiveObj() ? view->GetActiveObj()->ObjToMultiSel() : nullptr;
  ASSERT_NE(shapes, nullptr);
  // The members are compared as a list, so their order counts too: it is the order in which the
  // boxes were added to the layer.
  EXPECT_EQ(shapes->GetObjectList(), (std::vector<DGItem*>{boxes[0], boxes[1], boxes[2]}));
}

TEST_F(ArrangeCommandsTest, SelectAllLeavesOutLockedAndHiddenItems) {
  boxes[1]->SetLockFlag(Protection::kLockSelect);
  auto* hidden = new DGRect;
  page->GetActiveLayer()->AppendChild(hidden, true);
  // An item whose DrillerID names another item is hidden by a drill. Setting the field directly
  // hides this one without running a drill command.
  hidden->GetMiscSheet().DrillerID = static_cast<int>(boxes[0]->GetID());
  view->SelectAll();
  DGMulSel* all = view->GetActiveObj() ? view->GetActiveObj()->ObjToMultiSel() : nullptr;
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetObjectList(), (std::vector<DGItem*>{boxes[0], boxes[2]}));

  // With the lock and the drill mark removed, all four items can be selected.
  boxes[1]->SetLockFlag(0);
  hidden->GetMiscSheet().DrillerID = 0;
  Select({boxes[0], boxes[1], boxes[2], hidden});
  view->SelectAll();
  // Comparing the pointers shows that SelectAll kept the selection object made by Select and
  // didn't build an equal new one.
  EXPECT_EQ(view->GetActiveObj(), selection) << "all selected already: nothing changes";
}

TEST_F(ArrangeCommandsTest, CentringWithNothingSelectedMovesAllAsOneStep) {
  // Nothing is selected, so the command takes the whole drawing, and it leaves nothing selected
  // afterwards.
  Run(CommandIds::kCenterDrawing);
  EXPECT_EQ(view->GetActiveObj(), nullptr);
  EXPECT_EQ(Actions().GetUndoDepth(), 1);
  // The three boxes span 100 to 460 across and 100 to 340 down.
  EXPECT_NEAR(Cell(boxes[0]->GetAlignSheet().AlignLeft) + 180, page->GetWidth() / 2, 1e-2);
  // The middle of the span is (100 + 460) / 2 = 280 across and (100 + 340) / 2 = 220 down, which
  // is 180 and 120 from the first box's corner. Those distances hold after the move, so adding
  // them to the corner must give the middle of the page.
  EXPECT_NEAR(Cell(boxes[0]->GetAlignSheet().AlignTop) + 120, page->GetHeight() / 2, 1e-2);
  // The first and third boxes were 400 - 100 = 300 apart and must still be: the drawing moves as a
  // whole and the boxes aren't centred one by one.
  EXPECT_NEAR(Cell(boxes[2]->GetAlignSheet().AlignLeft) - Cell(boxes[0]->GetAlignSheet().AlignLeft), 300, 1e-2);
  Actions().Undo(1);
  EXPECT_NEAR(Cell(boxes[0]->GetAlignSheet().AlignLeft), 100, 1e-3);
}

}  // namespace
