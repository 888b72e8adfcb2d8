// Repaint requests by level and the paints that follow them: which part of
// the page is drawn again, and that a partial repaint leaves the same
// picture as a whole one.
#include <gtest/gtest.h>

#include "PageDrawingSupport.h"
#include "model/testing/GeometryPredicates.h"

namespace {

using Gdiplus::RectF;
using page_drawing_test::ShownPage;

constexpr Gdiplus::ARGB kWhitePixel = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kRedPixel = 0xFFFF0000;
constexpr Gdiplus::ARGB kBluePixel = 0xFF0000FF;

// After a paint the level is back at kRepaintBuffer. Requests then raise it, and a weaker one that
// follows a stronger one must not lower it, or the page would miss its redraw.
TEST(ViewRepaintTest, LevelsOnlyGrowUntilThePaint) {
  ShownPage shown(100, 80, 140, 120);
  DGView& view = shown.view;
  shown.Paint();
  EXPECT_EQ(view.GetRepaintLevel(), DGView::kRepaintBuffer);
  EXPECT_FALSE(view.IsSyncZoomPan());
  view.ViewInvalidate(DGView::kRepaintOverlay, true, false);
  EXPECT_FALSE(view.IsSyncZoomPan()) << "overlays leave the zoom controls alone";
  // This stronger request comes between two overlay requests, so the second can show that the page
  // level survives.
  view.ViewInvalidateClient(DGView::kRepaintPage, false, false);
  view.ViewInvalidate(DGView::kRepaintOverlay, true, false);
  EXPECT_EQ(view.GetRepaintLevel(), DGView::kRepaintPage);
  EXPECT_TRUE(view.IsSyncZoomPan());
  EXPECT_EQ(shown.view.host.invalidated.back(), (CRect{0, 0, 140, 120}));
}

TEST(ViewRepaintTest, ShapeRepaintsGrowThePendingRectangle) {
  ShownPage shown(100, 80, 140, 120);
  DGView& view = shown.view;
  shown.Paint();
  // The rectangle (10, 10, 20, 20) grows by 8 to (2, 2, 36, 36) and by 5 more to (-3, -3, 46, 46).
  view.ViewInvalidateShapes(RectF(10, 10, 20, 20), true, false, false);
  EXPECT_EQ(view.GetRepaintLevel(), DGView::kRepaintRect);
  EXPECT_TRUE(RectNear(view.GetRepaintRect(), RectF(-3, -3, 46, 46))) << "grown by 8, then 5";
  // Grown by 8, this one is (42, 2, 26, 26) and ends at x = 68. The union with the pending one
  // runs from -3 to 68, a width of 71, and keeps the height.
  view.ViewInvalidateShapes(RectF(50, 10, 10, 10), false, false, false);
  EXPECT_TRUE(RectNear(view.GetRepaintRect(), RectF(-3, -3, 71, 46))) << "joined grown by 8 only";
  EXPECT_FALSE(view.IsSyncZoomPan()) << "the request sets the flag to its argument";
  view.ViewInvalidate(DGView::kRepaintPage, false, false);
  // The whole page is already due, so this far rectangle is not joined to the pending one.
  view.ViewInvalidateShapes(RectF(500, 500, 1, 1), false, false, false);
  EXPECT_TRUE(RectNear(view.GetRepaintRect(), RectF(-3, -3, 71, 46))) << "level 4 draws all anyway";
}

TEST(ViewRepaintTest, APreviewAsksTheWindowOnlyForTheShapesPixels) {
  ShownPage shown(100, 80, 140, 120);
  HeadlessView& view = shown.view;
  // Nothing has been painted yet, so the window is asked for its whole client area and not just
  // for the shape.
  view.ViewInvalidatePreview(RectF(30, 30, 10, 10), false, false);
  EXPECT_EQ(view.host.invalidated.back(), (CRect{0, 0, 140, 120})) << "no buffer yet: the first paint shows all";
  shown.Paint();
  // The requests made so far are removed, so the count below covers the second preview alone.
  view.host.invalidated.clear();
  view.ViewInvalidatePreview(RectF(30, 30, 10, 10), true, false);
  EXPECT_EQ(view.GetRepaintLevel(), DGView::kRepaintRect);
  // The margin is 8 + 5 = 13 on each side: 30 - 13 = 17 and 10 + 26 = 36.
  EXPECT_TRUE(RectNear(view.GetRepaintRect(), RectF(17, 17, 36, 36))) << "pending as for a shape repaint";
  EXPECT_TRUE(view.IsSyncZoomPan());
  ASSERT_EQ(view.host.invalidated.size(), 1u) << "no tool, no overlay";
  // Grown by 8 the shape spans 22 to 48, the page origin at 20 makes that 42 to 68, and one more
  // pixel on each side gives 41 to 69.
  EXPECT_EQ(view.host.invalidated.back(), (CRect{41, 41, 69, 69})) << "grown by 8 and a pixel, at the page's origin";
}

TEST(ViewRepaintTest, RectanglesInPageUnitsAreInvalidatedInClientPixels) {
  ShownPage shown(100, 80, 140, 120);
  shown.Paint();
  // With the origin at 20 the edges are 21.4, 22.6, 31.4 and 32.6, which round to 21, 23, 31 and
  // 33.
  shown.view.ViewInvalidateRect(RectF(1.4f, 2.6f, 10, 10), DGView::kRepaintOverlay, false, true, false);
  EXPECT_EQ(shown.view.host.invalidated.back(), (CRect{21, 23, 31, 33}));
}

TEST(ViewRepaintTest, AnEmptyClientAreaPaintsNothingAndKeepsTheLevel) {
  ShownPage shown(100, 80, 0, 0);
  shown.view.ViewInvalidate(DGView::kRepaintPage, false, false);
  Gdiplus::Bitmap screen(4, 4, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(&screen);
  // With no client area there is nothing to draw. The level has to survive, so that the page is
  // still drawn once the window has a size.
  shown.view.OnDraw(g);
  EXPECT_EQ(shown.view.GetRepaintLevel(), DGView::kRepaintPage);
  EXPECT_EQ(shown.view.GetMemBitmap(), nullptr);
}

TEST(ViewRepaintTest, TheFirstPaintDrawsTheWholePageIntoANewBuffer) {
  ShownPage shown(100, 80, 140, 120);
  shown.view.SetPreFormat(7);
  shown.Paint();
  ASSERT_NE(shown.view.GetMemBitmap(), nullptr);
  EXPECT_EQ(shown.view.GetMemBitmap()->GetWidth(), 140u);
  // The page covers client pixels 20 to 120 across and 20 to 100 down, so this point lies on it
  // and (130, 5) lies in the margin.
  EXPECT_EQ(shown.At(70, 60), kWhitePixel) << "page colour";
  EXPECT_EQ(shown.At(130, 5), 0xFFE6E8EDu) << "margin colour";
  EXPECT_EQ(shown.view.GetPreFormat(), 0u) << "a preview lasts one paint";
  EXPECT_TRUE(RectNear(shown.page->GetDisplayRegion(), RectF(0, 0, 100, 80)));
  // The size is reported before the client rectangle changes here, so the new width of 60 has to
  // be read at the next paint.
  shown.view.OnSize();
  shown.view.host.client = {0, 0, 60, 50};
  shown.Paint();
  EXPECT_EQ(shown.view.GetMemBitmap()->GetWidth(), 60u) << "a resize makes a buffer of the new size";
}

TEST(ViewRepaintTest, APendingRectangleRedrawsOnlyThatPartOfThePage) {
  ShownPage shown(100, 80, 140, 120);
  shown.Paint();
  // The new colour shows where the page is drawn again, which makes it a marker for the repainted
  // part.
  shown.page->SetPageBackColor(kRedPixel);
  shown.view.ViewInvalidateShapes(RectF(30, 30, 10, 10), false, false, false);
  shown.Paint();
  EXPECT_EQ(shown.At(20 + 35, 20 + 35), kRedPixel);
  // This is page point (90, 70), well outside the grown rectangle around (30, 30, 10, 10), so it
  // still shows the earlier paint.
  EXPECT_EQ(shown.At(20 + 90, 20 + 70), kWhitePixel) << "outside the pending rectangle the buffer stays";
  shown.view.ViewInvalidate(DGView::kRepaintOverlay, false, false);
  shown.Paint();
  EXPECT_EQ(shown.At(20 + 90, 20 + 70), kWhitePixel) << "overlay changes reuse the buffer";
}

TEST(ViewRepaintTest, MovingOneShapeRepaintsTheSamePictureAsAWholePaint) {
  ShownPage shown(100, 80, 140, 120);
  DGRect& box = shown.Add<DGRect>({10, 10}, {30, 30});
  box.GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(kBluePixel)));
  shown.Paint();
  // The outline is read before the move, since the old place must be repainted too or the shape
  // would leave a trace there.
  const RectF before = box.GetOutline2(0xB);
  box.Move(40, 25, true);
  // The transform and the outline are brought up to date before the outline is read again, because
  // the second request has to cover the new place.
  box.UpdateTransform();
  box.UpdateOutline(false);
  shown.view.ViewInvalidateShapes(before, false, false, false);
  // Both requests are pending at once and join into one rectangle, so a single paint clears the
  // old place and draws the new one.
  shown.view.ViewInvalidateShapes(box.GetOutline2(0xB), false, false, false);
  Gdiplus::Bitmap& partial = shown.Paint();
  EXPECT_EQ(shown.At(20 + 20, 20 + 20), kWhitePixel) << "the old place";
  EXPECT_EQ(shown.At(20 + 60, 20 + 45), kBluePixel) << "the new place";
  // The next paint would change the picture, so a copy is kept. Clone hands over ownership, which
  // the unique_ptr takes.
  std::unique_ptr<Gdiplus::Bitmap> kept(partial.Clone());
  // Marking the view dirty makes the next paint a whole one, the reference for the partial
  // picture.
  shown.view.SetDirty();
  shown.Paint();
  // Differing pixels are counted and checked once, so a mismatch gives one failure with its size
  // and not one for each of up to 16800 pixels.
  int differing = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 140; ++x) {
      Gdiplus::Color a, b;
      kept->GetPixel(x, y, &a);
      shown.screen->GetPixel(x, y, &b);
      differing += a.GetValue() != b.GetValue() ? 1 : 0;
    }
  EXPECT_EQ(differing, 0);
}

}  // namespace
