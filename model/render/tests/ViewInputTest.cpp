// The view's mouse, key and timer messages reach the active tool in page
// units with the tool's key-state word, and no tool without a tool host;
// the mouse is held from a press until the tool is ready again; a cursor
// style is shown once.
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/testing/GeometryPredicates.h"
#include "model/testing/HeadlessView.h"
#include "model/testing/ModifiedDocument.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "platform/core/MouseKeys.h"

namespace {

using Gdiplus::Point;
using Gdiplus::PointF;

// A tool that records every call of the view and, while active, takes the
// state a test gives it after each press or release.
class RecordingTool : public DGTool {
 public:
  // One received call. The last field is the key state for mouse calls, the key with its flags for
  // key calls, and the id for timer calls.
  struct Call {
    const char* what;
    PointF point;
    unsigned keys;
  };
  using DGTool::DGTool;

  void LButtonDown(PointF point, unsigned keys) override { Record("down", point, keys, stateAfterDown); }
  void LButtonUp(PointF point, unsigned keys) override { Record("up", point, keys, stateAfterUp); }
  // Passing the current state back leaves it as it is, so moves, right clicks, keys and timers do
  // not end an operation that a press began.
  void MouseMove(PointF point, unsigned keys) override { Record("move", point, keys, GetOperateState()); }
  // A double click ends in the ready state whatever the two test settings say.
  void LButtonDblClk(PointF point, unsigned keys) override { Record("double", point, keys, kOperateReady); }
  void RButtonDown(PointF point, unsigned keys) override { Record("right down", point, keys, GetOperateState()); }
  void RButtonUp(PointF point, unsigned keys) override { Record("right up", point, keys, GetOperateState()); }
  void KeyEvent(unsigned key, unsigned keyFlags, unsigned /*unused*/) override {
    // The flags go into the upper 16 bits and the key into the lower ones, so one number checks
    // both.
    Record("key", {}, key | keyFlags << 16, GetOperateState());
  }
  void OnTimer(unsigned id) override { Record("timer", {}, id, GetOperateState()); }

  std::vector<Call> calls;
  // Both settings start as ready, so a press does not hold the mouse unless a test asks for it.
  DGOperate_State stateAfterDown = kOperateReady;
  DGOperate_State stateAfterUp = kOperateReady;

 private:
  // An inactive tool stays so, as every tool does.
  void Record(const char* what, PointF point, unsigned keys, DGOperate_State state) {
    // The call is stored before the active check, so a call to an inactive tool would still show
    // up in the list.
    calls.push_back({what, point, keys});
    if (IsToolActive()) SetOperateState(state);
  }
};

class ToolView : public HeadlessView {
 public:
  // The view asks for its tools through this override, and gets the set that it owns itself.
  DGToolSet* GetToolSet() override { return &tools; }
  DGToolSet tools{this};
};

class ViewInputTest : public ::testing::Test {
 protected:
  // The page exists before the document is attached, and the tool set learns of the document
  // before it gets a tool. The tool must be active, because Record changes the state of an active
  // tool only.
  ViewInputTest() {
    document.AppendPage(L"One");
    view.host.client = CRect(0, 0, 800, 600);
    view.AttachDocument(&document);
    view.tools.NotifyDocChanged(&document);
    view.tools.SetCurrentTool(&tool);
    tool.SetActive();
  }

  ModifiedDocument document;
  ToolView view;
  // The tool points into the view, so it is declared after it: it is built later and destroyed
  // first.
  RecordingTool tool{&view.tools};
};

// Only Control, Shift and the left button have a counterpart in the tool's word. The right and
// middle buttons are dropped, alone or in a mix.
TEST_F(ViewInputTest, MouseKeysBecomeTheToolsKeyState) {
  struct Case {
    unsigned mouseKeys;
    unsigned keys;
  };
  const Case cases[] = {
      {0, 0},
      {MK_CONTROL, kToolKeyControl},
      {MK_SHIFT, kToolKeyShift},
      {MK_LBUTTON, kToolKeyLeftButton},
      {MK_RBUTTON | MK_MBUTTON, 0},
      {MK_LBUTTON | MK_SHIFT | MK_CONTROL | MK_RBUTTON, kToolKeyLeftButton | kToolKeyShift | kToolKeyControl}};
  for (const Case& c : cases) EXPECT_EQ(DGView::ToolKeyState(c.mouseKeys), c.keys) << c.mouseKeys;
}

// The page point goes to a client pixel and back through the messages, so the test needs no pixel
// numbers of its own for each zoom and scroll position.
TEST_F(ViewInputTest, EveryMessageArrivesInPageUnitsAtEachZoomAndScroll) {
  struct Case {
    float zoom;
    Point scroll;
  };
  DGPage& page = *view.GetActivePage();
  for (const Case& c : {Case{0.5f, {0, 0}}, Case{1, {40, 25}}, Case{3, {900, 700}}}) {
    page.SetZoom(c.zoom);
    view.host.scroll = c.scroll;
    tool.calls.clear();
    // A page point and the client pixel that shows it.
    const PointF target(120, 80);
    // PageToClient changes its argument in place, so it works on a copy and the target stays for
    // the comparison.
    PointF shown = target;
    view.PageToClient(shown);
    // Messages carry whole pixels. Rounding moves the point by up to half a pixel, which the
    // tolerance below has to cover.
    const Point client(static_cast<int>(std::lround(shown.X)), static_cast<int>(std::lround(shown.Y)));
    view.OnMouseMove(0, client);
    view.OnLButtonDown(MK_LBUTTON | MK_CONTROL, client);
    view.OnLButtonUp(MK_SHIFT, client);
    view.OnLButtonDblClk(MK_LBUTTON, client);
    view.OnRButtonDown(0, client);
    view.OnRButtonUp(0, client);
    const std::vector<std::pair<const char*, unsigned>> expected = {
        {"move", 0},           {"down", kToolKeyLeftButton | kToolKeyControl},
        {"up", kToolKeyShift}, {"double", kToolKeyLeftButton},
        {"right down", 0},     {"right up", 0}};
    // The loop below indexes both lists together, so a wrong count has to stop the test here.
    ASSERT_EQ(tool.calls.size(), expected.size());
    // A pixel holds 1 / display factor page units.
    const float pixel = 1 / page.GetDZFactor();
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_STREQ(tool.calls[i].what, expected[i].first);
      EXPECT_EQ(tool.calls[i].keys, expected[i].second) << expected[i].first;
      EXPECT_NEAR(tool.calls[i].point.X, target.X, pixel) << expected[i].first << " at zoom " << c.zoom;
      EXPECT_NEAR(tool.calls[i].point.Y, target.Y, pixel) << expected[i].first << " at zoom " << c.zoom;
    }
  }
}

// The state in which the tool is left decides whether the mouse stays held. 31 serves as a state
// that is neither ready nor text editing. The third case shows that text editing frees the mouse
// after the release, as ready does.
TEST_F(ViewInputTest, TheMouseIsHeldUntilTheToolIsReady) {
  struct Case {
    DGOperate_State afterDown;
    DGOperate_State afterUp;
    bool heldAfterDown;
    bool heldAfterUp;
  };
  const Case cases[] = {{kOperateReady, kOperateReady, false, false},
                        {31, kOperateReady, true, false},
                        {31, kOperateTextEditing, true, false},
                        {31, 31, true, true}};
  for (const Case& c : cases) {
    // Each case starts with a free mouse, so a hold left by an earlier case cannot pass for a new
    // one.
    view.host.captured = false;
    tool.stateAfterDown = c.afterDown;
    tool.stateAfterUp = c.afterUp;
    view.OnLButtonDown(MK_LBUTTON, {10, 10});
    EXPECT_EQ(view.host.captured, c.heldAfterDown) << c.afterDown;
    view.OnLButtonUp(0, {10, 10});
    EXPECT_EQ(view.host.captured, c.heldAfterUp) << c.afterDown << " then " << c.afterUp;
  }
  // The hold is set by hand, because the double click leaves the tool ready and the view must then
  // let go.
  view.host.captured = true;
  view.OnLButtonDblClk(MK_LBUTTON, {10, 10});
  EXPECT_FALSE(view.host.captured) << "a double click leaves the tool ready";

  // State 31 after a press would hold the mouse. With the tool inactive, Record does not apply it,
  // so the mouse stays free.
  tool.stateAfterDown = 31;
  tool.LostActive();
  view.OnLButtonDown(MK_LBUTTON, {10, 10});
  EXPECT_FALSE(view.host.captured) << "an inactive tool ignores the mouse";
  view.tools.SetCurrentTool(nullptr);
  view.OnLButtonDown(MK_LBUTTON, {10, 10});
  EXPECT_FALSE(view.host.captured) << "nothing holds the mouse without a tool";
}

// A view whose tool host is gone keeps the tools' current tool out of
// everything: no message reaches it, nothing holds the mouse, and the view
// has no tool, selection or active text.
TEST_F(ViewInputTest, WithoutAToolHostNoToolHearsTheView) {
  // A press that did reach the tool would leave it busy and hold the mouse, so the check on the
  // capture below can really fail.
  tool.stateAfterDown = 31;
  // Only the view's link is cut; the tool set still has its current tool, which is what the
  // messages must not reach.
  view.SetToolHost(nullptr);
  view.OnMouseMove(0, {10, 10});
  view.OnLButtonDown(MK_LBUTTON, {10, 10});
  EXPECT_FALSE(view.host.captured);
  view.OnLButtonDblClk(MK_LBUTTON, {10, 10});
  view.OnRButtonDown(0, {10, 10});
  view.OnToolKey(17, true);
  view.OnToolTimer(DGTool::kTimerFirst);
  view.OnChar('a', 1, 0);
  EXPECT_TRUE(tool.calls.empty());
  EXPECT_EQ(view.GetActiveTool(), nullptr);
  EXPECT_EQ(view.GetActiveObj(), nullptr);
  EXPECT_EQ(view.GetActiveText(), nullptr);
  EXPECT_EQ(view.GetEditedTextOwner(), nullptr);

  view.SetToolHost(&view.tools);
  view.OnLButtonDown(MK_LBUTTON, {10, 10});
  EXPECT_TRUE(view.host.captured) << "the host back, the tool hears the press";
  // Only the press after the host's return is recorded: the earlier messages were dropped, not
  // saved up.
  ASSERT_EQ(tool.calls.size(), 1u);
}

TEST_F(ViewInputTest, KeysAndTimersReachTheTool) {
  view.OnToolKey(17, true);
  view.OnToolKey(37, false);
  view.OnToolTimer(DGTool::kTimerFirst);
  ASSERT_EQ(tool.calls.size(), 3u);
  // The shift binds tighter than the or, so this is the flag in the upper half and key 17 in the
  // lower.
  EXPECT_EQ(tool.calls[0].keys, 17u | DGTool::kKeyPressed << 16);
  EXPECT_EQ(tool.calls[1].keys, 37u | DGTool::kKeyReleased << 16);
  EXPECT_EQ(tool.calls[2].keys, DGTool::kTimerFirst);
  for (const unsigned id : {DGTool::kTimerFirst, DGTool::kTimerSecond, DGTool::kTimerClipBlink})
    EXPECT_TRUE(DGView::IsToolTimer(id)) << id;
  for (const unsigned id : {0u, 2u, 5u, 10001u}) EXPECT_FALSE(DGView::IsToolTimer(id)) << id;
}

// Of the six updates, three reach the window. The unchanged style shows nothing and does not
// disturb what is remembered, a repeated style is skipped, and forgetting makes the same style
// count as new.
TEST_F(ViewInputTest, ACursorStyleIsShownOnce) {
  view.UpdateCursor(kCursorUnchanged);
  view.UpdateCursor(kCursorSizeNS);
  view.UpdateCursor(kCursorSizeNS);
  view.UpdateCursor(kCursorUnchanged);
  view.UpdateCursor(kCursorRotate);
  view.ForgetCursorStyle();
  view.UpdateCursor(kCursorRotate);
  EXPECT_EQ(view.host.cursors, (std::vector<DGCursor_Style>{kCursorSizeNS, kCursorRotate, kCursorRotate}));
  EXPECT_EQ(view.GetCursorStyle(), kCursorRotate);
}

}  // namespace
