// A package opened from disk shows in the page-tab view as the model draws
// it headlessly; page tabs follow the document and switch its active page.
#include "app/frame/tests/ShownPackage.h"
#include "model/undo/ActionManager.h"

namespace {

using frame_test::PageColor;
using frame_test::SamePixels;
using frame_test::ShownPackage;

// Per channel: the window's pixels pass through the X server unchanged, so
// only rounding may differ.
constexpr int kTolerance = 2;

// Hands the left press straight to the control, so no system pointer is needed. The point is in
// the control's own client coordinates, and the handlers have run by the time the call returns.
// Only a press is sent, with no release.
void ClickTab(CPageTabCtrl& tabs, wxPoint at) {
  wxMouseEvent click(wxEVT_LEFT_DOWN);
  click.SetPosition(at);
  click.SetEventObject(&tabs);
  tabs.ProcessWindowEvent(click);
}

std::vector<wxString> Labels(const CPageTabCtrl& tabs) {
  std::vector<wxString> labels;
  for (int i = 0; i < tabs.GetTabsNum(); ++i) labels.push_back(tabs.GetTabLabel(i));
  return labels;
}

TEST(MultipageManagerTest, OpenedPackageShowsItsFirstPageAsTheModelDrawsIt) {
  ShownPackage shown(2);
  ASSERT_TRUE(shown.loaded);
  const CPageTabCtrl& tabs = *shown.manager->GetTabCtrl();
  EXPECT_EQ(Labels(tabs), (std::vector<wxString>{"Sheet 1", "Sheet 2"}));
  EXPECT_EQ(tabs.GetActiveTab(), 0);
  EXPECT_EQ(shown.ShownAt(shown.Probe()), PageColor(0));
  EXPECT_TRUE(SamePixels(QuilloGuiTest::CaptureWindow(*shown.view), *shown.DrawHeadless(), kTolerance));
}

TEST(MultipageManagerTest, ClickingATabShowsItsPage) {
  ShownPackage shown(2);
  CPageTabCtrl& tabs = *shown.manager->GetTabCtrl();
  // Three pixels in from the corner of the second tab's rectangle, index 1, so the press lands
  // inside the tab and not on its edge.
  ClickTab(tabs, tabs.GetTabRect(1).GetPosition() + wxPoint(3, 3));
  shown.Settle();
  EXPECT_EQ(shown.document.GetActivePageIndex(), 1);
  EXPECT_EQ(tabs.GetActiveTab(), 1);
  EXPECT_EQ(shown.ShownAt(shown.Probe()), PageColor(1));
  EXPECT_TRUE(SamePixels(QuilloGuiTest::CaptureWindow(*shown.view), *shown.DrawHeadless(), kTolerance));
}

// Turning to another page is no edit: undo after a tab click has nothing
// to undo, and the page stays.
TEST(MultipageManagerTest, ATabClickFilesNoUndoStep) {
  ShownPackage shown(2);
  CPageTabCtrl& tabs = *shown.manager->GetTabCtrl();
  ClickTab(tabs, tabs.GetTabRect(1).GetPosition() + wxPoint(3, 3));
  // Shows that the click did turn the page; without this a click that missed would also leave the
  // undo depth at 0.
  EXPECT_EQ(shown.document.GetActivePageIndex(), 1);
  EXPECT_EQ(shown.document.GetActionManager().GetUndoDepth(), 0);
}

TEST(MultipageManagerTest, ClicksBesideTheTabsOrOnTheActiveOneChangeNothing) {
  ShownPackage shown(2);
  CPageTabCtrl& tabs = *shown.manager->GetTabCtrl();
  const wxRect last = tabs.GetTabRect(1);
  // GetRight is the last column inside the rectangle, so this point lies five pixels beyond the
  // last tab.
  ClickTab(tabs, wxPoint(last.GetRight() + 5, 3));
  ClickTab(tabs, tabs.GetTabRect(0).GetPosition() + wxPoint(3, 3));
  EXPECT_EQ(shown.document.GetActivePageIndex(), 0);
  EXPECT_EQ(tabs.GetActiveTab(), 0);
  EXPECT_FALSE(shown.document.GetActionManager().CanUndo());
}

TEST(MultipageManagerTest, TabsFollowThePagesOfTheDocument) {
  ShownPackage shown(2);
  const CPageTabCtrl& tabs = *shown.manager->GetTabCtrl();
  shown.document.AppendPage(L"Added");
  EXPECT_EQ(Labels(tabs), (std::vector<wxString>{"Sheet 1", "Sheet 2", "Added"}));
  EXPECT_EQ(tabs.GetActiveTab(), 2) << "a new page becomes active";
  // Each entry is the old index of the page that takes this position: {2, 0, 1} puts the third
  // page first, then the former first and second.
  ASSERT_TRUE(shown.document.ReOrder({2, 0, 1}));
  EXPECT_EQ(Labels(tabs), (std::vector<wxString>{"Added", "Sheet 1", "Sheet 2"}));
  shown.view->ReOrderPageLabel({1, 0});
  EXPECT_EQ(Labels(tabs), (std::vector<wxString>{"Added", "Sheet 1", "Sheet 2"})) << "another length is ignored";
  // After the reordering, index 1 is "Sheet 1". Removing page 0 then drops "Added", so the renamed
  // label moves to index 0 and keeps its new text.
  shown.view->RenamePageLabel(1, L"Renamed");
  shown.document.RemovePage(0);
  EXPECT_EQ(Labels(tabs), (std::vector<wxString>{"Renamed", "Sheet 2"}));
  shown.view->RemoveAllPageLabel();
  EXPECT_EQ(shown.view->GetPageLabelCount(), 0);
}

TEST(MultipageManagerTest, DiagramKindsAreOnlyEverAddedToTheDocument) {
  ShownPackage shown(1);
  // A reference into the document's settings, so the last check sees what the events below have
  // changed.
  int& kinds = shown.document.GetDocConfig().SolMask;
  EXPECT_EQ(kinds, 0) << "boxes are of no diagram kind";
  // The kinds are bits that add up: 4 and then 1 give 5, where plain replacing would leave 1. The
  // -1 sent with the initial update must not reach the mask.
  shown.view->ViewEventsProc(CEditorView::kEventDiagramKinds, 4);
  shown.view->ViewEventsProc(CEditorView::kEventDiagramKinds, 1);
  shown.view->ViewEventsProc(CEditorView::kEventInitialUpdate, -1);
  EXPECT_EQ(kinds, 5);
}

}  // namespace
