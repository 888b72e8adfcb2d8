// Clicks on floating buttons: a flowchart shape's arrow adds a shape joined
// to it by a connector, as one undo step; a topic's toggles collapse and
// expand its branch and end a drill; markers and menu rows hand their
// commands to the program.
#include <memory>

#include <gtest/gtest.h>

#include "model/connect/DGConnectLine.h"
#include "model/core/DGConnectTo.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGComment.h"
#include "model/layout/DGLayout.h"
#include "model/layout/tests/MindMapPage.h"
#include "model/text/DGText.h"
#include "model/tools/tests/SelectToolTestSupport.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Clicks reach a button as a user's would: the pointer first hovers the item, then moves onto the
// button and clicks. The tests then read the result from the page, the undo stack or the commands
// the host received.
class DirectorClickTest : public select_tool::SelectToolTest {
 protected:
  // A flowchart shape from (300, 250) of 80 by 60 with a text.
  DGRect& FlowchartShape(float x = 300, float y = 250) {
    // The shape type is what the arrow tests expect to find again on the copy, and the text is
    // what they expect the copy to lack.
    DGRect& shape = Shape(x, y, 80, 60);
    shape.GetMiscSheet().SetShapeType(ShapeKinds::kFlowchartShape);
    auto text = std::make_unique<DGText>(&shape);
    text->CreateTextFromPlainText(L"Start");
    shape.GetTextSheet().AppendText(std::move(text));
    return shape;
  }
  // Hovers the item and clicks its button of the kind.
  void ClickButton(DGItem& item, int kind) {
    // Hovering comes first because the tool set's buttons are looked up for the item under the
    // pointer.
    const PointF centre = item.GetCenterPt();
    tool->MouseMove(centre, 0);
    const FloatButton* button = nullptr;
    for (const FloatButton& candidate : pointer.tools.GetFloatButtons())
      if (candidate.item == &item && candidate.kind == kind) button = &candidate;
    // A failed assertion here leaves this helper only; the calling test runs on without the click.
    ASSERT_NE(button, nullptr) << "no button of kind " << kind;
    // The spot, 4 units inside the button's corner, is worked out before the pointer moves again,
    // since that move may refill the list the button was found in.
    const PointF on(button->rect.X + 4, button->rect.Y + 4);
    tool->MouseMove(on, 0);
    Click(on);
  }
  // Gives the last connector among the page's items, or null when there is none; it does not check
  // that there is just one.
  DGConnectLine* OnlyConnector() {
    DGConnectLine* found = nullptr;
    for (DGItem* item : Items())
      if (DGConnectLine* connector = item->ObjToConnectLine()) found = connector;
    return found;
  }
};

TEST_F(DirectorClickTest, AnArrowAddsAnEmptyCopyBesideTheShapeJoinedToItAsOneStep) {
  struct Case {
    const char* name;
    int kind;
    // Expected place of the copy. To the right it starts at 300 + 80 + 60 = 440, to the left at
    // 300 - 60 - 80 = 160, below at 250 + 60 + 60 = 370 and above at 250 - 60 - 60 = 130.
    RectF outline;
  };
  // The copy keeps 60 units from the shape, centred on its side.
  const Case cases[] = {{"right", eFloatArrowRight, {440, 250, 80, 60}},
                        {"left", eFloatArrowLeft, {160, 250, 80, 60}},
                        {"down", eFloatArrowDown, {300, 370, 80, 60}},
                        {"up", eFloatArrowUp, {300, 130, 80, 60}}};
  for (const Case& c : cases) {
    DGRect& shape = FlowchartShape();
    // Kept because undo and redo may put another object in the shape's place; after the round trip
    // it is looked up by this id.
    const unsigned long shapeID = shape.GetID();
    EXPECT_TRUE(RoundTrip(c.name, [&] { ClickButton(shape, c.kind); })) << c.name;
    // The round trip ends with the step undone, so it is redone before the result is examined.
    Manager().Redo(1);
    DGItem* copy = tool->GetActiveObj();
    ASSERT_NE(copy, nullptr) << c.name;
    EXPECT_NE(copy->GetID(), shapeID) << c.name;
    EXPECT_EQ(copy->GetMiscSheet().GetShapeType(), ShapeKinds::kFlowchartShape) << c.name;
    // Either no text at all or a text without characters counts as empty.
    EXPECT_TRUE(copy->GetTextSheet().IsEmpty() || copy->GetTextSheet().GetAt(0)->IsTextEmpty()) << c.name;
    EXPECT_TRUE(RectNear(copy->GetOutline(), c.outline, 1e-2f)) << c.name;
    DGConnectLine* connector = OnlyConnector();
    ASSERT_NE(connector, nullptr) << c.name;
    EXPECT_EQ(connector->GetConnectedShape(DGConnectTo::kPartBegin), Item(shapeID)) << c.name;
    EXPECT_EQ(connector->GetConnectedShape(DGConnectTo::kPartEnd), copy) << c.name;
    // Deselected first, so that the tool does not hold an item about to be deleted. The page is
    // emptied because an arrow joins a shape that already lies in its direction instead of adding
    // one.
    tool->SelectObject(nullptr);
    for (DGItem* item : Items()) page->DeleteObject(item);
  }
}

// The second shape starts 100 to the right of the first one's edge and 10 lower, so it need not be
// level or at the copy's distance of 60. Three items, two shapes and the connector, show that no
// copy was added.
TEST_F(DirectorClickTest, AnArrowJoinsAShapeAlreadyLyingInItsDirection) {
  DGRect& shape = FlowchartShape();
  DGRect& beside = FlowchartShape(480, 260);
  ClickButton(shape, eFloatArrowRight);
  EXPECT_EQ(Items().size(), 3u);
  EXPECT_EQ(tool->GetActiveObj(), &beside);
  DGConnectLine* connector = OnlyConnector();
  ASSERT_NE(connector, nullptr);
  EXPECT_EQ(connector->GetConnectedShape(DGConnectTo::kPartBegin), &shape);
  EXPECT_EQ(connector->GetConnectedShape(DGConnectTo::kPartEnd), &beside);
  EXPECT_EQ(Manager().GetUndoDepth(), 1);
  Manager().Undo(1);
  EXPECT_EQ(Items().size(), 2u);
}

TEST_F(DirectorClickTest, MarkersAndMenuRowsHandTheirCommandsToTheProgram) {
  DGRect& shape = Shape(300, 250, 80, 60);
  shape.SetComment(std::make_unique<DGComment>());
  // The action supplies the menu row that is clicked below.
  DGAction* action = shape.GetActionSheet().AutoAddAction();
  action->Menu.SetResultStringU8("Run");
  ClickButton(shape, eFloatComment);
  // This click opens the menu and sends no command of its own, which is why only two commands are
  // expected at the end.
  ClickButton(shape, eFloatActions);
  const FloatMenu& menu = pointer.tools.GetFloatMenu();
  ASSERT_TRUE(menu.IsOpen());
  const PointF row(menu.rect.X + 30, menu.rect.Y + 5);
  tool->MouseMove(row, 0);
  Click(row);
  const auto& commands = pointer.clipboardHost.commands;
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].id, kFloatCmdComment);
  EXPECT_EQ(commands[0].item, &shape);
  // The id carries the action's index, 0 for the shape's first action.
  EXPECT_EQ(commands[1].id, kFloatCmdFirstAction + 0);
  EXPECT_EQ(commands[1].item, &shape);
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
}

// The steps build on each other: the collapsed page is what the expand button works on, and the
// expanded one is what gets drilled. Items are fetched by id each time, as every round trip undoes
// and redoes the page.
TEST_F(DirectorClickTest, ATopicsTogglesCollapseExpandAndEndADrill) {
  DGRect& root = Shape(100, 200, 80, 40);
  DGRect& sub = Shape(300, 200, 60, 30);
  root.GetMiscSheet().SetShapeType(mm_test::kCentral);
  root.GetMiscSheet().Layout = mmLytTreeRight;
  sub.GetMiscSheet().SetShapeType(mm_test::kSub);
  const unsigned long connector = mm_test::JoinTopics(*page->GetActiveLayer(), root, sub).GetID();
  // Laid out first: undo and redo lay the map out again.
  mmManager::ReLayoutMindMap(&root, false);
  const unsigned long rootID = root.GetID();
  const unsigned long subID = sub.GetID();
  EXPECT_TRUE(RoundTrip("collapse", [&] { ClickButton(*Item(rootID), eFloatCollapse); }));
  Manager().Redo(1);
  // The collapsed subtopic and its connector both record the id of the topic that hid them.
  for (const unsigned long hidden : {subID, connector})
    EXPECT_EQ(Item(hidden)->GetMiscSheet().TogglerID, static_cast<int>(rootID));
  EXPECT_TRUE(RoundTrip("expand", [&] { ClickButton(*Item(rootID), eFloatExpand); }));
  Manager().Redo(1);
  // IsNosHidden is expected to be true once the branch is expanded, and for the root once the
  // drill has ended.
  EXPECT_TRUE(Item(subID)->GetMiscSheet().IsNosHidden());
  // Drilled by a direct call, so the drilled page is the state the next round trip starts from and
  // must bring back. The root then records the subtopic as its driller.
  DGLayout::Drill(Item(subID));
  EXPECT_EQ(Item(rootID)->GetMiscSheet().DrillerID, static_cast<int>(subID));
  EXPECT_TRUE(RoundTrip("end drill", [&] { ClickButton(*Item(subID), eFloatDrilled); }));
  Manager().Redo(1);
  EXPECT_TRUE(Item(rootID)->GetMiscSheet().IsNosHidden());
  EXPECT_FALSE(Item(subID)->IsDriller());
}

}  // namespace
