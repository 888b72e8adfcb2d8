// The floating arrows of a flowchart shape in the window: the system pointer
// hovers the shape and its arrows appear, a click on one adds a shape joined
// to it, and the window shows what the saved page draws headless with the
// same buttons built at the same pointer positions.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <wx/uiaction.h>

#include "app/frame/tests/ShownPackage.h"
#include "model/connect/DGConnectLine.h"
#include "model/core/ShapeKinds.h"
#include "model/tools/DGSelectTool.h"

namespace {

using frame_test::SamePixels;
using frame_test::ShownPackage;
using Gdiplus::PointF;

// The translucent glyphs' anti-aliased edges and tips come out apart on
// the window's surface and on an image surface; a missing or misplaced
// button differs by far more.
constexpr int kFloatPixelTolerance = 40;
// Long enough for the selection's two timers to run out after a release.
constexpr std::chrono::milliseconds kClickTimersOver(1600);

class FloatButtonsGuiTest : public ::testing::Test {
 protected:
  FloatButtonsGuiTest() {
    view = shown.view;
    page = view->GetActivePage();
    view->SetFocus();
    QuilloGuiTest::PumpEventsUntil([this] { return wxWindow::FindFocus() == view; });
  }

  DGToolSet& Tools() const { return *view->GetToolSet(); }
  DGTool& Tool() const { return *Tools().GetActiveTool(); }
  DGItem* Item(int index) const { return page->GetActiveLayer()->GetChildAt(index)->ObjToItem(); }
  wxPoint Client(PointF point) const {
    view->PageToClient(point);
    return {static_cast<int>(std::lround(point.X)), static_cast<int>(std::lround(point.Y))};
  }
  // The page point under a client pixel, as the view hands it to the tool.
  PointF PageAt(wxPoint client) const { return view->ClientToPage(Gdiplus::Point(client.x, client.y)); }
  void MoveTo(wxPoint client) {
    ASSERT_TRUE(simulator.MouseMove(view->ClientToScreen(client)));
    QuilloGuiTest::PumpEvents();
  }
  const FloatButton* Button(int kind) const {
    for (const FloatButton& button : Tools().GetFloatButtons())
      if (button.kind == kind) return &button;
    return nullptr;
  }

  // The window against the saved page drawn headless, its buttons built
  // at the same pointer positions in turn and hovered at the last.
  ::testing::AssertionResult ShowsAsDrawnHeadless(const std::vector<PointF>& builtAt) {
    const DGItem* active = Tool().GetActiveObj();
    const int selected = active ? page->GetActiveLayer()->GetChildIndex(active) : -1;
    std::wstring now = (shown.folder.Path() / "now.dgdx").wstring();
    if (!DocumentFiles::Save(shown.document, now)) return ::testing::AssertionFailure() << "the page was not saved";
    const auto drawn = frame_test::DrawnHeadless(now, *view, [&](DGToolSet& tools, DGPage& headless) {
      auto tool = std::make_unique<DGSelectTool>(&tools);
      // The headless tool set has no view to activate the tool through; the
      // window's tool is ready between gestures as this one is made.
      tool->SetOperateState(kOperateReady);
      tools.SetCurrentTool(tool.get());
      if (selected >= 0) tool->SelectObject(headless.GetActiveLayer()->GetChildAt(selected)->ObjToItem());
      for (const PointF point : builtAt) tools.UpdateFloatButtons(point, false);
      tools.GetHoverHit(builtAt.back());
      return std::unique_ptr<DGTool>(std::move(tool));
    });
    return SamePixels(QuilloGuiTest::CaptureWindow(*view), *drawn, kFloatPixelTolerance);
  }

  ShownPackage shown{1};
  CEditorView* view = nullptr;
  DGPage* page = nullptr;
  wxUIActionSimulator simulator;
};

TEST_F(FloatButtonsGuiTest, AnArrowOfAHoveredFlowchartShapeAddsAJoinedShape) {
  DGItem* shape = Item(0);
  shape->GetMiscSheet().SetShapeType(ShapeKinds::kFlowchartShape);
  const int itemsBefore = page->GetActiveLayer()->GetChildrenCount();

  const wxPoint onShape = Client(shape->GetCenterPt());
  MoveTo(onShape);
  const PointF hovered = PageAt(onShape);
  const FloatButton* left = Button(eFloatArrowLeft);
  ASSERT_NE(left, nullptr) << "hovering the flowchart shape shows its arrows";
  EXPECT_EQ(Tools().GetFloatButtons().size(), 4u);
  QuilloGuiTest::PumpEvents(std::chrono::milliseconds(100));
  EXPECT_TRUE(ShowsAsDrawnHeadless({hovered})) << "hovered";

  const PointF arrow(left->rect.X + left->rect.Width / 2 / page->GetDZFactor(),
                     left->rect.Y + left->rect.Height / 2 / page->GetDZFactor());
  const wxPoint onArrow = Client(arrow);
  MoveTo(onArrow);
  ASSERT_TRUE(simulator.MouseClick());
  QuilloGuiTest::PumpEvents(kClickTimersOver);
  ASSERT_EQ(page->GetActiveLayer()->GetChildrenCount(), itemsBefore + 2) << "a shape and its connector were added";
  DGItem* added = Tool().GetActiveObj();
  ASSERT_NE(added, nullptr);
  EXPECT_LT(added->GetOutline().GetRight(), shape->GetOutline().X) << "the new shape lies left of the shape";
  DGConnectLine* connector = nullptr;
  for (int i = 0; i < page->GetActiveLayer()->GetChildrenCount(); ++i)
    if (DGConnectLine* line = Item(i)->ObjToConnectLine()) connector = line;
  ASSERT_NE(connector, nullptr);
  EXPECT_EQ(connector->GetConnectedShape(DGConnectTo::kPartBegin), shape);
  EXPECT_EQ(connector->GetConnectedShape(DGConnectTo::kPartEnd), added);
  EXPECT_TRUE(ShowsAsDrawnHeadless({hovered, PageAt(onArrow)})) << "clicked";
}

}  // namespace
