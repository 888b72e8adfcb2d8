/*
 * Checks the control points a tool shows on a shape: how they copy, where they are hit, what their
 * style bits do, which colour and figure they draw, and how their sizes follow the screen. Most
 * tests build a point on the stack and question it directly, while the drawing ones render it into
 * a small cleared bitmap and read single pixels back. The sizes n1 to n8 are static and shared by
 * every point, so the test that changes the screen resolution runs in a fixture that restores
 * them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/document/support/CDPI.h"
#include "model/tools/DGCtrlPoint.h"
#include "platform/core/ScreenDpi.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using Gdiplus::PointF;

namespace {

// The last probe, (9, 5), lies 4 from the centre: outside the radius of 2, but inside 2 + 7 if the
// copy had taken the frame's size along.
TEST(CtrlPoint, StartsWithoutFrameSizeAndCopiesLeaveItOut) {
  DGCtrlPoint plain;
  EXPECT_EQ(plain.GetSize(), 0);
  EXPECT_EQ(plain.GetSpecial(), -1);
  EXPECT_EQ(plain.GetCptType(), eCptSquare);
  DGCtrlPoint frame(PointF(5, 5), eCptFrame, 0);
  EXPECT_EQ(frame.GetSize(), 0);
  frame.SetSize(7);
  frame.SetSpecial(3);
  const DGCtrlPoint copy(frame);
  EXPECT_EQ(copy.GetSize(), 0);
  EXPECT_EQ(copy.GetSpecial(), 3);
  DGCtrlPoint assigned;
  assigned = frame;
  EXPECT_EQ(assigned.GetSize(), 0);
  // A copied frame is hit by the radius alone until its owner sizes it.
  EXPECT_FALSE(copy.IsPtInCpt(PointF(9, 5), 2));
}

// The radius bounds each axis separately and the edge counts as a hit: (13, 7) is 3 away both ways
// and hits with radius 3, while 13.01 misses.
TEST(CtrlPoint, HitBySquareOfRadiusUnlessOutOfHitTestsOrLocked) {
  struct Case {
    unsigned style;
    DGCpt_Type type;
    PointF probe;
    bool hit;
  } cases[] = {
      {0, eCptSquare, {13, 7}, true},                   // on the square's corner
      {0, eCptSquare, {13.01f, 10}, false},             // just outside
      {0x1, eCptSquare, {10, 10}, true},                // hidden alone still hits
      {0x2, eCptSquare, {10, 10}, false},               // out of hit tests
      {0x4, eCptSquare, {10, 10}, false},               // locked
      {0, static_cast<DGCpt_Type>(7), {10, 12}, true},  // drawn as nothing, hit all the same
  };
  for (const Case& c : cases) {
    const DGCtrlPoint point(PointF(10, 10), c.type, c.style);
    EXPECT_EQ(point.IsPtInCpt(c.probe, 3), c.hit) << c.style << " at " << c.probe.X << "," << c.probe.Y;
  }
  // A frame's size adds to the radius: 4 + 3 reaches 7 from the centre, so x 17 is hit and 17.5 is
  // not.
  DGCtrlPoint frame(PointF(10, 10), eCptFrame, 0);
  frame.SetSize(4);
  EXPECT_TRUE(frame.IsPtInCpt(PointF(17, 10), 3));
  EXPECT_FALSE(frame.IsPtInCpt(PointF(17.5f, 10), 3));
}

// A point on an edge is outside: x 10 is the second rectangle's left edge, y 5 the third one's
// bottom.
TEST(CtrlPoint, InsideRectangleOnlyStrictly) {
  const DGCtrlPoint point(PointF(10, 5), eCptSquare, 0);
  EXPECT_TRUE(point.IsPtInRect(Gdiplus::RectF(0, 0, 20, 20)));
  EXPECT_FALSE(point.IsPtInRect(Gdiplus::RectF(10, 0, 20, 20)));
  EXPECT_FALSE(point.IsPtInRect(Gdiplus::RectF(0, 0, 20, 5)));
}

// The first argument is set, the second cleared. From 0x3, clearing 0x3 and then setting 0x1
// leaves 0x1; the other order would leave 0.
TEST(CtrlPoint, StyleModifiersClearBeforeTheySet) {
  DGCtrlPoint point(PointF(), eCptSquare, 0x3);
  point.ModifyCptStyle(0x1, 0x3);
  EXPECT_EQ(point.GetCptStyle(), 0x1u);
  EXPECT_EQ(point.IsCptStyle(0x6), 0u);
  point.SelectedMe();
  EXPECT_EQ(point.IsCptStyle(0x10), 0x10u);
  point.UnSelectedMe();
  EXPECT_EQ(point.GetCptStyle(), 0x1u);
}

// Each row but the first and last pairs a bit with the next in rank, so the rows together fix the
// whole order: 0x10, 0x400, 0x20, 0x800, 0x100, 0x200, 0x80.
TEST(CtrlPoint, FirstColourBitInOrderWins) {
  struct Case {
    unsigned style;
    Gdiplus::ARGB line;
  } cases[] = {
      {0, 0xFF008000},
      {0x10 | 0x400, 0xFFE75C00},
      {0x400 | 0x20, 0xFFD00003},
      {0x20 | 0x800, 0xFF006FBD},
      {0x800 | 0x100, 0xFF606060},
      {0x100 | 0x200, 0xFFD000CF},
      {0x200 | 0x80, 0xFF444444},
      {0x80, 0xFFD000CF},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DGCtrlPoint(PointF(), eCptSquare, c.style).GetColorSet().line.GetValue(), c.line) << std::hex << c.style;
}

// The colour of the pixel at (x, y) after drawing the point into a clear
// bitmap.
Gdiplus::ARGB DrawnAt(const DGCtrlPoint& point, float zoom, int x, int y) {
  Gdiplus::Bitmap bitmap(40, 40, Gdiplus::PixelFormat32bppARGB);
  {
    // The inner block ends the graphics before the pixel is read. Clearing to 0 makes an untouched
    // pixel read as 0.
    Gdiplus::Graphics g(&bitmap);
    g.Clear(Gdiplus::Color(0));
    point.Draw(g, zoom);
  }
  Gdiplus::Color color;
  bitmap.GetPixel(x, y, &color);
  return color.GetValue();
}

TEST(CtrlPoint, DrawsAtZoomedPixelCentreAndNothingWhenHidden) {
  const DGCtrlPoint square(PointF(10, 10), eCptSquare, 0);
  // The outline at zoom 2 runs 3 pixels left of (20, 20).
  EXPECT_EQ(DrawnAt(square, 2, 17, 20), 0xFF008000u);
  // At zoom 1 the centre is at (10, 10), so the same pixel stays clear.
  EXPECT_EQ(DrawnAt(square, 1, 17, 20), 0u);
  EXPECT_EQ(DrawnAt(DGCtrlPoint(PointF(10, 10), eCptSquare, 0x1), 2, 17, 20), 0u);
  // Never hit, but drawn.
  EXPECT_EQ(DrawnAt(DGCtrlPoint(PointF(10, 10), eCptSquare, 0x2), 2, 17, 20), 0xFF008000u);
  // Types without a figure draw nothing.
  EXPECT_EQ(DrawnAt(DGCtrlPoint(PointF(10, 10), static_cast<DGCpt_Type>(15), 0), 2, 17, 20), 0u);
}

TEST(CtrlPoint, LockedPointDrawsGreyPadlockWhateverItsType) {
  const DGCtrlPoint locked(PointF(20, 20), eCptCircleSmall, 0x4);
  // The padlock body's left edge at x - 3, its shackle's top at y - 4.
  EXPECT_EQ(DrawnAt(locked, 1, 17, 22), 0xFF606060u);
  EXPECT_EQ(DrawnAt(locked, 1, 20, 16), 0xFF606060u);
}

class CtrlPointAtDpi : public ::testing::Test {
 protected:
  // The statics outlive the test, so the default screen and the unscaled sizes, each n equal to
  // its number, are put back for the tests that follow.
  ~CtrlPointAtDpi() override {
    Platform::SetScreen(Platform::ScreenMetrics{});
    GetDPI().Invalidate();
    int* sizes[] = {&DGCtrlPoint::n1, &DGCtrlPoint::n2, &DGCtrlPoint::n3, &DGCtrlPoint::n4,
                    &DGCtrlPoint::n5, &DGCtrlPoint::n6, &DGCtrlPoint::n7, &DGCtrlPoint::n8};
    for (int k = 1; k <= 8; ++k) *sizes[k - 1] = k;
  }
};

TEST_F(CtrlPointAtDpi, SharedSizesFollowTheScreenHalvesAwayFromZero) {
  Platform::ScreenMetrics screen;
  screen.dpiX = screen.dpiY = 144;
  Platform::SetScreen(screen);
  GetDPI().Invalidate();
  // Built after the screen is changed and before the sizes are read, and used for nothing else;
  // keep it in this place.
  const DGCtrlPoint point;
  const int sizes[] = {DGCtrlPoint::n1, DGCtrlPoint::n2, DGCtrlPoint::n3, DGCtrlPoint::n4,
                       DGCtrlPoint::n5, DGCtrlPoint::n6, DGCtrlPoint::n7, DGCtrlPoint::n8};
  // 144 dots per inch scale by 1.5 against 96. The halves tell the rounding: 3 becomes 4.5 and
  // then 5, 7 becomes 10.5 and then 11, where rounding to even would give 4 and 10.
  const int expected[] = {2, 3, 5, 6, 8, 9, 11, 12};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(sizes[k], expected[k]) << "n" << k + 1;
}

}  // namespace
