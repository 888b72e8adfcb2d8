// The drawing view hands the pointer and the keys that the system delivers
// to the active tool: presses, releases and moves arrive at the page point
// under the pointer at any zoom and scroll position with the keys held, the
// view holds the mouse while the tool drags, and the cursor a tool asks for
// is the window's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <wx/uiaction.h>

#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGPage.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

namespace {

using Gdiplus::PointF;

// A tool of the test's: it records every press, release and move, shows
// the cursor the test asks for on every move and, while active, takes the
// state the test gives it after a press.
class RecordingTool : public DGTool {
 public:
  struct Call {
    wxEventType type;
    PointF point;
    unsigned keys;
  };
  using DGTool::DGTool;

  void LButtonDown(PointF point, unsigned keys) override {
    calls.push_back({wxEVT_LEFT_DOWN, point, keys});
    SetOperateState(stateAfterDown);
  }
  void LButtonUp(PointF point, unsigned keys) override {
    calls.push_back({wxEVT_LEFT_UP, point, keys});
    SetOperateState(kOperateReady);
  }
  void MouseMove(PointF point, unsigned keys) override {
    calls.push_back({wxEVT_MOTION, point, keys});
    GetView()->UpdateCursor(cursor);
  }
  void LButtonDblClk(PointF point, unsigned keys) override {
    calls.push_back({wxEVT_LEFT_DCLICK, point, keys});
    SetOperateState(kOperateReady);
  }
  void RButtonDown(PointF point, unsigned keys) override { calls.push_back({wxEVT_RIGHT_DOWN, point, keys}); }
  void RButtonUp(PointF point, unsigned keys) override { calls.push_back({wxEVT_RIGHT_UP, point, keys}); }
  // The key and its flags stand in the point.
  void KeyEvent(unsigned key, unsigned keyFlags, unsigned /*unused*/) override {
    calls.push_back({wxEVT_KEY_DOWN, PointF(static_cast<float>(key), static_cast<float>(keyFlags)), 0});
  }

  // The last call of the type; null when there was none.
  const Call* Last(wxEventType type) const {
    const auto found = std::find_if(calls.rbegin(), calls.rend(), [type](const Call& c) { return c.type == type; });
    return found == calls.rend() ? nullptr : &*found;
  }

  std::vector<Call> calls;
  DGOperate_State stateAfterDown = kOperateReady;
  DGCursor_Style cursor = kCursorUnchanged;
};

class ViewToolInputTest : public ShownViewFixture {
 protected:
  ViewToolInputTest() {
    document.AppendPage(L"Page-1");
    Show("tool input");
    recorder = std::make_unique<RecordingTool>(view->GetToolSet());
    view->GetToolSet()->SetCurrentTool(recorder.get());
    recorder->SetActive();
    view->SetFocus();
    QuilloGuiTest::PumpEventsUntil([this] { return wxWindow::FindFocus() == view; });
  }
  ~ViewToolInputTest() override {
    if (view) view->GetToolSet()->SetCurrentTool(nullptr);
  }

  // The client pixel that shows the page point.
  wxPoint ClientOf(PointF page) const {
    view->PageToClient(page);
    return {static_cast<int>(std::lround(page.X)), static_cast<int>(std::lround(page.Y))};
  }
  // The system pointer moved over the client pixel, the events handled.
  void MoveTo(wxPoint client) {
    ASSERT_TRUE(simulator.MouseMove(view->ClientToScreen(client)));
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([this, client] {
      const RecordingTool::Call* move = recorder->Last(wxEVT_MOTION);
      PointF at = move ? move->point : PointF();
      view->PageToClient(at);
      return move && std::lround(at.X) == client.x && std::lround(at.Y) == client.y;
    }));
  }
  void Press() {
    ASSERT_TRUE(simulator.MouseDown());
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([this] { return recorder->Last(wxEVT_LEFT_DOWN) != nullptr; }));
  }
  void Release() {
    ASSERT_TRUE(simulator.MouseUp());
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([this] { return recorder->Last(wxEVT_LEFT_UP) != nullptr; }));
  }

  wxUIActionSimulator simulator;
  std::unique_ptr<RecordingTool> recorder;
};

TEST_F(ViewToolInputTest, PressesAndMovesArriveAtThePagePointUnderThePointer) {
  struct Case {
    float zoom;
    Gdiplus::Point scroll;
    std::vector<int> held;
    unsigned keys;
  };
  const Case cases[] = {{0.5f, {0, 0}, {WXK_CONTROL}, kToolKeyControl},
                        {1, {60, 40}, {WXK_SHIFT}, kToolKeyShift},
                        {3, {1500, 900}, {}, 0},
                        {2, {400, 300}, {WXK_CONTROL, WXK_SHIFT}, kToolKeyControl | kToolKeyShift}};
  DGPage& page = *view->GetActivePage();
  // Each click lands elsewhere, so that no two make a double click.
  int x = 100;
  for (const Case& c : cases) {
    page.SetZoom(c.zoom);
    view->RefreshPageInfo(CEditorView::kRefreshZoom);
    view->ScrollToPosition(c.scroll);
    QuilloGuiTest::PumpEvents();
    // A whole page point inside the window at this zoom and scroll.
    const PointF near = view->ClientToPage(Gdiplus::Point(x += 60, 150));
    const PointF target(std::round(near.X), std::round(near.Y));
    const wxPoint client = ClientOf(target);
    recorder->calls.clear();
    MoveTo(client);
    for (const int key : c.held) ASSERT_TRUE(simulator.KeyDown(key));
    Press();
    Release();
    for (const int key : c.held) ASSERT_TRUE(simulator.KeyUp(key));
    QuilloGuiTest::PumpEvents();

    const float pixel = 1 / page.GetDZFactor();
    const RecordingTool::Call* move = recorder->Last(wxEVT_MOTION);
    const RecordingTool::Call* down = recorder->Last(wxEVT_LEFT_DOWN);
    const RecordingTool::Call* up = recorder->Last(wxEVT_LEFT_UP);
    ASSERT_TRUE(move && down && up) << "zoom " << c.zoom;
    for (const RecordingTool::Call* call : {move, down, up}) {
      EXPECT_NEAR(call->point.X, target.X, pixel) << "zoom " << c.zoom;
      EXPECT_NEAR(call->point.Y, target.Y, pixel) << "zoom " << c.zoom;
    }
    EXPECT_EQ(down->keys, c.keys | kToolKeyLeftButton) << "zoom " << c.zoom;
    EXPECT_EQ(up->keys, c.keys) << "zoom " << c.zoom;
  }
}

TEST_F(ViewToolInputTest, DoubleClicksTheRightButtonAndKeysReachTheTool) {
  const PointF target(std::round(view->ClientToPage(Gdiplus::Point(300, 200)).X),
                      std::round(view->ClientToPage(Gdiplus::Point(300, 200)).Y));
  MoveTo(ClientOf(target));
  ASSERT_TRUE(simulator.MouseDblClick());
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([this] { return recorder->Last(wxEVT_LEFT_DCLICK) != nullptr; }));
  // A tool in the middle of an operation takes the right button's release;
  // an idle one leaves it to the context menu.
  recorder->SetOperateState(kOperateDragFirst);
  ASSERT_TRUE(simulator.MouseClick(wxMOUSE_BTN_RIGHT));
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([this] { return recorder->Last(wxEVT_RIGHT_UP) != nullptr; }));
  for (const wxEventType type : {wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP}) {
    const RecordingTool::Call* call = recorder->Last(type);
    ASSERT_NE(call, nullptr);
    EXPECT_NEAR(call->point.X, target.X, 1);
    EXPECT_NEAR(call->point.Y, target.Y, 1);
  }

  ASSERT_TRUE(simulator.KeyDown(WXK_CONTROL));
  ASSERT_TRUE(simulator.KeyUp(WXK_CONTROL));
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([this] {
    const RecordingTool::Call* key = recorder->Last(wxEVT_KEY_DOWN);
    return key && key->point.Y == static_cast<float>(DGTool::kKeyReleased);
  }));
  std::vector<PointF> keys;
  for (const RecordingTool::Call& call : recorder->calls)
    if (call.type == wxEVT_KEY_DOWN) keys.push_back(call.point);
  EXPECT_EQ(keys, (std::vector<PointF>{{17, DGTool::kKeyPressed}, {17, DGTool::kKeyReleased}}));
}

TEST_F(ViewToolInputTest, TheViewHoldsTheMouseWhileTheToolDrags) {
  MoveTo({100, 100});
  recorder->stateAfterDown = 31;
  Press();
  EXPECT_TRUE(view->HasCapture());
  Release();
  EXPECT_FALSE(view->HasCapture()) << "the tool is ready again";

  recorder->stateAfterDown = kOperateReady;
  MoveTo({200, 100});
  Press();
  EXPECT_FALSE(view->HasCapture()) << "a click that does not drag";
  Release();
}

TEST_F(ViewToolInputTest, TheToolsCursorIsTheWindows) {
  int x = 100;
  for (const DGCursor_Style style : {kCursorSizeNWSE, kCursorRotate, kCursorSizeWE, kCursorMove}) {
    recorder->cursor = style;
    MoveTo({x += 20, 120});
    EXPECT_TRUE(view->GetCursor().IsSameAs(CEditorView::GetCursorHandle(style))) << style;
    EXPECT_TRUE(view->GetCursor().IsOk()) << style;
  }
}

}  // namespace
