// The status bar tells the truth about the active document: the active
// page among the pages follows the page tabs and the document tabs, the
// mouse position follows the mouse over the page in the page's unit, and
// with no document open there are no page or zoom figures.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/slider.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "app/frame/CMainFrame.h"
#include "app/frame/CMainStatusBar.h"
#include "app/frame/CMultipageManager.h"
#include "app/shell/CChildFrame.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "app/view/CPageTabCtrl.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"

namespace {

class StatusBarTest : public SharedStartFixture {
 protected:
  static std::string Pane(int id) { return CMainFrame::Get()->GetMainStatusBar()->GetPaneText(id).ToStdString(); }

  // A press on a page tab of the active document, as the mouse gives it.
  static void ClickPageTab(int index) {
    CPageTabCtrl& tabs = *static_cast<CChildFrame*>(ActiveView()->GetChildFrame())->GetDocumentContent()->GetTabCtrl();
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetPosition(tabs.GetTabRect(index).GetPosition() + wxPoint(3, 3));
    click.SetEventObject(&tabs);
    tabs.ProcessWindowEvent(click);
  }

  // The mouse moves over the active view to the client pixel that shows a
  // page point.
  static void MoveMouseTo(Gdiplus::PointF pagePoint) {
    CEditorView& view = *ActiveView();
    view.PageToClient(pagePoint);
    wxMouseEvent moved(wxEVT_MOTION);
    moved.SetPosition({static_cast<int>(std::lround(pagePoint.X)), static_cast<int>(std::lround(pagePoint.Y))});
    moved.SetEventObject(&view);
    view.ProcessWindowEvent(moved);
  }
};

TEST_F(StatusBarTest, ThePagePaneFollowsThePageTabsAndTheDocumentTabs) {
  ASSERT_TRUE(Start({WritePackage("three.dgdx", {L"A", L"B", L"C"}).wstring()}));
  EXPECT_EQ(Pane(CMainStatusBar::kPagePane), "Page 1/3");
  ClickPageTab(1);
  EXPECT_EQ(Pane(CMainStatusBar::kPagePane), "Page 2/3");
  ActiveDocument()->AppendPage(L"D");
  EXPECT_EQ(Pane(CMainStatusBar::kPagePane), "Page 4/4") << "a new page becomes active";
  ActiveDocument()->RemovePage(3);
  EXPECT_EQ(Pane(CMainStatusBar::kPagePane), "Page 3/3");

  RunCommand(CommandIds::kFileNew);
  EXPECT_EQ(Pane(CMainStatusBar::kPagePane), "Page 1/1");
  CMainFrame::Get()->GetClientWindow()->SetSelection(0);
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(Pane(CMainStatusBar::kPagePane), "Page 3/3") << "the document tab brings its own page back";
}

TEST_F(StatusBarTest, TheMousePaneShowsThePagePointUnderTheMouseInThePageUnit) {
  const struct {
    int unit;
    float x, y;
  } cases[] = {{DGUnit_MM, 50, 20}, {DGUnit_IN, 2.5f, 1}, {DGUnit_CM, 0, 0}};
  ASSERT_TRUE(Start());
  DGPage& page = *ActiveView()->GetActivePage();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    page.SetPageUnit(c.unit, true);
    MoveMouseTo({GetPixelValue(c.x, c.unit), GetPixelValue(c.y, c.unit)});
    float x = -1, y = -1;
    ASSERT_EQ(std::sscanf(Pane(CMainStatusBar::kMousePane).c_str(), "Mouse [%f, %f]", &x, &y), 2)
        << Pane(CMainStatusBar::kMousePane);
    // The mouse lands on a whole pixel: half a pixel of the page at 100 %.
    const float pixel = PixelToUnit(0.5f, c.unit) / page.GetDZFactor();
    EXPECT_NEAR(x, c.x, pixel);
    EXPECT_NEAR(y, c.y, pixel);
  }
}

TEST_F(StatusBarTest, AStartWithoutADocumentShowsNoPageOrZoomFigures) {
  ASSERT_TRUE(StartPlain());
  ASSERT_EQ(DocumentWindows(), 0u);
  for (const int pane : {CMainStatusBar::kPagePane, CMainStatusBar::kMousePane, CMainStatusBar::kZoomPane})
    EXPECT_EQ(Pane(pane), "") << pane;
  EXPECT_FALSE(CMainFrame::Get()->GetMainStatusBar()->GetZoomSlider().IsEnabled());
}

TEST_F(StatusBarTest, WithNoDocumentOpenThereAreNoPageOrZoomFigures) {
  ASSERT_TRUE(Start());
  MoveMouseTo({10, 10});
  RunCommand(CommandIds::kFileClose);
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return DocumentWindows() == 0; }));
  for (const int pane : {CMainStatusBar::kPagePane, CMainStatusBar::kMousePane, CMainStatusBar::kZoomPane})
    EXPECT_EQ(Pane(pane), "") << pane;
  EXPECT_FALSE(CMainFrame::Get()->GetMainStatusBar()->GetZoomSlider().IsEnabled());

  RunCommand(CommandIds::kFileNew);
  EXPECT_EQ(Pane(CMainStatusBar::kPagePane), "Page 1/1");
  EXPECT_EQ(Pane(CMainStatusBar::kZoomPane), "100%");
  EXPECT_TRUE(CMainFrame::Get()->GetMainStatusBar()->GetZoomSlider().IsEnabled());
}

}  // namespace
