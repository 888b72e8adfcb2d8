// The clip tool in a headless view: which drags make a frame, that the
// frame stays off the page, how it blinks, moves and is dropped, and that
// a double click asks the view to save the area.
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

#include "model/core/DGClipObj.h"
#include "model/core/DGObjectType.h"
#include "model/testing/GeometryPredicates.h"
#include "model/tools/DGClipTool.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/tests/ToolTestSupport.h"
#include "model/undo/ActionManager.h"

using Gdiplus::PointF;

namespace {

constexpr unsigned kClipButton = kToolKeyLeftButton;

// A view that counts the saves a double click asks of it.
class ClippingView : public tool_test::ToolsView {
 public:
  // Counting stands in for saving, so a double click can be tested without writing any picture.
  void ClipView() override { ++saves; }
  int saves = 0;
};

// Runs the clip tool beside a select tool on a one-page document. The frame is the clip tool's
// active object and not an item of the page, so the tests reach it through the tool, and they read
// the blinking from the host's list of running timers.
class ClipToolTest : public ::testing::Test {
 protected:
  ClipToolTest() : page(document.AppendPage(L"One")) {
    view.AttachDocument(&document);
    view.tools.NotifyDocChanged(&document);
    view.tools.InstallTool(std::make_unique<DGSelectTool>(&view.tools));
    auto owned = std::make_unique<DGClipTool>(&view.tools);
    clip = owned.get();
    view.tools.InstallTool(std::move(owned));
    view.tools.SetActiveTool(eToolClip);
  }

  void ClipDrag(PointF from, PointF to) {
    clip->LButtonDown(from, kClipButton);
    clip->MouseMove(to, kClipButton);
    clip->LButtonUp(to, 0);
  }
  DGClipObj* Frame() const {
    DGItem* active = clip->GetActiveObj();
    // The cast is valid only after the type check. Null means that nothing is active or that the
    // active item is no clip frame.
    return active && active->GetObjectType() == eObjClip ? static_cast<DGClipObj*>(active) : nullptr;
  }
  bool Blinking() const { return view.host.timers.running.count(DGTool::kTimerClipBlink) != 0; }

  // Members are built in the order declared, and the constructor gets the page from the document,
  // so the document has to stand before the page. It also outlives the view, which is destroyed
  // first.
  ModifiedDocument document;
  DGPage* page;
  ClippingView view;
  DGClipTool* clip = nullptr;
};

TEST_F(ClipToolTest, AFrameNeedsTheSmallestSizeOnScreenInBothDirections) {
  struct Case {
    float zoom;
    float across, down;  // in multiples of the smallest size at that zoom
    bool frames;
  };
  // The second case shows that exactly the smallest size is enough; the third fails although it is
  // three times the size downwards, because 0.9 across is too little.
  const Case cases[] = {{1, 1.2f, 0.8f, false}, {1, 1.2f, 1.0f, true}, {2, 0.9f, 3, false},
                        {2, 2, 2, true},        {4, 1, 1, true},       {4, 0.5f, 0.5f, false}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    page->SetZoom(c.zoom);
    // Asked for after the zoom is set, because the smallest size is a screen size and its length
    // on the page depends on the zoom.
    const float smallest = page->GetPickDist(ePickMinValidSize);
    // Each case presses beside the frame the case before drew.
    const PointF from(100, 100 + 60 * static_cast<float>(i));
    const PointF to(from.X + c.across * smallest, from.Y + c.down * smallest);
    ClipDrag(from, to);
    // Where no frame is expected this also checks that the press dropped the frame of the case
    // before, as the third case does after the second.
    ASSERT_EQ(Frame() != nullptr, c.frames) << c.zoom << ": " << c.across << " x " << c.down;
    if (c.frames) {
      EXPECT_TRUE(RectNear(Frame()->GetOutline(), {from.X, from.Y, to.X - from.X, to.Y - from.Y}, 1e-2));
    }
    EXPECT_EQ(Blinking(), c.frames);
    EXPECT_EQ(clip->GetOperateState(), kOperateReady);
  }
  EXPECT_EQ(page->GetActiveLayer()->GetFirstChild(), nullptr) << "the frame is no page item";
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 0);
}

TEST_F(ClipToolTest, TheFrameBlinksOnItsOwnTimerOnly) {
  ClipDrag(PointF(100, 100), PointF(300, 200));
  ASSERT_NE(Frame(), nullptr);
  // The starting state is noted, not assumed: one tick of the blink timer has to flip it and a
  // second has to bring it back.
  const bool shown = Frame()->IsDynamicFrame();
  clip->OnTimer(DGTool::kTimerFirst);
  EXPECT_EQ(Frame()->IsDynamicFrame(), shown);
  clip->OnTimer(DGTool::kTimerClipBlink);
  EXPECT_NE(Frame()->IsDynamicFrame(), shown);
  clip->OnTimer(DGTool::kTimerClipBlink);
  EXPECT_EQ(Frame()->IsDynamicFrame(), shown);
}

TEST_F(ClipToolTest, ADragOnTheFrameMovesItAndAPressBesideItStartsANewOne) {
  ClipDrag(PointF(100, 100), PointF(300, 200));
  DGClipObj* first = Frame();
  ASSERT_NE(first, nullptr);
  // The middle of the frame, away from the handles on its edges, so the drag moves the frame and
  // does not resize it.
  clip->LButtonDown(PointF(200, 150), kClipButton);
  for (const PointF at : {PointF(220, 160), PointF(240, 170), PointF(260, 180)}) clip->MouseMove(at, kClipButton);
  clip->LButtonUp(PointF(260, 180), 0);
  ASSERT_EQ(Frame(), first);
  // The pointer went from (200, 150) to (260, 180), so the corner goes from (100, 100) to (160,
  // 130) and the size stays.
  EXPECT_TRUE(RectNear(first->GetOutline(), {160, 130, 200, 100}, 1e-2)) << "moved with the pointer";
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 0) << "moving the frame changes no page";
  ClipDrag(PointF(500, 400), PointF(600, 480));
  ASSERT_NE(Frame(), nullptr);
  EXPECT_TRUE(RectNear(Frame()->GetOutline(), {500, 400, 100, 80}, 1e-2));
}

// A frame of 200 by 100 dragged by a handle: a corner keeps the frame's
// proportions, a side moves only its own edge, and with Ctrl the frame
// grows about its centre. The frame stays the tool's own, off the page.
TEST_F(ClipToolTest, TheFramesHandlesResizeIt) {
  struct Case {
    const char* name;
    PointF handle, to;
    unsigned keys;
    Gdiplus::RectF resized;
  };
  // The corner drag asks for 240 by 130, factors 1.2 and 1.3; the result takes 1.2 for both,
  // giving 240 by 120. Side handles ignore movement along the side, such as the 20 down in the
  // second case. With Ctrl the 50 added on the right is added on the left too, so the frame runs
  // from 50 to 350 about its centre at 200.
  const Case cases[] = {
      {"corner", {300, 200}, {340, 230}, 0, {100, 100, 240, 120}},
      {"right side", {300, 150}, {350, 170}, 0, {100, 100, 250, 100}},
      {"bottom side", {200, 200}, {230, 240}, 0, {100, 100, 200, 140}},
      {"left side", {100, 150}, {60, 150}, 0, {60, 100, 240, 100}},
      {"right side with Ctrl", {300, 150}, {350, 150}, kToolKeyControl, {50, 100, 300, 100}},
  };
  for (const Case& c : cases) {
    ClipDrag(PointF(100, 100), PointF(300, 200));
    DGClipObj* frame = Frame();
    ASSERT_NE(frame, nullptr) << c.name;
    clip->LButtonDown(c.handle, kClipButton | c.keys);
    for (const float t : {0.25f, 0.5f, 1.0f})
      clip->MouseMove(PointF(c.handle.X + (c.to.X - c.handle.X) * t, c.handle.Y + (c.to.Y - c.handle.Y) * t),
                      kClipButton | c.keys);
    // The button flag is gone at the release but Ctrl is still held, so the last step is worked
    // out with the same key as the moves.
    clip->LButtonUp(c.to, c.keys);
    ASSERT_EQ(Frame(), frame) << c.name << ": the same frame, still selected";
    EXPECT_TRUE(RectNear(frame->GetOutline(), c.resized, 1e-2)) << c.name;
    EXPECT_TRUE(Blinking()) << c.name;
    EXPECT_EQ(clip->GetOperateState(), kOperateReady) << c.name;
    // A press beside the frame starts the next case afresh.
    clip->LButtonDown(PointF(700, 700), kClipButton);
    clip->LButtonUp(PointF(700, 700), 0);
  }
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 0) << "resizing the frame changes no page";
}

TEST_F(ClipToolTest, TheFrameLivesOnlyWhileTheToolIsActive) {
  ClipDrag(PointF(100, 100), PointF(300, 200));
  ASSERT_NE(Frame(), nullptr);
  // Leaving the tool has to stop the timer as well as drop the frame, or ticks would go on with
  // nothing to blink.
  view.tools.SetActiveTool(eToolSelect);
  EXPECT_EQ(view.tools.GetActiveObj(), nullptr);
  EXPECT_FALSE(Blinking());
  view.tools.SetActiveTool(eToolClip);
  EXPECT_EQ(Frame(), nullptr) << "a new activation starts without a frame";
}

TEST_F(ClipToolTest, ActivatingTheToolLeavesNothingSelected) {
  auto* box = static_cast<DGRect*>(page->CreateObject("Rectangle", true));
  page->GetActiveLayer()->AppendChild(box, true);
  box->SetRectSize(PointF(100, 100), PointF(140, 130));
  view.tools.SetActiveTool(eToolSelect);
  view.tools.GetActiveTool()->SelectObject(box);
  // Without this check the empty selection at the end could simply mean that the box was never
  // selected.
  ASSERT_EQ(view.tools.GetActiveObj(), box);
  view.tools.SetActiveTool(eToolClip);
  EXPECT_EQ(view.tools.GetActiveTool(), clip);
  EXPECT_EQ(view.tools.GetActiveObj(), nullptr);
}

TEST_F(ClipToolTest, ADoubleClickSavesOnlyWithAFrame) {
  // With no frame there is no area to save, so the view must not be asked.
  clip->LButtonDblClk(PointF(50, 50), 0);
  EXPECT_EQ(view.saves, 0);
  ClipDrag(PointF(100, 100), PointF(300, 200));
  clip->LButtonDblClk(PointF(200, 150), 0);
  EXPECT_EQ(view.saves, 1);
  EXPECT_FALSE(clip->IsToolOperating());
}

}  // namespace
