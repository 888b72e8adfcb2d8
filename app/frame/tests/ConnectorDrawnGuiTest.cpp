// A connector drawn by the system pointer with the connector tool from one
// box to another, its target then moved: the window shows the page with
// the glued connector routed again exactly as the model draws it headless.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <cmath>
#include <string>

#include "app/frame/tests/ShownPackage.h"
#include "model/connect/DGConnectLine.h"
#include "model/core/DGConnectTo.h"
#include "model/tools/DGOpeAssist.h"

namespace {

using frame_test::SamePixels;
using frame_test::ShownPackage;
using Gdiplus::PointF;

constexpr int kDrawnTolerance = 2;

PointF CentreOf(DGItem& item) {
  const Gdiplus::RectF r = item.GetOutline();
  return {r.X + r.Width / 2, r.Y + r.Height / 2};
}

wxPoint ScreenOf(const CEditorView& view, PointF at) {
  view.PageToClient(at);
  return view.ClientToScreen(wxPoint(static_cast<int>(std::lround(at.X)), static_cast<int>(std::lround(at.Y))));
}

DGConnectLine* FirstConnector(DGPage& page) {
  for (DGObject* child = page.GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem(); item && item->ObjToConnectLine()) return item->ObjToConnectLine();
  return nullptr;
}

TEST(ConnectorDrawnGuiTest, ADrawnConnectorFollowsItsMovedTargetAsDrawnHeadless) {
  ShownPackage shown(1);
  ASSERT_TRUE(shown.loaded);
  DGPage& page = *shown.view->GetActivePage();
  DGItem& from = *page.GetActiveLayer()->GetChildAt(0)->ObjToItem();
  DGItem& to = *page.GetActiveLayer()->GetChildAt(3)->ObjToItem();
  DGToolSet& tools = *shown.view->GetToolSet();
  tools.SetActiveTool(eToolConnectLine);
  ASSERT_EQ(tools.GetActiveTool()->GetToolsType(), eToolConnectLine);

  wxUIActionSimulator simulator;
  const PointF start = CentreOf(from);
  const PointF goal = CentreOf(to);
  ASSERT_TRUE(simulator.MouseMove(ScreenOf(*shown.view, start)));
  shown.Settle();
  ASSERT_TRUE(simulator.MouseDown());
  for (int step = 1; step <= 4; ++step) {
    const float share = static_cast<float>(step) / 4;
    ASSERT_TRUE(simulator.MouseMove(
        ScreenOf(*shown.view, {start.X + (goal.X - start.X) * share, start.Y + (goal.Y - start.Y) * share})));
    shown.Settle();
  }
  ASSERT_TRUE(simulator.MouseUp());
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&page] { return FirstConnector(page) != nullptr; }));
  DGConnectLine& connector = *FirstConnector(page);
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
