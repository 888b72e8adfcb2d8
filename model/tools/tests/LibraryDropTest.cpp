// Shapes dropped into the page through the pointer tool's drop path: a
// library shape dragged in or placed by a click lands under the pointer,
// snapped unless Shift is held, glued where it meets a free line end, as
// one undo step; a cancelled drag leaves the page as it was; a guide pulled
// out of a ruler lands on the page able to move only across it. Mind-map
// topics dock under the topic they are let go on (a second central topic
// replaces the first), and dimension shapes take the page's precision.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "model/core/ShapeKinds.h"
#include "model/document/settings/Config.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/geometry/DGLine.h"
#include "model/layout/OrgChartCommands.h"
#include "model/layout/mmManager.h"
#include "model/tools/ItemUserCells.h"
#include "model/tools/SnapSettings.h"
#include "model/tools/tests/SelectToolTestSupport.h"

namespace {

using Gdiplus::PointF;
using select_tool::SelectToolTest;

// The helpers stand in for the view: they put a shape on the page, hand it to the tool as the drag
// item and feed it mouse positions. Snapping is off at the start of each test, so a test that
// needs the grid or glue switches it on itself.
class LibraryDropTest : public SelectToolTest {
 protected:
  // The whole global config is copied before the snap flags are cleared: member initialisers run
  // before the constructor body. Reversing the two would save the cleared flags and write them
  // back at the end.
  LibraryDropTest() : savedConfig(GetGlobalConfig()) { GetGlobalConfig().SnapFlags = 0; }
  // The config is shared by every test of the process, so flags set by ShowGrid or by a test must
  // be taken back here.
  ~LibraryDropTest() override {
    GetGlobalConfig() = savedConfig;
    pointer.tools.SetActiveTool(eToolSelect);
  }

  // What the view does with a library shape entering the page: the shape
  // is on the page at the pointer and the tool drags it from there.
  DGRect& EnterWithShape(PointF at) {
    // The offsets are half of a 40 by 30 box, so the box's pin lies on the pointer: entering at
    // (100, 100) puts the corner at (80, 85) and the middle at (100, 100). Tests can therefore
    // expect the pin exactly where the pointer lets go.
    DGRect& box = Box(at.X - 20, at.Y - 15);
    // The item is handed over before the press, because the press carries only a point and an
    // operate state and cannot name the shape.
    pointer.tools.SetDragItem(&box);
    tool->DragButtonDown(at, DGSelectTool::kOperateDragLibraryShape);
    return box;
  }
  // Moves in even steps to the point, then the release there.
  void DragTo(PointF from, PointF to, unsigned keys = 0) {
    // A drag from x 100 to x 260.5 passes 140.125, 180.25, 220.375 and 260.5. The last step has t
    // = 1, so the tool has already seen the end point as a move when the release comes there.
    constexpr int kSteps = 4;
    for (int i = 1; i <= kSteps; ++i) {
      const float t = static_cast<float>(i) / kSteps;
      tool->DragMouseMove(PointF(from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t), keys);
    }
    tool->DragButtonUp(to, keys);
  }
  // The line gets its ends before it is placed into the layer's BSP, so it is filed by the place
  // it has in the test and not by that of a new line. Appending alone would come too early for
  // that.
  DGItem& Line(PointF begin, PointF end) {
    auto* line = static_cast<DGLine*>(page->CreateObject("Line", true));
    page->GetActiveLayer()->AppendChild(line, true);
    line->SetLineSize(begin, end);
    page->GetActiveLayer()->PlaceShapeIntoBSP(line);
    return *line;
  }
  // A topic of the kind at the box, laid out balanced.
  DGRect& Topic(int kind, float x, float y) {
    DGRect& topic = Shape(x, y, 100, 40);
    topic.GetMiscSheet().SetShapeType(kind);
    topic.GetMiscSheet().Layout = mmLytBalanced;
    return topic;
  }
  // Walks only the direct children of the active layer; a central topic inside a group would not
  // be counted. Children that are not items give null from ObjToItem and are passed over.
  std::vector<DGItem*> CentralTopics() {
    std::vector<DGItem*> found;
    for (DGObject* child = page->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem(); item && ShapeKinds::Of(*item) == ShapeKinds::kCentralTopic)
        found.push_back(item);
    return found;
  }
  // Sets both the snap flag in the global config and the grid setting of the document. The
  // destructor puts back only the global one; the document belongs to the fixture.
  void ShowGrid() {
    GetGlobalConfig().SnapFlags = SnapSettings::kGrid;
    document.GetDocConfig().ShowGrid = true;
  }

  // A full copy and not only the snap flags, so a test may change other settings too.
  Config savedConfig;
};

// The checks after the round trip redo one step first and look the shape up by its ID, so they do
// not depend on the reference taken inside the action, which undo and redo may have outdated.
TEST_F(LibraryDropTest, ADraggedShapeLandsUnderThePointerSelectedAsOneUndoStep) {
  const PointF from(100, 100);
  const PointF to(260.5f, 330.25f);
  unsigned long id = 0;
  EXPECT_TRUE(RoundTrip("drop", [&] {
    DGRect& box = EnterWithShape(from);
    // Kept outside the action, since the ID is what still names the shape after an undo and a
    // redo.
    id = box.GetID();
    DragTo(from, to);
    EXPECT_EQ(tool->GetActiveObj(), &box);
  }));
  Manager().Redo(1);
  DGItem* dropped = Item(id);
  ASSERT_NE(dropped, nullptr);
  EXPECT_TRUE(PointNear(dropped->GetGlobalPin(), to));
  EXPECT_EQ(tool->GetOperateState(), kOperateReady);
  EXPECT_EQ(pointer.tools.GetDragItem(), nullptr);
}

// Both cases make the same drag and differ only in the key, so a different left side can come only
// from Shift.
TEST_F(LibraryDropTest, ShiftDropsOnTheRawPointerAndOtherwiseTheGridSnaps) {
  ShowGrid();
  const float step = SnapSettings::Of(*page).gridStep;
  // The drop lies 1 unit past a grid line, which must be clearly the nearest line. With a step of
  // 2 the left side would be 41, 41 / 2 = 20.5 rounds to 21, and the offset would come out as -1
  // instead of 1.
  ASSERT_GT(step, 4);
  struct Case {
    const char* name;
    unsigned keys;
    float expectedLeftOffGrid;
  };
  // The raw drop puts the box's left side one unit right of a grid line.
  for (const Case& c : {Case{"snapped", 0u, 0.0f}, Case{"Shift", kToolKeyShift, 1.0f}}) {
    SCOPED_TRACE(c.name);
    const PointF from(100, 100);
    // The pin lies 20 right of and 15 below the box's corner. With a step of 10 the pointer goes
    // to x 221, so the raw left side is 201, one past the line at 200. Vertically the raw top is
    // 205, halfway between two lines, which is why only the left side is checked.
    const PointF to(step * 20 + 20 + 1, step * 20 + 15 + step / 2);
    DGRect& box = EnterWithShape(from);
    DragTo(from, to, c.keys);
    const float left = box.GetOutline().X;
    // Signed distance to the nearest grid line: 201 - round(20.1) * 10 = 1 for the raw drop, and
    // 200 - 200 = 0 for the snapped one.
    EXPECT_NEAR(left - std::round(left / step) * step, c.expectedLeftOffGrid, 1e-3);
    // Clears the selection so the second case does not start with the first box still active. That
    // box itself stays on the page.
    tool->SelectObject(nullptr);
  }
}

TEST_F(LibraryDropTest, AReleaseBeforeAnyMoveDropsTheShapeWhereItEnteredAsOneStep) {
  const PointF at(150, 120);
  EXPECT_TRUE(RoundTrip("release at once", [&] {
    DGRect& box = EnterWithShape(at);
    // Half the dead zone is too short to count as a drag, so the release has to place the shape
    // without a real move before it. The shape must still end at its entry point, be selected and
    // be filed as one step.
    tool->DragMouseMove(PointF(at.X + DeadZone() / 2, at.Y), 0);
    tool->DragButtonUp(at, 0);
    EXPECT_TRUE(PointNear(box.GetGlobalPin(), at));
    EXPECT_EQ(tool->GetActiveObj(), &box);
  }));
}

TEST_F(LibraryDropTest, AShapeDroppedWithItsConnectionPointOnAFreeLineEndGluesIt) {
  // Glue is the only snapping switched on, so no grid can shift the drop and hide whether the
  // connection point met the line end.
  GetGlobalConfig().SnapFlags = SnapSettings::kGlue;
  DGItem& line = Line(PointF(403, 317), PointF(600, 500));
  const PointF from(100, 100);
  DGRect& box = Box(80, 85);
  // The point is given in page coordinates: the box spans 80 to 120 across and 85 to 115 down, so
  // (120, 100) is the middle of its right side, 20 right of the pin. Dropping the pin at (380,
  // 315) brings it to (400, 315).
  box.AddCPoint(PointF(120, 100), false, false);
  pointer.tools.SetDragItem(&box);
  tool->DragButtonDown(from, DGSelectTool::kOperateDragLibraryShape);
  // The point comes 3 left of and 2 above the line's begin.
  DragTo(from, PointF(380, 315));
  EXPECT_TRUE(line.IsConnected(DGConnectTo::kPartBegin));
  // The line's begin has to stay where it was. Gluing closes the gap of 3 and 2 units without
  // pulling the line to the raw drop point.
  EXPECT_TRUE(PointNear(line.GetBeginPt(true), PointF(403, 317)));
  EXPECT_EQ(tool->GetActiveObj(), &box);
}

TEST_F(LibraryDropTest, ACancelledDragLeavesThePageAsItWas) {
  // Snapshot and undo depth are taken before the shape enters, because entering already puts the
  // box on the page. Taken later, they would count the box as part of the page to return to.
  const std::string before = Snapshot();
  const int depth = Manager().GetUndoDepth();
  const PointF from(100, 100);
  DGRect& box = EnterWithShape(from);
  tool->DragMouseMove(PointF(200, 200), 0);
  // What the view does on Escape or a release over the shape list.
  box.GetParent()->RemoveChild(&box, false);
  box.Release();
  // The drag item is cleared before the button-up reaches the tool, so the tool finds nothing to
  // drop. The box has been taken from its parent and released by then, and its reference must not
  // be used again.
  pointer.tools.SetDragItem(nullptr);
  tool->DragButtonUp(PointF(200, 200), 0);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Manager().GetUndoDepth(), depth);
  EXPECT_EQ(tool->GetOperateState(), kOperateReady);
}

// Here the tool gets no press and no mouse move, so the test supplies what these would have set
// up: the drag item, the move offset and the operate state.
TEST_F(LibraryDropTest, AClickToPlaceDropsWithoutAnyPreviewStep) {
  const PointF click(300, 250);
  unsigned long id = 0;
  EXPECT_TRUE(RoundTrip("click to place", [&] {
    DGRect& box = Box(20, 20);
    id = box.GetID();
    pointer.tools.SetDragItem(&box);
    // No move has worked out the offset, so it is set by hand: the box at (20, 20) has its pin at
    // (40, 35), and the click at (300, 250) gives (260, 215). Without it the release would not
    // know how far to carry the shape.
    tool->SetMoveOffset(click - box.GetGlobalPin());
    tool->SetOperateState(DGSelectTool::kOperateDropPrepared);
    tool->DragButtonUp(click, 0);
    EXPECT_EQ(tool->GetActiveObj(), &box);
  }));
  Manager().Redo(1);
  ASSERT_NE(Item(id), nullptr);
  EXPECT_TRUE(PointNear(Item(id)->GetGlobalPin(), click));
}

// No drag item is set: the operate state alone makes the tool create the guide. One diagonal drag
// serves both rulers, so the pin check can tell which coordinate the guide followed.
TEST_F(LibraryDropTest, AGuideFromARulerMovesOnlyAcrossIt) {
  struct Case {
    const char* name;
    DGOperate_State state;
    bool vertical;
  };
  for (const Case& c : {Case{"vertical ruler", DGSelectTool::kOperateDragVerticalGuide, true},
                        Case{"horizontal ruler", DGSelectTool::kOperateDragHorizontalGuide, false}}) {
    SCOPED_TRACE(c.name);
    const PointF from(50, 60);
    const PointF to(210, 330);
    const size_t before = Items().size();
    tool->DragButtonDown(from, c.state);
    DragTo(from, to);
    const std::vector<DGItem*> items = Items();
    ASSERT_EQ(items.size(), before + 1);
    // The new guide is expected as the last item of the page; the count check before it makes sure
    // that exactly one was added.
    DGItem* guide = items.back();
    ASSERT_NE(guide->ObjToGuideLine(), nullptr);
    using Locks = DGProtectionSheetU;
    // The lock is on the axis along the guide: a vertical guide may move in X only, so Y is
    // locked, and the other way round for a horizontal one.
    EXPECT_TRUE(guide->IsLockFlag(c.vertical ? Locks::kLockMoveY : Locks::kLockMoveX));
    // Only the coordinate across the guide is compared, 210 for the vertical and 330 for the
    // horizontal one, as the other has no bearing on where the guide stands.
    const PointF pin = guide->GetGlobalPin();
    if (c.vertical)
      EXPECT_NEAR(pin.X, to.X, 1e-3);
    else
      EXPECT_NEAR(pin.Y, to.Y, 1e-3);
    // The undo also clears the page for the next case, whose count starts afresh.
    Manager().Undo(1);
    EXPECT_EQ(Items().size(), before) << "one undo takes the guide away";
  }
}

// With no drag item the same press, moves and release must find nothing to move, yet still bring
// the tool back to the ready state.
TEST_F(LibraryDropTest, WithoutADragItemTheReleaseOnlyResetsTheTool) {
  const std::string before = Snapshot();
  tool->DragButtonDown(PointF(10, 10), DGSelectTool::kOperateDragLibraryShape);
  DragTo(PointF(10, 10), PointF(200, 200));
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(tool->GetOperateState(), kOperateReady);
}

TEST_F(LibraryDropTest, ADoorDroppedNearAWallDocksIntoItAsOneUndoStep) {
  // A wall from x 100 to 300 whose centre line lies at y 305.
  DGRect& wall = Shape(100, 300, 200, 10);
  wall.GetMiscSheet().SetShapeType(35);
  UserCellMadeIfMissing(wall, "hpWT").SetResultDouble(10);
  const PointF from(500, 100);
  // The pointer is 7 below the wall's centre line and 2 below its lower edge at 310, so docking
  // has to reach beyond the wall's own outline.
  const PointF to(160, 312);
  unsigned long id = 0;
  EXPECT_TRUE(RoundTrip("drop a door", [&] {
    DGRect& door = EnterWithShape(from);
    // The kind and the cells are set after the press and before the first move, so every move and
    // the release already see a wall opening.
    door.GetMiscSheet().SetShapeType(ShapeKinds::kWallOpening);
    UserCellMadeIfMissing(door, "hpWT").SetResultDouble(0);
    UserCellMadeIfMissing(door, "hpAng").SetResultDouble(0);
    id = door.GetID();
    DragTo(from, to);
  }));
  Manager().Redo(1);
  DGItem* door = Item(id);
  ASSERT_NE(door, nullptr);
  // The cell started as the plain value 0. After docking it holds a formula that refers to the
  // wall, and the wall's ID is read back out of the formula's text.
  EXPECT_EQ(DGVurIzu::GetIDFromString(door->GetUserSheet().GetByName("hpWT", true)->Value.GetFormulaU8()),
            static_cast<int>(wall.GetID()));
  // Docking keeps the position along the wall and moves the door only across it: from (160, 312)
  // to (160, 305).
  EXPECT_TRUE(PointNear(door->GetDGParentPin().ResultPointF(), {160, 305}, 0.5));
}

TEST_F(LibraryDropTest, AFlowchartShapeLetGoOnAnArrowIsPlacedBesideItsOwnerAndJoinedInOneStep) {
  DGRect& owner = Shape(100, 100, 80, 60);
  owner.GetMiscSheet().SetShapeType(ShapeKinds::kFlowchartShape);
  const PointF from(500, 400);
  unsigned long id = 0;
  EXPECT_TRUE(RoundTrip("drop on an arrow", [&] {
    DGRect& shape = EnterWithShape(from);
    shape.GetMiscSheet().SetShapeType(ShapeKinds::kFlowchartShape);
    id = shape.GetID();
    // Over the owner its arrows show; the drop lands on the right one.
    const PointF near(175, 130);
    tool->DragMouseMove(near, 0);
    const auto& buttons = pointer.tools.GetFloatButtons();
    const auto right =
        std::find_if(buttons.begin(), buttons.end(), [](const FloatButton& b) { return b.kind == eFloatArrowRight; });
    // A failed ASSERT inside the lambda leaves only the lambda. The test body goes on, and its
    // later checks on the item still have to stand by themselves.
    ASSERT_NE(right, buttons.end());
    // The middle of the button is copied to a point before the drag goes on, as further moves may
    // change the list that the iterator refers to.
    const PointF arrow(right->rect.X + right->rect.Width / 2, right->rect.Y + right->rect.Height / 2);
    DragTo(near, arrow);
  }));
  Manager().Redo(1);
  DGItem* placed = Item(id);
  ASSERT_NE(placed, nullptr);
  // 60 right of the owner, level with its middle.
  EXPECT_TRUE(PointNear(placed->GetGlobalPin(), {260, 130}, 0.5));
  EXPECT_TRUE(placed->IsShapeCntedTo(Item(owner.GetID())));
}

// The counterpart of the arrow drop: two flowchart shapes on one page are not joined merely
// because one is dropped. The shape keeps the pointer's place and gets no connection.
TEST_F(LibraryDropTest, AFlowchartShapeLetGoAwayFromEveryArrowLandsUnderThePointer) {
  DGRect& owner = Shape(100, 100, 80, 60);
  owner.GetMiscSheet().SetShapeType(ShapeKinds::kFlowchartShape);
  const PointF from(500, 400);
  DGRect& shape = EnterWithShape(from);
  shape.GetMiscSheet().SetShapeType(ShapeKinds::kFlowchartShape);
  DragTo(from, PointF(450, 300));
  EXPECT_TRUE(PointNear(shape.GetGlobalPin(), {450, 300}, 0.5));
  EXPECT_FALSE(shape.IsShapeCntedTo(&owner));
}

TEST_F(LibraryDropTest, AShapeDroppedOnATopicJoinsItsRowAsOneUndoStep) {
  DGRect& topic = Shape(100, 300, 200, 60);
  topic.GetMiscSheet().SetShapeType(ShapeKinds::kCentralTopic);
  const PointF from(500, 100);
  unsigned long id = 0;
  EXPECT_TRUE(RoundTrip("drop into a topic", [&] {
    DGRect& shape = EnterWithShape(from);
    shape.GetMiscSheet().SetShapeType(ShapeKinds::kShapeInTopic);
    id = shape.GetID();
    // The topic spans 100 to 300 across and 300 to 360 down, so the release at (150, 330) is well
    // inside it.
    DragTo(from, PointF(150, 330));
  }));
  Manager().Redo(1);
  DGItem* joined = Item(id);
  ASSERT_NE(joined, nullptr);
  EXPECT_EQ(joined->GetParent(), Item(topic.GetID()));
  // A joined shape is placed by a formula in its parent pin, not by a fixed number, so the row can
  // move it. A drop that only changed the parent would leave the pin without one.
  EXPECT_FALSE(joined->GetDGParentPin().X.IsNoFormula());
}

// One button to let go on and the superior expected from it. The name also becomes part of the
// test's name, so it may hold only letters, digits and underscores.
struct ChartDrop {
  const char* name;
  int button;
  bool joinsTheOwner;  // else the owner's superior
};

class ChartDropTest : public LibraryDropTest, public testing::WithParamInterface<ChartDrop> {};

// A chart shape let go on a member's add button joins the chart below the
// member or beside it, with its connector, as one undo step.
TEST_P(ChartDropTest, JoinsTheChartAsOneUndoStep) {
  DGRect& top = Shape(200, 100, 120, 60);
  top.GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartShape);
  OrgChartCommands::AddShape(top, OrgChartCommands::Relation::kSubordinate);
  std::vector<DGItem*> members;
  top.GetSubShapes(members, false, false);
  // AddShape gives the top shape a connector as well as a member, and GetSubShapes lists both.
  // Dropping the connectors leaves the one member whose buttons the test uses.
  std::erase_if(members, [](const DGItem* sub) { return sub->IsConnector(); });
  ASSERT_EQ(members.size(), 1U);
  DGItem& member = *members.front();
  // "Below" makes the member itself the superior; "Beside" makes the new shape its sibling, so the
  // superior is the top shape. The ID is kept because the superior is looked up again after undo
  // and redo.
  const unsigned long superiorID = GetParam().joinsTheOwner ? member.GetID() : top.GetID();
  const PointF from(600, 500);
  unsigned long id = 0;
  EXPECT_TRUE(RoundTrip("drop on an add button", [&] {
    DGRect& shape = EnterWithShape(from);
    shape.GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartShape);
    id = shape.GetID();
    const PointF near = member.GetCenterPt();
    // The add buttons appear when the dragged shape hovers over a member, so this move must come
    // before the list of buttons is read.
    tool->DragMouseMove(near, 0);
    const auto& buttons = pointer.tools.GetFloatButtons();
    const auto add =
        std::find_if(buttons.begin(), buttons.end(), [](const FloatButton& b) { return b.kind == GetParam().button; });
    ASSERT_NE(add, buttons.end());
    DragTo(near, PointF(add->rect.X + add->rect.Width / 2, add->rect.Y + add->rect.Height / 2));
  }));
  Manager().Redo(1);
  DGItem* joined = Item(id);
  DGItem* superior = Item(superiorID);
  ASSERT_NE(joined, nullptr);
  ASSERT_NE(superior, nullptr);
  EXPECT_EQ(joined->GetSuperShape(), superior);
  std::vector<DGItem*> subs;
  superior->GetSubShapes(subs, false, false);
  // At least a connector and a shape. Under the member these are the only two; under the top shape
  // they follow the first member and its connector, which is why the checks look at the end of the
  // list.
  ASSERT_GE(subs.size(), 2U);
  EXPECT_EQ(subs.back(), joined);
  EXPECT_TRUE(subs[subs.size() - 2]->IsConnector()) << "the connector precedes the shape";
  EXPECT_TRUE(joined->IsShapeCntedTo(superior));
  EXPECT_GT(joined->GetCenterPt().Y, superior->GetCenterPt().Y) << "placed below its superior";
}

INSTANTIATE_TEST_SUITE_P(Buttons, ChartDropTest,
                         testing::Values(ChartDrop{"Below", eFloatAddBelow, true},
                                         ChartDrop{"Beside", eFloatAddBeside, false}),
                         [](const testing::TestParamInfo<ChartDrop>& table) { return std::string(table.param.name); });

TEST_F(LibraryDropTest, TopicsLetGoOnATopicDockUnderItWithTheKindTheirLevelAsks) {
  struct Case {
    const char* name;
    int parentKind;
    int droppedKind;
    int dockedKind;
  };
  const Case cases[] = {
      {"a main topic under the central topic stays a main topic", ShapeKinds::kCentralTopic, ShapeKinds::kMainTopic,
       ShapeKinds::kMainTopic},
      {"a sub-topic under the central topic becomes a main topic", ShapeKinds::kCentralTopic, ShapeKinds::kSubTopic,
       ShapeKinds::kMainTopic},
      {"a main topic under a main topic becomes a sub-topic", ShapeKinds::kMainTopic, ShapeKinds::kMainTopic,
       ShapeKinds::kSubTopic},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    // The parents stand 400 apart, at y 300, 700 and 1100, so a topic dropped in one case is far
    // from the parents of the others.
    const float y = 300 + 400 * static_cast<float>(i);
    DGRect& parent = Topic(c.parentKind, 400, y);
    const PointF from(100, y);
    EXPECT_TRUE(RoundTrip(c.name, [&] {
      DGRect& dropped = EnterWithShape(from);
      dropped.GetMiscSheet().SetShapeType(c.droppedKind);
      // The library's topics carry their level in this cell.
      dropped.GetUserSheet().AutoAddVariant()->Name = "mmTopic";
      // The parent spans 400 to 500 across and 40 down from y, so the release is inside it. The
      // checks follow within the action, while the drop is in force and the reference is good.
      DragTo(from, PointF(460, y + 20));
      // SuperLevel holds the ID of the topic above, which ties the dropped topic to its parent
      // without making it a child object of it.
      EXPECT_EQ(dropped.GetMiscSheet().SuperLevel, static_cast<int>(parent.GetID()));
      EXPECT_EQ(ShapeKinds::Of(dropped), c.dockedKind);
      std::vector<DGItem*> subs;
      parent.GetmmSubShapes(subs, false, false, false);
      EXPECT_EQ(subs, std::vector<DGItem*>{&dropped});
      EXPECT_EQ(tool->GetActiveObj(), &dropped);
    }));
    // The target noted during the drag must be gone after the release, or the next drag could
    // start with an old parent.
    EXPECT_EQ(pointer.tools.GetDockData().target, nullptr);
  }
}

// The loose topic is let go at (160, 820), far below and to the left of the only other topic. A
// SuperLevel of 0 means that no topic stands above it.
TEST_F(LibraryDropTest, ATopicLetGoAwayFromEveryTopicStaysWhereItIsLetGo) {
  Topic(ShapeKinds::kCentralTopic, 400, 300);
  const PointF from(100, 700);
  const PointF to(160, 820);
  EXPECT_TRUE(RoundTrip("loose topic", [&] {
    DGRect& dropped = EnterWithShape(from);
    dropped.GetMiscSheet().SetShapeType(ShapeKinds::kMainTopic);
    DragTo(from, to);
    EXPECT_TRUE(PointNear(dropped.GetGlobalPin(), to));
    EXPECT_EQ(dropped.GetMiscSheet().SuperLevel, 0);
    EXPECT_EQ(tool->GetActiveObj(), &dropped);
  }));
}

TEST_F(LibraryDropTest, ACentralTopicGoesToThePageCentreAndASecondOneReplacesTheFirst) {
  const PointF from(100, 100);
  DGRect& first = EnterWithShape(from);
  first.GetMiscSheet().SetShapeType(ShapeKinds::kCentralTopic);
  DragTo(from, PointF(180, 160));
  // The pin goes to the middle of the page and not to the release point (180, 160): for a central
  // topic the pointer's place does not count.
  EXPECT_TRUE(PointNear(first.GetGlobalPin(), PointF(page->GetWidth() / 2, page->GetHeight() / 2)));
  EXPECT_EQ(tool->GetActiveObj(), &first);
  // Taken after the first drop, so the difference of 1 belongs to the second drop alone, with the
  // removal of the old topic and the placing of the new one together.
  const int depth = Manager().GetUndoDepth();

  DGRect& second = EnterWithShape(from);
  second.GetMiscSheet().SetShapeType(ShapeKinds::kCentralTopic);
  DragTo(from, PointF(200, 600));
  EXPECT_EQ(CentralTopics().size(), 1u) << "a map has one central topic";
  EXPECT_EQ(Manager().GetUndoDepth(), depth + 1) << "the replacement is one step";
  EXPECT_EQ(tool->GetActiveObj(), nullptr);
}

TEST_F(LibraryDropTest, ADroppedDimensionShowsLengthsWithThePagesPrecision) {
  page->SetHpPrecision("0.00");
  const PointF from(100, 100);
  DGRect& dimension = EnterWithShape(from);
  dimension.GetMiscSheet().SetShapeType(ShapeKinds::kFloorPlanDimension);
  DGProperty* precision = dimension.GetPropertySheet().AutoAddProperty();
  precision->Name = "Prec";
  // The property starts with a precision other than the page's, so only a drop that writes the
  // page's "0.00" into it can pass. The page's value has to be set before the drop for the same
  // reason.
  precision->Value.SetResultStringU8("0");
  DragTo(from, PointF(200, 200));
  EXPECT_EQ(precision->Value.ResultStringU8(), "0.00");
}

}  // namespace
