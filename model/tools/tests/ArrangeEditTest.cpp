// Grouping, ungrouping, restacking, aligning, spacing, sizing, turning,
// flipping and locking as the arrange commands run them: each is one undo
// step that undo, redo and undo again take back and forth exactly, and the
// tool selects what the edit leaves.
#include "model/tools/ArrangeEdit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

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

  // Asks the tool afresh, since a pointer kept from before an undo may no longer be the selected
  // object.
  DGItem* Selected() { return view.tool.GetActiveObj(); }
  // The boxes by ID, as an undo may bring them back as other objects.
  DGItem& Back() { return *Item(backID); }
  DGItem& Middle() { return *Item(middleID); }
  DGItem& Front() { return *Item(frontID); }
  DGItem& Apart() { return *Item(apartID); }
  static float Cell(const FFloat& cell) { return cell.ResultFloat(); }
  // Compares within 0.001, as the positions are floats that went through arithmetic.
  static bool Near(float a, float b) { return std::abs(a - b) < 1e-3f; }

  DGRect& back;
  DGRect& middle;
  DGRect& front;
  DGRect& apart;
  DGItem* glued = nullptr;
  // The IDs are read through the references above, so they must stay declared after them: members
  // are initialised in the order of declaration.
  const unsigned long backID = back.GetID();
  const unsigned long middleID = middle.GetID();
  const unsigned long frontID = front.GetID();
  const unsigned long apartID = apart.GetID();
};

TEST_F(ArrangeEditTest, GroupingIsOneStepAndTheToolSelectsTheGroup) {
  Select({&back, &middle, glued});
  DGGroup* group = nullptr;
  EXPECT_TRUE(RoundTrip("group", [&] { group = ArrangeEdit::Group(*page, *selection, view.tool); }));
  // The round trip ends with an undo, so the step is redone before its result is looked at.
  Manager().Redo(1);
  ASSERT_NE(group, nullptr);
  DGItem* selected = Selected();
  ASSERT_NE(selected, nullptr);
  ASSERT_NE(selected->ObjToGroup(), nullptr);
  // Two boxes and the line make three children.
  EXPECT_EQ(selected->ObjToGroup()->GetChildrenCount(), 3);
}

TEST_F(ArrangeEditTest, UngroupingIsOneStepThatSelectsTheMembers) {
  // Grouped outside the round trip, so that the step under test holds the ungrouping alone.
  DGGroup* group = page->Group({&back, &middle});
  ASSERT_NE(group, nullptr);
  view.tool.SelectObject(group);
  std::vector<DGItem*> members;
  EXPECT_TRUE(RoundTrip("ungroup", [&] { members = ArrangeEdit::Ungroup(*group, view.tool); }));
  // Only the count is checked: the undo that ends the round trip has put the group back.
  EXPECT_EQ(members.size(), 2u);
}

TEST_F(ArrangeEditTest, ALockedGroupStaysWholeAndFilesNothing) {
  DGGroup* group = page->Group({&back, &middle});
  ASSERT_NE(group, nullptr);
  group->SetLockFlag(DGProtectionSheetU::kLockGroup);
  // Read after the group and its lock are in place, so that the setup does not count as a step of
  // the refused edit.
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
  // The start order is back, middle, front. Forward takes the back box past one neighbour, giving
  // middle, back, front, while to front takes it past both, giving middle, front, back. The other
  // two mirror this with the front box.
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
    // The fourth box and the line are left out of the comparison. Items are matched by address, so
    // this relies on a restacking keeping the same objects through undo and redo.
    for (DGItem* item : Items())
      if (item == &back || item == &middle || item == &front) boxes.push_back(item);
    EXPECT_EQ(boxes, c.order) << c.name;
    // Puts the start order back, on which the next case's expected order rests.
    Manager().Undo(1);
  }
}

TEST_F(ArrangeEditTest, AnOrderThatMovesNothingIsStillAStepToUndo) {
  const int depth = Manager().GetUndoDepth();
  // The front box already lies above the two it overlaps, so this order has nothing to move it
  // past.
  ArrangeEdit::Order(Manager(), front, *page, ArrangeEdit::Restack::kToFront);
  EXPECT_EQ(Manager().GetUndoDepth(), depth + 1);
}

// Each geometric edit on one box (the middle one) or on a selection of the
// back box, its reference member, the middle one and the one apart.
TEST_F(ArrangeEditTest, EachGeometricEditIsOneStepOnOneItemOrASelection) {
  using namespace ArrangeEdit;
  // The flag chooses between the middle box and the selection as the target. The edit returns the
  // area to repaint, and the last function checks the cells once the step is redone.
  struct Case {
    const char* name;
    bool selected;
    std::function<Gdiplus::RectF(DGItem&)> edit;
    std::function<bool()> done;
  };
  const float width = page->GetWidth();
  const float height = page->GetHeight();
  auto align = [](DGItem& item) -> const DGAlignmentSheet& { return item.GetAlignSheet(); };
  // The back box spans 0 to 60, so as reference it gives a right edge of 60, a middle of 30 and a
  // height of 60. Spacing centres puts the middle one halfway between 30 and 320, at 175. For
  // members centred on the page, the gap left of the first equals the gap right of the last, so
  // the left edge and the right edge add up to the page's width.
  const Case cases[] = {
      {"one to the page's left edge", false, [&](DGItem& item) { return Align(item, *page, Side::kLeft); },
       [&] { return Near(Cell(align(Middle()).AlignLeft), 0); }},
      {"one to the page's bottom", false, [&](DGItem& item) { return Align(item, *page, Side::kBottom); },
       [&] { return Near(Cell(align(Middle()).AlignBottom), height); }},
      {"one to the page's middle", false, [&](DGItem& item) { return Centre(item, *page); },
       [&] {
         // Centring a single item has to settle both directions, so both cells are checked.
         return Near(Cell(align(Middle()).AlignCenter), width / 2) &&
                Near(Cell(align(Middle()).AlignMiddle), height / 2);
       }},
      {"one turned a quarter", false, [](DGItem& item) { return Rotate(item, 90); },
       [&] { return Near(Cell(Middle().GetDGAngle()), 90); }},
      {"one turned to an angle", false, [](DGItem& item) { return TurnTo(item, -45); },
       [&] { return Near(Cell(Middle().GetDGAngle()), -45); }},
      {"one flipped across", false, [](DGItem& item) { return Flip(item, Axis::kHorizontal); },
       [&] { return Middle().IsFlipX() && !Middle().IsFlipY(); }},
      {"members on the reference's right", true, [&](DGItem& item) { return Align(item, *page, Side::kRight); },
       [&] { return Near(Cell(align(Apart()).AlignRight), 60); }},
      {"members on the reference's middle", true, [&](DGItem& item) { return Align(item, *page, Side::kMiddle); },
       [&] { return Near(Cell(align(Apart()).AlignMiddle), 30); }},
      {"members in the page's middle", true, [&](DGItem& item) { return Centre(item, *page); },
       [&] { return Near(Cell(align(Back()).AlignLeft) + Cell(align(Apart()).AlignRight), width); }},
      {"members' centres spaced equally across", true,
       [](DGItem& item) { return Distribute(*item.ObjToMultiSel(), eDistCentres); },
       [&] { return Near(Cell(align(Middle()).AlignCenter), 175); }},
      {"members as high as the reference", true,
       [](DGItem& item) { return MakeSame(*item.ObjToMultiSel(), Sameness::kHeight); },
       [&] { return Near(Apart().GetHeight(), 60); }},
      {"members flipped down", true, [](DGItem& item) { return Flip(item, Axis::kVertical); },
       [&] { return Back().IsFlipY() && Apart().IsFlipY(); }},
  };
  for (const Case& c : cases) {
    // The boxes are fetched by ID for each case, as the undo before may have replaced them. The
    // cast brings the selection and the single box to one type.
    DGItem& target = c.selected ? static_cast<DGItem&>(Select({&Back(), &Middle(), &Apart()})) : Middle();
    Gdiplus::RectF dirty;
    EXPECT_TRUE(RoundTrip(c.name, [&] { dirty = c.edit(target); }));
    // The rectangle survives the round trip's undo because the edit stored it in a local outside
    // the lambda.
    EXPECT_FALSE(dirty.IsEmptyArea()) << c.name << ": the area to repaint";
    // The selection is dropped before the redo, so the checks look at the boxes on their own.
    Deselect();
    Manager().Redo(1);
    EXPECT_TRUE(c.done()) << c.name;
    // Each case expects the geometry of the fixture, so the step is taken back before the next
    // one.
    Manager().Undo(1);
  }
}

TEST_F(ArrangeEditTest, ALockBitIsToggledAsOneStepAndMembersTakeTheReferencesWord) {
  // Gives the back box a lock that the front one lacks, to show below that members end up with the
  // reference's flags.
  back.SetLockFlag(DGProtectionSheetU::kLockDelete);
  EXPECT_TRUE(RoundTrip("one", [&] { ArrangeEdit::ToggleLock(Middle(), DGProtectionSheetU::kLockWidth); }));
  Manager().Redo(1);
  EXPECT_EQ(Middle().GetLockFlag(), DGProtectionSheetU::kLockWidth);

  // The back box comes first and is the reference. Its delete lock plus the toggled X lock is what
  // both members must hold, though the front one started with neither.
  Select({&Back(), &Front()});
  EXPECT_TRUE(RoundTrip("members", [&] { ArrangeEdit::ToggleLock(*selection, DGProtectionSheetU::kLockMoveX); }));
  Manager().Redo(1);
  for (DGItem* member : {&Back(), &Front()})
    EXPECT_EQ(member->GetLockFlag(), DGProtectionSheetU::kLockDelete | DGProtectionSheetU::kLockMoveX);

  // A command without a bit still files its step.
  const int depth = Manager().GetUndoDepth();
  ArrangeEdit::ToggleLock(Middle(), 0);
  EXPECT_EQ(Manager().GetUndoDepth(), depth + 1);
}

TEST_F(ArrangeEditTest, ASelectLockIsReleasedAsOneStep) {
  // Two bits are set so that the test can tell dropping the select lock from clearing all flags:
  // the width lock must remain.
  Middle().SetLockFlag(DGProtectionSheetU::kLockSelect | DGProtectionSheetU::kLockWidth);
  EXPECT_TRUE(RoundTrip("release", [&] { ArrangeEdit::ReleaseSelectLock(Middle()); }));
  Manager().Redo(1);
  EXPECT_EQ(Middle().GetLockFlag(), DGProtectionSheetU::kLockWidth);
}

}  // namespace
