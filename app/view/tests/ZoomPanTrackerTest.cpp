// The overview's geometry without a window: the page fitted and centred,
// rectangles back in page units, what a point hits, and the mouse's
// drawing, moving and resizing of the view rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "app/view/ZoomPanGeometry.h"
#include "app/view/ZoomPanTracker.h"

namespace {

using ZoomPanGeometry::Point;
using ZoomPanGeometry::Rect;
using State = ZoomPanTracker::State;

// The first two arguments are the window, the last two the page, and the smaller of the two ratios
// wins: 200/400 is 0.5 and 100/400 is 0.25, so the page is drawn 100 wide and half of the 100 left
// over becomes offsetX.
TEST(ZoomPanGeometryTest, PageIsFittedAndCentredAndRectanglesGoBackToPageUnits) {
  const ZoomPanGeometry::Placement wide = ZoomPanGeometry::PlacePage(200, 100, 400, 400);
  EXPECT_FLOAT_EQ(wide.scale, 0.25f);
  EXPECT_EQ(wide.offsetX, 50);
  EXPECT_EQ(wide.offsetY, 0);
  // Here the width is the tighter side: 101/200 gives 0.505, the page is 50.5 high, and (300 -
  // 50.5) / 2 is the 124.75 that gets rounded.
  const ZoomPanGeometry::Placement odd = ZoomPanGeometry::PlacePage(101, 300, 200, 100);
  EXPECT_FLOAT_EQ(odd.scale, 0.505f);
  EXPECT_EQ(odd.offsetY, 125) << "124.75 rounds to 125";
  // Going back subtracts the offset before dividing by the scale: (60 - 50) / 0.25 is 40, while
  // the width of 20 is only divided and becomes 80.
  const ZoomPanGeometry::PageArea area = ZoomPanGeometry::ToPageArea({60, 10, 20, 30}, wide);
  EXPECT_FLOAT_EQ(area.x, 40);
  EXPECT_FLOAT_EQ(area.y, 40);
  EXPECT_FLOAT_EQ(area.width, 80);
  EXPECT_FLOAT_EQ(area.height, 120);
  // A window or page without extent yields scale 0, which ToPageArea must not divide by; it
  // answers with an empty area instead.
  EXPECT_EQ(ZoomPanGeometry::PlacePage(0, 100, 400, 400).scale, 0);
  EXPECT_EQ(ZoomPanGeometry::PlacePage(100, 100, 0, 400).scale, 0);
  EXPECT_EQ(ZoomPanGeometry::ToPageArea({1, 2, 3, 4}, {}).width, 0) << "no page, no area";
}

// An edge catches points up to 3 pixels to either side of it, and a corner needs both of its edges
// within that reach. So {103, 103} is still the top left corner, {104, 104} is already inside, and
// {96, 125} misses by one pixel.
TEST(ZoomPanGeometryTest, HitCodesAndCursors) {
  const Rect r{100, 100, 100, 50};  // right 200, bottom 150
  struct Case {
    Point point;
    ZoomPanGeometry::Hit hit;
    int cursor;
  };
  const std::vector<Case> cases = {
      {{100, 100}, ZoomPanGeometry::kHitTopLeft, 7},     {{97, 153}, ZoomPanGeometry::kHitBottomLeft, 9},
      {{103, 125}, ZoomPanGeometry::kHitLeft, 10},       {{200, 100}, ZoomPanGeometry::kHitTopRight, 9},
      {{202, 148}, ZoomPanGeometry::kHitBottomRight, 7}, {{199, 104}, ZoomPanGeometry::kHitRight, 10},
      {{104, 99}, ZoomPanGeometry::kHitTop, 8},          {{150, 151}, ZoomPanGeometry::kHitBottom, 8},
      {{104, 104}, ZoomPanGeometry::kHitInside, 11},     {{196, 146}, ZoomPanGeometry::kHitInside, 11},
      {{96, 125}, ZoomPanGeometry::kHitNone, 1},         {{150, 96}, ZoomPanGeometry::kHitNone, 1},
      {{103, 103}, ZoomPanGeometry::kHitTopLeft, 7},     {{250, 125}, ZoomPanGeometry::kHitNone, 1},
  };
  for (const Case& c : cases) {
    const ZoomPanGeometry::Hit hit = ZoomPanGeometry::HitTest(r, c.point);
    EXPECT_EQ(hit, c.hit) << c.point.x << "," << c.point.y;
    EXPECT_EQ(ZoomPanGeometry::CursorOf(hit), c.cursor) << c.point.x << "," << c.point.y;
  }
  // A rectangle without width is hit nowhere, not even at its own corner, so a press there cannot
  // start a resize.
  EXPECT_EQ(ZoomPanGeometry::HitTest({100, 100, 0, 50}, {100, 100}), ZoomPanGeometry::kHitNone);
}

// A request of {-1, -1} stands for the bottom right corner, 1000 - 200 and 730 - 150, and is not
// clamped like other negative positions: {-50, 10} ends at the area's top left, {0, 30}. Each axis
// is clamped by itself, so {1900, 100} keeps its y.
TEST(ZoomPanGeometryTest, PopupGoesToTheCornerOrIsMovedInsideTheWorkArea) {
  const Rect area{0, 30, 1000, 700};  // right 1000, bottom 730
  struct Case {
    Point requested;
    Point placed;
  };
  const std::vector<Case> cases = {
      {{-1, -1}, {800, 580}}, {{100, 100}, {100, 100}}, {{1900, 100}, {800, 100}},
      {{-50, 10}, {0, 30}},   {{950, 700}, {800, 580}},
  };
  for (const Case& c : cases) {
    const Point placed = ZoomPanGeometry::PlacePopup(area, c.requested, 200, 150);
    EXPECT_EQ(placed.x, c.placed.x) << c.requested.x << "," << c.requested.y;
    EXPECT_EQ(placed.y, c.placed.y) << c.requested.x << "," << c.requested.y;
  }
}

// A tracker whose view rectangle was drawn as that rectangle on a view of
// the same aspect.
ZoomPanTracker Drawn(const Rect& r) {
  // A new tracker has no view rectangle to hit, so the press starts a drawing. Passing the
  // rectangle's own size as the view's size makes the aspect fitting leave it unchanged.
  ZoomPanTracker tracker;
  tracker.ButtonDown({r.x, r.y});
  tracker.Drag({r.Right(), r.Bottom()}, r.width, r.height);
  EXPECT_EQ(tracker.ButtonUp({r.Right(), r.Bottom()}), r);
  return tracker;
}

// The longer side is 110 times the ratio of the sides, rounded: 110 * 800 / 600 is 146.67 and
// gives 147. A size with a zero or negative side falls back to a square.
TEST(ZoomPanGeometryTest, TheOverviewSizeHasAShorterSideOf110InThePagesProportions) {
  struct Case {
    float width, height;
    int expectedWidth, expectedHeight;
  };
  const Case cases[] = {{800, 600, 147, 110}, {600, 800, 110, 147}, {100, 100, 110, 110}, {1000, 250, 440, 110},
                        {210, 297, 110, 156}, {0, 0, 110, 110},     {-5, 10, 110, 110}};
  for (const Case& c : cases) {
    const ZoomPanGeometry::Size size = ZoomPanGeometry::OverviewSize(c.width, c.height);
    EXPECT_EQ(size.width, c.expectedWidth) << c.width << " x " << c.height;
    EXPECT_EQ(size.height, c.expectedHeight) << c.width << " x " << c.height;
  }
}

TEST(ZoomPanTrackerTest, DrawingSpansFromTheStartInTheViewsAspect) {
  ZoomPanTracker tracker;
  tracker.ButtonDown({50, 40});
  EXPECT_EQ(tracker.GetState(), State::kDrawPending);
  // Dragging left of the start moves the rectangle's left side to the mouse. The span of 40 x 20
  // already has the view's 2:1 shape, so nothing is fitted.
  tracker.Drag({10, 60}, 400, 200);
  EXPECT_EQ(tracker.GetState(), State::kDrawing);
  EXPECT_TRUE(tracker.ShowsTracking());
  EXPECT_EQ(tracker.TrackingRect(), (Rect{10, 40, 40, 20}));
  // The span is only 40 x 10 now. The side that is too short grows, here the height to 20, so the
  // result still covers what was dragged over.
  tracker.Drag({90, 50}, 400, 200);
  EXPECT_EQ(tracker.TrackingRect(), (Rect{50, 40, 40, 20})) << "height fitted to the wide view";
  EXPECT_EQ(tracker.ButtonUp({90, 50}), (Rect{50, 40, 40, 20}));
  EXPECT_EQ(tracker.GetState(), State::kIdle);
  EXPECT_FALSE(tracker.IsDragging());
  // This press lies outside the rectangle just applied, so it begins a new drawing rather than a
  // move.
  tracker.ButtonDown({0, 0});
  tracker.Drag({10, 40}, 100, 200);
  EXPECT_EQ(tracker.TrackingRect(), (Rect{0, 0, 20, 40})) << "width fitted to the tall view";
}

// A click keeps the size of the applied rectangle and only moves its centre to the mouse: 200 -
// 40/2 and 100 - 20/2 give {180, 90}. With no size to keep, the release returns nullopt.
TEST(ZoomPanTrackerTest, ClickWithoutDragCentresTheRectangleOnlyOnceOneWasApplied) {
  ZoomPanTracker fresh;
  fresh.ButtonDown({30, 30});
  EXPECT_EQ(fresh.ButtonUp({30, 30}), std::nullopt);
  EXPECT_FALSE(fresh.ViewRect().HasArea());
  ZoomPanTracker tracker = Drawn({10, 10, 40, 20});
  tracker.ButtonDown({200, 100});
  EXPECT_EQ(tracker.ButtonUp({200, 100}), (Rect{180, 90, 40, 20}));
}

TEST(ZoomPanTrackerTest, MovingShiftsTheViewRectangleByTheDrag) {
  ZoomPanTracker tracker = Drawn({10, 10, 40, 20});
  tracker.ButtonDown({30, 20});
  EXPECT_EQ(tracker.GetState(), State::kMovePending);
  // The first drag takes the pending state to moving. The shift is measured from the press at {30,
  // 20}, so the next drag to {40, 25} has moved the rectangle by 10 and 5 in total.
  tracker.Drag({31, 20}, 40, 20);
  EXPECT_EQ(tracker.GetState(), State::kMoving);
  tracker.Drag({40, 25}, 40, 20);
  EXPECT_EQ(tracker.ViewRect(), (Rect{20, 15, 40, 20})) << "the rectangle follows while dragged";
  EXPECT_FALSE(tracker.ShowsTracking());
  // The release point counts even without a drag to it, and the result is not held inside the
  // window: 10 + (5 - 20) gives y = -5.
  EXPECT_EQ(tracker.ButtonUp({50, 5}), (Rect{30, -5, 40, 20}));
}

// The side that was grabbed sets the new size and the other dimension follows at 2:1. A corner
// leaves the opposite corner in place; an edge leaves the opposite edge in place and grows evenly
// across. Dragging the left edge to 60 gives width 140 and height 70, centred on y = 125, hence
// top 90.
TEST(ZoomPanTrackerTest, ResizingKeepsTheAspectAndHoldsTheOppositeSide) {
  const Rect v{100, 100, 100, 50};
  struct Case {
    Point grab;
    Point to;
    Rect tracking;
  };
  const std::vector<Case> cases = {
      {{200, 150}, {220, 150}, {100, 100, 120, 60}},  // bottom-right, 20 to the right
      {{100, 100}, {80, 100}, {80, 90, 120, 60}},     // top-left keeps the bottom-right corner
      {{200, 100}, {180, 100}, {100, 110, 80, 40}},   // top-right keeps the bottom
      {{100, 150}, {120, 150}, {120, 100, 80, 40}},   // bottom-left keeps the right
      {{100, 125}, {60, 125}, {60, 90, 140, 70}},     // left edge, centred vertically
      {{200, 125}, {180, 125}, {100, 105, 80, 40}},   // right edge, centred vertically
      {{150, 100}, {150, 90}, {90, 90, 120, 60}},     // top edge, centred horizontally
      {{150, 150}, {150, 140}, {110, 100, 80, 40}},   // bottom edge, centred horizontally
      {{200, 150}, {50, 150}, {100, 100, 10, 5}},     // no narrower than 10 from the mouse
  };
  for (const Case& c : cases) {
    // Each case needs its own tracker, because the release makes the resized rectangle the new
    // view rectangle.
    ZoomPanTracker tracker = Drawn(v);
    tracker.ButtonDown(c.grab);
    EXPECT_EQ(tracker.GetState(), State::kResizePending);
    // A drag that stays on the grabbed point is enough to turn the pending resize into a running
    // one.
    tracker.Drag(c.grab, 100, 50);
    EXPECT_EQ(tracker.GetState(), State::kResizing);
    tracker.Drag(c.to, 100, 50);
    EXPECT_EQ(tracker.TrackingRect(), c.tracking) << c.grab.x << "," << c.grab.y;
    EXPECT_EQ(tracker.ButtonUp(c.to), c.tracking);
    EXPECT_EQ(tracker.ViewRect(), c.tracking);
  }
}

TEST(ZoomPanTrackerTest, ResetForgetsTheRectangleAndTheDrag) {
  ZoomPanTracker tracker = Drawn({10, 10, 40, 20});
  // The press lands inside the rectangle, so Reset has a pending move to drop as well as the
  // rectangle.
  tracker.ButtonDown({30, 20});
  tracker.Reset();
  EXPECT_FALSE(tracker.ViewRect().HasArea());
  EXPECT_FALSE(tracker.IsDragging());
  EXPECT_EQ(tracker.GetState(), State::kIdle);
}

}  // namespace
