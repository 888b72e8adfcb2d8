// A newly opened document shows its whole active page in the drawing view,
// fitted into the window with a margin and centred, once the window has
// settled to its size, and so does each other page when first turned to;
// a new document keeps 100 %.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/CDPI.h"

namespace {

class OpenedPageTest : public SharedStartFixture {
 protected:
  // The active page's zoom fits it into the view's client area with 20
  // pixels to spare on its tighter axis, and it shows whole and centred
  // there, drawn at exactly that zoom.
  static ::testing::AssertionResult ShowsWholePage() {
    QuilloGuiTest::PumpEvents(std::chrono::milliseconds(200));
    const CEditorView& view = *ActiveView();
    const DGPage& page = *view.GetActivePage();
    const CRect client = view.GetViewHost().GetClientRect();
    const float zoom = page.GetUserZoomFactor() * GetDPI().GetDevScale();
    const float fit = std::min((static_cast<float>(client.Width()) - 20) / (page.GetWidth() * zoom),
                               (static_cast<float>(client.Height()) - 20) / (page.GetHeight() * zoom));
    Gdiplus::RectF shown(0, 0, page.GetWidth(), page.GetHeight());
    view.PageToClient(shown);
    const float spareX = static_cast<float>(client.Width()) - shown.Width;
    const float spareY = static_cast<float>(client.Height()) - shown.Height;
    // Whole pixels round the page's corners by up to one pixel; the
    // scrolled extent's 5 extra pixels move the centre by up to 3.
    if (std::abs(fit - 1) > 0.01f || std::min(spareX, spareY) < 19 || std::abs(shown.X - spareX / 2) > 3 ||
        std::abs(shown.Y - spareY / 2) > 3)
      return ::testing::AssertionFailure()
             << "at " << page.GetUserZoomFactor() * 100 << " % the page shows at " << shown.X << ", " << shown.Y << " "
             << shown.Width << " x " << shown.Height << " in " << client.Width() << " x " << client.Height()
             << " scroll " << view.GetScrollPosition().X << "," << view.GetScrollPosition().Y << " page scroll "
             << page.GetScrollPoint().X << " zero " << page.GetTopLeftPt().X;
    return ::testing::AssertionSuccess();
  }
};

TEST_F(OpenedPageTest, AFileFromTheCommandLineShowsItsWholeActivePage) {
  ASSERT_TRUE(Start({WritePackage("drawing.dgdx").wstring()}));
  EXPECT_TRUE(ShowsWholePage());
}

TEST_F(OpenedPageTest, EveryPageShowsWholeWhenFirstTurnedTo) {
  ASSERT_TRUE(Start({WritePackage("pages.dgdx", {L"Page-1", L"Page-2", L"Page-3"}).wstring()}));
  ASSERT_TRUE(ShowsWholePage());
  for (int page = 2; page <= 3; ++page) {
    RunCommand(CommandIds::kNextPage);
    ASSERT_EQ(ActiveView()->GetEditorDoc()->GetActivePageIndex(), page - 1);
    EXPECT_TRUE(ShowsWholePage()) << "page " << page;
  }
}

TEST_F(OpenedPageTest, AFileOpenedInTheRunningProgramShowsItsWholeActivePage) {
  ASSERT_TRUE(Start());
  EXPECT_FLOAT_EQ(ActiveView()->GetActivePage()->GetUserZoomFactor(), 1) << "a new document is not fitted";
  answers.filePath = WritePackage("drawing.dgdx").string();
  RunCommand(CommandIds::kFileOpen);
  ASSERT_EQ(DocumentWindows(), 2u);
  EXPECT_TRUE(ShowsWholePage());
}

}  // namespace
