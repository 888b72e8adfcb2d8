// Funnel and pyramid segments: their vertices and the figures and outlines
// built from them.
#include <gtest/gtest.h>

#include "model/chart/FunnelSegment.h"
#include "model/testing/GeometryPredicates.h"

namespace {

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

// A funnel segment 100 wide at the top, 60 at the bottom, 40 high, with
// face radii 10 and 6.
FunnelSegment Sample() { return FunnelSegment{20, 100, 100, 40, 60, 10, 6}; }

RectF SegmentBounds(const GraphicsPath& path) {
  RectF bounds;
  path.GetBounds(&bounds);
  return bounds;
}

TEST(FunnelSegmentTest, Vertices) {
  // The sample's centre line is x = 20 + 100 / 2 = 70, and the bottom, 60 wide, is centred on it
  // from 40 to 100 at y = 100 + 40 = 140. The front and back points lie one face radius below and
  // above each level, so 110 and 90 at the top, 146 and 134 at the bottom.
  const FunnelSegment s = Sample();
  struct Case {
    const char* name;
    PointF actual, expected;
  };
  const Case cases[] = {
      {"TL", s.TL(), {20, 100}},     {"TR", s.TR(), {120, 100}}, {"BL", s.BL(), {40, 140}},
      {"BR", s.BR(), {100, 140}},    {"TF", s.TF(), {70, 110}},  {"TB", s.TB(), {70, 90}},
      {"BF", s.BF(), {70, 146}},     {"BB", s.BB(), {70, 134}},  {"NL", s.NL(120), {40, 120}},
      {"NR", s.NR(120), {100, 120}},
  };
  for (const Case& c : cases) EXPECT_TRUE(PointNear(c.actual, c.expected)) << c.name;
  EXPECT_TRUE(RectNear(s.TopEllipse(), {20, 90, 100, 20}));
  EXPECT_TRUE(RectNear(s.BottomEllipse(), {40, 134, 60, 12}));
}

TEST(FunnelSegmentTest, FlatSegmentBendsAtTheNeck) {
  const FunnelSegment s = Sample();
  GraphicsPath plain;
  AddFlatSegment(plain, s, nullptr);
  EXPECT_EQ(plain.GetPointCount(), 4);
  EXPECT_TRUE(plain.IsVisible(30, 101));

  // With the neck at 110 the left side slants from (20, 100) to (40, 110) and then drops at x =
  // 40, which adds a vertex on each side. At y = 112 the plain segment would begin at x = 26 and
  // contain 35; the bent one does not.
  const float neck = 110;
  GraphicsPath bent;
  AddFlatSegment(bent, s, &neck);
  EXPECT_EQ(bent.GetPointCount(), 6);
  // Below the neck the segment runs straight down at the bottom width.
  EXPECT_FALSE(bent.IsVisible(35, 112));
  EXPECT_TRUE(bent.IsVisible(42, 112));
}

TEST(FunnelSegmentTest, PyramidApexIsATriangle) {
  // The top has no width, so its corners coincide at (50, 0). At y = 5 the left side has only
  // reached x = 46.7, which leaves the point at 35 outside.
  const FunnelSegment apex{50, 0, 0, 30, 40, 0, 0};
  GraphicsPath path;
  AddFlatSegment(path, apex, nullptr);
  EXPECT_TRUE(RectNear(SegmentBounds(path), {30, 0, 40, 30}));
  EXPECT_TRUE(path.IsVisible(50, 20));
  EXPECT_FALSE(path.IsVisible(35, 5));
}

TEST(FunnelSegmentTest, ConeFrontShowsTheNearHalvesFromAboveAndTheFarHalvesFromBelow) {
  // From above the bounds end at the bottom's near rim, 140 + 6 = 146. From below they begin at
  // the top's far rim, 100 - 10 = 90, and end at the bottom corners at 140, since the bottom's far
  // rim curves upwards.
  const FunnelSegment s = Sample();
  GraphicsPath above;
  AddConeFront(above, s, FunnelView::kFromAbove, nullptr);
  EXPECT_TRUE(RectNear(SegmentBounds(above), {20, 100, 100, 46}, 0.01));
  GraphicsPath below;
  AddConeFront(below, s, FunnelView::kFromBelow, nullptr);
  EXPECT_TRUE(RectNear(SegmentBounds(below), {20, 90, 100, 50}, 0.01));
}

TEST(FunnelSegmentTest, SquareFacesMeetOnTheFrontEdgeFromAbove) {
  const FunnelSegment s = Sample();
  GraphicsPath left, right;
  AddSquareLeftFace(left, s, FunnelView::kFromAbove, nullptr);
  AddSquareRightFace(right, s, FunnelView::kFromAbove, nullptr);
  // The two faces share the edge from (70, 110) to (70, 146), so each is half of the 100 wide.
  EXPECT_TRUE(RectNear(SegmentBounds(left), {20, 100, 50, 46}));
  EXPECT_TRUE(RectNear(SegmentBounds(right), {70, 100, 50, 46}));
  GraphicsPath top;
  AddTopRhombus(top, s);
  EXPECT_TRUE(RectNear(SegmentBounds(top), {20, 90, 100, 20}));
}

TEST(FunnelSegmentTest, OutlinesOfTheThreeForms) {
  const FunnelSegment s = Sample();
  GraphicsPath flat, cone, square;
  AddFlatOutline(flat, s);
  AddConeOutline(cone, s);
  AddSquareOutline(square, s);
  // The flat outline is just the 40 of height, while the other two add both face radii: 10 + 40 +
  // 6 = 56.
  EXPECT_TRUE(RectNear(SegmentBounds(flat), {20, 100, 100, 40}));
  EXPECT_TRUE(RectNear(SegmentBounds(cone), {20, 90, 100, 56}, 0.01));
  EXPECT_TRUE(RectNear(SegmentBounds(square), {20, 90, 100, 56}));
  // The cone's outline holds the back of the top face and the front of the bottom face.
  EXPECT_TRUE(cone.IsVisible(70, 92));
  EXPECT_TRUE(cone.IsVisible(70, 144));
  EXPECT_FALSE(flat.IsVisible(70, 92));
}

}  // namespace
