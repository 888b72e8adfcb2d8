// A connector drawn by the system pointer with the connector tool from one
// box to another, its target then moved: the window shows the page with
// the glued connector routed again exactly as the model draws it headless.
// While the pointer drags the target, the window shows the route the
// connector would take and where its end stays glued.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/frame/tests/ShownPackage.h"
#include "model/connect/DGConnectLine.h"
#include "model/core/DGConnectTo.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

using frame_test::SamePixels;
using frame_test::ShownPackage;
using Gdiplus::PointF;

constexpr int kDrawnTolerance = 2;

PointF CentreOf(DGItem& item) {
  const Gdiplus::RectF r = item.GetOutline();
  return {r.X + r.Width / 2, r.Y + r.Height / 2};
}

DGConnectLine* FirstConnector(DGPage& page) {
  for (DGObject* child = page.GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem(); item && item->ObjToConnectLine()) return item->ObjToConnectLine();
  return nullptr;
}

// Presses at the start, moves to the goal in steps and, unless asked to
// hold on, lets go.
void DragWithPointer(wxUIActionSimulator& simulator, ShownPackage& shown, PointF start, PointF goal,
                     bool release = true) {
  frame_test::PressAndMove(simulator, shown, start, goal);
  if (release) {
    ASSERT_TRUE(simulator.MouseUp());
  }
}

// Draws a connector with the connector tool from the first box to the
// last; null when none was made.
DGConnectLine* DrawConnector(wxUIActionSimulator& simulator, ShownPackage& shown) {
  DGPage& page = *shown.view->GetActivePage();
  DGItem& from = *page.GetActiveLayer()->GetChildAt(0)->ObjToItem();
  DGItem& to = *page.GetActiveLayer()->GetChildAt(3)->ObjToItem();
  DGToolSet& tools = *shown.view->GetToolSet();
  tools.SetActiveTool(eToolConnectLine);
  EXPECT_EQ(tools.GetActiveTool()->GetToolsType(), eToolConnectLine);
  DragWithPointer(simulator, shown, CentreOf(from), CentreOf(to));
  QuilloGuiTest::PumpEventsUntil([&page] { return FirstConnector(page) != nullptr; });
  return FirstConnector(page);
}

// How many pixels of the window inside the page rectangle the test counts.
template <typename Counts>
int DragPixelsIn(const wxImage& shown, const CEditorView& view, Gdiplus::RectF area, Counts counts) {
  view.PageToClient(area);
  int found = 0;
  for (int y = std::max(0, static_cast<int>(area.Y));
       y < std::min(shown.GetHeight(), static_cast<int>(area.GetBottom())); ++y)
    for (int x = std::max(0, static_cast<int>(area.X));
         x < std::min(shown.GetWidth(), static_cast<int>(area.GetRight())); ++x)
      found += counts(shown.GetRed(x, y), shown.GetGreen(x, y), shown.GetBlue(x, y)) ? 1 : 0;
  return found;
}

bool RouteInk(int red, int green, int blue) { return red + green + blue < 200; }
// The glue marker's pure red, not the boxes' darker one.
bool GlueMarkerRed(int red, int green, int blue) { return red > 230 && green < 40 && blue < 40; }

TEST(ConnectorDrawnGuiTest, DraggingAGluedShapeShowsTheNewRouteAndTheGlueMarker) {
  ShownPackage shown(1);
  ASSERT_TRUE(shown.loaded);
  wxUIActionSimulator simulator;
  DGConnectLine* connector = DrawConnector(simulator, shown);
  ASSERT_NE(connector, nullptr);
  DGItem& to = *connector->GetConnectedShape(DGConnectTo::kPartEnd);
  shown.view->GetToolSet()->SetActiveTool(eToolSelect);
  shown.view->GetToolSet()->GetActiveTool()->SelectObject(&to);
  shown.Settle();

  // The glued end and the leg down to it land on empty page below the
  // boxes, clear of the moved box's frame.
  constexpr float kDrop = 160;
  constexpr float kClear = 10;
  const PointF begin = connector->GetBeginPt(true);
  const PointF end = connector->GetEndPt(true);
  const PointF movedEnd(end.X, end.Y + kDrop);
  const Gdiplus::RectF marker(movedEnd.X - 12, movedEnd.Y - 12, 24, 24);
  const Gdiplus::RectF below(std::min(begin.X, end.X) + kClear, to.GetOutline().GetBottom() + kClear,
                             std::fabs(end.X - begin.X) - 2 * kClear, kDrop - 3 * kClear);
  const wxImage before = QuilloGuiTest::CaptureWindow(*shown.view);
  ASSERT_EQ(DragPixelsIn(before, *shown.view, marker, GlueMarkerRed), 0);
  ASSERT_EQ(DragPixelsIn(before, *shown.view, below, RouteInk), 0);

  const PointF grip = CentreOf(to);
  DragWithPointer(simulator, shown, grip, {grip.X, grip.Y + kDrop}, false);
  const wxImage dragging = QuilloGuiTest::CaptureWindow(*shown.view);
  ASSERT_TRUE(simulator.MouseUp());
  shown.Settle();
  EXPECT_GT(DragPixelsIn(dragging, *shown.view, marker, GlueMarkerRed), 10) << "the glue marker at the moved end";
  EXPECT_GT(DragPixelsIn(dragging, *shown.view, below, RouteInk), 10) << "the new route's leg down to it";
  EXPECT_EQ(connector->GetConnectedShape(DGConnectTo::kPartEnd), &to) << "the release keeps the glue";
}

TEST(ConnectorDrawnGuiTest, ADrawnConnectorFollowsItsMovedTargetAsDrawnHeadless) {
  ShownPackage shown(1);
  ASSERT_TRUE(shown.loaded);
  DGPage& page = *shown.view->GetActivePage();
  DGToolSet& tools = *shown.view->GetToolSet();
  wxUIActionSimulator simulator;
  DGConnectLine* drawn = DrawConnector(simulator, shown);
  ASSERT_NE(drawn, nullptr);
  DGConnectLine& connector = *drawn;
  DGItem& to = *page.GetActiveLayer()->GetChildAt(3)->ObjToItem();
  ASSERT_EQ(connector.GetConnectedShape(DGConnectTo::kPartEnd), &to);

  // The target dragged down, through the model as the selection tool would.
  DGOpeAssist::PreUndoAction(&page, L"move");
  DGOpeAssist::StartOperator(&to, eMsgMove);
  to.Move(0, 160, false);
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
  DGOpeAssist::AddUndoAction();
  EXPECT_EQ(connector.GetConnectedShape(DGConnectTo::kPartEnd), &to);

  // Without the tool's overlay, the page alone is compared.
  tools.SetCurrentTool(nullptr);
  shown.view->ViewInvalidateClient(DGView::kRepaintPage, false, false);
  shown.Settle();
  std::wstring moved = (shown.folder.Path() / "moved.dgdx").wstring();
  ASSERT_TRUE(DocumentFiles::Save(shown.document, moved));
  const wxImage window = QuilloGuiTest::CaptureWindow(*shown.view);
  EXPECT_TRUE(SamePixels(window, *frame_test::DrawnHeadless(moved, *shown.view), kDrawnTolerance));
  EXPECT_FALSE(SamePixels(window, *frame_test::DrawnHeadless(shown.path, *shown.view), kDrawnTolerance))
      << "the page as it was opened shows neither the connector nor the move";
}

}  // namespace
