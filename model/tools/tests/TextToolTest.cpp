// The text tool on a page in a headless view: which drags draw a text box,
// what a click or a drag on a text block, a table cell or empty page edits,
// how the tool takes over the selection, and that a box drawn is one undo
// step restoring what the page saves.
#include <iterator>
#include <limits>

#include <gtest/gtest.h>

#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/table/DGTable.h"
#include "model/table/tests/SampleTable.h"
#include "model/testing/GeometryPredicates.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/tools/DGTextTool.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/tools/tests/TextToolTestSupport.h"

using Gdiplus::PointF;

namespace {

// Drives the text tool with drags and clicks and reads the outcome from the tool set's active text
// and item and from the page's list of items. Typing goes through the one editor shared by the
// text blocks, so a character reaches whichever block is being edited at that moment. A drawn box
// goes straight into editing, and the next press elsewhere ends it and removes a box left empty;
// tests that need the box therefore type a character first. Edited tells a block in editing from
// one that is merely selected.
class TextToolTest : public text_tool_test::TextToolPage {
 protected:
  // Null has two meanings here: no text is active, or the active one is not being edited. Where
  // the difference matters a test also asks the tool set for its active text.
  DGText* Edited() {
    DGText* text = tools.GetActiveText();
    return text && text->IsEditing() ? text : nullptr;
  }
};

// Only the horizontal extent decides, in page units at every zoom: the
// box takes the drag's height, 0 included.
TEST_F(TextToolTest, ATextBoxNeedsMoreThanFivePageUnitsAcrossAtAnyZoom) {
  struct Case {
    float zoom;
    PointF offset;
    bool draws;
  };
  // At zoom 2 a drag of 4 units does not draw though it covers more pixels than at zoom 1, and at
  // zoom 0.5 one of 7 units to the left does. Exactly 5 is not enough.
  const Case cases[] = {{1, {3, 100}, false}, {1, {6, 0}, true},      {1, {5, 40}, false},      {2, {5.5f, 30}, true},
                        {2, {4, 4}, false},   {0.5f, {-7, 20}, true}, {0.5f, {4.5f, 0}, false}, {4, {8, -30}, true}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    page->SetZoom(c.zoom);
    Activate(eToolText);
    // Starts lie 60 apart, clear of the boxes drawn before, because a press on a text block would
    // edit it instead of drawing.
    const PointF from(100, 60 + 60 * static_cast<float>(i));
    const PointF to(from.X + c.offset.X, from.Y + c.offset.Y);
    const size_t before = Items().size();
    Drag(from, to);
    ASSERT_EQ(Items().size(), before + (c.draws ? 1 : 0)) << c.zoom << ": " << c.offset.X << ", " << c.offset.Y;
    if (!c.draws) continue;
    DGItem* box = Items().back();
    EXPECT_EQ(box->GetObjectType(), eObjTextBlock);
    // The spanned rectangle has its corners in order: the drag from (100, 360) to (93, 380) gives
    // X 93, Y 360, width 7 and height 20.
    EXPECT_TRUE(RectNear(box->GetOutline(), DGTool::SpannedRect(from, to), 1e-2));
    ASSERT_NE(Edited(), nullptr) << "the new box's block is edited at once";
    EXPECT_EQ(Edited()->GetParent(), box);
    // Typed text keeps the box when the next press leaves it.
    DGText::RichEdit().OnChar('x');
  }
}

TEST_F(TextToolTest, ADragToAPointThatIsNoFiniteNumberDrawsNothing) {
  DGTool& tool = Activate(eToolText);
  // The two fail differently: NaN makes every comparison false, while infinity passes a test for
  // more than five units.
  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    tool.LButtonDown(PointF(100, 100), kKeys | kToolKeyLeftButton);
    // One coordinate is bad in each move and both at the release, so neither axis is checked
    // alone.
    tool.MouseMove(PointF(bad, 140), kKeys | kToolKeyLeftButton);
    tool.MouseMove(PointF(160, bad), kKeys | kToolKeyLeftButton);
    tool.LButtonUp(PointF(bad, bad), kKeys);
    EXPECT_TRUE(Items().empty()) << bad;
    // The second pass presses the same tool again and needs it back in its ready state.
    EXPECT_EQ(tool.GetOperateState(), kOperateReady);
  }
}

TEST_F(TextToolTest, ADrawnTextBoxIsOneStepThatUndoRestoresExactly) {
  Shape(300, 300);
  Activate(eToolText);
  EXPECT_TRUE(RoundTrip("text box over empty page", [&] { Drag(PointF(100, 100), PointF(180, 140)); }));
  // Typed text keeps the box when the next press leaves it.
  DGText::RichEdit().OnChar('x');
  // The press lies inside the shape, which covers 300 to 380 by 300 to 340 and was given no text,
  // so a box is drawn and no block is edited.
  EXPECT_TRUE(RoundTrip("text box from a shape", [&] { Drag(PointF(310, 310), PointF(420, 380)); }));
}

TEST_F(TextToolTest, AnEmptiedTextBoxGoesWhenTheEditingEndsAndTypedOneStays) {
  DGTool& tool = Activate(eToolText);
  Drag(PointF(100, 100), PointF(200, 130));
  ASSERT_EQ(Items().size(), 1u);
  Click(PointF(400, 400));
  EXPECT_TRUE(Items().empty()) << "nothing typed: the box goes";
  // One step back restores the box and does not undo its drawing as well.
  Manager().Undo(1);
  EXPECT_EQ(Items().size(), 1u) << "its deletion is a step of its own";

  Drag(PointF(100, 300), PointF(200, 330));
  DGText::RichEdit().OnChar('A');
  // Dropping the selection ends the editing without a click.
  tool.SelectObject(nullptr);
  // The box brought back by the undo, still empty but not in editing, and the typed one, which was
  // added last.
  ASSERT_EQ(Items().size(), 2u);
  EXPECT_EQ(FirstText(*Items().back())->GetPlainText(), L"A");
}

TEST_F(TextToolTest, AClickOnATextBlockEditsItAndADragEditsItAtOnce) {
  DGRect& first = Shape(100, 100, L"one");
  DGRect& second = Shape(300, 100, L"two");
  DGTool& tool = Activate(eToolText);
  Click(first.GetCenterPt());
  ASSERT_EQ(Edited(), FirstText(first));
  long start = 0, end = 0;
  DGText::RichEdit().GetSel(start, end);
  EXPECT_EQ(end - start, DGText::RichEdit().GetTextLength()) << "with all its text selected";

  const PointF on = second.GetCenterPt();
  // The drag is written out so that the state can be checked between the move and the release. Its
  // 30 units across would draw a box on empty page.
  tool.LButtonDown(on, kToolKeyLeftButton);
  tool.MouseMove(PointF(on.X + 30, on.Y + 10), kToolKeyLeftButton);
  EXPECT_EQ(Edited(), FirstText(second)) << "before the release";
  tool.LButtonUp(PointF(on.X + 30, on.Y + 10), 0);
  EXPECT_EQ(Items().size(), 2u) << "no text box drawn";
  EXPECT_FALSE(FirstText(first)->IsEditing());
  EXPECT_EQ(second.GetSelFlag() & DGItem::kSelSelected, 0u) << "the text tool never marks items selected";

  Click(PointF(600, 500));
  EXPECT_EQ(tools.GetActiveText(), nullptr) << "empty page ends the editing";
  EXPECT_EQ(tools.GetActiveObj(), nullptr);
  // Ending the editing with nothing typed leaves the text as it was, though all of it had been
  // selected.
  EXPECT_EQ(FirstText(second)->GetPlainText(), L"two");
}

TEST_F(TextToolTest, ABlockLockedAgainstTextEditsIsSelectedButNotEdited) {
  DGRect& locked = Shape(100, 100, L"fixed");
  locked.GetProtectionSheet().LockFlag(DGProtectionSheetU::kLockTextEdit);
  Activate(eToolText);
  Click(locked.GetCenterPt());
  // Taken with the check below, this shows the click reached the block and the lock stopped just
  // the editing.
  EXPECT_EQ(tools.GetActiveText(), FirstText(locked));
  EXPECT_EQ(Edited(), nullptr);
}

TEST_F(TextToolTest, AClickIntoATableCellEditsTheCell) {
  // Three columns of 60 and two rows of 40 about (400, 300).
  DGTable& table = table_test::AddGridTable(*page->GetActiveLayer(), {60, 60, 60}, {40, 40});
  // The outline is brought up to date before the table is filed for hit tests, which look for it
  // where it was filed.
  table.UpdateOutline(false);
  page->GetActiveLayer()->PlaceShapeIntoBSP(&table);
  DGTool& tool = Activate(eToolText);
  // The table spans 310 to 490 by 260 to 340, so this point is in the first column (to 370) and
  // the first row (to 300).
  const PointF firstCell(340, 290);
  Click(firstCell);
  EXPECT_EQ(tool.GetActiveObj(), &table) << "the unselected table is selected";
  ASSERT_NE(table.GetEditingCell(), nullptr);
  EXPECT_EQ(table.GetEditingCell(), table.GetCellAt(firstCell));

  // Third column, from 430, and second row, from 300.
  const PointF lastCell(460, 310);
  Click(lastCell);
  EXPECT_EQ(tool.GetActiveObj(), &table) << "the selection stays";
  EXPECT_EQ(table.GetEditingCell(), table.GetCellAt(lastCell));
  // The fixture's clean-up ends the editing of the active text; the cell's editing is ended here,
  // while the table is still there.
  table.EndEditCell();
}

TEST_F(TextToolTest, ActivatedOverAMultipleSelectionItEditsTheReferenceItemsText) {
  DGRect& first = Shape(100, 100, L"one");
  DGRect& second = Shape(300, 100, L"two");
  Current().SelectObjects({&first, &second});
  ASSERT_NE(tools.GetActiveObj()->ObjToMultiSel(), nullptr);
  Activate(eToolText);
  // The reference item is the first one handed to SelectObjects.
  EXPECT_EQ(Edited(), FirstText(first));
  EXPECT_EQ(tools.GetActiveObj(), &first) << "the multiple selection is dropped";
}

TEST_F(TextToolTest, ActivatedOverASelectedShapeItEditsItsFirstBlock) {
  DGRect& shape = Shape(100, 100, L"one");
  Current().SelectObject(&shape);
  Activate(eToolText);
  EXPECT_EQ(Edited(), FirstText(shape));
  // No click comes between: the change of tool alone has to end the editing and keep the text.
  Activate(eToolSelect);
  EXPECT_FALSE(FirstText(shape)->IsEditing()) << "the next tool ends the editing";
  EXPECT_EQ(FirstText(shape)->GetPlainText(), L"one");
}

// The tool keeps its block while another tool is current; a block whose
// item was deleted meanwhile is forgotten, never used.
TEST_F(TextToolTest, ABlockKeptAcrossActivationsIsForgottenOnceItsItemIsDeleted) {
  DGRect& gone = Shape(100, 100, L"gone");
  DGRect& other = Shape(300, 100, L"other");
  // The ID outlives the item, whose reference must not be used after the deletion.
  const ShapeID goneID = gone.GetID();
  DGTool& tool = Activate(eToolText);
  Click(gone.GetCenterPt());
  ASSERT_EQ(Edited(), FirstText(gone));
  // Editing ends while the block stays the tool's own, which leaves the tool holding a block that
  // nobody edits.
  FirstText(gone)->EndEdit();
  tool.LostActive();  // as when the view loses its layer for a moment
  tools.SetCurrentTool(nullptr);
  Activate(eToolSelect);
  DGOpeAssist::DeleteShape(&gone, false);
  // The undo stack would keep the deleted item alive, and a pointer left in the tool would then go
  // unnoticed.
  Manager().EmptyUndoStack();  // nothing holds the deleted item any more
  ASSERT_EQ(Item(goneID), nullptr);

  Current().SelectObject(&other);
  Activate(eToolText);
  EXPECT_EQ(Edited(), FirstText(other));
  // A click on empty page makes the tool let go of its block, a moment when a stale one would be
  // touched.
  Click(PointF(600, 500));
  EXPECT_EQ(tools.GetActiveText(), nullptr);
  EXPECT_EQ(FirstText(other)->GetPlainText(), L"other");
}

TEST_F(TextToolTest, TheCursorIsTheTextToolsAndNoneWhileTheButtonIsDown) {
  Shape(100, 100, L"one");
  DGTool& tool = Activate(eToolText);
  EXPECT_EQ(tool.GetCursorStyle(PointF(500, 500), 0), 27);
  // Over a text block the cursor is the same as over empty page.
  EXPECT_EQ(tool.GetCursorStyle(PointF(120, 120), 0), 27);
  tool.LButtonDown(PointF(500, 500), kToolKeyLeftButton);
  EXPECT_EQ(tool.GetCursorStyle(PointF(500, 500), kToolKeyLeftButton), kCursorUnchanged);
  // Released where it was pressed, so no box is drawn.
  tool.LButtonUp(PointF(500, 500), 0);
}

}  // namespace
