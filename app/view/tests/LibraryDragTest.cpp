// Library shapes and guides dragged into the drawing view through its
// entries: the shape list's drag lands the shape where the button is
// released as one undo step, Escape cancels it, a ruler's drag leaves a
// guide, and damaged or hostile shape texts place nothing.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <cmath>
#include <random>
#include <string>

#include "app/shell/CommandIds.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "app/view/PendingLibraryShape.h"
#include "app/view/tests/PendingShapeFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/testing/DamagedBytes.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "platform/core/MouseKeys.h"

namespace {

using Gdiplus::PointF;

// Drives drags that come into the view from outside. A shape text is first made pending,
// DragPendingShape then puts the shape on the page and starts the drag, and a release or
// DropViewDrag ends it; a guide is armed instead and appears once the pointer moves. Some tests
// move the real pointer and pump events after each step, while others call the view directly. The
// page starts with one item, so a dropped shape is expected at index 1.
class LibraryDragTest : public PendingShapeFixture {
 protected:
  LibraryDragTest() : PendingShapeFixture("library drag") {}

  static void PendForDrag(const std::string& xml) { Pend(xml, false); }
  // The simulator works in screen coordinates, hence the conversion. A failed ASSERT leaves only
  // this helper, not the calling test.
  void MoveTo(wxPoint client) {
    ASSERT_TRUE(simulator.MouseMove(view->ClientToScreen(client)));
    QuilloGuiTest::PumpEvents();
  }
  // The button held and the pointer moved in steps to the client point,
  // where it is released.
  void HoldAndReleaseAt(wxPoint from, wxPoint to) {
    // The drag is already running when this is called; the real press is needed so that there is a
    // button to release at the end.
    ASSERT_TRUE(simulator.MouseDown());
    QuilloGuiTest::PumpEvents();
    constexpr int kSteps = 5;
    // Multiplying before dividing makes the last step land exactly on the target. From (40, 40) to
    // (140, 90) the first stop is (60, 50) and the fifth is (140, 90).
    for (int i = 1; i <= kSteps; ++i) MoveTo(from + (to - from) * i / kSteps);
    ASSERT_TRUE(simulator.MouseUp());
    QuilloGuiTest::PumpEvents();
  }

  wxUIActionSimulator simulator;
};

TEST_F(LibraryDragTest, AShapeDraggedInLandsWhereTheButtonIsReleasedAsOneStep) {
  PendForDrag(shapeXml);
  const wxPoint entry = ClientOf({40, 40});
  const PointF target(page->GetWidth() / 2, page->GetHeight() / 2);
  MoveTo(entry);
  ASSERT_TRUE(view->DragPendingShape({entry.x, entry.y}, MK_LBUTTON));
  EXPECT_TRUE(view->IsViewDragRunning());
  HoldAndReleaseAt(entry, ClientOf(target));
  EXPECT_FALSE(view->IsViewDragRunning());
  ASSERT_EQ(ItemCount(), 2);
  DGItem* dropped = page->GetActiveLayer()->GetChildAt(1)->ObjToItem();
  // Pointer positions are whole pixels, so the pin may miss the target by a little.
  EXPECT_NEAR(dropped->GetGlobalPin().X, target.X, 2);
  EXPECT_NEAR(dropped->GetGlobalPin().Y, target.Y, 2);
  EXPECT_EQ(view->GetToolSet()->GetActiveTool()->GetActiveObj(), dropped);
  EXPECT_TRUE(PendingLibraryShape::Program().xml.empty()) << "one drag drops one shape";

  Run(CommandIds::kEditUndo);
  EXPECT_EQ(ItemCount(), 1) << "one undo takes the dropped shape away";
}

TEST_F(LibraryDragTest, TheDroppedShapeRunsItsDropFormula) {
  DGItem* source = page->GetActiveLayer()->GetChildAt(0)->ObjToItem();
  // The formula is set before the shape is turned into text, so it travels with the text to the
  // dropped copy. The copy must end up 99 wide, while the source keeps its 60.
  source->GetEventDrop().SetFormula(std::string("SETF(\"Width\",99)"));
  PendForDrag(source->ToString());
  ASSERT_TRUE(view->DragPendingShape({200, 200}, MK_LBUTTON));
  ASSERT_TRUE(view->DropViewDrag({260, 240}));
  ASSERT_EQ(ItemCount(), 2);
  EXPECT_NEAR(page->GetActiveLayer()->GetChildAt(1)->ObjToItem()->GetWidth(), 99, 1e-3);
  EXPECT_NEAR(source->GetWidth(), 60, 1e-3) << "the library's own shape is not touched";
}

TEST_F(LibraryDragTest, EscapeCancelsTheDragAndLeavesThePageAsItWas) {
  PendForDrag(shapeXml);
  const wxPoint entry = ClientOf({40, 40});
  MoveTo(entry);
  ASSERT_TRUE(view->DragPendingShape({entry.x, entry.y}, MK_LBUTTON));
  // A second call while the drag is running moves the same shape, so the count stays at 2 and does
  // not reach 3.
  ASSERT_TRUE(view->DragPendingShape({entry.x + 80, entry.y + 60}, MK_LBUTTON));
  ASSERT_EQ(ItemCount(), 2) << "the dragged shape is on the page while it is dragged";
  Key(WXK_ESCAPE);
  EXPECT_FALSE(view->IsViewDragRunning());
  EXPECT_EQ(ItemCount(), 1);
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 0);
  EXPECT_FALSE(view->DropViewDrag({200, 200})) << "nothing is left to drop";
}

TEST_F(LibraryDragTest, APressedRulerPullsAGuideOutAtTheNextMove) {
  for (const bool vertical : {true, false}) {
    SCOPED_TRACE(vertical ? "vertical ruler" : "horizontal ruler");
    // Counted anew in each round, because the guide of the first round stays on the page.
    const int before = ItemCount();
    const wxPoint entry = ClientOf({30, 30});
    const PointF target(page->GetWidth() / 3, page->GetHeight() / 3);
    view->ArmGuideDrag(vertical);
    MoveTo(entry);
    // Arming alone starts nothing; the drag is expected to run only after these moves. One pixel
    // is enough to be a new position.
    MoveTo(entry + wxPoint(1, 1));
    ASSERT_TRUE(view->IsViewDragRunning());
    HoldAndReleaseAt(entry, ClientOf(target));
    ASSERT_EQ(ItemCount(), before + 1);
    DGItem* guide = page->GetActiveLayer()->GetChildAt(before)->ObjToItem();
    ASSERT_NE(guide->ObjToGuideLine(), nullptr);
    // A vertical guide is fixed by its X and a horizontal one by its Y, so only that coordinate is
    // compared.
    EXPECT_NEAR(vertical ? guide->GetGlobalPin().X : guide->GetGlobalPin().Y, vertical ? target.X : target.Y, 2);
  }
}

TEST_F(LibraryDragTest, DamagedShapeTextsDragInNothing) {
  // The fixed seed gives the same run of damaged texts every time, so a failing round can be
  // repeated.
  std::mt19937 random(62370);
  for (int round = 0; round < 2000; ++round) {
    const int before = ItemCount();
    PendForDrag(Damaged(shapeXml, random));
    const bool started = view->DragPendingShape({200, 200}, MK_LBUTTON);
    // The return value and the view's own state must agree: a refused text may not leave a drag
    // running.
    ASSERT_EQ(started, view->IsViewDragRunning());
    if (started) {
      ASSERT_TRUE(view->DropViewDrag({260, 240}));
    }
    // A damage that still leaves a whole item drops it; every other text
    // drops nothing.
    ASSERT_EQ(ItemCount(), before + (started ? 1 : 0));
    // A refused text could otherwise stay pending into the next round. Dropped shapes do stay on
    // the page, which is why the count is taken at the start of each round.
    PendingLibraryShape::Program().xml.clear();
  }
  EXPECT_FALSE(PendingLibraryShape::Program().placing);
}

}  // namespace
