// A newly opened document shows its whole active page in the drawing view,
// fitted into the window with a margin and centred, once the window has
// settled to its size; a new document keeps 100 %.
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

class OpenedPageTest : public EditorAppFixture {
 protected:
  // The active page's zoom fits it into the view's client area with 20
  // pixels to spare on its tighter axis, and it shows whole and centred
  // there (the model draws it at that zoom rounded to its ruler's ticks).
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
    // The ruler's ticks may draw the page up to the zoom's 1 % larger than
    // the fit, which the 20 pixels to spare then give up.
    const float rounding = 0.01f * std::max(shown.Width, shown.Height);
    if (std::abs(fit - 1) > 0.01f || std::min(spareX, spareY) < 20 - rounding || std::abs(shown.X - spareX / 2) > 2 ||
        std::abs(shown.Y - spareY / 2) > 3)
      return ::testing::AssertionFailure()
             << "at " << page.GetUserZoomFactor() * 100 << " % the page shows at " << shown.X << ", " << shown.Y << " "
             << shown.Width << " x " << shown.Height << " in " << client.Width() << " x " << client.Height();
    return ::testing::AssertionSuccess();
  }
};

TEST_F(OpenedPageTest, AFileFromTheCommandLineShowsItsWholeActivePage) {
  ASSERT_TRUE(Start({WritePackage("drawing.dgdx").wstring()}));
  EXPECT_TRUE(ShowsWholePage());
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
