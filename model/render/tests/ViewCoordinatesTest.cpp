// Conversions between client pixels, document coordinates and page units,
// with the page origin at document (20, 20), the window scrolled by (5, 7)
// and the page at zoom 2.
#include <gtest/gtest.h>

#include "PageDrawingSupport.h"
#include "model/testing/GeometryPredicates.h"

namespace {

using Gdiplus::PointF;
using Gdiplus::RectF;
using page_drawing_test::ShownPage;

class ViewCoordinatesTest : public ::testing::Test {
 protected:
  ViewCoordinatesTest() : shown(200, 100, 100, 60) {
    shown.view.host.scroll = {5, 7};
    shown.page->SetZoom(2);
    shown.page->SetPageZero({ShownPage::kMargin, ShownPage::kMargin});
  }
  ShownPage shown;
};

TEST_F(ViewCoordinatesTest, ClientPixelsBecomePageUnits) {
  EXPECT_TRUE(PointNear(shown.view.ClientToPage(Gdiplus::Point(25, 33)), PointF(5, 10)));
  const CRect client{25, 33, 45, 53};
  EXPECT_TRUE(RectNear(shown.view.ClientToPage(&client), RectF(5, 10, 10, 10)));
  EXPECT_TRUE(PointNear(shown.view.GetCenterPt(), PointF(17.5f, 8.5f)));
}

TEST_F(ViewCoordinatesTest, PageUnitsBecomeClientPixelsRoundedHalfAwayFromZero) {
  PointF point(5.25f, 10);  // document (30.5, 40): the whole pixel rounds up, the fraction stays
  shown.view.PageToClient(point);
  EXPECT_TRUE(PointNear(point, PointF(25.5f, 33)));
  RectF rect(1, 1, 2.2f, 3);  // corners (2, 2) and (6.4, 8) scaled, rounded before the origin
  shown.view.PageToClient(rect);
  EXPECT_TRUE(RectNear(rect, RectF(17, 15, 4, 6)));
  CRect box{1, 1, 3, 4};
  shown.view.PageToClient(box);
  EXPECT_EQ(box, (CRect{17, 15, 21, 21}));
  PointF negative(-0.25f, -0.25f);  // document (19.5, 19.5) rounds to 20
  shown.view.PageToClient(negative);
  EXPECT_TRUE(PointNear(negative, PointF(14.5f, 12.5f)));
}

TEST(ViewWithoutPageTest, ConversionsKeepDocumentCoordinates) {
  HeadlessView view;
  view.host.scroll = {5, 7};
  EXPECT_TRUE(PointNear(view.ClientToPage(Gdiplus::Point(1, 2)), PointF(6, 9)));
  PointF point(3.5f, 4);
  view.PageToClient(point);
  EXPECT_TRUE(PointNear(point, PointF(3.5f, 4)));
  RectF rect(1, 2, 3, 4);
  view.PageToClient(rect);
  EXPECT_TRUE(RectNear(rect, RectF(1, 2, 3, 4)));
  CRect box{1, 2, 3, 4};
  view.PageToClient(box);
  EXPECT_EQ(box, (CRect{1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(view.GetDisplayFactor(), 1);
}

}  // namespace
