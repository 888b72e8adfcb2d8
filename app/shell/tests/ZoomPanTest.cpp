// The pan-and-zoom overview in the running program: its command opens it
// beside the frame and closes it again; a rectangle dragged on it with the
// mouse zooms and scrolls the view to show the page area it covers.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/frame/CMainFrame.h"
#include "app/frame/CZoomPan.h"
#include "app/frame/CZoomPanPopupWindow.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/WindowCapture.h"
#include "app/view/CEditorView.h"
#include "app/view/ZoomPanGeometry.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/CDPI.h"
#include "model/document/support/DGUnits.h"

namespace {

class ZoomPanTest : public EditorAppFixture {
 protected:
  // Pumping after the command lets the sizes and paints it queued be handled before the test looks
  // at the windows.
  static void Run(int id) {
    RunCommand(id);
    QuilloGuiTest::PumpEvents();
  }
  // The event goes straight to the window's handlers, without moving the real pointer. The left
  // button counts as held for the press and the motions, which makes the motions a drag, and as up
  // only for the release.
  static void Mouse(wxWindow& window, wxEventType type, wxPoint point) {
    wxMouseEvent event(type);
    event.SetPosition(point);
    event.SetLeftDown(type != wxEVT_LEFT_UP);
    event.SetEventObject(&window);
    window.ProcessWindowEvent(event);
  }
};

TEST_F(ZoomPanTest, DraggedRectangleZoomsTheViewAndTheCommandClosesTheOverview) {
  ASSERT_TRUE(Start({WritePackage("overview.dgdx").wstring()}));
  CEditorView& view = *ActiveView();
  view.EndSettling();
  DGPage& page = *view.GetActivePage();
  // Starting at half size leaves room for the drag to zoom in, which the comparison with 0.5 below
  // relies on.
  page.Zoom(0.5f);
  QuilloGuiTest::PumpEvents();
  const Gdiplus::Point scrollBefore = page.GetScrollPoint();

  Run(CommandIds::kZoomPan);
  CZoomPanPopupWindow* popup = CMainFrame::Get()->GetZoomPanPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsShown());
  CZoomPan& overview = *popup->GetOverview();
  ASSERT_GT(overview.GetClientSize().x, 0);

  // A rectangle drawn over the page's upper-left part.
  const ZoomPanGeometry::Placement placement = overview.PagePlacement();
  // A scale of 0 means that no page is shown, and the points below would then lie on nothing.
  ASSERT_GT(placement.scale, 0);
  // The offsets are where the page begins inside the overview, so both points are counted from the
  // page's corner and not the window's.
  const wxPoint from(placement.offsetX + 10, placement.offsetY + 10);
  const wxPoint to = from + wxPoint(40, 40);
  Mouse(overview, wxEVT_LEFT_DOWN, from);
  Mouse(overview, wxEVT_MOTION, from + wxPoint(20, 20));
  Mouse(overview, wxEVT_MOTION, to);
  Mouse(overview, wxEVT_LEFT_UP, to);
  QuilloGuiTest::PumpEvents();

  const ZoomPanGeometry::Rect applied = overview.GetTracker().ViewRect();
  ASSERT_TRUE(applied.HasArea());
  EXPECT_EQ(applied.x, from.x);
  EXPECT_EQ(applied.y, from.y);
  const wxSize client = view.GetClientSize();
  EXPECT_EQ(applied.height, 40);
  // The height of the drag is kept and the width follows the view: in a view of 800 by 400 the
  // rectangle becomes 40 * 800 / 400 = 80 wide.
  EXPECT_EQ(applied.width, RoundHalfAway(40.0 * client.x / client.y)) << "in the view's aspect";
  // Paints at once, so that the capture holds the applied rectangle.
  overview.Update();
  const wxImage shown = QuilloGuiTest::CaptureWindow(overview);
  // The middle of the left edge: 20 pixels below the corner for a height of 40.
  const wxPoint onEdge(applied.x, applied.y + applied.height / 2);
  EXPECT_EQ(
      wxColour(shown.GetRed(onEdge.x, onEdge.y), shown.GetGreen(onEdge.x, onEdge.y), shown.GetBlue(onEdge.x, onEdge.y)),
      *wxRED)
      << "the applied rectangle is drawn in red";
  const ZoomPanGeometry::PageArea area = ZoomPanGeometry::ToPageArea(applied, placement);
  // The smaller ratio wins, so the whole area fits. For a view of 800 by 400 and an area of 200 by
  // 100, the height gives 4 and the width (800 - 50) / 200 = 3.75, so the zoom is 3.75 at a device
  // scale of 1.
  const float expected =
      std::min(static_cast<float>(client.y) / area.height, (static_cast<float>(client.x) - 50) / area.width) /
      ::GetDPI().GetDevScale();
  EXPECT_FLOAT_EQ(page.GetUserZoomFactor(), expected);
  EXPECT_GT(page.GetUserZoomFactor(), 0.5f);
  EXPECT_NE(page.GetScrollPoint(), scrollBefore);

  Run(CommandIds::kZoomPan);
  EXPECT_EQ(CMainFrame::Get()->GetZoomPanPopup(), nullptr);
}

// Paints of a window counted while the object lives.
class PaintCount {
 public:
  // The window must outlive this object, whose destructor unbinds the handler from it.
  explicit PaintCount(wxWindow& window) : m_window(window) { m_window.Bind(wxEVT_PAINT, &PaintCount::OnPaint, this); }
  ~PaintCount() { m_window.Unbind(wxEVT_PAINT, &PaintCount::OnPaint, this); }
  int count = 0;

 private:
  void OnPaint(wxPaintEvent& event) {
    ++count;
    // Without this the window's own paint handler would not run and the overview would stay
    // undrawn.
    event.Skip();
  }
  wxWindow& m_window;
};

TEST_F(ZoomPanTest, AnotherActiveViewClearsTheRectangleAndRepaintsTheOverview) {
  ASSERT_TRUE(Start({WritePackage("first.dgdx").wstring(), WritePackage("second.dgdx").wstring()}));
  ASSERT_EQ(DocumentWindows(), 2u);
  Run(CommandIds::kZoomPan);
  CZoomPan& overview = *CMainFrame::Get()->GetZoomPanPopup()->GetOverview();
  const ZoomPanGeometry::Placement placement = overview.PagePlacement();
  const wxPoint from(placement.offsetX + 5, placement.offsetY + 5);
  Mouse(overview, wxEVT_LEFT_DOWN, from);
  Mouse(overview, wxEVT_MOTION, from + wxPoint(30, 30));
  Mouse(overview, wxEVT_LEFT_UP, from + wxPoint(30, 30));
  QuilloGuiTest::PumpEvents();
  ASSERT_TRUE(overview.GetTracker().ViewRect().HasArea());

  // Counting starts after the drag's events were pumped, so the paints counted belong to the
  // change of view.
  const PaintCount paints(overview);
  CEditorView* before = ActiveView();
  CMainFrame::Get()->GetClientWindow()->SetSelection(0);
  // The second document must be the active one up to here, or selecting the first would change
  // nothing and the wait would time out.
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return ActiveView() != before; }));
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return paints.count > 0; }));
  EXPECT_FALSE(overview.GetTracker().ViewRect().HasArea()) << "the rectangle belonged to the other view";
}

TEST_F(ZoomPanTest, ThePageTurnedOrResizedResizesTheOverviewToItsProportions) {
  ASSERT_TRUE(Start({WritePackage("turned.dgdx").wstring()}));
  Run(CommandIds::kZoomPan);
  CZoomPanPopupWindow& popup = *CMainFrame::Get()->GetZoomPanPopup();
  CEditorView& view = *ActiveView();
  // Landscape comes first and portrait second, so the second round turns the page whichever way it
  // lay at the start.
  for (const int landscape : {1, 0}) {
    wxCommandEvent turn(wxEVT_MENU, CommandIds::kOrientationGallery);
    turn.SetInt(landscape);
    view.GetEventHandler()->ProcessEvent(turn);
    QuilloGuiTest::PumpEvents();
    const DGPage& page = *view.GetActivePage();
    EXPECT_EQ(page.GetWidth() > page.GetHeight(), landscape == 1);
    const ZoomPanGeometry::Size size = ZoomPanGeometry::OverviewSize(page.GetWidth(), page.GetHeight());
    // The shorter side stays 110 in both orientations.
    EXPECT_EQ(std::min(size.width, size.height), 110);
    // The window manager's answer to the new size comes as an event.
    const wxSize expected(size.width, size.height);
    // The result is not used: after a timeout the comparison below fails and prints both sizes.
    QuilloGuiTest::PumpEventsUntil([&] { return popup.GetOverview()->GetClientSize() == expected; });
    EXPECT_EQ(popup.GetOverview()->GetClientSize(), expected) << landscape;
  }
}

TEST_F(ZoomPanTest, TheOverviewOutlivesTheDocumentItShowed) {
  ASSERT_TRUE(Start({WritePackage("closed.dgdx").wstring()}));
  Run(CommandIds::kZoomPan);
  CZoomPan& overview = *CMainFrame::Get()->GetZoomPanPopup()->GetOverview();
  overview.Update();
  // The page has to be shown first, so that the scale of 0 at the end comes from closing the
  // document.
  ASSERT_GT(overview.PagePlacement().scale, 0);
  ASSERT_TRUE(CMainFrame::Get()->GetDocumentManager()->CloseDocuments(true));
  QuilloGuiTest::PumpEvents();
  // Forces a paint with no document left, which the overview has to survive.
  overview.Refresh();
  overview.Update();
  EXPECT_EQ(overview.PagePlacement().scale, 0) << "no view, no page";
}

}  // namespace
