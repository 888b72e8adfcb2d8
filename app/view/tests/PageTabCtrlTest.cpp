// The page-tab control: labels in order, the active tab following inserts
// and removals, and clicks reported by the tab they hit.
#include "app/view/CPageTabCtrl.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "app/testing/EventPump.h"

namespace {

// Exercises the tab control inside a real frame that is shown for each test, with events pumped so
// that the window is up before the test starts. Tests change the tabs by index and read back
// labels, rectangles and the active index, and clicks are made up and sent straight to the
// control.
class PageTabCtrlTest : public ::testing::Test {
 protected:
  PageTabCtrlTest() {
    frame = new wxFrame(nullptr, wxID_ANY, "tabs", wxDefaultPosition, wxSize(500, 80));
    tabs = new CPageTabCtrl(frame);
    frame->Show();
    QuilloGuiTest::PumpEvents();
  }
  ~PageTabCtrlTest() override {
    // Destroying a frame is put off until events are handled, so the pump below lets it finish,
    // together with the child control, before the next test.
    frame->Destroy();
    QuilloGuiTest::PumpEvents();
  }

  std::vector<wxString> Labels() const {
    std::vector<wxString> labels;
    for (int i = 0; i < tabs->GetTabsNum(); ++i) labels.push_back(tabs->GetTabLabel(i));
    return labels;
  }

  wxFrame* frame = nullptr;
  CPageTabCtrl* tabs = nullptr;
};

TEST_F(PageTabCtrlTest, ActiveTabStaysOnItsLabelThroughInsertsAndRemovals) {
  EXPECT_EQ(tabs->GetActiveTab(), -1);
  tabs->InsertTab(0, "B");
  EXPECT_EQ(tabs->GetActiveTab(), 0) << "the first tab is active";
  tabs->InsertTab(0, "A");
  // An index past the end appends, so "C" then goes in at 2, before "D".
  tabs->InsertTab(99, "D");
  tabs->InsertTab(2, "C");
  EXPECT_EQ(Labels(), (std::vector<wxString>{"A", "B", "C", "D"}));
  EXPECT_EQ(tabs->GetTabLabel(tabs->GetActiveTab()), "B");
  tabs->RemoveTab(0);
  EXPECT_EQ(tabs->GetTabLabel(tabs->GetActiveTab()), "B");
  tabs->SetActiveTab(2);
  tabs->RemoveTab(2);
  EXPECT_EQ(tabs->GetActiveTab(), 1) << "the last tab went: the one before it";
  // These three calls name tabs that do not exist and must leave labels and active tab alone.
  tabs->RemoveTab(7);
  tabs->SetActiveTab(-1);
  tabs->SetTabLabel(5, "X");
  EXPECT_EQ(Labels(), (std::vector<wxString>{"B", "C"}));
  EXPECT_EQ(tabs->GetTabLabel(5), "");
  tabs->RemoveTab(0);
  tabs->RemoveTab(0);
  EXPECT_EQ(tabs->GetActiveTab(), -1);
}

TEST_F(PageTabCtrlTest, ClicksReportTheTabHitOrMinusOne) {
  tabs->InsertTab(0, "First");
  tabs->InsertTab(1, "Second page");
  std::vector<int> clicked;
  tabs->SetClickHandler([&](int index) { clicked.push_back(index); });
  const wxRect second = tabs->GetTabRect(1);
  EXPECT_EQ(second.x, tabs->GetTabRect(0).GetRight() + 1) << "tabs sit side by side";
  // The second point lies 4 pixels past the last tab's right edge, where there is no tab to hit.
  for (const wxPoint at : {second.GetPosition() + wxPoint(2, 2), wxPoint(second.GetRight() + 4, 2)}) {
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetPosition(at);
    tabs->ProcessWindowEvent(click);
  }
  EXPECT_EQ(clicked, (std::vector<int>{1, -1}));
  EXPECT_EQ(tabs->GetActiveTab(), 0) << "a click alone does not switch the tab";
}

TEST_F(PageTabCtrlTest, ScrollBarTakesTheRightOfTheControl) {
  const wxRect bar = tabs->GetScrollBar()->GetRect();
  // GetRight is the last column inside the rectangle, hence the added 1.
  EXPECT_EQ(bar.GetRight() + 1, tabs->GetClientSize().x);
  EXPECT_GT(bar.width, 0);
}

}  // namespace
