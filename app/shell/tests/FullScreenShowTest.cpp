// The full-screen show in the running program: the view's show commands
// fill the screen with the first or the active page, fitted to the screen,
// without rulers, colour bar, grid, ribbon or status bar; leaving gives the
// page its zoom back and the document its rulers and grid as its settings
// say. While the show runs, a right-button release on the view shows the
// show's menu, which turns the pages and ends the show.
#include <gtest/gtest.h>

#include <wx/display.h>

#include <string>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/CMainStatusBar.h"
#include "app/frame/CMultipageManager.h"
#include "app/shell/CChildFrame.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/OpenedMenus.h"
#include "app/view/CEditorView.h"
#include "app/view/DGColorPane.h"
#include "app/view/ZoomScale.h"
#include "app/view/ruler/DGRuler.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/CDPI.h"

namespace {

using Names = std::vector<std::wstring>;

class FullScreenShowTest : public EditorAppFixture {
 protected:
  void Open(const std::vector<std::wstring>& pages = {L"One", L"Two", L"Three"}) {
    ASSERT_TRUE(Start({WritePackage("show.dgdx", pages).wstring()}));
    // The zooms the tests give the pages hold while the new window still
    // settles to its size.
    ActiveView()->EndSettling();
  }
  void TearDown() override {
    if (CMainFrame::Get() && Frame().IsFullScreen()) Frame().ShowFullScreen(false);
    QuilloGuiTest::PumpEvents();
  }
  static CMainFrame& Frame() { return *CMainFrame::Get(); }
  static CMultipageManager& Content() {
    return *static_cast<CChildFrame*>(ActiveView()->GetChildFrame())->GetDocumentContent();
  }
  DGPage& Page(int index) const { return *ActiveDocument()->GetPageByIndex(index); }
  int ActivePage() const { return ActiveDocument()->GetActivePageIndex(); }
  static void Run(int id) {
    RunCommand(id);
    QuilloGuiTest::PumpEvents();
  }
  // The zoom that fits the page into the whole screen.
  static float ScreenFit(const DGPage& page) {
    const wxSize screen = wxDisplay(&Frame()).GetGeometry().GetSize();
    return ZoomScale::FitPage(screen.x, screen.y, page.GetWidth(), page.GetHeight(), ::GetDPI().GetDevScale());
  }
  static bool IsRibbonShown() { return Frame().GetPaneManager().GetPane("ribbon").IsShown(); }
  // A right-button release in the middle of the view, with the entry of
  // that text chosen from the menu that opens.
  void RightClick(const wxString& choice) {
    menus.run = choice;
    CEditorView& view = *ActiveView();
    wxMouseEvent release(wxEVT_RIGHT_UP);
    release.SetPosition(wxPoint(view.GetClientSize().x / 2, view.GetClientSize().y / 2));
    release.SetEventObject(&view);
    view.ProcessWindowEvent(release);
    QuilloGuiTest::PumpEvents();
  }

  OpenedMenus menus;
};

TEST_F(FullScreenShowTest, FromTheFirstPageItShowsPageOneFittedWithoutRulersColourBarGridOrBars) {
  Open();
  ActiveDocument()->SetActivePageIndex(2);
  ActiveDocument()->GetDocConfig().ShowGrid = true;
  Page(0).Zoom(0.5f);
  Run(CommandIds::kFullScreenFromFirstPage);
  ASSERT_TRUE(Frame().IsFullScreen());
  EXPECT_TRUE(Frame().IsShowFromFirstPage());
  EXPECT_EQ(ActivePage(), 0);
  EXPECT_FLOAT_EQ(Page(0).GetUserZoomFactor(), ScreenFit(Page(0)));
  EXPECT_FALSE(Content().GetRulers()->AreRulersShown());
  EXPECT_FALSE(Content().GetDrawingArea()->IsColorBarShown());
  EXPECT_FALSE(ActiveDocument()->GetDocConfig().ShowGrid);
  EXPECT_FALSE(IsRibbonShown());
  EXPECT_FALSE(Frame().GetMainStatusBar()->IsShown());

  Run(CommandIds::kFullScreenFromFirstPage);
  ASSERT_FALSE(Frame().IsFullScreen()) << "the same command ends the show";
  EXPECT_EQ(ActivePage(), 0) << "the first page stays active";
  EXPECT_FLOAT_EQ(Page(0).GetUserZoomFactor(), 0.5f);
  EXPECT_TRUE(ActiveDocument()->GetDocConfig().ShowGrid);
  EXPECT_TRUE(Content().GetRulers()->AreRulersShown());
  EXPECT_TRUE(Content().GetDrawingArea()->IsColorBarShown());
  EXPECT_TRUE(IsRibbonShown());
  EXPECT_TRUE(Frame().GetMainStatusBar()->IsShown());
}

// The status bar's button shows from the active page, whatever the last
// show started from.
TEST_F(FullScreenShowTest, TheStatusBarsButtonShowsFromTheActivePage) {
  Open();
  Run(CommandIds::kFullScreenFromFirstPage);
  Run(CommandIds::kFullScreenFromFirstPage);
  ActiveDocument()->SetActivePageIndex(2);
  wxWindow* button = Frame().GetMainStatusBar()->GetPageViewButton(CommandIds::kFullScreenFromActivePage);
  ASSERT_NE(button, nullptr);
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->ProcessWindowEvent(click);
  QuilloGuiTest::PumpEvents();
  ASSERT_TRUE(Frame().IsFullScreen());
  EXPECT_FALSE(Frame().IsShowFromFirstPage());
  EXPECT_EQ(ActivePage(), 2);
  EXPECT_FLOAT_EQ(Page(2).GetUserZoomFactor(), ScreenFit(Page(2)));
}

// The rulers and the grid come back as the document's settings say; the
// colour bar always.
TEST_F(FullScreenShowTest, LeavingBringsBackRulersAndGridAsTheDocumentKeepsThem) {
  Open();
  const struct { bool grid, rulers; } cases[] = {{false, true}, {true, false}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.grid) + " grid, " + std::to_string(c.rulers) + " rulers");
    ActiveDocument()->GetDocConfig().ShowGrid = c.grid;
    ActiveDocument()->GetDocConfig().ShowRuler = c.rulers;
    Run(CommandIds::kFullScreenFromActivePage);
    ASSERT_TRUE(Frame().IsFullScreen());
    EXPECT_FALSE(ActiveDocument()->GetDocConfig().ShowGrid);
    Run(CommandIds::kFullScreenFromActivePage);
    ASSERT_FALSE(Frame().IsFullScreen());
    EXPECT_EQ(ActiveDocument()->GetDocConfig().ShowGrid, c.grid);
    EXPECT_EQ(Content().GetRulers()->AreRulersShown(), c.rulers);
    EXPECT_TRUE(Content().GetDrawingArea()->IsColorBarShown());
  }
}

TEST_F(FullScreenShowTest, FromTheActivePageItFitsThatPageAndGivesItsZoomBack) {
  Open();
  ActiveDocument()->SetActivePageIndex(1);
  Page(1).Zoom(1.5f);
  Run(CommandIds::kFullScreenFromActivePage);
  ASSERT_TRUE(Frame().IsFullScreen());
  EXPECT_FALSE(Frame().IsShowFromFirstPage());
  EXPECT_EQ(ActivePage(), 1);
  EXPECT_FLOAT_EQ(Page(1).GetUserZoomFactor(), ScreenFit(Page(1)));
  Run(CommandIds::kFullScreenFromActivePage);
  EXPECT_EQ(ActivePage(), 1);
  EXPECT_FLOAT_EQ(Page(1).GetUserZoomFactor(), 1.5f);
}

// Each page turned to is fitted into the view; the ends disable the entry
// that would pass them; the last entry ends the show.
TEST_F(FullScreenShowTest, TheShowsMenuTurnsThePagesAndEnds) {
  Open();
  const Names atFirst = {L"Previous Page (disabled)", L"Next Page", L"", L"Exit Full Screen"};
  const Names between = {L"Previous Page", L"Next Page", L"", L"Exit Full Screen"};
  const Names atLast = {L"Previous Page", L"Next Page (disabled)", L"", L"Exit Full Screen"};
  Run(CommandIds::kFullScreenFromFirstPage);
  ASSERT_TRUE(Frame().IsFullScreen());
  RightClick("Next Page");
  RightClick("Next Page");
  RightClick("Previous Page");
  RightClick("no entry");
  ASSERT_EQ(menus.items.size(), 4u);
  EXPECT_EQ(menus.items[0], atFirst);
  EXPECT_EQ(menus.items[1], between);
  EXPECT_EQ(menus.items[2], atLast);
  EXPECT_EQ(menus.items[3], between);
  EXPECT_EQ(ActivePage(), 1);
  const CRect client = ActiveView()->DGView::GetClientRect();
  EXPECT_FLOAT_EQ(Page(1).GetUserZoomFactor(), ZoomScale::FitPage(client.Width(), client.Height(), Page(1).GetWidth(),
                                                                  Page(1).GetHeight(), ::GetDPI().GetDevScale()));
  RightClick("Exit Full Screen");
  EXPECT_FALSE(Frame().IsFullScreen());
  EXPECT_TRUE(IsRibbonShown());
}

TEST_F(FullScreenShowTest, OnAOnePageDocumentTheMenuTurnsNoPage) {
  Open({L"Only"});
  Run(CommandIds::kFullScreenFromFirstPage);
  RightClick("no entry");
  ASSERT_EQ(menus.items.size(), 1u);
  EXPECT_EQ(menus.items[0], (Names{L"Previous Page (disabled)", L"Next Page (disabled)", L"", L"Exit Full Screen"}));
  EXPECT_EQ(ActivePage(), 0);
}

}  // namespace
