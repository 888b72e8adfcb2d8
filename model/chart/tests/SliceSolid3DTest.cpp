// The 3-D slice: converted arc angles, the faces built into a path, and the
// painter's order of slices around the slab.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/chart/SliceSolid3D.h"
#include "model/testing/GeometryPredicates.h"

namespace {

using chart3d::SliceAngles;
using chart3d::SliceStep;
using chart3d::SliceVisit;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

RectF FaceBounds(const GraphicsPath& path) {
  RectF bounds;
  path.GetBounds(&bounds);
  return bounds;
}

TEST(SliceSolid3DTest, ArcAnglesAreDirectionsOnTheFlattenedEllipse) {
  struct Case {
    float angle, expected;
  };
  // At 45 degrees the point on the ellipse is (70.7, 35.4), whose direction is atan(0.5) = 26.565
  // degrees; 315 mirrors it to 360 - 26.565. The quarter turns lie on the axes and keep their
  // angle.
  const Case cases[] = {{0, 0}, {90, 90}, {180, 180}, {270, 270}, {45, 26.5651f}, {315, 333.4349f}};
  for (const Case& c : cases) EXPECT_NEAR(chart3d::EllipseArcAngle(c.angle, 100, 50), c.expected, 1e-3) << c.angle;
}

TEST(SliceSolid3DTest, EndAngleWrapsPast360ButAFullTurnStays) {
  // 300 + 90 = 390 wraps to 30, whereas exactly 360 is kept and not turned into 0. A full turn
  // from 45 gives 405 and wraps to 45, so its end equals its start.
  EXPECT_FLOAT_EQ(chart3d::SliceEndAngle(300, 90), 30);
  EXPECT_FLOAT_EQ(chart3d::SliceEndAngle(0, 360), 360);
  EXPECT_FLOAT_EQ(chart3d::SliceEndAngle(45, 360), 45);
}

TEST(SliceSolid3DTest, AFullTurnKeepsItsWholeSweep) {
  const chart3d::SlabShape slab = chart3d::MakeSlabShape({0, 0}, 100, 50, 0, 20, false);
  // From 45 the end angle equals the start, so a sweep taken as their difference would be 0 and
  // the slice would vanish.
  for (float start : {0.0f, 45.0f}) {
    const chart3d::SliceSolid slice = chart3d::MakeSliceSolid(slab, start, 360, {-100, -50, 200, 100}, false);
    EXPECT_FLOAT_EQ(slice.arcSweep, 360) << start;
    GraphicsPath top;
    chart3d::AddTopFace(top, slab, slice);
    EXPECT_TRUE(RectNear(FaceBounds(top), {-100, -50, 200, 100}, 0.01)) << start;
  }
}

TEST(SliceSolid3DTest, FacesOfAPieSlice) {
  const chart3d::SlabShape slab = chart3d::MakeSlabShape({0, 0}, 100, 50, 0, 20, false);
  const chart3d::SliceSolid slice = chart3d::MakeSliceSolid(slab, 0, 90, {-100, -50, 200, 100}, false);
  // The y axis points down, so angles run clockwise on the screen and 90 degrees is the nearest
  // point of the rim.
  EXPECT_TRUE(PointNear(slice.outerStart, {100, 0}));
  EXPECT_TRUE(PointNear(slice.outerEnd, {0, 50}));

  GraphicsPath path;
  chart3d::AddTopFace(path, slab, slice);
  EXPECT_TRUE(RectNear(FaceBounds(path), {0, 0, 100, 50}, 0.01));
  path.Reset();
  // The bottom face is the top face moved down by the slab's thickness of 20.
  chart3d::AddBottomFace(path, slab, slice);
  EXPECT_TRUE(RectNear(FaceBounds(path), {0, 20, 100, 50}, 0.01));
  path.Reset();
  chart3d::AddStartWall(path, slab, slice);
  EXPECT_TRUE(RectNear(FaceBounds(path), {0, 0, 100, 20}));
  path.Reset();
  // The band follows the angles passed in and not the slice's own 0 to 90. It reaches from y = 0
  // at its ends to 50 + 20 = 70 at the lower edge of the nearest point.
  chart3d::AddOuterRimBand(path, slab, slice, 0, 180);
  EXPECT_TRUE(RectNear(FaceBounds(path), {-100, 0, 200, 70}, 0.01));
  EXPECT_TRUE(path.IsVisible(0, 60));
  EXPECT_FALSE(path.IsVisible(0, -10));
}

TEST(SliceSolid3DTest, RingFacesLeaveTheHoleOpen) {
  const chart3d::SlabShape slab = chart3d::MakeSlabShape({0, 0}, 100, 50, 40, 20, true);
  // The hole is flattened like the rim: 40 x 50 / 100 = 20.
  EXPECT_FLOAT_EQ(slab.innerRadiusY, 20);
  const chart3d::SliceSolid slice = chart3d::MakeSliceSolid(slab, 0, 360, {-100, -50, 200, 100}, false);
  GraphicsPath path;
  chart3d::AddTopFace(path, slab, slice);
  EXPECT_TRUE(path.IsVisible(70, 0));
  EXPECT_FALSE(path.IsVisible(0, 0));
  path.Reset();
  chart3d::AddStartWall(path, slab, slice);
  EXPECT_TRUE(RectNear(FaceBounds(path), {40, 0, 60, 20}));
  path.Reset();
  // The far half of the hole's edge lies between y = -20 and 0, and the wall hangs 20 below it, so
  // the band covers -20 to 20.
  chart3d::AddInnerRimBand(path, slab, slice, 180, 360);
  EXPECT_TRUE(RectNear(FaceBounds(path), {-40, -20, 80, 40}, 0.01));
}

TEST(SliceSolid3DTest, AnExplodedSliceTurnsAboutTheCentreOfItsBox) {
  const chart3d::SlabShape slab = chart3d::MakeSlabShape({0, 0}, 100, 50, 0, 20, false);
  // The box is moved by 10 and 5 from the slab's own, which puts its centre at (-90 + 100, -45 +
  // 50) = (10, 5) and carries the rim point along.
  const chart3d::SliceSolid slice = chart3d::MakeSliceSolid(slab, 0, 90, {-90, -45, 200, 100}, true);
  EXPECT_TRUE(PointNear(slice.centre, {10, 5}));
  EXPECT_TRUE(PointNear(slice.outerStart, {110, 5}));
}

// The steps expected name slices by their position in the list, and an absent slice still takes up
// its position.
struct OrderCase {
  const char* name;
  std::vector<SliceAngles> slices;
  std::vector<SliceStep> expected;
};

TEST(SliceSolid3DTest, PainterOrderVisitsBackThenSidesThenFront) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // In the first case the slice from 180 to 360 is the back, painted first and once more in phase
  // 2, and the one from 90 to 180 comes last as the front. In the fourth, 100 + 355 wraps to 95,
  // so one slice covers nearly the whole ring and is split around its small neighbour.
  const OrderCase cases[] = {
      {"quarter, sixth, quarter and half",
       {{true, 0, 30}, {true, 30, 60}, {true, 90, 90}, {true, 180, 180}},
       {{3, SliceVisit::kBackInPhase1},
        {0, SliceVisit::kInPhase1},
        {1, SliceVisit::kInPhase1},
        {3, SliceVisit::kBackAgainInPhase2},
        {2, SliceVisit::kFront}}},
      {"one full slice", {{true, 0, 360}}, {{0, SliceVisit::kBackInPhase1}, {0, SliceVisit::kFrontAfterBack}}},
      {"one full slice from 45", {{true, 45, 360}}, {{0, SliceVisit::kBackInPhase1}, {0, SliceVisit::kFrontAfterBack}}},
      {"back slice ending on the left",
       {{true, 100, 355}, {true, 95, 5}},
       {{0, SliceVisit::kBackInPhase2}, {1, SliceVisit::kInPhase2}, {0, SliceVisit::kFrontAfterSkippedBack}}},
      {"absent slices are passed over",
       {{true, 0, 180}, {false, 0, 0}, {true, 180, 180}},
       {{2, SliceVisit::kBackInPhase1}, {2, SliceVisit::kBackAgainInPhase2}, {0, SliceVisit::kFront}}},
      {"no slices", {}, {}},
      {"angles that are not numbers", {{true, nan, nan}, {true, nan, nan}}, {}},
  };
  for (const OrderCase& c : cases) EXPECT_EQ(chart3d::SlicePaintOrder(c.slices), c.expected) << c.name;
}

}  // namespace
