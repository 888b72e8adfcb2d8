// The rulers around a shown drawing view: they follow the view's zoom,
// scroll and unit and show their ticks on the screen; the ruler window
// gives the view the rest of its area; a press on a ruler is kept for the
// view's guide drag; marks come and go as the view's records say.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <wx/image.h>

#include <algorithm>
#include <optional>

#include "app/shell/CommandIds.h"
#include "app/testing/EventPump.h"
#include "app/testing/WindowCapture.h"
#include "app/view/PendingLibraryShape.h"
#include "app/view/ruler/DGRuler.h"
#include "app/view/ruler/RulerCornerPane.h"
#include "app/view/ruler/RulerPane.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"

namespace {

class RulerGuiTest : public ShownViewFixture {
 protected:
  RulerGuiTest() {
    page = document.AppendPage(L"Page-1");
    document.SetActivePage(page);
    frame = new wxFrame(nullptr, wxID_ANY, "rulers", wxDefaultPosition, wxSize(640, 480));
    rulers = new DGRuler(frame);
    view = rulers->GetView();
    view->SetEditorDoc(&document);
    frame->Show();
    view->OnInitialUpdate();
    QuilloGuiTest::PumpEventsUntil([this] { return view->GetMemBitmap() != nullptr; });
    tool = std::make_unique<DGTool>(view->GetToolSet());
    view->GetToolSet()->SetCurrentTool(tool.get());
  }

  // One notch of the wheel down, or sideways with Shift.
  void Wheel(bool sideways) {
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = -120;
    wheel.m_wheelDelta = 120;
    wheel.m_shiftDown = sideways;
    wheel.SetEventObject(view);
    view->ProcessWindowEvent(wheel);
  }

  RulerPane& Horizontal() { return *rulers->GetHorizontalRuler(); }
  RulerPane& Vertical() { return *rulers->GetVerticalRuler(); }

  // Both rulers hold what the view shows now.
  void ExpectRulersFollowTheView() {
    const Gdiplus::Point scroll = view->GetScrollPosition();
    for (RulerPane* ruler : {&Horizontal(), &Vertical()}) {
      const RulerInfo& record = ruler->GetRecord();
      EXPECT_FLOAT_EQ(record.zoom, page->GetDZFactor());
      EXPECT_EQ(record.unit, page->GetPageUnit());
      EXPECT_EQ(record.scrollX, scroll.X);
      EXPECT_EQ(record.scrollY, scroll.Y);
      EXPECT_FLOAT_EQ(record.pageX, page->GetTopLeftPt().X);
      EXPECT_FLOAT_EQ(record.pageY, page->GetTopLeftPt().Y);
    }
  }

  // The horizontal ruler's ticks as the screen shows them: below the
  // numbers the numbered and half ticks are dark where the short ones have
  // not begun yet; near the bottom edge every tick is dark.
  void ExpectTicksOnScreen() {
    QuilloGuiTest::PumpEvents();
    const wxImage shown = QuilloGuiTest::CaptureWindow(Horizontal());
    ASSERT_TRUE(shown.IsOk());
    const auto darkest = [&](int x, int y) {
      return std::min({shown.GetRed(x - 1, y), shown.GetRed(x, y), shown.GetRed(x + 1, y)});
    };
    bool anyTick = false;
    for (const RulerTick& tick : Horizontal().CurrentLayout().ticks) {
      if (tick.position < 2 || tick.position >= shown.GetWidth() - 2) continue;
      anyTick = true;
      EXPECT_LT(darkest(tick.position, 14), 200) << "tick at " << tick.position;
      if (tick.kind == RulerTick::kMinor)
        EXPECT_GT(shown.GetRed(tick.position, 9), 200) << "short tick at " << tick.position;
      else
        EXPECT_LT(darkest(tick.position, 9), 200) << "long tick at " << tick.position;
    }
    EXPECT_TRUE(anyTick) << "no tick inside the ruler";
  }

  DGPage* page = nullptr;
  DGRuler* rulers = nullptr;
};

TEST_F(RulerGuiTest, RulersFollowZoomAndScrolling) {
  ExpectRulersFollowTheView();
  ExpectTicksOnScreen();

  Run(CommandIds::kZoomIn);
  Run(CommandIds::kZoomIn);
  ExpectRulersFollowTheView();
  ExpectTicksOnScreen();

  const std::vector<RulerLabel> before = Horizontal().CurrentLayout().labels;
  const Gdiplus::Point scrolled = view->GetScrollPosition();
  Wheel(true);
  Wheel(false);
  const Gdiplus::Point now = view->GetScrollPosition();
  ASSERT_NE(now.X, scrolled.X) << "the view scrolled sideways";
  ASSERT_NE(now.Y, scrolled.Y) << "the view scrolled down";
  ExpectRulersFollowTheView();
  // The numbers moved with the page, by the scroll.
  const std::vector<RulerLabel> after = Horizontal().CurrentLayout().labels;
  for (const RulerLabel& label : after) {
    const auto same =
        std::find_if(before.begin(), before.end(), [&](const RulerLabel& b) { return b.text == label.text; });
    if (same != before.end()) {
      EXPECT_NEAR(label.position, same->position - static_cast<float>(now.X - scrolled.X), 1e-3) << label.position;
    }
  }
  ExpectTicksOnScreen();
  ExpectRulersFollowTheView();
}

TEST_F(RulerGuiTest, TheUnitCommandChangesTheRulersUnit) {
  Run(CommandIds::kPageUnitFirst + 4);
  EXPECT_EQ(Horizontal().GetRecord().unit, 10008);
  EXPECT_EQ(RulerScaleOf(Vertical().GetRecord().unit, Vertical().GetRecord().zoom).divisions, 8);
}

// The view takes the area left of and below the rulers with their gaps, and
// all of it while they are hidden.
TEST_F(RulerGuiTest, TheRulerWindowKeepsTheViewsSizeRight) {
  const auto expectLayout = [&](int inner) {
    const wxSize whole = rulers->GetClientSize();
    EXPECT_EQ(view->GetPosition(), wxPoint(inner, inner));
    EXPECT_EQ(view->GetSize(), wxSize(whole.x - inner, whole.y - inner));
  };
  const int inner = RulerPane::kThickness + DGRuler::kGap;
  expectLayout(inner);
  EXPECT_EQ(Horizontal().GetSize(), wxSize(view->GetSize().x, RulerPane::kThickness));
  EXPECT_EQ(Vertical().GetSize(), wxSize(RulerPane::kThickness, view->GetSize().y));

  frame->SetSize(wxSize(500, 400));
  QuilloGuiTest::PumpEvents();
  expectLayout(inner);
  EXPECT_EQ(Horizontal().GetRecord().clientRight - Horizontal().GetRecord().clientLeft, view->GetClientSize().x);

  rulers->ShowRulers(false);
  expectLayout(0);
  EXPECT_FALSE(Horizontal().IsShown());
  rulers->ShowRulers(true);
  expectLayout(inner);
}

TEST_F(RulerGuiTest, APressOnARulerIsKeptUntilRelease) {
  const struct {
    RulerPane* ruler;
    int pressed;
  } cases[] = {{&Horizontal(), DGRuler::kHorizontalRuler}, {&Vertical(), DGRuler::kVerticalRuler}};
  for (const auto& c : cases) {
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    c.ruler->ProcessWindowEvent(down);
    EXPECT_TRUE(rulers->IsRulerPressed());
    EXPECT_EQ(rulers->GetPressedRuler(), c.pressed);
    wxMouseEvent up(wxEVT_LEFT_UP);
    c.ruler->ProcessWindowEvent(up);
    EXPECT_FALSE(rulers->IsRulerPressed());
    EXPECT_EQ(rulers->GetPressedRuler(), DGRuler::kNoRuler);
  }
}

// The toolkit keeps a pressed pointer on the ruler; the ruler hands what
// happens over the view to the view, where a guide is pulled out.
TEST_F(RulerGuiTest, ADragOutOfARulerReachesTheView) {
  std::optional<wxPoint> seen;
  view->Bind(wxEVT_MOTION, [&](wxMouseEvent& event) {
    seen = event.GetPosition();
    event.Skip();
  });
  const wxPoint overView = Horizontal().ScreenToClient(view->ClientToScreen(wxPoint(50, 40)));
  const auto drag = [&](wxPoint at, bool held) {
    wxMouseEvent move(wxEVT_MOTION);
    move.SetPosition(at);
    move.SetLeftDown(held);
    Horizontal().ProcessWindowEvent(move);
  };
  const int items = page->GetActiveLayer()->GetChildrenCount();
  wxMouseEvent down(wxEVT_LEFT_DOWN);
  down.SetPosition({30, 8});
  down.SetLeftDown(true);
  Horizontal().ProcessWindowEvent(down);
  drag({40, 8}, true);
  EXPECT_FALSE(seen) << "still over the ruler";
  drag(overView, true);
  ASSERT_TRUE(seen);
  EXPECT_EQ(*seen, wxPoint(50, 40));
  EXPECT_EQ(rulers->GetPressedRuler(), DGRuler::kHorizontalRuler) << "the view reads which ruler was pressed";
  drag(overView + wxPoint(20, 30), true);
  seen.reset();
  drag(overView, false);
  EXPECT_FALSE(seen) << "a move without the button stays the ruler's";
  wxMouseEvent up(wxEVT_LEFT_UP);
  up.SetPosition(overView);
  Horizontal().ProcessWindowEvent(up);
  EXPECT_FALSE(rulers->IsRulerPressed());
  ASSERT_EQ(page->GetActiveLayer()->GetChildrenCount(), items + 1) << "the drag pulled out a guide";
  EXPECT_NE(page->GetActiveLayer()->GetChildAt(items)->ObjToItem()->ObjToGuideLine(), nullptr);
}

GdkCursorType RulerCursorType(RulerPane& ruler) {
  wxSetCursorEvent asked(4, 4);
  ruler.ProcessWindowEvent(asked);
  return gdk_cursor_get_cursor_type(asked.GetCursor().GetCursor());
}

// The cursor shows which way a guide drawn out of the ruler moves, unless a
// library shape waits to be placed.
TEST_F(RulerGuiTest, TheCursorShowsTheGuideDirectionOrThePendingShape) {
  EXPECT_EQ(RulerCursorType(Horizontal()), GDK_SB_V_DOUBLE_ARROW);
  EXPECT_EQ(RulerCursorType(Vertical()), GDK_SB_H_DOUBLE_ARROW);
  PendingLibraryShape& pending = PendingLibraryShape::Program();
  pending.xml = "<Shape/>";
  EXPECT_EQ(RulerCursorType(Horizontal()), GDK_CROSSHAIR);
  EXPECT_EQ(RulerCursorType(Vertical()), GDK_CROSSHAIR);
  pending.xml.clear();
}

TEST_F(RulerGuiTest, MarksMoveWithTheRecordAndGoWhenRemoved) {
  RulerInfo record = Horizontal().GetRecord();
  record.mode = RulerInfo::kMoveMarks;
  record.markCount = 2;
  record.markX[0] = 40;
  record.markX[1] = 90;
  record.markY[0] = 30;
  record.markY[1] = 70;
  rulers->UpdateRulers(record);
  EXPECT_FLOAT_EQ(Horizontal().DrawnMark(0), 40);
  EXPECT_FLOAT_EQ(Horizontal().DrawnMark(1), 90);
  EXPECT_FLOAT_EQ(Vertical().DrawnMark(1), 70);
  EXPECT_FLOAT_EQ(Horizontal().DrawnMark(2), -1);
  QuilloGuiTest::PumpEvents();
  const wxImage marked = QuilloGuiTest::CaptureWindow(Horizontal());
  ASSERT_TRUE(marked.IsOk());
  EXPECT_LT(marked.GetRed(90, 4), 60) << "the mark shows across the ruler";

  record.mode = RulerInfo::kRemoveMarks;
  record.markCount = 0;
  rulers->UpdateRulers(record);
  EXPECT_FLOAT_EQ(Horizontal().DrawnMark(0), 40) << "a removal of no marks changes nothing";

  record.markCount = 2;
  rulers->UpdateRulers(record);
  EXPECT_FLOAT_EQ(Horizontal().DrawnMark(0), -1);
  EXPECT_FLOAT_EQ(Vertical().DrawnMark(1), -1);
}

// Resizing rebuilds the back buffer; scrolling paints into the same one.
TEST_F(RulerGuiTest, TheBackBufferIsRebuiltOnlyOnResize) {
  QuilloGuiTest::PumpEvents();
  const Gdiplus::Bitmap* first = Horizontal().GetBackBuffer();
  ASSERT_NE(first, nullptr);
  Wheel(true);
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(Horizontal().GetBackBuffer(), first);
  frame->SetSize(wxSize(700, 500));
  QuilloGuiTest::PumpEvents();
  ASSERT_NE(Horizontal().GetBackBuffer(), nullptr);
  EXPECT_EQ(Horizontal().GetBackBuffer()->GetWidth(), static_cast<unsigned>(Horizontal().GetClientSize().x));
}

}  // namespace
