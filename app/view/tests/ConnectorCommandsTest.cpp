// Connectors in the drawing view: one drawn with the connector tool by the
// system's pointer from one shape to another stays glued when its target
// moves, and the connector commands switch its kind, fix and reset its
// route and choose the document's line jumps, each undone to the route
// and glue it had.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <cmath>
#include <vector>

#include "app/shell/CommandIds.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/connect/DGConnectLine.h"
#include "model/core/DGConnectTo.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/geometry/DGRect.h"
#include "model/render/format/DGColor.h"
#include "model/tools/DGConnectAnchorTool.h"
#include "model/tools/DGConnectLineTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"

namespace {

using Gdiplus::PointF;

// Drives the shown editor view through menu commands and real pointer input, then reads the
// results back from the model. The fixture lays two boxes on one page. Tests either drag a
// connector between them or build one in code already glued and selected, then run a command and
// compare route, kind, glue or connection points. Undo can replace items on the page, so tests
// find them again through the layer afterwards. Pending operation state sits behind static calls
// and is shared by all tests, so it is cleared after each one.
class ConnectorCommandsTest : public ShownViewFixture {
 protected:
  ConnectorCommandsTest() {
    page = document.AppendPage(L"Page-1");
    const PointF centre(page->GetWidth() / 2, page->GetHeight() / 2);
    // With the page centre at (X, Y), from spans X-200 to X-100 and Y-40 to Y+40, while to spans
    // X+100 to X+200 and Y+20 to Y+100. Their centres differ in height by 60, so a right-angle
    // route between them cannot be a single segment.
    from = &Shape(centre.X - 200, centre.Y - 40);
    to = &Shape(centre.X + 100, centre.Y + 20);
    Show("connectors");
  }
  ~ConnectorCommandsTest() override {
    // Both calls are static, so an operation left half done by a failed test would otherwise reach
    // the next one.
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
  }

  DGRect& Shape(float x, float y) {
    auto* box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    // The size is set before the box is placed into the BSP, so it is entered with its final
    // outline.
    box->SetRectSize({x, y}, {x + 100, y + 80});
    box->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFF80C0FF)));
    box->AutoSpawnCPoints(false);
    page->GetActiveLayer()->PlaceShapeIntoBSP(box);
    return *box;
  }
  static PointF Centre(DGItem& item) {
    const Gdiplus::RectF r = item.GetOutline();
    return {r.X + r.Width / 2, r.Y + r.Height / 2};
  }
  // Walks the direct children of the active layer in sibling order, so a connector inside a group
  // is not found. The list is built anew on each call and therefore holds the current objects even
  // after an undo.
  std::vector<DGConnectLine*> Connectors() const {
    std::vector<DGConnectLine*> found;
    for (DGObject* child = page->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem(); item && item->ObjToConnectLine())
        found.push_back(item->ObjToConnectLine());
    return found;
  }
  static std::vector<PointF> Route(DGConnectLine& connector) {
    std::vector<PointF> points;
    connector.GetConLinePoints(points, true);
    return points;
  }
  // A connector between the two shapes, glued at their centres, selected.
  DGConnectLine& SelectedConnector() {
    DGConnectLine& connector = *static_cast<DGConnectLine*>(page->CreateObject("ConnectLine", true));
    page->GetActiveLayer()->AppendChild(&connector, true);
    std::vector<PointF> ends = {Centre(*from), Centre(*to)};
    connector.SetConLinePoints(ends, true, false);
    // Both ends are glued to whole shapes before ReRoute, so the route is worked out with both
    // targets known and not from the two raw points above.
    connector.MoveBeginPtTo(Centre(*from), from->GetID(), DGConnectTo::kPartWholeShape);
    connector.MoveEndPtTo(Centre(*to), to->GetID(), DGConnectTo::kPartWholeShape);
    connector.ReRoute();
    tool->SetActive();
    tool->SelectObject(&connector);
    return connector;
  }
  // The system pointer pressed at one page point, moved in steps to the
  // other and released there, with the keys held.
  void PointerDrag(PointF start, PointF goal, const std::vector<int>& held = {}) {
    // Key events go to the focused window, so the view needs the focus before any modifier is
    // pressed.
    view->SetFocus();
    wxUIActionSimulator simulator;
    ASSERT_TRUE(simulator.MouseMove(ScreenOf(start)));
    QuilloGuiTest::PumpEvents();
    for (const int key : held) ASSERT_TRUE(simulator.KeyDown(key));
    ASSERT_TRUE(simulator.MouseDown());
    QuilloGuiTest::PumpEvents();
    // The steps stand at 25, 50, 75 and 100 percent of the way. From one box centre to the other,
    // 300 across and 60 down, that is 75 and 15 a step, so the tool sees a real drag and not one
    // jump.
    for (int step = 1; step <= 4; ++step) {
      const float share = static_cast<float>(step) / 4;
      ASSERT_TRUE(
          simulator.MouseMove(ScreenOf({start.X + (goal.X - start.X) * share, start.Y + (goal.Y - start.Y) * share})));
      QuilloGuiTest::PumpEvents();
    }
    ASSERT_TRUE(simulator.MouseUp());
    QuilloGuiTest::PumpEvents();
    // The keys come up only after the button's release has been handled, so the drop still sees
    // them held.
    for (const int key : held) ASSERT_TRUE(simulator.KeyUp(key));
    QuilloGuiTest::PumpEvents();
  }
  // PageToClient changes the point in place, which is why it is taken by value. Rounding to whole
  // pixels can shift the position by up to half a pixel.
  wxPoint ScreenOf(PointF at) const {
    view->PageToClient(at);
    return view->ClientToScreen(wxPoint(static_cast<int>(std::lround(at.X)), static_cast<int>(std::lround(at.Y))));
  }

  DGPage* page = nullptr;
  DGRect* from = nullptr;
  DGRect* to = nullptr;
};

TEST_F(ConnectorCommandsTest, APointerDragWithTheConnectorToolGluesAConnectorThatFollowsItsTarget) {
  DGToolSet& tools = *view->GetToolSet();
  tools.SetCurrentTool(nullptr);
  tools.SetActiveTool(eToolConnectLine);
  ASSERT_EQ(tools.GetActiveTool()->GetToolsType(), eToolConnectLine);
  PointerDrag(Centre(*from), Centre(*to));
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([this] { return !Connectors().empty(); }));
  DGConnectLine& connector = *Connectors().front();
  EXPECT_EQ(connector.GetConnectedShape(DGConnectTo::kPartBegin), from);
  EXPECT_EQ(connector.GetConnectedShape(DGConnectTo::kPartEnd), to);

  // The target dragged, through the model as the selection tool would.
  DGOpeAssist::PreUndoAction(page, L"move");
  DGOpeAssist::StartOperator(to, eMsgMove);
  // The target moves from Y+20..Y+100 to Y+170..Y+250, clear of its old place. An end left
  // anywhere on the old outline therefore fails the check below.
  to->Move(0, 150, false);
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
  DGOpeAssist::AddUndoAction();
  const std::vector<PointF> route = Route(connector);
  ASSERT_GE(route.size(), 2u);
  const Gdiplus::RectF target = to->GetOutline();
  const PointF end = route.back();
  EXPECT_TRUE(end.X >= target.X - 1 && end.X <= target.GetRight() + 1 && end.Y >= target.Y - 1 &&
              end.Y <= target.GetBottom() + 1)
      << "the end stays on the moved shape";
  EXPECT_EQ(connector.GetConnectedShape(DGConnectTo::kPartEnd), to);
}

TEST_F(ConnectorCommandsTest, SwitchingTheKindIsUndoneToTheRouteItHad) {
  DGConnectLine& connector = SelectedConnector();
  // The points are copied out beforehand, because undo may leave a different connector object on
  // the page.
  const std::vector<PointF> rightAngle = Route(connector);
  EXPECT_TRUE(State(CommandIds::kConnectorRightAngle).GetChecked());
  Run(CommandIds::kConnectorStraight);
  EXPECT_EQ(connector.GetConLineType(), DGConnectLine::kStraight);
  EXPECT_EQ(Route(connector).size(), 2u);
  EXPECT_TRUE(State(CommandIds::kConnectorStraight).GetChecked());
  Run(CommandIds::kEditUndo);
  // Fetched again through the layer, as the reference taken before the undo may no longer be the
  // page's connector.
  DGConnectLine& restored = *Connectors().front();
  EXPECT_EQ(restored.GetConLineType(), DGConnectLine::kRightAngle);
  EXPECT_EQ(Route(restored), rightAngle);
  EXPECT_TRUE(restored.IsConnected(DGConnectTo::kPartBegin) && restored.IsConnected(DGConnectTo::kPartEnd));
}

TEST_F(ConnectorCommandsTest, ResetIsOfferedOnlyForAFixedRoute) {
  SelectedConnector();
  // A new connector routes itself, so there is nothing to reset until its route is fixed.
  EXPECT_FALSE(State(CommandIds::kConnectorResetRoute).GetEnabled());
  Run(CommandIds::kConnectorFixRoute);
  EXPECT_TRUE(State(CommandIds::kConnectorFixRoute).GetChecked());
  EXPECT_TRUE(State(CommandIds::kConnectorResetRoute).GetEnabled());
  Run(CommandIds::kConnectorResetRoute);
  EXPECT_EQ(Connectors().front()->GetConFixedCode(), DGConnectLine::kRouteAutomatic);
  EXPECT_FALSE(State(CommandIds::kConnectorResetRoute).GetEnabled());
}

TEST_F(ConnectorCommandsTest, WithoutAConnectorTheCommandsAreDisabledAndDoNothing) {
  tool->SetActive();
  tool->SelectObject(from);
  EXPECT_FALSE(State(CommandIds::kConnectorStraight).GetEnabled());
  EXPECT_FALSE(State(CommandIds::kConnectorFixRoute).GetEnabled());
  // Read after the selection is made, so only a step added by the two commands could change it.
  const int depth = document.GetActionManager().GetUndoDepth();
  Run(CommandIds::kConnectorStraight);
  Run(CommandIds::kDocumentNoJumps);
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), depth);
}

TEST_F(ConnectorCommandsTest, NoJumpsClearsEveryPageAndUndoBringsThemBack) {
  DGConnectLine& connector = SelectedConnector();
  DGPage* second = document.AppendPage(L"Page-2");
  for (DGPage* each : {page, second}) {
    const PointF c(each->GetWidth() / 2, each->GetHeight() / 2);
    // The first line runs level at Y+200 from X-300 to X+300 and the second upright at X from
    // Y+100 to Y+300, so they cross at (X, Y+200) on each page.
    for (const std::vector<PointF>& points : {std::vector<PointF>{{c.X - 300, c.Y + 200}, {c.X + 300, c.Y + 200}},
                                              std::vector<PointF>{{c.X, c.Y + 100}, {c.X, c.Y + 300}}}) {
      auto* crossing = static_cast<DGConnectLine*>(each->CreateObject("ConnectLine", true));
      each->GetActiveLayer()->AppendChild(crossing, true);
      // Elements of an initializer list are const, so the points are copied into a vector that can
      // be passed on.
      std::vector<PointF> route = points;
      crossing->SetConLinePoints(route, true, false);
    }
    DGConnectLine::SpawnAllJumps(each);
    // Without jumps to begin with, the emptiness checked after the command would prove nothing.
    ASSERT_FALSE(DGConnectLine::GetAllJumpsRect(each).IsEmptyArea()) << "crossings jump";
  }
  tool->SelectObject(&connector);
  Run(CommandIds::kDocumentNoJumps);
  EXPECT_EQ(document.GetDocConfig().ConLineJumpCode, 5);
  for (DGPage* each : {page, second}) EXPECT_TRUE(DGConnectLine::GetAllJumpsRect(each).IsEmptyArea());
  Run(CommandIds::kEditUndo);
  // Undo must bring back the document's setting as well as the jumps drawn on both pages.
  EXPECT_EQ(document.GetDocConfig().ConLineJumpCode, 7);
  for (DGPage* each : {page, second}) EXPECT_FALSE(DGConnectLine::GetAllJumpsRect(each).IsEmptyArea());
}

TEST_F(ConnectorCommandsTest, WithTheConnectionPointToolDeleteRemovesTheSelectedPointNotItsShape) {
  DGToolSet& tools = *view->GetToolSet();
  tools.SetCurrentTool(nullptr);
  tools.SetActiveTool(eToolConnectAnchor);
  auto& anchors = *static_cast<DGConnectAnchorTool*>(tools.GetActiveTool());
  const int points = from->GetCPointsSheet().GetCount();
  const Gdiplus::RectF r = from->GetOutline();
  const PointF right(r.GetRight(), r.Y + r.Height / 2);
  // The press goes straight to the tool's handlers, at the middle of the right edge, where the box
  // has a connection point. The assertion below makes sure a point was picked before Delete runs.
  anchors.LButtonDown(right, 0);
  anchors.LButtonUp(right, 0);
  ASSERT_EQ(anchors.GetSelAnchor().m_nShapeID, from->GetID());
  Run(CommandIds::kEditDelete);
  EXPECT_EQ(from->GetParent(), page->GetActiveLayer()) << "the shape stays";
  EXPECT_EQ(from->GetCPointsSheet().GetCount(), points - 1);
  Run(CommandIds::kEditUndo);
  // The box was the layer's first child, so it is reached that way in case undo put another object
  // in its place.
  EXPECT_EQ(page->GetActiveLayer()->GetFirstChild()->ObjToItem()->GetCPointsSheet().GetCount(), points);
}

TEST_F(ConnectorCommandsTest, APointerAddsAndMovesConnectionPoints) {
  DGToolSet& tools = *view->GetToolSet();
  tools.SetCurrentTool(nullptr);
  tools.SetActiveTool(eToolConnectAnchor);
  auto& anchors = *static_cast<DGConnectAnchorTool*>(tools.GetActiveTool());
  const Gdiplus::RectF r = from->GetOutline();
  const PointF right(r.GetRight(), r.Y + r.Height / 2);
  const int points = from->GetCPointsSheet().GetCount();
  // Dragged with Ctrl, the point stays and a new one is added at the drop.
  const PointF added(right.X - 20, right.Y + 20);
  PointerDrag(right, added, {WXK_CONTROL});
  ASSERT_EQ(from->GetCPointsSheet().GetCount(), points + 1);
  DGConnectTo found;
  EXPECT_TRUE(from->GetCPointAt(right, found));
  // The second call overwrites what the first one found, and the part is read only after it
  // succeeds. From here on found names the new point, whose position is read by that part after
  // the next drag.
  EXPECT_TRUE(from->GetCPointAt(added, found) && found.m_nPart == anchors.GetSelAnchor().m_nPart);
  // Dragged plainly, the new point moves.
  const PointF moved(added.X - 30, added.Y);
  PointerDrag(added, moved);
  EXPECT_EQ(from->GetCPointsSheet().GetCount(), points + 1);
  const PointF at = from->GetCPointPos(found.m_nPart);
  // The tolerance allows for the pointer landing on whole pixels at both ends of the drag.
  EXPECT_NEAR(at.X, moved.X, 2);
  EXPECT_NEAR(at.Y, moved.Y, 2);
}

}  // namespace
