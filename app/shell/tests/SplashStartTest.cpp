// A start of the program shows the splash picture first, shaped by its
// magenta pixels, then the main window; the splash goes once the loop runs.
#include <gtest/gtest.h>
#include <wx/eventfilter.h>

#include <string>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/CSplashScreenEx.h"
#include "app/shell/tests/EditorAppFixture.h"

namespace {

// The windows shown while it lives, in order, with what the splash was
// like when it showed.
class ShownWindows : public wxEventFilter {
 public:
  ShownWindows() { wxEvtHandler::AddFilter(this); }
  ~ShownWindows() override { wxEvtHandler::RemoveFilter(this); }

  int FilterEvent(wxEvent& event) override {
    auto* show = dynamic_cast<wxShowEvent*>(&event);
    if (!show || !show->IsShown()) return Event_Skip;
    if (auto* splash = dynamic_cast<CSplashScreenEx*>(event.GetEventObject())) {
      order.push_back("splash");
      splashRegion = splash->GetShapeRegion();
      splashShaped = splash->HasFlag(wxFRAME_SHAPED);
      splashSize = splash->GetSize();
    } else if (dynamic_cast<CMainFrame*>(event.GetEventObject())) {
      order.push_back("main");
    }
    return Event_Skip;
  }

  std::vector<std::string> order;
  wxRegion splashRegion;
  bool splashShaped = false;
  wxSize splashSize;
};

class SplashStartTest : public EditorAppFixture {};

TEST_F(SplashStartTest, APlainStartShowsTheShapedSplashThenTheMainWindow) {
  ShownWindows shown;
  ASSERT_TRUE(Start());  // returns once the splash is gone again
  ASSERT_GE(shown.order.size(), 2u);
  EXPECT_EQ(shown.order[0], "splash");
  EXPECT_EQ(shown.order[1], "main");
  EXPECT_TRUE(shown.splashShaped);
  // The language's picture: its magenta margin and rounded corners are cut
  // away, its middle is kept.
  EXPECT_EQ(shown.splashSize, wxSize(480, 300));
  EXPECT_EQ(shown.splashRegion.Contains(240, 150), wxInRegion);
  for (const wxPoint cut : {wxPoint(0, 0), wxPoint(5, 150), wxPoint(12, 12), wxPoint(479, 299)})
    EXPECT_EQ(shown.splashRegion.Contains(cut), wxOutRegion) << cut.x << "," << cut.y;
  EXPECT_EQ(CMainFrame::Get(), wxTheApp->GetTopWindow());
}

}  // namespace
