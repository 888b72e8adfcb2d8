// A connector drawn with the system pointer from a rectangle turned with
// its rotation handle to a rectangle on its right, both dragged from the
// basic shapes: its first route leaves the side facing the other rectangle
// and goes there the short way, glued at both ends.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/panes/library/CLibPane.h"
#include "app/panes/library/CSymbolListCtrl.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "model/connect/DGConnectLine.h"
#include "model/core/DGConnectTo.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/tools/DGCtrlPoint.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

namespace {

using Gdiplus::PointF;

// Long enough for the selection's two timers to run out after a release.
constexpr std::chrono::milliseconds kHandleTimersOver(1600);

// Drives the program with simulated pointer input in screen coordinates. The helpers build on each
// other: Drag and DropRectangle go through MoveTo, and Screen turns page positions into the points
// they take.
class RotatedConnectorGuiTest : public EditorAppFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartPlain());
    view = NewDrawingFromTemplate(L"Basic Drawing");
    ASSERT_NE(view, nullptr);
    RunCommand(CommandIds::kZoom100);
    QuilloGuiTest::PumpEvents(std::chrono::milliseconds(300));
  }
  // Pumps after the move so the program has handled it before the next press or release. A failed
  // ASSERT leaves only this helper, not the test that called it.
  void MoveTo(wxPoint screen) {
    ASSERT_TRUE(simulator.MouseMove(screen));
    QuilloGuiTest::PumpEvents();
  }
  void Drag(wxPoint from, wxPoint to) {
    MoveTo(from);
    ASSERT_TRUE(simulator.MouseDown());
    QuilloGuiTest::PumpEvents();
    // Multiplying before dividing makes the last step land exactly on the target: 33 pixels are
    // covered at 6, 13, 19, 26 and 33.
    for (int i = 1; i <= 5; ++i) MoveTo(from + (to - from) * i / 5);
    ASSERT_TRUE(simulator.MouseUp());
    QuilloGuiTest::PumpEvents(kHandleTimersOver);
  }
  // PageToClient rewrites its argument, which is why the point is taken by value. Rounding to the
  // nearest pixel turns 99.6 into 100, where a plain cast would give 99.
  wxPoint Screen(PointF page) const {
    view->PageToClient(page);
    return view->ClientToScreen({static_cast<int>(std::lround(page.X)), static_cast<int>(std::lround(page.Y))});
  }
  // The library's rectangle dragged to the point of the window; the
  // dropped rectangle, selected.
  DGItem* DropRectangle(wxPoint client) {
    CLibPane& pane = *CMainFrame::Get()->GetLibPane();
    CSymbolListCtrl* library = pane.GetList(pane.GetActiveTab());
    int index = -1;
    for (size_t n = 0; n < library->Library().symbols.size(); ++n)
      if (library->Library().symbols[n].name == "Rectangle") index = static_cast<int>(n);
    // The null result is caught by the ASSERT_NE that follows each call in the test.
    if (index < 0) return nullptr;
    const wxRect cell = library->SymbolRect(index);
    const wxPoint start = library->ClientToScreen(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 3));
    const wxPoint target = view->ClientToScreen(client);
    MoveTo(start);
    // EXPECT is used because ASSERT macros return without a value and so do not compile in a
    // function that returns a pointer.
    EXPECT_TRUE(simulator.MouseDown());
    QuilloGuiTest::PumpEvents();
    // The pointer travels in stages between press and release, so that the program sees a drag and
    // not one jump: a short move aside, a stop just before the target, then the target.
    MoveTo(start + wxPoint(20, 0));
    MoveTo(target - wxPoint(30, 30));
    MoveTo(target);
    EXPECT_TRUE(simulator.MouseUp());
    QuilloGuiTest::PumpEvents(std::chrono::milliseconds(600));
    // Relies on the drop leaving the new rectangle as the tool's active object.
    return view->GetToolSet()->GetActiveTool()->GetActiveObj();
  }
  // Looks at the direct children of the active layer only and returns the first connector in their
  // order, or null. The test draws just one, so the first is the one meant.
  DGConnectLine* FirstConnector() const {
    for (DGObject* child = view->GetActivePage()->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem(); item && item->ObjToConnectLine()) return item->ObjToConnectLine();
    return nullptr;
  }

  CEditorView* view = nullptr;
  wxUIActionSimulator simulator;
};

TEST_F(RotatedConnectorGuiTest, AConnectorFromATurnedRectangleTakesTheShortWayAtOnce) {
  const wxSize client = view->GetClientSize();
  // Both drops share one height, at a third and two thirds of the width: 300 and 600 in a window
  // 900 wide. The checks on X below depend on the second lying to the right.
  DGItem* from = DropRectangle({client.x / 3, client.y / 2});
  ASSERT_NE(from, nullptr);
  DGItem* to = DropRectangle({client.x * 2 / 3, client.y / 2});
  ASSERT_NE(to, nullptr);

  // The first rectangle selected and turned by 30 degrees with its
  // rotation handle.
  RunCommand(CommandIds::kSelectTool);
  // Taken before the turn, and used both as the pivot for the handle's path and as the mark the
  // route's start is compared with.
  const PointF centre = from->GetCenterPt();
  MoveTo(Screen(centre));
  ASSERT_TRUE(simulator.MouseClick());
  QuilloGuiTest::PumpEvents(kHandleTimersOver);
  ASSERT_EQ(view->GetToolSet()->GetActiveTool()->GetActiveObj(), from);
  const PointF handle = view->GetToolSet()->GetActiveTool()->GetBoxCpt(DGTool::kRotateHandle).GetPos();
  const float radius = std::hypot(handle.X - centre.X, handle.Y - centre.Y);
  constexpr float kTurn = 30 * 3.14159265f / 180;
  // The handle is led along its circle from straight above the centre, with Y growing downwards:
  // for a radius of 100 the target lies 50 to the right and about 86.6 above the centre.
  Drag(Screen(handle), Screen(PointF(centre.X + radius * std::sin(kTurn), centre.Y - radius * std::cos(kTurn))));
  // The one degree of tolerance absorbs the rounding of the drag to whole pixels.
  ASSERT_NEAR(from->GetGlobalAngle(), 30, 1);

  RunCommand(CommandIds::kRightAngleConnectorTool);
  Drag(Screen(from->GetCenterPt()), Screen(to->GetCenterPt()));
  DGConnectLine* connector = FirstConnector();
  ASSERT_NE(connector, nullptr);
  EXPECT_EQ(connector->GetConnectedShape(DGConnectTo::kPartBegin), from);
  EXPECT_EQ(connector->GetConnectedShape(DGConnectTo::kPartEnd), to);
  std::vector<PointF> route;
  connector->GetConLinePoints(route, true);
  ASSERT_GE(route.size(), 2u);
  EXPECT_GT(route.front().X, centre.X) << "it leaves the side facing the other rectangle";
  // X may fall back by at most half a unit between neighbouring points, which allows for rounding
  // but not for a detour to the left.
  for (size_t i = 1; i < route.size(); ++i)
    EXPECT_GE(route[i].X, route[i - 1].X - 0.5f) << "no turn back round the rectangle, point " << i;
  // Four points make three segments, enough for going right, up or down, and right again.
  EXPECT_LE(route.size(), 4u);
}

}  // namespace
