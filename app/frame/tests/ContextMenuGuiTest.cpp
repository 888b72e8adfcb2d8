// The drawing view's context menus driven with the system pointer in the
// page-tab view: the entry chosen from a shape's menu and from the page's
// menu changes the drawing, and the window then shows the page as it is
// drawn headless from the saved document.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <cmath>
#include <string>

#include "app/frame/tests/ShownPackage.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/testing/EventPump.h"
#include "app/testing/OpenedMenus.h"
#include "app/testing/WindowCapture.h"
#include "model/undo/ActionManager.h"

namespace {

using frame_test::SamePixels;
using frame_test::ShownPackage;
using Gdiplus::PointF;

constexpr int kMenuTolerance = 2;

class ContextMenuGuiTest : public ::testing::Test {
 protected:
  ContextMenuGuiTest() {
    EXPECT_TRUE(language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&language);
    view = shown.view;
    page = view->GetActivePage();
    centre = PointF(page->GetWidth() / 2, page->GetHeight() / 2);
  }
  ~ContextMenuGuiTest() override { CLanguageLibrary::SetResourceSource(nullptr); }

  // The pointer over the page point relative to the page's centre.
  void MoveTo(float dx, float dy) {
    PointF point(centre.X + dx, centre.Y + dy);
    view->PageToClient(point);
    const wxPoint client(static_cast<int>(std::lround(point.X)), static_cast<int>(std::lround(point.Y)));
    ASSERT_TRUE(simulator.MouseMove(view->ClientToScreen(client)));
    QuilloGuiTest::PumpEvents();
  }
  // The button pressed and released there; for the right one, the entry of
  // the text chosen from the menu.
  void Click(float dx, float dy, int button, const wxString& choice = {}) {
    menus.run = choice;
    MoveTo(dx, dy);
    ASSERT_TRUE(simulator.MouseClick(button));
    shown.Settle();
  }
  // The window against the page as it is now, saved and drawn headless.
  ::testing::AssertionResult ShowsAsDrawnHeadless() {
    std::wstring now = (shown.folder.Path() / "now.dgdx").wstring();
    if (!DocumentFiles::Save(shown.document, now)) return ::testing::AssertionFailure() << "the page was not saved";
    const auto drawn = frame_test::DrawnHeadless(now, *view);
    return SamePixels(QuilloGuiTest::CaptureWindow(*view), *drawn, kMenuTolerance);
  }
  int BoxCount() const { return page->GetActiveLayer()->GetChildrenCount(); }

  CLanguageLibrary language;
  ShownPackage shown{1};
  OpenedMenus menus;
  wxUIActionSimulator simulator;
  CEditorView* view = nullptr;
  DGPage* page = nullptr;
  PointF centre;
};

TEST_F(ContextMenuGuiTest, AShapesDeleteAndThePagesFitShowAsDrawnHeadless) {
  ASSERT_TRUE(shown.loaded);
  const int boxes = BoxCount();
  Click(-60, 0, wxMOUSE_BTN_RIGHT, "Delete");
  ASSERT_EQ(menus.items.size(), 1u);
  EXPECT_EQ(BoxCount(), boxes - 1);
  EXPECT_TRUE(ShowsAsDrawnHeadless()) << "after the delete";

  const float width = page->GetWidth();
  Click(0, 150, wxMOUSE_BTN_RIGHT, "Fit Page to Drawing");
  ASSERT_EQ(menus.items.size(), 2u);
  EXPECT_LT(page->GetWidth(), width);
  EXPECT_TRUE(ShowsAsDrawnHeadless()) << "after the fit";

  shown.document.GetActionManager().Undo(2);
  shown.Settle();
  EXPECT_EQ(BoxCount(), boxes);
  ASSERT_NE(view->GetActiveObj(), nullptr) << "the deleted box comes back selected";
  // A click beside the drawing lets go of it, so the page shows bare.
  Click(0, 150, wxMOUSE_BTN_LEFT);
  EXPECT_TRUE(ShowsAsDrawnHeadless()) << "both undone";
}

}  // namespace
