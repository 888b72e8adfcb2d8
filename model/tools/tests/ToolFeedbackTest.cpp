// The feedback figures of drags, drawn into a bitmap in device pixels.
#include <memory>

#include "model/tools/tests/ToolHandleTestSupport.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using Gdiplus::PointF;

namespace tool_handles {
namespace {

class FeedbackTool : public DGTool {
 public:
  using DGTool::DGTool;
  using DGTool::XDrawLittleCoord;
  using DGTool::XDrawReversibleFrame;
};

class ToolFeedbackTest : public ToolPage {
 protected:
  // A clear bitmap whose origin lies at (20, 20), so that negative page
  // points stay visible.
  ToolFeedbackTest() : bitmap(80, 80, Gdiplus::PixelFormat32bppARGB), g(&bitmap) {
    g.Clear(Gdiplus::Color(0));
    g.TranslateTransform(20, 20);
  }
  Gdiplus::ARGB At(int x, int y) {
    g.Flush();
    Gdiplus::Color color;
    bitmap.GetPixel(x + 20, y + 20, &color);
    return color.GetValue();
  }

  FeedbackTool feedback{&tools};
  Gdiplus::Bitmap bitmap;
  Gdiplus::Graphics g;
};

TEST_F(ToolFeedbackTest, FlatReversibleFrameIsALineBetweenTheScaledPoints) {
  feedback.XDrawReversibleFrame(&g, PointF(2, 10), PointF(20, 10), 2);
  // Both pens run along y = 20 from x = 4 to 40: the dashed green one over
  // the solid black one, 4 on and 4 off.
  EXPECT_EQ(At(5, 20) & 0xFF00FF00u, 0xFF00FF00u);
  EXPECT_EQ(At(9, 20), 0xFF000000u);
  EXPECT_EQ(At(2, 20), 0u);
  EXPECT_EQ(At(44, 20), 0u);
}

TEST_F(ToolFeedbackTest, CoordinateMarkerIsCentredOnTheRoundedPoint) {
  feedback.XDrawLittleCoord(&g, PointF(10.5f, -10.5f), DGTool::clrMouseDot);
  // Its arms stop two pixels from the centre (11, -11); the halo is white.
  EXPECT_EQ(At(11 - 3, -11), 0xFF0000FFu);
  EXPECT_EQ(At(11 + 3, -11), 0xFF0000FFu);
  EXPECT_EQ(At(11, -11 - 3), 0xFF0000FFu);
  EXPECT_EQ(At(11 - 5, -11), 0xFFFFFFFFu);
}

TEST_F(ToolFeedbackTest, NothingIsDrawnWithoutAPage) {
  DGToolSet bare;
  FeedbackTool alone(&bare);
  alone.XDrawReversibleFrame(&g, PointF(0, 0), PointF(30, 30), 1);
  alone.XDrawLittleCoord(&g, PointF(10, 10), DGTool::clrMouseDot);
  for (int i = 0; i < 30; i += 3) EXPECT_EQ(At(i, 0), 0u) << i;
}

}  // namespace
}  // namespace tool_handles
