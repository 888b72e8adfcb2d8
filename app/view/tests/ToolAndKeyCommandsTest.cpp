// The drawing view's keys and its tool and display commands, driven
// through the window: arrows nudge the selection by one step each, Tab
// walks through the layer's items, and the buttons switch tools and turn
// snapping, the grid and the guides on and off.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <vector>

#include "app/shell/CommandIds.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/document/settings/DocConfig.h"
#include "model/geometry/DGRect.h"
#include "model/render/format/DGColor.h"
#include "model/render/format/Paint.h"
#include "model/tools/DGDMShapesTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

using Gdiplus::PointF;

// Builds one page with three boxes in a row, shows it in a frame and gives the drawing view the
// keyboard focus. Each test then acts in one of two ways, by sending a command id with Run or by
// simulating real key presses with Press, and reads the outcome from the active tool, the boxes'
// pins, the settings or the scroll position. Commands can replace the active tool, so it is looked
// up again after each of them. The snap flags and the DGOpeAssist data are static state that
// outlives a test, which is why the destructor puts the flags back and clears the rest.
class ToolAndKeyCommandsTest : public ShownViewFixture {
 protected:
  ToolAndKeyCommandsTest() {
    page = document.AppendPage(L"Page-1");
    const PointF centre(page->GetWidth() / 2, page->GetHeight() / 2);
    // The left edges fall at -150, -50 and +50 from the centre; with boxes 60 wide this leaves
    // gaps of 40, so no box covers another. The order of boxes is also the order in the layer,
    // which the Tab test relies on.
    for (int index = 0; index < 3; ++index) boxes.push_back(&Box(centre.X - 150 + 100 * index, centre.Y));
    Show("tools and keys");
    Run(CommandIds::kSelectTool);
    view->SetFocus();
    // Simulated keys go to whichever window has the focus, and focus may arrive only after events
    // are handled, so wait for it before a test presses anything.
    QuilloGuiTest::PumpEventsUntil([this] { return wxWindow::FindFocus() == view; });
  }
  ~ToolAndKeyCommandsTest() override {
    GetGlobalConfig().SnapFlags = savedSnapFlags;
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
  }

  // The layer's BSP gets the box only after SetRectSize, so that it is placed by its final
  // rectangle and not by that of an empty new shape.
  DGRect& Box(float x, float y) {
    auto* box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({x, y}, {x + 60, y + 80});
    page->GetActiveLayer()->PlaceShapeIntoBSP(box);
    return *box;
  }
  // Fetches the active tool anew on each call. Don't keep the reference across a Run that may
  // switch tools, or it will name the earlier one.
  DGTool& Tool() const { return *view->GetToolSet()->GetActiveTool(); }
  // Asks the view's update handler directly instead of waiting for idle time. A new event starts
  // unchecked, so the answer is true only if a handler checks it.
  bool Checked(int id) {
    wxUpdateUIEvent state(id);
    state.SetEventObject(view);
    view->ProcessWindowEvent(state);
    return state.GetChecked();
  }
  // The key pressed and released with the modifiers held around it.
  void Press(int key, const std::vector<int>& held = {}) {
    for (const int modifier : held) ASSERT_TRUE(simulator.KeyDown(modifier));
    ASSERT_TRUE(simulator.KeyDown(key));
    ASSERT_TRUE(simulator.KeyUp(key));
    // Modifiers are let go only after the key itself, so the view sees the whole key press with
    // them held.
    for (const int modifier : held) ASSERT_TRUE(simulator.KeyUp(modifier));
    // The simulated input comes back through the event queue; without this pump the caller would
    // compare values from before the key was handled.
    QuilloGuiTest::PumpEvents();
  }

  DGPage* page = nullptr;
  std::vector<DGRect*> boxes;
  wxUIActionSimulator simulator;
  // Initialised before the constructor's body runs, so it holds the flags as they were before this
  // test touched them.
  const unsigned savedSnapFlags = GetGlobalConfig().SnapFlags;
};

TEST_F(ToolAndKeyCommandsTest, ArrowsNudgeBySteadyStepsEachUndoneAsOne) {
  Tool().SelectObject(boxes[1]);
  // The steps are measured in page coordinates at a changed zoom, so a nudge that grew or shrank
  // with the zoom would miss the expected 1 and 3.
  Run(CommandIds::kZoomIn);
  struct Case {
    int key;
    std::vector<int> held;
    PointF moved;
  };
  // Shift makes a step of 3 instead of 1, and up is negative Y. Each nudge is redone at the end of
  // its turn, so the moves add up: after all five the box is 3 to the right and 2 up from its
  // start.
  const Case cases[] = {{WXK_RIGHT, {}, {1, 0}},
                        {WXK_RIGHT, {WXK_SHIFT}, {3, 0}},
                        {WXK_UP, {WXK_SHIFT}, {0, -3}},
                        {WXK_LEFT, {}, {-1, 0}},
                        {WXK_DOWN, {}, {0, 1}}};
  for (const Case& c : cases) {
    const PointF before = boxes[1]->GetGlobalPin();
    Press(c.key, c.held);
    EXPECT_NEAR(boxes[1]->GetGlobalPin().X - before.X, c.moved.X, 1e-4) << c.key;
    EXPECT_NEAR(boxes[1]->GetGlobalPin().Y - before.Y, c.moved.Y, 1e-4) << c.key;
    Run(CommandIds::kEditUndo);
    EXPECT_NEAR(boxes[1]->GetGlobalPin().X, before.X, 1e-4) << "one undo takes the nudge back";
    EXPECT_NEAR(boxes[1]->GetGlobalPin().Y, before.Y, 1e-4) << "one undo takes the nudge back";
    // Puts the nudge back, so the next case starts from the moved place; this is why the pin is
    // read again for each case.
    Run(CommandIds::kEditRedo);
  }
}

TEST_F(ToolAndKeyCommandsTest, ArrowsMoveNothingWithoutASelectionOrWithCtrl) {
  const PointF before = boxes[0]->GetGlobalPin();
  // Nothing is selected yet, so this arrow has no item to nudge. With Ctrl held the arrow leaves a
  // selected box alone too, and scrolls instead, as the scrolling test below shows.
  Press(WXK_RIGHT);
  Tool().SelectObject(boxes[0]);
  Press(WXK_RIGHT, {WXK_CONTROL});
  EXPECT_EQ(boxes[0]->GetGlobalPin().X, before.X);
}

TEST_F(ToolAndKeyCommandsTest, TabCyclesThroughTheLayersItems) {
  Press(WXK_TAB);
  EXPECT_EQ(Tool().GetActiveObj(), boxes[0]) << "from no selection to the first item";
  // Past the last box the walk wraps round to the first.
  for (const int next : {1, 2, 0}) {
    Press(WXK_TAB);
    EXPECT_EQ(Tool().GetActiveObj(), boxes[next]);
  }
}

TEST_F(ToolAndKeyCommandsTest, SnapButtonTurnsBothSnapBitsTogether) {
  struct Case {
    unsigned before;
    unsigned after;
  };
  // The two snap bits are 0x4 and 0x8, together 0xC. 0x30FF has both and loses both, giving
  // 0x30F3; 0x30F3 has neither and gains both. 0x30F7 has just 0x4, which counts as on, so the
  // button switches off rather than filling in the other bit. The remaining bits must stay as they
  // were.
  const Case cases[] = {{0x30FF, 0x30F3}, {0x30F3, 0x30FF}, {0x30F7, 0x30F3}};
  for (const Case& c : cases) {
    GetGlobalConfig().SnapFlags = c.before;
    Run(CommandIds::kSnapToggle);
    EXPECT_EQ(GetGlobalConfig().SnapFlags, c.after) << std::hex << c.before;
    EXPECT_EQ(Checked(CommandIds::kSnapToggle), (c.after & 0xC) != 0) << std::hex << c.before;
  }
}

TEST_F(ToolAndKeyCommandsTest, GridAndGuideButtonsToggleTheDocumentsDisplay) {
  DocConfig& config = document.GetDocConfig();
  // The starting values are read, not assumed, so the test holds whatever the document's defaults
  // are. The second pair of commands must lead back to them.
  const bool grid = config.ShowGrid;
  const bool guides = config.ShowGuideline;
  Run(CommandIds::kViewGrid);
  Run(CommandIds::kViewGuides);
  EXPECT_EQ(config.ShowGrid, !grid);
  EXPECT_EQ(config.ShowGuideline, !guides);
  EXPECT_EQ(Checked(CommandIds::kViewGrid), !grid);
  EXPECT_EQ(Checked(CommandIds::kViewGuides), !guides);
  Run(CommandIds::kViewGrid);
  Run(CommandIds::kViewGuides);
  EXPECT_EQ(config.ShowGrid, grid);
  EXPECT_EQ(config.ShowGuideline, guides);
}

TEST_F(ToolAndKeyCommandsTest, ConnectorButtonsKeepTheToolAndChangeItsKind) {
  Run(CommandIds::kCurvedConnectorTool);
  EXPECT_EQ(Tool().GetToolsType(), eToolConnectLine);
  EXPECT_TRUE(Checked(CommandIds::kCurvedConnectorTool));
  Run(CommandIds::kStraightConnectorTool);
  // Both kinds of connector share one tool type, so the type alone can't tell them apart; the
  // checks below show which kind is chosen.
  EXPECT_EQ(Tool().GetToolsType(), eToolConnectLine);
  EXPECT_TRUE(Checked(CommandIds::kStraightConnectorTool));
  EXPECT_FALSE(Checked(CommandIds::kCurvedConnectorTool)) << "the curved kind lost its check";
  EXPECT_FALSE(Checked(CommandIds::kSelectTool));
}

TEST_F(ToolAndKeyCommandsTest, ToolButtonsMakeTheirToolActive) {
  const std::pair<int, DGTool_Type> cases[] = {{CommandIds::kRectangleTool, eToolRect},
                                               {CommandIds::kConnectionPointTool, eToolConnectAnchor},
                                               {CommandIds::kTextTool, eToolText},
                                               {CommandIds::kTextBlockTool, eToolTextBlock},
                                               {CommandIds::kFreeformTool, eToolFreeLine},
                                               {CommandIds::kEllipseTool, eToolEllipse},
                                               {CommandIds::kCropTool, eToolClip},
                                               {CommandIds::kPenTool, eToolDMPen},
                                               {CommandIds::kPencilTool, eToolDMPencil},
                                               {CommandIds::kMoveVertexTool, eToolDMVertex},
                                               {CommandIds::kAddVertexTool, eToolDMAddVertex},
                                               {CommandIds::kDeleteVertexTool, eToolDMReduceVertex},
                                               {CommandIds::kConvertVertexTool, eToolDMInterpolate},
                                               {CommandIds::kSelectTool, eToolSelect}};
  // The selection tool comes last because the fixture starts with it: here its command has to
  // switch back from another tool.
  for (const auto& [command, type] : cases) {
    Run(command);
    EXPECT_EQ(Tool().GetToolsType(), type) << command;
    EXPECT_TRUE(Checked(command)) << command;
  }
}

// The line and figure buttons share one tool each: the button chooses what
// it draws, and only the chosen kind's button is checked.
TEST_F(ToolAndKeyCommandsTest, LineAndFigureButtonsChooseWhatTheirToolDraws) {
  struct Case {
    int command;
    DGTool_Type type;
    DGTool_Sub_Type subType;
    int sibling;
  };
  const Case cases[] = {
      {CommandIds::kLineTool, eToolLine, kLineToolStraight, CommandIds::kCurveTool},
      {CommandIds::kCurveTool, eToolLine, 12, CommandIds::kLineTool},
      {CommandIds::kRelationshipTool, eToolLine, 14, CommandIds::kCurveTool},
      {CommandIds::kFigureLineTool, eToolDMShapes, DGDMShapesTool::kFigureLine, CommandIds::kFigureStarTool},
      {CommandIds::kFigureArcTool, eToolDMShapes, DGDMShapesTool::kFigureArc, CommandIds::kFigureLineTool},
      {CommandIds::kFigureRectTool, eToolDMShapes, DGDMShapesTool::kFigureRect, CommandIds::kFigureArcTool},
      {CommandIds::kFigureRoundRectTool, eToolDMShapes, DGDMShapesTool::kFigureRoundRect, CommandIds::kFigureRectTool},
      {CommandIds::kFigureEllipseTool, eToolDMShapes, DGDMShapesTool::kFigureEllipse, CommandIds::kFigureRoundRectTool},
      {CommandIds::kFigurePolygonTool, eToolDMShapes, DGDMShapesTool::kFigurePolygon, CommandIds::kFigureEllipseTool},
      {CommandIds::kFigureStarTool, eToolDMShapes, DGDMShapesTool::kFigureStar, CommandIds::kFigurePolygonTool},
      {CommandIds::kFigureHelixTool, eToolDMShapes, DGDMShapesTool::kFigureHelix, CommandIds::kFigureStarTool},
  };
  for (const Case& c : cases) {
    // The sibling uses the same tool, so the command that follows has to change what an already
    // active tool draws. For the relationship row, the curve button first sets 12, then the
    // command must set 14 and take the check away from the curve button.
    Run(c.sibling);
    Run(c.command);
    EXPECT_EQ(Tool().GetToolsType(), c.type) << c.command;
    EXPECT_EQ(Tool().GetToolSubType(), c.subType) << c.command;
    EXPECT_TRUE(Checked(c.command)) << c.command;
    EXPECT_FALSE(Checked(c.sibling)) << c.command << " took the check from " << c.sibling;
  }
  Run(CommandIds::kSelectTool);
}

// The painter's button needs a selected item; it picks up that item's
// format, and a click on another box gives it that format and brings the
// selection tool back.
TEST_F(ToolAndKeyCommandsTest, TheFormatPainterCopiesTheSelectedBoxsFormatToTheNextOneClicked) {
  // The source and the target start with different fills, so equal fills at the end can only come
  // from the painter.
  boxes[0]->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFFCC2200)));
  boxes[0]->GetLineFormat().m_weight = 3;
  // Filled, so that a click inside hits it.
  boxes[2]->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFF0022CC)));
  Tool().SelectObject(nullptr);
  EXPECT_FALSE(State(CommandIds::kFormatPainter).GetEnabled());
  Tool().SelectObject(boxes[0]);
  EXPECT_TRUE(State(CommandIds::kFormatPainter).GetEnabled());
  Run(CommandIds::kFormatPainter);
  EXPECT_EQ(Tool().GetToolsType(), eToolStyleBrush);
  EXPECT_TRUE(State(CommandIds::kFormatPainter).GetChecked());
  const PointF target = boxes[2]->GetCenterPt();
  // The click goes straight to the tool in page coordinates, so neither zoom nor scrolling has to
  // be converted. The release carries no key flag, as the button is no longer down.
  Tool().LButtonDown(target, kToolKeyLeftButton);
  Tool().LButtonUp(target, 0);
  EXPECT_EQ(Tool().GetToolsType(), eToolSelect);
  EXPECT_TRUE(boxes[2]->GetFormat().m_fill == boxes[0]->GetFormat().m_fill);
  EXPECT_FLOAT_EQ(boxes[2]->GetFormat().m_line.m_weight, 3);
}

TEST_F(ToolAndKeyCommandsTest, SelectAllSelectsEveryBox) {
  Run(CommandIds::kSelectAllTool);
  DGItem* selected = Tool().GetActiveObj();
  ASSERT_NE(selected, nullptr);
  // Several items selected together appear as one active object, a multi-selection, and not as one
  // of the boxes.
  ASSERT_NE(selected->ObjToMultiSel(), nullptr);
}

TEST_F(ToolAndKeyCommandsTest, PageKeysAndFreeArrowsScrollTheView) {
  // Enlarges the page in the view to leave room for scrolling.
  for (int i = 0; i < 4; ++i) Run(CommandIds::kZoomIn);
  // The first display places the page anew at its first few sizes; past
  // them the view stays where it is scrolled to.
  for (int i = 0; i < 8; ++i) {
    wxSizeEvent size(view->GetSize());
    view->ProcessWindowEvent(size);
  }
  // A third of the way in on both axes, so that a line or page step has room in either direction.
  const Gdiplus::Point middle(view->GetViewHost().GetTotalSize().Width / 3,
                              view->GetViewHost().GetTotalSize().Height / 3);
  const int line = CEditorView::kLineStep;
  const int pageStep = CEditorView::kPageStep;
  struct Case {
    const char* name;
    int key;
    std::vector<int> held;
    bool selected;
    Gdiplus::Point moved;
  };
  // Arrows scroll when there is nothing to nudge or when Ctrl is held; the page keys scroll with a
  // selection as well as without.
  const Case cases[] = {
      {"right, nothing selected", WXK_RIGHT, {}, false, {line, 0}},
      {"up, nothing selected", WXK_UP, {}, false, {0, -line}},
      {"Ctrl+Left over a selection", WXK_LEFT, {WXK_CONTROL}, true, {-line, 0}},
      {"page down", WXK_PAGEDOWN, {}, true, {0, pageStep}},
      {"page up", WXK_PAGEUP, {}, false, {0, -pageStep}},
  };
  for (const Case& c : cases) {
    Tool().SelectObject(c.selected ? boxes[0] : nullptr);
    // Where the page keeps its place, as scrolling by the bars leaves it.
    page->SetScrollPoint(middle);
    view->ScrollToPosition(middle);
    // Read back from the view, so each step is measured from where the view really stands.
    const Gdiplus::Point before = view->GetScrollPosition();
    const PointF pin = boxes[0]->GetGlobalPin();
    Press(c.key, c.held);
    EXPECT_EQ(view->GetScrollPosition().X - before.X, c.moved.X) << c.name;
    EXPECT_EQ(view->GetScrollPosition().Y - before.Y, c.moved.Y) << c.name;
    EXPECT_EQ(boxes[0]->GetGlobalPin().X, pin.X) << c.name << ": nothing moved";
  }
  Tool().SelectObject(nullptr);
  Press(WXK_END);
  const Gdiplus::Point end = view->GetScrollPosition();
  // How far End goes depends on the window's size, so it only has to pass the middle, while Home
  // must reach exactly 0, 0.
  EXPECT_GT(end.X, middle.X);
  EXPECT_GT(end.Y, middle.Y);
  Press(WXK_HOME);
  EXPECT_EQ(view->GetScrollPosition().X, 0);
  EXPECT_EQ(view->GetScrollPosition().Y, 0);
}

TEST_F(ToolAndKeyCommandsTest, PageKeysTurnThePagesWhileTheFrameFillsTheScreen) {
  document.AppendPage(L"Page-2");
  document.AppendPage(L"Page-3");
  // Sets the starting page explicitly, since the cases below build on one another.
  document.SetActivePageIndex(0);
  frame->ShowFullScreen(true);
  QuilloGuiTest::PumpEvents();
  struct Case {
    int key;
    int page;
  };
  // From the first page: the next, past the last, the first, the last.
  const Case cases[] = {{WXK_PAGEDOWN, 1}, {WXK_PAGEDOWN, 2}, {WXK_PAGEDOWN, 2},
                        {WXK_HOME, 0},     {WXK_PAGEUP, 0},   {WXK_END, 2}};
  // The index runs 1, 2, 2, 0, 0, 2: page down stops at the last page and page up at the first,
  // without wrapping. Each case starts where the one before it ended, so their order matters.
  for (const Case& c : cases) {
    Press(c.key);
    EXPECT_EQ(document.GetActivePageIndex(), c.page) << c.key;
  }
  // Full screen is what makes these keys turn pages instead of scrolling; leave it before the
  // fixture takes the frame down.
  frame->ShowFullScreen(false);
  QuilloGuiTest::PumpEvents();
}

}  // namespace
