// The text-block tool on a page in a headless view: selecting blocks,
// moving, resizing and turning them inside their shapes, each drag one
// undo step restoring what the page saves, and drags from items drawing
// text boxes instead of moving anything.
#include <cmath>

#include <gtest/gtest.h>

#include "model/testing/GeometryPredicates.h"
#include "model/tools/DGTextBlockTool.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/tests/TextToolTestSupport.h"

using Gdiplus::PointF;

namespace {

// Drives the text-block tool with presses, moves and releases at page points, then reads back the
// block's pin, size and angle and the outline of the shape around it. A test selects a block by a
// click, takes a handle's position from the current tool and drags from there, so the selection
// has to come before the handle is asked for. The tool set, page and undo manager belong to the
// fixture. Results after a drag are mostly looked up again through the shape's ID or its first
// text, not through references taken earlier.
constexpr double kDegreesPerRadian = 57.29577951308232;

class TextBlockToolTest : public text_tool_test::TextToolPage {
 protected:
  // A shape with a text whose block is selected by the text-block tool.
  DGText& SelectedBlock(DGItem& shape) {
    // Dropping the selection first makes the click below a first click; on a block already
    // selected it would deselect instead.
    Activate(eToolTextBlock).SelectObject(nullptr);
    Click(shape.GetCenterPt());
    // A failed expectation does not stop the test: the shape's first block is returned either way.
    EXPECT_EQ(tools.GetActiveText(), FirstText(shape));
    return *FirstText(shape);
  }
  // A drag with the keys held, through one step halfway.
  void DragWith(PointF from, PointF to, unsigned keys) {
    DGTool& tool = Current();
    // Press and moves carry the left-button flag, while the release carries the held keys alone,
    // as the button is up by then.
    tool.LButtonDown(from, keys | kToolKeyLeftButton);
    // From (130, 115) to (160, 135) this step passes (145, 125), so the tool sees a move that is
    // not yet the end.
    tool.MouseMove(PointF((from.X + to.X) / 2, (from.Y + to.Y) / 2), keys | kToolKeyLeftButton);
    tool.MouseMove(to, keys | kToolKeyLeftButton);
    tool.LButtonUp(to, keys);
  }
  // The tests use index 0 for the top-left corner, 3 for the right side, 4 for the bottom-right
  // corner and 8 for turning.
  PointF Handle(int index) { return Current().GetBoxCpt(index).GetPos(); }
};

TEST_F(TextBlockToolTest, AClickSelectsABlockWithHandlesAndASecondClickDeselectsIt) {
  DGRect& shape = Shape(100, 100, L"block");
  DGText& block = SelectedBlock(shape);
  EXPECT_TRUE(Current().IsBoxCptsShown());
  EXPECT_TRUE(PointNear(Handle(0), {100, 100}, 1e-2)) << "the block's top-left corner";
  // The shape has the default size of 80 by 40, so the opposite corner lies at (100 + 80, 100 +
  // 40).
  EXPECT_TRUE(PointNear(Handle(4), {180, 140}, 1e-2));
  EXPECT_FALSE(block.IsEditing()) << "the tool selects, it does not edit";
  Click(shape.GetCenterPt());
  EXPECT_EQ(tools.GetActiveText(), nullptr);
}

TEST_F(TextBlockToolTest, ADragOnTheBodyOfASelectedShapeDrawsATextBoxAndMovesNothing) {
  DGRect& shape = Shape(100, 100);
  Activate(eToolTextBlock);
  // The shape itself is selected here, not its block, and it was given no text. Both ends of the
  // drag lie inside its outline of 100 to 180 by 100 to 140.
  Current().SelectObject(&shape);
  const Gdiplus::RectF before = shape.GetOutline();
  EXPECT_TRUE(RoundTrip("text box", [&] { Drag(PointF(120, 110), PointF(170, 130)); }));
  Manager().Redo(1);
  // The shape and the new box; the assertion guards the look at the last item below.
  ASSERT_EQ(Items().size(), 2u);
  EXPECT_EQ(Items().back()->GetObjectType(), eObjTextBlock);
  EXPECT_TRUE(RectNear(Item(shape.GetID())->GetOutline(), before, 1e-3));
}

TEST_F(TextBlockToolTest, EachMoveResizeAndTurnOfABlockIsOneStepThatUndoRestoresExactly) {
  // Just the ID is kept, because a reference would not survive the undo in the first case.
  const ShapeID id = Shape(100, 100, L"block", 120, 60).GetID();
  struct Case {
    const char* name;
    int handle;  // the box handle dragged; -1 the block's body
    PointF by;
  };
  const Case cases[] = {{"move", -1, {30, 20}}, {"resize", 4, {20, 10}}, {"turn", 8, {40, 0}}};
  for (const Case& c : cases) {
    // An undo brings the shape back as a new object.
    DGItem& shape = *Item(id);
    SelectedBlock(shape);
    // (140, 120) lies in the body, off the centre at (160, 130). Handles are read after the
    // selection, so a resize or turn starts wherever the block lies by then.
    const PointF from = c.handle < 0 ? PointF(140, 120) : Handle(c.handle);
    EXPECT_TRUE(RoundTrip(c.name, [&] { DragWith(from, PointF(from.X + c.by.X, from.Y + c.by.Y), kKeys); }));
    Manager().Redo(1);
    EXPECT_TRUE(RectNear(Item(id)->GetOutline(), {100, 100, 120, 60}, 1e-2)) << "the shape stays";
  }
}

TEST_F(TextBlockToolTest, AMoveShiftsTheBlockByTheDrag) {
  DGRect& shape = Shape(100, 100, L"block");
  DGText& block = SelectedBlock(shape);
  const PointF pin = block.GetGlobalPin();
  // The drag is 30 across and 20 down, and the pin has to shift by the same amounts. Shift keeps
  // the end at the pointer, without which the sums would not be exact.
  DragWith(PointF(130, 115), PointF(160, 135), kKeys);
  EXPECT_TRUE(PointNear(FirstText(*Item(shape.GetID()))->GetGlobalPin(), {pin.X + 30, pin.Y + 20}, 1e-2));
}

TEST_F(TextBlockToolTest, ADragFromAnUnselectedBlockSelectsAndMovesIt) {
  DGRect& shape = Shape(100, 100, L"block");
  const PointF pin = FirstText(shape)->GetGlobalPin();
  // With nothing selected, the one press below has to select the block and begin the move as well.
  Activate(eToolTextBlock).SelectObject(nullptr);
  DragWith(PointF(130, 115), PointF(150, 125), kKeys);
  DGItem& moved = *Item(shape.GetID());
  EXPECT_EQ(tools.GetActiveText(), FirstText(moved));
  EXPECT_TRUE(PointNear(FirstText(moved)->GetGlobalPin(), {pin.X + 20, pin.Y + 10}, 1e-2));
  EXPECT_TRUE(RectNear(moved.GetOutline(), {100, 100, 80, 40}, 1e-2)) << "the shape stays";
}

TEST_F(TextBlockToolTest, ClicksTakeAnotherItemsBlockAndEmptyPageLetsGo) {
  DGRect& first = Shape(100, 100, L"one");
  DGRect& second = Shape(300, 100, L"two");
  SelectedBlock(first);
  // The click goes straight from one block to the other, with no click on empty page between.
  Click(second.GetCenterPt());
  EXPECT_EQ(tools.GetActiveText(), FirstText(second));
  EXPECT_EQ(tools.GetActiveObj(), &second);
  Click(PointF(600, 500));
  EXPECT_EQ(tools.GetActiveText(), nullptr);
  EXPECT_EQ(tools.GetActiveObj(), nullptr);
}

TEST_F(TextBlockToolTest, CtrlResizesAboutTheCentreAndCornersKeepTheRatio) {
  struct Case {
    const char* name;
    int handle;
    PointF by;
    unsigned keys;
    float width, height;
  };
  // The block is 80 by 40: a ratio of 2.
  const Case cases[] = {{"right side with Ctrl", 3, {10, 0}, kToolKeyControl, 100, 40},
                        {"right side", 3, {10, 0}, 0, 90, 40},
                        {"bottom-right corner", 4, {10, 2}, 0, 90, 45}};
  float row = 100;
  for (const Case& c : cases) {
    // A fresh shape per case starts from 80 by 40 again, and rows 80 apart keep the shapes of
    // height 40 from overlapping.
    DGRect& shape = Shape(100, row += 80, L"block");
    SelectedBlock(shape);
    const PointF from = Handle(c.handle);
    DragWith(from, PointF(from.X + c.by.X, from.Y + c.by.Y), kKeys | c.keys);
    DGText& block = *FirstText(shape);
    EXPECT_NEAR(block.GetDGWidth().ResultFloat(), c.width, 1e-2) << c.name;
    EXPECT_NEAR(block.GetDGHeight().ResultFloat(), c.height, 1e-2) << c.name;
  }
}

// Near the centre a turn snaps to 15 degrees: 7.4 degrees stays, 7.6
// degrees turns a whole step; a flipped item turns the other way.
TEST_F(TextBlockToolTest, TurnsSnapToStepsNearTheCentreAndFollowTheItemsFlip) {
  struct Case {
    float degrees;
    bool flipped;
    float expected;
  };
  // 7.4 / 15 is 0.49 and rounds to no step, 7.6 / 15 is 0.51 and rounds to one. The last case
  // repeats the second on a flipped shape and expects the opposite sign.
  const Case cases[] = {{7.4f, false, 0}, {7.6f, false, 15}, {-7.6f, false, -15}, {7.6f, true, -15}};
  float row = 0;
  for (const Case& c : cases) {
    DGRect& shape = Shape(100, row += 150, L"block", 200, 100);
    if (c.flipped) {
      shape.SetFlipX(true);
      // The transform is brought up to date before the block is selected, so the handles are read
      // from the flipped shape.
      shape.UpdateTransform();
    }
    SelectedBlock(shape);
    const PointF pin = Handle(DGTool::kRotateCentre);
    const PointF handle = Handle(DGTool::kRotateHandle);
    // The pointer close to the centre, turned from the handle's direction.
    const float distance = page->GetPickDist(ePickAngle15) / 2;
    // The handle's own direction in radians plus the wanted turn, 7.6 degrees being about 0.133.
    // Page Y grows downwards, so a positive turn runs clockwise.
    const double from = std::atan2(handle.Y - pin.Y, handle.X - pin.X) + c.degrees / kDegreesPerRadian;
    const PointF to(pin.X + distance * static_cast<float>(std::cos(from)),
                    pin.Y + distance * static_cast<float>(std::sin(from)));
    DragWith(handle, to, kKeys);
    EXPECT_NEAR(FirstText(shape)->GetDGAngle().ResultFloat(), c.expected, 1e-3)
        << c.degrees << (c.flipped ? " flipped" : "");
  }
}

TEST_F(TextBlockToolTest, CtrlClicksJoinItemsIntoAMultipleSelectionAndTakeThemOut) {
  DGRect& first = Shape(100, 100, L"one");
  DGRect& second = Shape(300, 100, L"two");
  DGRect& third = Shape(500, 100, L"three");
  SelectedBlock(first);
  Click(second.GetCenterPt(), kToolKeyControl);
  // Without an active item this yields null, and the assertion below fails instead of the test
  // crashing.
  DGMulSel* selection = tools.GetActiveObj() ? tools.GetActiveObj()->ObjToMultiSel() : nullptr;
  ASSERT_NE(selection, nullptr) << "the block's item and the clicked one";
  EXPECT_EQ(selection->GetCount(), 2);
  EXPECT_EQ(tools.GetActiveText(), nullptr);
  // Shift joins an item just as Ctrl does.
  Click(third.GetCenterPt(), kToolKeyShift);
  EXPECT_EQ(selection->GetCount(), 3);
  Click(first.GetCenterPt(), kToolKeyControl);
  EXPECT_EQ(selection->GetCount(), 2) << "a member taken out";
  // Taking out the second of two members ends the multiple selection, so the pointer to it is not
  // used after this click.
  Click(second.GetCenterPt(), kToolKeyControl);
  EXPECT_EQ(tools.GetActiveText(), FirstText(third)) << "the last member left has its block selected";
}

// The block's resize cursors follow its angle on the page, not its item's
// flips.
TEST_F(TextBlockToolTest, AHandlesCursorFollowsTheBlocksAngleAlone) {
  DGRect& shape = Shape(100, 100, L"block");
  shape.SetFlipX(true);
  shape.UpdateTransform();
  SelectedBlock(shape);
  const PointF corner = Handle(0);
  // The move comes first, with no button down, so the tool has met the pointer at the corner
  // before it is asked for its cursor.
  Current().MouseMove(corner, 0);
  EXPECT_EQ(Current().GetCursorStyle(corner, 0), kCursorSizeNWSE);
  // An angle of 45 degrees is one step along the resize cursors.
  EXPECT_EQ(DGTool::GetTurnedResizeCS(10, 45), kCursorSizeNWSE + 1) << "a turned block turns its cursors";
}

TEST_F(TextBlockToolTest, ActivatedOverAMultipleSelectionItKeepsItWithItsHandles) {
  DGRect& first = Shape(100, 100, L"one");
  DGRect& second = Shape(300, 100, L"two");
  Current().SelectObjects({&first, &second});
  // Kept to show below that the very same selection object survives the change of tool, not one
  // built anew.
  DGItem* selection = tools.GetActiveObj();
  ASSERT_NE(selection->ObjToMultiSel(), nullptr);
  Activate(eToolTextBlock);
  EXPECT_EQ(tools.GetActiveObj(), selection);
  EXPECT_EQ(Current().GetActiveObj(), selection);
  EXPECT_TRUE(Current().IsBoxCptsShown());
  EXPECT_EQ(tools.GetActiveText(), nullptr);
}

}  // namespace
