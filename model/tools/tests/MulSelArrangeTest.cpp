// The arrangements of a multiple selection, each run as a command runs it:
// members lined up with the reference member, spaced evenly in every mode
// with the dead band, and given the reference member's size or angle;
// glued lines and selections without a reference member left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/testing/GeometryPredicates.h"
#include "model/tools/tests/SelectionPage.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

using selection_page::SelectionPage;

class MulSelArrangeTest : public SelectionPage {
 protected:
  // Builds the rectangle from the corner and the cell sizes, so resized boxes can be compared in
  // one step. It suits unturned boxes, whose top left point is also the corner of their outline.
  static RectF BoxOf(DGItem& item) {
    const PointF corner = item.GetTopLeftPt();
    return {corner.X, corner.Y, item.GetWidth(), item.GetHeight()};
  }
};

// Three boxes, the first the reference member, and where the two others
// stand after the alignment.
struct AlignCase {
  const char* name;
  void (DGMulSel::*align)();
  PointF second, third;
};

// The reference's middle is (120, 115). For the horizontal middle the 20 wide box goes to 120 - 10
// = 110 and the 60 wide one to 120 - 30 = 90; for the bottom the 50 high box goes to 130 - 50 =
// 80. The coordinate across the alignment stays as it was.
TEST_F(MulSelArrangeTest, EachAlignmentLinesTheMembersUpWithTheReference) {
  // The reference spans 100 to 140 across and 100 to 130 down.
  const AlignCase cases[] = {
      {"left", &DGMulSel::AlignLeft, PointF(100, 200), PointF(100, 20)},
      {"horizontal middle", &DGMulSel::AlignHorizontalMiddle, PointF(110, 200), PointF(90, 20)},
      {"right", &DGMulSel::AlignRight, PointF(120, 200), PointF(80, 20)},
      {"top", &DGMulSel::AlignTop, PointF(40, 100), PointF(250, 100)},
      {"vertical middle", &DGMulSel::AlignVerticalMiddle, PointF(40, 90), PointF(250, 110)},
      {"bottom", &DGMulSel::AlignBottom, PointF(40, 80), PointF(250, 120)},
  };
  for (const AlignCase& c : cases) {
    // New boxes for every case, as the previous ones have been moved. Those stay on the page but
    // are not selected.
    DGRect& reference = Box(100, 100, 40, 30);
    DGRect& second = Box(40, 200, 20, 50);
    DGRect& third = Box(250, 20, 60, 10);
    Select({&reference, &second, &third});
    Run(eMsgAlign, [&c](DGMulSel& s) { (s.*c.align)(); });
    EXPECT_TRUE(PointNear(reference.GetTopLeftPt(), PointF(100, 100))) << c.name;
    EXPECT_TRUE(PointNear(second.GetTopLeftPt(), c.second)) << c.name;
    EXPECT_TRUE(PointNear(third.GetTopLeftPt(), c.third)) << c.name;
  }
}

// The line runs from a member to a box that is not selected. Aligning moves the member from x 40
// to 100 and the glued begin goes along, while the end must keep its place. Aligning the line by
// its own left edge would tear it from one of the two.
TEST_F(MulSelArrangeTest, AGluedLineFollowsItsShapeInsteadOfAligning) {
  DGRect& reference = Box(100, 0);
  DGRect& other = Box(40, 100);
  DGRect& outside = Box(300, 300);
  DGItem& line = Connect(other, outside);
  const PointF end = line.GetEndPt(true);
  Select({&reference, &other, &line});
  Run(eMsgAlign, [](DGMulSel& s) { s.AlignLeft(); });
  EXPECT_NEAR(other.GetTopLeftPt().X, 100, 1e-3);
  EXPECT_TRUE(PointNear(line.GetEndPt(true), end)) << "still glued to the box outside";
  EXPECT_TRUE(Glued(line, DGConnectTo::kPartBegin));
}

// Boxes placed along the axis of the mode (near edge and extent; the
// other axis fixed), and where their near edges stand afterwards.
struct SpacingCase {
  const char* name;
  DGDistribute_Mode mode;
  bool across;  // run by AlignSameHorizontalSpace
  std::vector<std::pair<float, float>> boxes;
  std::vector<float> expected;
};

// The outer members stay and the inner ones move. Centres: 10 and 120 give 65, so a 20 wide box
// starts at 55. Gaps: 20 to 180 leaves 160, less the 40 of the middle box is 120, so two gaps of
// 60 and a start at 80. When the last box lies inside the first, the gap is negative: (50 - 100 -
// 10) / 2 = -30, and 100 - 30 = 70.
TEST_F(MulSelArrangeTest, EachDistributionSpacesTheMembersEvenly) {
  const SpacingCase cases[] = {
      {"lefts", eDistLefts, true, {{0, 20}, {10, 20}, {100, 20}}, {0, 50, 100}},
      {"lefts in another member order", eDistLefts, true, {{100, 20}, {0, 20}, {10, 20}}, {100, 0, 50}},
      {"lefts within the dead band", eDistLefts, true, {{0, 20}, {49.5f, 20}, {100, 20}}, {0, 49.5f, 100}},
      {"lefts one unit off", eDistLefts, true, {{0, 20}, {49, 20}, {100, 20}}, {0, 50, 100}},
      {"centres", eDistCentres, true, {{0, 20}, {10, 20}, {100, 40}}, {0, 55, 100}},
      {"rights", eDistRights, true, {{0, 20}, {10, 20}, {100, 40}}, {0, 60, 100}},
      {"gaps across", eDistHorizontalGaps, true, {{0, 20}, {30, 40}, {180, 20}}, {0, 80, 180}},
      {"gaps when the last is not the farthest",
       eDistHorizontalGaps,
       true,
       {{0, 100}, {30, 10}, {50, 10}},
       {0, 70, 50}},
      {"tops", eDistTops, false, {{0, 20}, {10, 20}, {100, 20}}, {0, 50, 100}},
      {"middles", eDistMiddles, false, {{0, 20}, {10, 20}, {100, 40}}, {0, 55, 100}},
      {"bottoms", eDistBottoms, false, {{0, 20}, {10, 20}, {100, 40}}, {0, 60, 100}},
      {"gaps down", eDistVerticalGaps, false, {{0, 20}, {30, 40}, {180, 20}}, {0, 80, 180}},
      {"a mode down run across", eDistMiddles, true, {{0, 20}, {10, 20}, {100, 20}}, {0, 10, 100}},
      {"a mode across run down", eDistCentres, false, {{0, 20}, {10, 20}, {100, 20}}, {0, 10, 100}},
      {"two members", eDistLefts, true, {{0, 20}, {10, 20}}, {0, 10}},
  };
  for (const SpacingCase& c : cases) {
    // Relies on the order of the enumeration, where the modes across start at eDistHorizontalGaps.
    // The axis comes from the mode and not from the function called, so a mode run by the wrong
    // function is checked along its own axis, where nothing may move.
    const bool alongX = c.mode >= eDistHorizontalGaps;
    std::vector<DGItem*> boxes;
    for (const auto& [near, extent] : c.boxes)
      boxes.push_back(alongX ? &Box(near, 0, extent, 30) : &Box(0, near, 40, extent));
    Select(boxes);
    Run(eMsgDistribute, [&c](DGMulSel& s) {
      if (c.across)
        s.AlignSameHorizontalSpace(c.mode);
      else
        s.AlignSameVerticalSpace(c.mode);
    });
    // The expected values are in the order the boxes were given, not in the order along the axis.
    // The second check makes sure that spacing on one axis leaves the other at 0.
    for (size_t i = 0; i < boxes.size(); ++i) {
      const PointF corner = boxes[i]->GetTopLeftPt();
      EXPECT_NEAR(alongX ? corner.X : corner.Y, c.expected[i], 1e-3) << c.name << ", box " << i;
      EXPECT_NEAR(alongX ? corner.Y : corner.X, 0, 1e-3) << c.name << ", box " << i;
    }
  }
}

TEST_F(MulSelArrangeTest, EqualKeysKeepTheMemberOrder) {
  // Two boxes share the left edge 0: the one first among the members is
  // the first of the row and stays; the other moves to the middle.
  DGRect& first = Box(0, 0, 20, 20);
  DGRect& second = Box(0, 50, 20, 20);
  DGRect& last = Box(100, 100, 20, 20);
  Select({&first, &second, &last});
  // Sorted by left edge the row is 0, 0, 100, so the middle place is 50. Were the two equal boxes
  // swapped, the first would move and the second would stay.
  Run(eMsgDistribute, [](DGMulSel& s) { s.AlignSameHorizontalSpace(eDistLefts); });
  EXPECT_NEAR(first.GetTopLeftPt().X, 0, 1e-3);
  EXPECT_NEAR(second.GetTopLeftPt().X, 50, 1e-3);
}

struct SizeCase {
  const char* name;
  void (DGMulSel::*equalise)();
  RectF other;
};

// A box keeps its middle when it is resized. The other box has it at (10, 5), so a width of 60
// starts at 10 - 30 = -20 and a height of 40 at 5 - 20 = -15.
TEST_F(MulSelArrangeTest, EqualSizesFollowTheReference) {
  const SizeCase cases[] = {
      {"width", &DGMulSel::AlignSameWidth, RectF(-20, 0, 60, 10)},
      {"height", &DGMulSel::AlignSameHeight, RectF(0, -15, 20, 40)},
      {"size", &DGMulSel::AlignSameSize, RectF(-20, -15, 60, 40)},
  };
  for (const SizeCase& c : cases) {
    DGRect& reference = Box(200, 0, 60, 40);
    DGRect& other = Box(0, 0, 20, 10);
    Select({&reference, &other});
    Run(eMsgSameSize, [&c](DGMulSel& s) { (s.*c.equalise)(); });
    EXPECT_TRUE(RectNear(BoxOf(other), c.other)) << c.name;
    EXPECT_TRUE(RectNear(BoxOf(reference), RectF(200, 0, 60, 40))) << c.name;
  }
}

// The member ends at the reference's angle itself; the 30 it had before is replaced and not added
// to.
TEST_F(MulSelArrangeTest, AnEqualAngleTurnsEachMemberToTheReferences) {
  DGRect& reference = Box(200, 0);
  DGRect& other = Box(0, 0);
  reference.GetDGAngle().SetResultFloat(-45);
  other.GetDGAngle().SetResultFloat(30);
  Select({&reference, &other});
  Run(eMsgSameSize, [](DGMulSel& s) { s.AlignSameAngle(); });
  EXPECT_NEAR(other.GetGlobalAngle(), -45, 1e-3);
}

TEST_F(MulSelArrangeTest, WithoutAReferenceMemberNothingIsArrangedOrFiled) {
  DGRect& a = Box(100, 0);
  DGRect& b = Box(0, 100, 20, 20);
  DGMulSel temporary(page, true);
  temporary.AddSubObjs({&a, &b});
  // The rest of the test depends on this: a temporary selection names no reference member, even
  // with two members in it.
  ASSERT_EQ(temporary.GetRefObj(), nullptr);
  const std::string before = Snapshot();
  const int depth = Manager().GetUndoDepth();
  // Every arrangement that takes no argument is called directly, which covers the functions' own
  // check for a reference. The calls through SelectionEdit below cover the path that files undo
  // steps.
  for (void (DGMulSel::*arrange)() :
       {&DGMulSel::AlignLeft, &DGMulSel::AlignHorizontalMiddle, &DGMulSel::AlignRight, &DGMulSel::AlignTop,
        &DGMulSel::AlignVerticalMiddle, &DGMulSel::AlignBottom, &DGMulSel::AlignSameWidth, &DGMulSel::AlignSameHeight,
        &DGMulSel::AlignSameSize, &DGMulSel::AlignSameAngle})
    (temporary.*arrange)();
  temporary.SetLockFlag(DGProtectionSheetU::kLockMoveX);
  SelectionEdit::Run(temporary, eMsgAlign, [](DGMulSel& s) { s.AlignLeft(); });
  SelectionEdit::SetLock(temporary, DGProtectionSheetU::kLockMoveX);
  EXPECT_EQ(Snapshot(), before);
  // An unchanged page is not enough: an undo step that does nothing would show only in the depth.
  EXPECT_EQ(Manager().GetUndoDepth(), depth);
}

}  // namespace
