// The page-panning tool in a headless view: how far a drag scrolls, the
// hand it shows, and that panning keeps the selection.
#include <memory>

#include <gtest/gtest.h>

#include "model/tools/DGMovePageTool.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/tests/ToolTestSupport.h"

using Gdiplus::Point;
using Gdiplus::PointF;

namespace {

// Installs the panning tool in the view's tool set and reads its effects from the host, which
// records the scroll position and the cursors.
class MovePageToolTest : public tool_test::ShownPage {
 protected:
  MovePageToolTest() {
    auto owned = std::make_unique<DGMovePageTool>(&view.tools);
    // The plain pointer is taken before the move empties the unique_ptr. The tool set owns the
    // tool from then on; this pointer only refers to it.
    panner = owned.get();
    view.tools.InstallTool(std::move(owned));
  }

  DGMovePageTool* panner = nullptr;
};

// The page follows the hand, so the scroll runs against the drag. A drag of 9.9 is cut to 9, its
// half 4.5 to 4, and the scroll changes by -4; 1.5 is cut to 1, its half to 0, and nothing
// scrolls.
TEST_F(MovePageToolTest, ADragScrollsHalfItsLengthBackFromThePressPosition) {
  struct Case {
    PointF drag;
    Point scrolled;
  };
  // Whole page units first, then their halves, both toward zero.
  const Case cases[] = {{{7, 0}, {-3, 0}},     {{-7, 0}, {3, 0}},       {{0, 9.9f}, {0, -4}},
                        {{-9.9f, -3}, {4, 1}}, {{1.5f, -1.5f}, {0, 0}}, {{20, 40}, {-10, -20}}};
  view.tools.SetActiveTool(eToolMovePage);
  for (const Case& c : cases) {
    // Each case starts from the same scroll position, otherwise the cases would add up.
    view.host.scroll = Point(100, 200);
    const PointF press(300, 300);
    panner->LButtonDown(press, kToolKeyLeftButton);
    // Only the last position counts: each step scrolls from the press.
    panner->MouseMove(PointF(press.X + c.drag.X / 2, press.Y + c.drag.Y / 2), kToolKeyLeftButton);
    panner->MouseMove(PointF(press.X + c.drag.X, press.Y + c.drag.Y), kToolKeyLeftButton);
    panner->LButtonUp(PointF(press.X + c.drag.X, press.Y + c.drag.Y), 0);
    EXPECT_EQ(view.host.scroll.X, 100 + c.scrolled.X) << c.drag.X << ", " << c.drag.Y;
    EXPECT_EQ(view.host.scroll.Y, 200 + c.scrolled.Y) << c.drag.X << ", " << c.drag.Y;
  }
  const Point released = view.host.scroll;
  panner->MouseMove(PointF(500, 500), 0);
  EXPECT_EQ(view.host.scroll, released) << "no scrolling after the release";
}

// Five mouse calls leave three cursors on record: the hand, a different one while the button is
// down, and the hand again.
TEST_F(MovePageToolTest, TheHandClosesWhileThePageIsHeld) {
  view.tools.SetActiveTool(eToolMovePage);
  panner->MouseMove(PointF(10, 10), 0);
  panner->LButtonDown(PointF(10, 10), kToolKeyLeftButton);
  panner->MouseMove(PointF(30, 10), kToolKeyLeftButton);
  panner->LButtonUp(PointF(30, 10), 0);
  panner->MouseMove(PointF(30, 12), 0);
  ASSERT_EQ(view.host.cursors.size(), 3u);
  EXPECT_EQ(view.host.cursors[0], kCursorHand);
  EXPECT_NE(view.host.cursors[1], kCursorHand);
  EXPECT_EQ(view.host.cursors[2], kCursorHand);
}

// The selection is made with the select tool and read through the panning tool, so it has to
// outlast the switch between the two.
TEST_F(MovePageToolTest, PanningKeepsTheSelection) {
  DGRect& box = Box(100, 100);
  view.tools.InstallTool(std::make_unique<DGSelectTool>(&view.tools));
  view.tools.SetActiveTool(eToolSelect);
  view.tools.GetActiveTool()->SelectObject(&box);
  view.tools.SetActiveTool(eToolMovePage);
  EXPECT_EQ(view.tools.GetActiveTool(), panner);
  EXPECT_EQ(panner->GetActiveObj(), &box);
}

}  // namespace
