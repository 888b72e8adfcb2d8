// The pointer tool's gestures on a page in a headless view: what a click
// selects, what a drag changes, and that each drag is one undo step that
// restores what the page saves.
#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "model/connect/DGConnectLine.h"
#include "model/connect/tests/ConnectorFixture.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/layout/mmManager.h"
#include "model/layout/tests/MindMapPage.h"
#include "model/render/format/Paint.h"
#include "model/table/tests/SampleTable.h"
#include "model/testing/GeometryPredicates.h"
#include "model/testing/ParsedXml.h"
#include "model/tools/DGClipTool.h"
#include "model/tools/DGEllipseTool.h"
#include "model/tools/DGLineTool.h"
#include "model/tools/DGRectTool.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/tests/SelectToolTestSupport.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/RepeatCount.h"

using Gdiplus::PointF;

namespace {

using select_tool::kButton;
using select_tool::SelectToolTest;

// GetLastPoint is the last position the tool accepted, so a move inside the dead zone shows as a
// point that did not change.
TEST_F(SelectToolTest, MovesInsideTheDeadZoneChangeNothing) {
  struct Case {
    float dx, dy;
    bool counts;
  };
  const float zone = DeadZone();
  // Each axis is measured by itself: 0.9 of the zone on both axes is about 1.27 of it in a
  // straight line and still does not count, while 1.1 on one axis does.
  const Case cases[] = {{0, 0, false},          {zone * 0.9f, zone * 0.9f, false}, {-zone * 0.9f, zone * 0.5f, false},
                        {zone * 1.1f, 0, true}, {0, -zone * 1.1f, true},           {zone * 2, zone * 2, true}};
  for (const Case& c : cases) {
    const PointF start(300, 300);
    // Sets the point that the next move is measured from. After a case that counted, the way back
    // is longer than the zone too, so it is accepted.
    tool->MouseMove(start, 0);
    tool->MouseMove(PointF(start.X + c.dx, start.Y + c.dy), 0);
    EXPECT_EQ(!PointNear(tool->GetLastPoint(), start, 0), c.counts) << c.dx << ", " << c.dy;
  }
}

TEST_F(SelectToolTest, AClickInsideTheDeadZoneStaysAClick) {
  DGRect& box = Shape(100, 100);
  // The pointer moves with the button down, but by half the zone, so the gesture ends as a click:
  // the box is selected, its pin stays and no step is filed.
  Drag(PointF(120, 115), PointF(120 + DeadZone() / 2, 115));
  EXPECT_EQ(tool->GetActiveObj(), &box);
  EXPECT_TRUE(PointNear(box.GetGlobalPin(), {120, 115}));
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
}

TEST_F(SelectToolTest, ClicksOnStackedItemsWalkDownAndALoneSelectedItemLetsGo) {
  DGRect& below = Shape(100, 100, 80, 60);
  DGRect& above = Shape(150, 130, 80, 60);
  // Inside both boxes: the lower spans 100 to 180 across and 100 to 160 down, the upper 150 to 230
  // and 130 to 190. The later point (120, 115) lies in the lower one alone.
  const PointF both(165, 145);
  Click(both);
  EXPECT_EQ(tool->GetActiveObj(), &above);
  Click(both);
  EXPECT_EQ(tool->GetActiveObj(), &below);
  Click(PointF(120, 115));
  EXPECT_EQ(tool->GetActiveObj(), nullptr) << "a click on the lone selected item lets it go";
  Click(PointF(120, 115));
  EXPECT_EQ(tool->GetActiveObj(), &below);
  EXPECT_EQ(tool->GetOperateState(), kOperateReady);
}

TEST_F(SelectToolTest, AClickOnEmptyPageClearsTheSelectionUnlessCtrlIsHeld) {
  struct Case {
    unsigned keys;
    bool kept;
  };
  // The Ctrl case has to come last. It leaves the box selected, and the click that opens each case
  // would then let the box go instead of selecting it.
  const Case cases[] = {{0, false}, {kToolKeyShift, false}, {kToolKeyControl, true}};
  DGRect& box = Shape(100, 100);
  for (const Case& c : cases) {
    Click(PointF(120, 115));
    ASSERT_EQ(tool->GetActiveObj(), &box);
    Click(PointF(400, 400), c.keys);
    EXPECT_EQ(tool->GetActiveObj() == &box, c.kept) << c.keys;
  }
}

TEST_F(SelectToolTest, CtrlAndShiftClicksAddAndRemoveMembers) {
  DGRect& first = Shape(100, 100, 80, 60);
  DGRect& second = Shape(250, 100, 80, 60);
  DGRect& third = Shape(400, 100, 80, 60);
  Click(PointF(140, 130));
  Click(PointF(290, 130), kToolKeyShift);
  Click(PointF(440, 130), kToolKeyControl);
  // Still valid after the next click, which takes the selection from three members to two. The
  // click after that leaves one member, so the test goes back to asking the tool for its active
  // object.
  DGMulSel* selection = tool->GetActiveObj()->ObjToMultiSel();
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->GetCount(), 3);
  Click(PointF(290, 130), kToolKeyControl);
  EXPECT_FALSE(selection->IsSubObject(&second));
  Click(PointF(440, 130), kToolKeyControl);
  EXPECT_EQ(tool->GetActiveObj(), &first) << "a selection left with one member gives way to it";
  (void)third;
}

TEST_F(SelectToolTest, TheRubberBandSelectsWhatItCovers) {
  Shape(100, 100);
  Shape(200, 100);
  Shape(400, 400);
  // Covers the boxes at 100 and 200, which end at 240 across and 130 down, and stops well short of
  // the third at 400.
  Drag(PointF(90, 90), PointF(260, 150));
  DGMulSel* selection = tool->GetActiveObj() ? tool->GetActiveObj()->ObjToMultiSel() : nullptr;
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->GetCount(), 2);
  // A band over a single item makes that item itself active, with no selection object around it.
  Drag(PointF(390, 390), PointF(450, 450));
  EXPECT_EQ(tool->GetActiveObj(), Items()[2]);
  Drag(PointF(600, 10), PointF(650, 50));
  EXPECT_EQ(tool->GetActiveObj(), nullptr);
}

TEST_F(SelectToolTest, DragsMoveTheItemOrTheSelection) {
  DGRect& box = Shape(100, 100);
  Drag(PointF(120, 115), PointF(150, 135));
  EXPECT_TRUE(PointNear(box.GetGlobalPin(), {150, 135}));
  Shape(200, 100);
  // The first box has moved to 130 to 170 across and 120 to 150 down; the band has to cover it
  // there as well as the new box.
  Drag(PointF(90, 90), PointF(260, 190));
  const PointF corner = Handle(0);
  // Shift: the raw pointer, no alignment with the first position.
  Drag(PointF(220, 115), PointF(200, 125), kToolKeyShift);
  EXPECT_TRUE(PointNear(Handle(0), {corner.X - 20, corner.Y + 10})) << "the selection's frame follows";
  EXPECT_TRUE(PointNear(box.GetGlobalPin(), {130, 145}));
  EXPECT_TRUE(PointNear(Items()[1]->GetGlobalPin(), {200, 125}));
}

TEST_F(SelectToolTest, LockedAxesStayWhileTheOtherMoves) {
  struct Case {
    unsigned lock;
    PointF expected;
  };
  // The expected pins are written for a box whose pin starts at (120, 115), dragged by 30 on both
  // axes. With X locked it ends at (120, 145); the check below then shifts Y to the row in use.
  const Case cases[] = {
      {DGProtectionSheetU::kLockMoveX, {120, 145}}, {DGProtectionSheetU::kLockMoveY, {150, 115}}, {0, {150, 145}}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const float y = Row(i);
    DGRect& box = Shape(100, y - 15);
    box.SetLockFlag(c.lock);
    tool->SelectObject(&box);
    Drag(PointF(120, y), PointF(150, y + 30));
    EXPECT_TRUE(PointNear(box.GetGlobalPin(), {c.expected.X, c.expected.Y - 115 + y})) << c.lock;
  }
}

TEST_F(SelectToolTest, ARotationSnapsToCoarserStepsNearerThePin) {
  struct Case {
    float distance;
    float step;
  };
  // Each distance lies within the limit that its step belongs to, and the last lies half as far
  // again beyond the outermost limit, where the step falls to 0.1 degrees.
  const Case cases[] = {{page->GetPickDist(ePickAngle15) * 0.5f, 15},
                        {page->GetPickDist(ePickAngle10) * 0.9f, 10},
                        {page->GetPickDist(ePickAngle5) * 0.9f, 5},
                        {page->GetPickDist(ePickAngle1) * 0.9f, 1},
                        {page->GetPickDist(ePickAngle1) * 1.5f, 0.1f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(tool->RotationStep(c.distance), c.step) << c.distance;
}

TEST_F(SelectToolTest, TheRotationHandleTurnsByWholeStepsTowardsThePointer) {
  DGRect& box = Shape(200, 200, 60, 40);
  Click(PointF(230, 220));
  const PointF pin = Handle(DGTool::kRotateCentre);
  // Close to the pin and 40 degrees round from the handle: 15-degree steps.
  const float near = page->GetPickDist(ePickAngle15) * 0.5f;
  // Angles here run from the X axis, and Y grows downwards. 90 - 40 = 50 degrees with a negative
  // sine puts the pointer up and to the right, 40 degrees from straight above the pin.
  const float radians = (90.0f - 40.0f) * 3.14159265f / 180;
  const PointF to(pin.X + near * std::cos(radians), pin.Y - near * std::sin(radians));
  Drag(Handle(DGTool::kRotateHandle), to);
  const float turned = std::fabs(box.GetGlobalAngle());
  EXPECT_NEAR(std::fmod(turned, 15.0f), 0, 1e-3) << turned;
  // With steps of 15 degrees, 40 lies nearer to 45 than to 30, so the box turns past the pointer
  // to 45.
  EXPECT_NEAR(turned, 45, 1e-3);
  EXPECT_TRUE(PointNear(box.GetGlobalPin(), pin));
}

TEST_F(SelectToolTest, CornerDragsKeepTheRatioAndCtrlDoublesAboutTheCentre) {
  struct Case {
    const char* name;
    float width, height;
    int handle;
    PointF offset;
    unsigned keys;
    float expectedWidth, expectedHeight;
  };
  // A corner dragged by 8 takes the width from 40 to 48, and the ratio of 4 to 3 gives a height of
  // 36. With Ctrl the change counts on both sides: 40 + 16 = 56, and 42 high. A side handle
  // ignores the 5 across its direction and leaves the height at 30.
  const Case cases[] = {
      {"bottom-right grows by the larger change", 40, 30, 4, {8, 0}, 0, 48, 36},
      {"top-left grows outwards", 40, 30, 0, {-8, 0}, 0, 48, 36},
      {"Ctrl doubles", 40, 30, 4, {8, 0}, kToolKeyControl, 56, 42},
      {"a side handle changes one side", 40, 30, 3, {10, 5}, 0, 50, 30},
      {"Ctrl doubles a side", 40, 30, 3, {10, 5}, kToolKeyControl, 60, 30},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    DGRect& box = Shape(300, Row(i), c.width, c.height);
    tool->SelectObject(&box);
    // Read before the drag, since with Ctrl the box has to grow evenly around this point.
    const PointF centre = box.GetGlobalPin();
    const PointF from = Handle(c.handle);
    Drag(from, PointF(from.X + c.offset.X, from.Y + c.offset.Y), c.keys);
    EXPECT_NEAR(box.GetWidth(), c.expectedWidth, 1e-3) << c.name;
    EXPECT_NEAR(box.GetHeight(), c.expectedHeight, 1e-3) << c.name;
    if (c.keys == kToolKeyControl) {
      EXPECT_TRUE(PointNear(box.GetGlobalPin(), centre)) << c.name;
    }
  }
}

TEST_F(SelectToolTest, TheOverlayOutlinesTheBoxTheRunningResizeWouldLeave) {
  struct Case {
    int handle;
    unsigned keys;
    std::vector<PointF> outline;
  };
  // Each outline is closed, so its first point comes again at the end. The first keeps the corner
  // (300, 100); the second keeps (340, 130), so its left is 340 - 48 = 292 and its top 130 - 36 =
  // 94; the third grows to 56 by 42 about (320, 115).
  const Case cases[] = {
      {4, 0, {{300, 100}, {348, 100}, {348, 136}, {300, 136}, {300, 100}}},
      {0, 0, {{292, 94}, {340, 94}, {340, 130}, {292, 130}, {292, 94}}},
      {4, kToolKeyControl, {{292, 94}, {348, 94}, {348, 136}, {292, 136}, {292, 94}}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // The outlines are written for a box at Y 100; each case uses a row of its own, so its points
    // are moved down by the difference.
    const float shift = Row(i) - 100;
    std::vector<PointF> expected = c.outline;
    for (PointF& p : expected) p.Y += shift;
    DGRect& box = Shape(300, 100 + shift, 40, 30);
    tool->SelectObject(&box);
    const PointF from = Handle(c.handle);
    const float dx = c.handle == 4 ? 8.0f : -8.0f;
    tool->LButtonDown(from, c.keys | kButton);
    tool->MouseMove(PointF(from.X + dx / 2, from.Y), c.keys | kButton);
    tool->MouseMove(PointF(from.X + dx, from.Y), c.keys | kButton);
    // Read while the button is still down. The outline has to follow the last move and not add up
    // the two.
    EXPECT_TRUE(PointsNear(tool->HandleDragOutline(), expected, 1e-3)) << c.handle << " " << c.keys;
    // Whatever the release point, the outline must be gone once the drag has ended.
    tool->LButtonUp(from, c.keys);
    EXPECT_TRUE(tool->HandleDragOutline().empty());
  }
}

TEST_F(SelectToolTest, AWidthLockHoldsASideHandle) {
  DGRect& box = Shape(300, 300, 40, 30);
  box.SetLockFlag(DGProtectionSheetU::kLockWidth);
  tool->SelectObject(&box);
  // The handle is pulled 10 to the right, which without the lock would make the width 50.
  Drag(Handle(3), PointF(Handle(3).X + 10, Handle(3).Y));
  EXPECT_FLOAT_EQ(box.GetWidth(), 40);
}

TEST_F(SelectToolTest, AHandlePressRecordsTheRatioOfItemsLargeEnoughToKeepIt) {
  struct Case {
    float width, height;
    unsigned lock;
    double ratio;
    bool keeps;
  };
  // 40 by 30 records 40 / 30, about 1.333. With a width of 0.5 or a height of 0.8 the recorded
  // ratio is 0. Whether the ratio is kept comes from the lock, not from the size.
  const Case cases[] = {{40, 30, 0, 40.0 / 30, false},
                        {40, 30, DGProtectionSheetU::kLockCalcWH, 40.0 / 30, true},
                        {0.5f, 30, 0, 0, false},
                        {40, 0.8f, 0, 0, false}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    DGRect& box = Shape(300, Row(i), c.width, c.height);
    box.SetLockFlag(c.lock);
    tool->SelectObject(&box);
    // A press and release without a drag is enough: the ratio is taken at the press and can still
    // be read afterwards.
    Click(Handle(4));
    EXPECT_NEAR(tool->GetAspectRatio(), c.ratio, 1e-6) << i;
    EXPECT_EQ(tool->IsKeepingAspect(), c.keeps) << i;
  }
}

TEST_F(SelectToolTest, ARouteDragMovesTheSegmentAndMarksTheRouteAsShapedByHand) {
  DGConnectLine& line = connector_fixture::Place(*page, {{100, 100}, {200, 100}, {200, 200}, {300, 200}});
  tool->SelectObject(&line);
  // The third handle is fetched by stepping two places into the list, so the list must be known to
  // be that long.
  ASSERT_GE(tool->GetConLineCpts().size(), 3u);
  // The handle of the vertical middle segment.
  const PointF grip = (*std::next(tool->GetConLineCpts().begin(), 2))->GetPos();
  ASSERT_TRUE(PointNear(grip, {200, 150}));
  // Pulling the vertical segment from X 200 to 230 moves both of its corners, and the horizontal
  // segments stretch or shrink to meet them. The two ends of the route stay where they were.
  Drag(grip, PointF(230, 150));
  std::vector<PointF> route;
  line.GetConLinePoints(route, true);
  EXPECT_TRUE(PointsNear(route, {{100, 100}, {230, 100}, {230, 200}, {300, 200}}, 1e-3));
  EXPECT_EQ(line.GetConFixedCode(), 1);
}

TEST_F(SelectToolTest, EveryDragIsOneStepThatUndoRestoresExactly) {
  struct Case {
    const char* name;
    std::function<void(SelectToolTest&)> drag;
  };
  // Each drag works out its points from the selected item when it runs, not when the table is
  // built, because the boxes are made one by one in the loop.
  const Case cases[] = {
      {"move",
       [](SelectToolTest& t) {
         const PointF body = t.tool->GetActiveObj()->GetGlobalPin();
         t.Drag(body, PointF(body.X + 40, body.Y + 25));
       }},
      {"resize", [](SelectToolTest& t) { t.Drag(t.Handle(4), PointF(t.Handle(4).X + 12, t.Handle(4).Y + 3)); }},
      {"resize with Ctrl",
       [](SelectToolTest& t) { t.Drag(t.Handle(5), PointF(t.Handle(5).X, t.Handle(5).Y + 9), kToolKeyControl); }},
      {"rotate",
       [](SelectToolTest& t) {
         const PointF pin = t.Handle(DGTool::kRotateCentre);
         // To a point level with the pin and 30 to its right, which turns the box towards its
         // side.
         t.Drag(t.Handle(DGTool::kRotateHandle), PointF(pin.X + 30, pin.Y));
       }},
      {"pin",
       [](SelectToolTest& t) {
         const PointF pin = t.Handle(DGTool::kRotateCentre);
         // Dragging the centre mark itself, so this is a change of the pin and not a move of the
         // body.
         t.Drag(pin, PointF(pin.X - 12, pin.Y - 8));
       }},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    // A row of its own for each case, since the boxes of earlier cases stay on the page.
    DGRect& box = Shape(100, Row(i) - 15);
    tool->SelectObject(&box);
    EXPECT_TRUE(RoundTrip(cases[i].name, [&] { cases[i].drag(*this); }));
  }
}

TEST_F(SelectToolTest, ARouteDragIsOneStepThatUndoRestoresExactly) {
  DGConnectLine& line = connector_fixture::Place(*page, {{100, 100}, {200, 100}, {200, 200}, {300, 200}});
  tool->SelectObject(&line);
  // The middle segment's handle again, at (200, 150); the drag carries the segment to X 240.
  const PointF grip = (*std::next(tool->GetConLineCpts().begin(), 2))->GetPos();
  EXPECT_TRUE(RoundTrip("route", [&] { Drag(grip, PointF(240, 150)); }));
}

TEST_F(SelectToolTest, ALineEndDragIsOneStepThatUndoRestoresExactly) {
  DGConnectLine& line = connector_fixture::Place(*page, {{100, 100}, {200, 100}, {200, 200}, {300, 200}});
  tool->SelectObject(&line);
  const PointF end = tool->GetEndCpt().GetPos();
  ASSERT_TRUE(PointNear(end, {300, 200}));
  // Shift makes the tool use the raw pointer, so the end is taken to the point given without
  // alignment.
  EXPECT_TRUE(RoundTrip("end", [&] { Drag(end, PointF(340, 260), kToolKeyShift); }));
}

TEST_F(SelectToolTest, AControlHandleDragIsOneStepThatUndoRestoresExactly) {
  DGConnectLine& line = connector_fixture::Place(*page, {{100, 100}, {300, 100}, {300, 200}});
  tool->SelectObject(&line);
  // The route needs at least one control handle, or taking the front of the list below would be
  // undefined.
  ASSERT_FALSE(tool->GetControlCpts().empty());
  const PointF grip = tool->GetControlCpts().front()->GetPos();
  EXPECT_TRUE(RoundTrip("control", [&] { Drag(grip, PointF(grip.X + 30, grip.Y + 40), kToolKeyShift); }));
}

TEST_F(SelectToolTest, TheRectangleToolDrawsOnlyWhatIsLargeEnough) {
  // The tool has to be installed before it can be made active; the check on its type shows that
  // the switch took place.
  pointer.tools.InstallTool(std::make_unique<DGRectTool>(&pointer.tools));
  pointer.tools.SetActiveTool(eToolRect);
  auto* rect = static_cast<DGRectTool*>(pointer.tools.GetActiveTool());
  ASSERT_EQ(rect->GetToolsType(), eToolRect);
  const float smallest = page->GetPickDist(ePickMinValidSize);
  rect->LButtonDown(PointF(100, 100), kButton);
  // The drag is 60 high and just half the smallest size wide, so one side that is too short is
  // enough to make nothing.
  rect->MouseMove(PointF(100 + smallest / 2, 160), kButton);
  rect->LButtonUp(PointF(100 + smallest / 2, 160), 0);
  EXPECT_TRUE(Items().empty()) << "narrower than the smallest size";
  Gdiplus::RectF drawn;
  EXPECT_TRUE(RoundTrip("draw", [&] {
    rect->LButtonDown(PointF(100, 100), kButton);
    rect->MouseMove(PointF(160, 140), kButton);
    // The button is let go far from the last move. The rectangle must end at (160, 140), so it is
    // 60 by 40, and not reach out to (500, 500).
    rect->LButtonUp(PointF(500, 500), 0);
    // Taken inside the edit, because the round trip ends with the drawing undone and the item off
    // the page.
    if (!Items().empty()) drawn = Items().front()->GetOutline();
  }));
  EXPECT_TRUE(RectNear(drawn, {100, 100, 60, 40}, 1e-3)) << "spans the last accepted point";
  EXPECT_EQ(rect->GetOperateState(), kOperateReady);
}

TEST_F(SelectToolTest, RandomMouseEventsAlwaysEndReadyWithAValidPage) {
  Shape(100, 100);
  Shape(150, 120, 60, 60);
  table_test::AddGridTable(*page->GetActiveLayer(), {100, 100, 100}, {50, 50, 50});
  connector_fixture::Place(*page, {{50, 300}, {200, 300}, {200, 400}});
  // The seed is fixed, so a failing round can be reached again with the same events; the round
  // number is printed with the failure.
  std::mt19937 random(52);
  // Reaches below zero, so presses, moves and releases also fall outside the page's corner.
  std::uniform_real_distribution<float> coordinate(-50, 500);
  std::uniform_int_distribution<int> pick(0, 9);
  const unsigned modifiers[] = {0, kToolKeyControl, kToolKeyShift, kToolKeyControl | kToolKeyShift};
  const int rounds = RepeatCount("QUILLO_SELECT_TOOL_ROUNDS", 300);
  for (int round = 0; round < rounds; ++round) {
    const unsigned keys = modifiers[pick(random) % 4];
    // Presses often land on a handle of the selection.
    PointF at(coordinate(random), coordinate(random));
    // Four times in ten when something is selected; a handle would rarely be hit by chance.
    if (tool->GetActiveObj() && pick(random) < 4) at = Handle(pick(random) % DGTool::kBoxHandleCount);
    tool->LButtonDown(at, keys | kButton);
    // Between none and nine moves, so some rounds are plain clicks.
    for (int moves = pick(random); moves > 0; --moves)
      tool->MouseMove(PointF(coordinate(random), coordinate(random)), keys | kButton);
    tool->LButtonUp(PointF(coordinate(random), coordinate(random)), keys);
    // Whatever the press started must have ended at the release. A state left open would spoil the
    // rounds after it, so the test stops here.
    ASSERT_EQ(tool->GetOperateState(), kOperateReady) << round;
  }
  const std::string saved = Snapshot();
  // After all the events the page must still save as XML that can be parsed and has its root
  // element.
  ParsedXml parsed(saved);
  EXPECT_NE(parsed.document.first_node("Saved"), nullptr);
}

// A table of three 100-wide columns and three 50-high rows spanning
// (250, 225) to (550, 375) on the page, and what its cells hold.
class SelectToolTableTest : public SelectToolTest {
 protected:
  SelectToolTableTest() {
    // The outline is brought up to date before the table is placed, so that it is filed where it
    // really lies.
    table.UpdateOutline(false);
    page->GetActiveLayer()->PlaceShapeIntoBSP(&table);
  }

  // Members are initialised before the constructor's body runs, so the body can already use the
  // table. Cells are numbered along the rows: 0 to 2 in the first, 4 in the middle and 8 at the
  // bottom right.
  DGTable& table = table_test::AddGridTable(*page->GetActiveLayer(), {100, 100, 100}, {50, 50, 50});

  std::vector<int> SelectedCells() const {
    std::vector<int> selected;
    int editing = -1;
    table.GetSelectIndexs(selected, editing);
    return selected;
  }
  // Gives -1 when no cell is being edited.
  int EditedCell() const { return table.GetCellIndex(table.GetEditingCell()); }
  // The pointer leaves the table alone and nothing is selected.
  void Reset() {
    Click(PointF(50, 50));
    tool->SelectObject(nullptr);
  }
};

TEST_F(SelectToolTableTest, PressesBesideAndOnTheEdgesSelectRowsColumnsAndCells) {
  struct Case {
    const char* name;
    PointF at;
    std::vector<int> selected;
  };
  // The bands lie 8 outside the table's edges. At the left, Y 300 is in the middle row, from 275
  // to 325, so cells 3, 4 and 5 are selected; at the top, X 300 is in the first column, which
  // holds 0, 3 and 6. The cell edge is 3 to the right of the border at X 350, and so belongs to
  // cell 4.
  const Case cases[] = {
      {"left band", {242, 300}, {3, 4, 5}}, {"right band", {558, 350}, {6, 7, 8}},
      {"top band", {300, 217}, {0, 3, 6}},  {"bottom band", {480, 383}, {2, 5, 8}},
      {"cell edge", {353, 300}, {4}},
  };
  // Every press is tried on a table that is not selected and on one that is; the outcome has to be
  // the same.
  for (const bool selectedFirst : {false, true}) {
    for (const Case& c : cases) {
      Reset();
      if (selectedFirst) tool->SelectObject(&table);
      Click(c.at);
      EXPECT_EQ(tool->GetActiveObj(), &table) << c.name;
      EXPECT_EQ(SelectedCells(), c.selected) << c.name << (selectedFirst ? " on the selected table" : "");
      EXPECT_EQ(tool->GetOperateState(), kOperateReady);
    }
  }
}

TEST_F(SelectToolTableTest, AClickOrADoubleClickInACellEditsItAndADragSelectsARange) {
  Click(PointF(400, 300));
  EXPECT_EQ(tool->GetActiveObj(), &table);
  EXPECT_EQ(EditedCell(), 4) << "a click in a cell of a table not yet selected";
  Click(PointF(500, 350));
  EXPECT_EQ(EditedCell(), 8) << "a click in another cell of the selected table";
  Reset();
  tool->LButtonDblClk(PointF(300, 250), 0);
  EXPECT_EQ(EditedCell(), 0) << "a double click";
  // From cell 0 to cell 4, the opposite corners of a block of two rows and two columns. Selecting
  // a range also ends the editing that the double click began.
  Drag(PointF(300, 250), PointF(400, 300));
  EXPECT_EQ(EditedCell(), -1);
  EXPECT_EQ(SelectedCells(), (std::vector<int>{0, 1, 3, 4}));
  EXPECT_EQ(tool->GetActiveObj(), &table) << "a click on the selected table keeps it";
  // Puts cell 0 back into editing as the anchor. The Shift click in cell 7 then selects three rows
  // of the first two columns.
  Click(PointF(300, 250));
  Click(PointF(400, 350), kToolKeyShift);
  EXPECT_EQ(SelectedCells(), (std::vector<int>{0, 1, 3, 4, 6, 7})) << "Shift extends from the edited cell";
  Click(PointF(400, 300), kToolKeyShift);
  EXPECT_EQ(EditedCell(), 4) << "Shift on a selected cell edits it";
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
}

TEST_F(SelectToolTableTest, BorderDragsMoveTheBorderWithinItsLimitsAsOneStep) {
  struct Case {
    const char* name;
    PointF from;
    PointF by;
    int cell;
    Gdiplus::RectF after;
  };
  // The border goes to the pointer, not by the distance dragged: 349 + 21 = 370 on the page is 120
  // in the table, whose left side is at 250. The row border ends at 290 - 225 = 65. The second
  // case would reach 499 in the table, but is held at 275, which is 25 short of the outer border
  // at 300.
  const Case cases[] = {
      {"inner column border", {349, 300}, {21, 0}, 0, {0, 0, 120, 50}},
      {"column border past its neighbour", {449, 300}, {300, 0}, 1, {100, 0, 175, 50}},
      {"inner row border", {300, 273}, {0, 17}, 0, {0, 0, 100, 65}},
      {"right border", {549, 300}, {31, 0}, 8, {200, 100, 130, 50}},
  };
  tool->LButtonDown(PointF(349, 300), kButton);
  tool->MouseMove(PointF(360, 320), kButton);
  // The column border takes the pointer's X and ignores its Y: the line stands at 360 and runs the
  // full height of the table, from 225 to 375.
  const std::vector<PointF> shown = tool->TableBorderLine();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(PointNear(shown[0], {360, 225}) && PointNear(shown[1], {360, 375}))
      << "the border is shown where it goes";
  // 350 is where the border stood before the press, so the release finds nothing to change.
  tool->MouseMove(PointF(350, 300), kButton);
  tool->LButtonUp(PointF(350, 300), 0);
  EXPECT_EQ(Manager().GetUndoDepth(), 0) << "a border brought back changes nothing";
  const ShapeID tableID = table.GetID();
  for (const Case& c : cases) {
    Reset();
    EXPECT_TRUE(RoundTrip(c.name, [&] { Drag(c.from, PointF(c.from.X + c.by.X, c.from.Y + c.by.Y)); })) << c.name;
    Manager().Redo(1);
    // The step brings the table back as a new object of the same ID.
    const DGTable* redone = page->GetObjectByID(tableID)->ObjToTable();
    EXPECT_TRUE(RectNear(redone->GetCellAt(c.cell)->GetRect(), c.after, 0.5)) << c.name;
    // Back to the original borders, which the points and limits of the next case count on.
    Manager().Undo(1);
  }
}

TEST_F(SelectToolTableTest, TheCursorTellsWhatAPressWouldDo) {
  struct Case {
    PointF at;
    DGCursor_Style style;
  };
  tool->SelectObject(&table);
  // The first four points lie 8 outside one edge each, and (242, 220) lies outside the top left
  // corner, where the whole table is moved. (253, 300) is just inside the left edge, (349, 300)
  // and (300, 323) are next to inner borders, and (400, 300) is the middle of a cell.
  const Case cases[] = {{{242, 300}, 48}, {{558, 300}, 47},          {{300, 217}, 49},
                        {{300, 383}, 50}, {{253, 300}, 51},          {{349, 300}, 45},
                        {{300, 323}, 46}, {{242, 220}, kCursorMove}, {{400, 300}, 30}};
  for (const Case& c : cases) EXPECT_EQ(tool->GetCursorStyle(c.at, 0), c.style) << c.at.X << ", " << c.at.Y;
  tool->SelectObject(nullptr);
  EXPECT_EQ(tool->GetCursorStyle(PointF(349, 300), 0), 45u) << "a table not selected";
}

// A shape moved partly out of the window scrolls the page by what lies
// outside and 25 pixels more; one moved within it scrolls nothing.
TEST_F(SelectToolTest, AShapeMovedPastTheWindowsEdgeIsKeptInSight) {
  // The window shows the page from its top left corner.
  const PointF origin = page->GetTopLeftPt();
  pointer.clipboardHost.scroll = Gdiplus::Point(static_cast<int>(origin.X), static_cast<int>(origin.Y));
  const Gdiplus::Point start = pointer.GetScrollPosition();
  DGRect& box = Shape(100, 100, 40, 30);
  const CRect client = pointer.GetClientRect();
  const Gdiplus::RectF visible = pointer.ClientToPage(&client);
  // Moves the box by 40 across and 20 down, well inside the window, to show that a drag alone does
  // not scroll.
  Drag(PointF(120, 115), PointF(160, 135));
  EXPECT_EQ(pointer.GetScrollPosition(), start) << "still inside";
  // The box's right side ends 50 page units past the visible right edge.
  const float dx = visible.GetRight() + 50 - box.GetOutline().GetRight();
  Drag(PointF(160, 135), PointF(160 + dx, 135));
  ASSERT_NEAR(box.GetOutline().GetRight(), visible.GetRight() + 50, 1);
  const float s = page->GetDZFactor();
  // Measured from where the box really ended, since the drag may miss the 50 units aimed at by up
  // to 1.
  const float overflow = box.GetOutline().GetRight() - visible.GetRight();
  // The overflow is in page units and the margin in pixels, so the first is scaled before 25 is
  // added: at a factor of 1, an overflow of 50 scrolls by 75.
  EXPECT_EQ(page->GetScrollPoint().X, start.X + static_cast<int>(overflow * s + 25));
  EXPECT_EQ(page->GetScrollPoint().Y, start.Y);
}

// A main topic dragged onto another main topic goes under it with its
// connector, as one step that undo and redo take back and forth whole.
TEST_F(SelectToolTest, ATopicDroppedOnAnotherTopicGoesUnderIt) {
  DGLayer& layer = *page->GetActiveLayer();
  DGRect& central = Shape(400, 300, 80, 40);
  DGRect& first = Shape(600, 200, 60, 30);
  DGRect& second = Shape(600, 400, 60, 30);
  central.GetMiscSheet().SetShapeType(mm_test::kCentral);
  // One column of main topics right of the central topic.
  central.GetMiscSheet().Layout = mmLytTreeRight;
  for (DGRect* main : {&first, &second}) {
    main->GetMiscSheet().SetShapeType(mm_test::kMain);
    mm_test::JoinTopics(layer, central, *main);
  }
  // The layout moves the topics away from the places given above, so they are placed for hit
  // testing, and their outlines read, after it.
  mmManager::ReLayoutMindMap(&central, false);
  for (DGRect* topic : {&central, &first, &second}) layer.PlaceShapeIntoBSP(topic);
  const auto centreOf = [](DGItem& item) {
    const Gdiplus::RectF r = item.GetOutline();
    return PointF(r.X + r.Width / 2, r.Y + r.Height / 2);
  };
  // Kept from before the drag, because the topics are looked up again by ID once undo and redo
  // have run.
  const unsigned long firstID = first.GetID();
  const unsigned long secondID = second.GetID();
  // Beside a leaf topic of a map laid out to the right lies its zone.
  const Gdiplus::RectF target = first.GetOutline();
  const PointF beside(target.GetRight() + 30, target.Y + target.Height / 2);
  ASSERT_TRUE(RoundTrip("topic drop", [&] { Drag(centreOf(second), beside); }));
  Manager().Redo(1);
  DGItem* parent = Item(firstID);
  DGItem* moved = Item(secondID);
  ASSERT_NE(parent, nullptr);
  ASSERT_NE(moved, nullptr);
  // The tie is stored on both sides, so the test checks the moved topic's super level, the new
  // parent's list and the absence from the central topic's list.
  EXPECT_EQ(moved->GetMiscSheet().SuperLevel, static_cast<int>(firstID));
  const std::vector<int>& under = parent->GetMiscSheet().SubLevel;
  EXPECT_NE(std::find(under.begin(), under.end(), static_cast<int>(secondID)), under.end());
  const std::vector<int>& centralSubs = central.GetMiscSheet().SubLevel;
  EXPECT_EQ(std::find(centralSubs.begin(), centralSubs.end(), static_cast<int>(secondID)), centralSubs.end());
}

// What the window shows while a tool's drag lasts, the page's top left at
// the client's.
class DragPreviewTest : public SelectToolTest {
 protected:
  DragPreviewTest() {
    const PointF origin = page->GetTopLeftPt();
    // With the page's top left corner scrolled to the client's, the points painted and read below
    // fall inside the bitmap.
    pointer.clipboardHost.scroll = Gdiplus::Point(static_cast<int>(origin.X), static_cast<int>(origin.Y));
    pointer.tools.InstallTool(std::make_unique<DGEllipseTool>(&pointer.tools));
    pointer.tools.InstallTool(std::make_unique<DGLineTool>(&pointer.tools));
    pointer.tools.InstallTool(std::make_unique<DGClipTool>(&pointer.tools));
  }
  DGTool& Activate(DGTool_Type type) {
    pointer.tools.SetActiveTool(type);
    EXPECT_EQ(pointer.tools.GetActiveTool()->GetToolsType(), type);
    return *pointer.tools.GetActiveTool();
  }
  // A press and moves from one page point to another, held before the
  // release.
  static void HoldDrag(DGTool& drawing, PointF from, PointF to) {
    drawing.LButtonDown(from, kButton);
    // Four equal moves, the last of them exactly on the end point. The release is left to the
    // caller, since the preview has to be on screen when the picture is taken.
    for (int step = 1; step <= 4; ++step) {
      const float t = static_cast<float>(step) / 4;
      drawing.MouseMove({from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t}, kButton);
    }
  }
  void Paint() {
    shown = std::make_unique<Gdiplus::Bitmap>(800, 600, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics g(shown.get());
    // Asks for the page to be drawn anew; each call paints into a new bitmap and must not rest on
    // what an earlier one left.
    pointer.ViewInvalidateClient(DGView::kRepaintPage, false, false);
    pointer.OnDraw(g);
  }
  Gdiplus::ARGB At(PointF point, int dx = 0, int dy = 0) const {
    // Converts the local copy of the point in place. The offsets are added after that, so they
    // count pixels and not page units.
    pointer.PageToClient(point);
    Gdiplus::Color color;
    shown->GetPixel(static_cast<int>(std::lround(point.X)) + dx, static_cast<int>(std::lround(point.Y)) + dy, &color);
    return color.GetValue();
  }
  // Dark pixels, the previews' dashed pen, within two pixels of the point.
  int InkAround(PointF point) const {
    int ink = 0;
    // Looks at 5 by 5 pixels, so rounding or a thin line lying slightly off the point does not
    // lose it. The mask leaves the alpha out of the comparison.
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy) ink += (At(point, dx, dy) & 0xFFFFFFu) < 0x404040u ? 1 : 0;
    return ink;
  }

  std::unique_ptr<Gdiplus::Bitmap> shown;
};

// The drawing tools preview their own figure while the drag lasts: the
// ellipse touches the middle of the box's sides and not its corners, the
// line runs from corner to corner.
TEST_F(DragPreviewTest, TheEllipseAndLineToolsPreviewTheirOwnFigure) {
  const PointF from(200, 200);
  const PointF to(400, 300);
  HoldDrag(Activate(eToolEllipse), from, to);
  Paint();
  // The two sides are added up, because a gap between dashes may fall on one of them.
  EXPECT_GT(InkAround({200, 250}) + InkAround({400, 250}), 0) << "the ellipse's sides";
  // These are the two corners that the drag neither starts nor ends on; a rectangular preview
  // would leave ink there.
  EXPECT_EQ(InkAround({400, 200}) + InkAround({200, 300}), 0) << "no box";
  EXPECT_EQ(InkAround({300, 250}), 0);
  // Ends the drag before another tool is made active.
  pointer.tools.GetActiveTool()->LButtonUp(to, 0);

  DGTool& lines = Activate(eToolLine);
  lines.SetToolSubType(kLineToolStraight);
  HoldDrag(lines, {200, 400}, {400, 500});
  Paint();
  // The line falls 100 over a width of 200, so it passes (250, 425) and (300, 450). Again one of
  // the two may lie in a gap.
  EXPECT_GT(InkAround({300, 450}) + InkAround({250, 425}), 0) << "the line";
  EXPECT_EQ(InkAround({400, 400}) + InkAround({200, 500}), 0) << "no box";
  pointer.tools.GetActiveTool()->LButtonUp({400, 500}, 0);
}

// The crop frame shows its dashed outline and veils the page around it.
TEST_F(DragPreviewTest, TheCropFrameVeilsThePageAroundIt) {
  Paint();
  // The page's colour before there is a frame, against which both the veiled and the clear point
  // are compared.
  const Gdiplus::ARGB bare = At({100, 100});
  DGTool& crop = Activate(eToolClip);
  HoldDrag(crop, {200, 200}, {400, 300});
  // Unlike the drawing previews, the crop frame has to outlast the release, so it is painted after
  // the button is up.
  crop.LButtonUp({400, 300}, 0);
  ASSERT_NE(crop.GetActiveObj(), nullptr) << "the drag made a frame";
  Paint();
  EXPECT_NE(At({100, 100}), bare) << "veiled outside";
  EXPECT_EQ(At({300, 250}), bare) << "clear inside";
  Activate(eToolSelect);
}

}  // namespace
