/*
 * Checks regions from sides that must agree: the rectangles they scan into, their bounds and their
 * point tests. Scans and RegionBounds wrap the calls that fill caller's memory, so a test can
 * compare whole results, and ScansMatchPointTests compares scans with IsVisible unit by unit. The
 * tests build a region from a rectangle, a path or nothing, combine or move it and then query it,
 * sharing no state. Later ones push far coordinates, NaN and long chains of combinations through
 * the same calls.
 */
#include "platform/gdiplus/geometry/Region.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdiplus/geometry/Matrix.h"

namespace {

using Gdiplus::CombineMode;
using Gdiplus::GraphicsPath;
using Gdiplus::INT;
using Gdiplus::PointF;
using Gdiplus::REAL;
using Gdiplus::RectF;
using Gdiplus::Region;

// Works in two steps: the count sizes the vector, then GetRegionScans takes that count as the
// capacity. The count is passed by address and the vector is cut to what comes back. Both calls
// need the same matrix, since it changes the scans. A region with no scans gives an empty vector
// without the second call.
std::vector<RectF> Scans(const Region& region, const Gdiplus::Matrix* matrix = nullptr) {
  INT count = static_cast<INT>(region.GetRegionScansCount(matrix));
  std::vector<RectF> rects(count);
  if (count > 0) {
    EXPECT_EQ(region.GetRegionScans(matrix, rects.data(), &count), Gdiplus::Ok);
  }
  rects.resize(count);
  return rects;
}

RectF RegionBounds(const Region& region) {
  RectF bounds;
  region.GetBounds(&bounds);
  return bounds;
}

struct CombineCase {
  CombineMode mode;
  std::vector<RectF> scans;
  RectF bounds;
};

// The squares span 0 to 10 and 5 to 15 on both axes, so the results change at y = 5 and y = 10.
// For Xor the middle band loses the shared 5 to 10 and keeps 0 to 5 and 10 to 15, which makes four
// scans in all.
TEST(Region, CombinesRectanglesIntoBandsOfWholeUnits) {
  const RectF a(0, 0, 10, 10), b(5, 5, 10, 10);
  const CombineCase cases[] = {
      {Gdiplus::CombineModeUnion, {{0, 0, 10, 5}, {0, 5, 15, 5}, {5, 10, 10, 5}}, {0, 0, 15, 15}},
      {Gdiplus::CombineModeIntersect, {{5, 5, 5, 5}}, {5, 5, 5, 5}},
      {Gdiplus::CombineModeXor, {{0, 0, 10, 5}, {0, 5, 5, 5}, {10, 5, 5, 5}, {5, 10, 10, 5}}, {0, 0, 15, 15}},
      {Gdiplus::CombineModeExclude, {{0, 0, 10, 5}, {0, 5, 5, 5}}, {0, 0, 10, 10}},
      {Gdiplus::CombineModeComplement, {{10, 5, 5, 5}, {5, 10, 10, 5}}, {5, 5, 10, 10}},
  };
  for (const CombineCase& c : cases) {
    Region region(a);
    switch (c.mode) {
      case Gdiplus::CombineModeUnion:
        region.Union(b);
        break;
      case Gdiplus::CombineModeIntersect:
        region.Intersect(b);
        break;
      case Gdiplus::CombineModeXor:
        region.Xor(b);
        break;
      case Gdiplus::CombineModeExclude:
        region.Exclude(b);
        break;
      // Only Complement is left in the table: it keeps the part of b outside a, the reverse of
      // Exclude.
      default:
        region.Complement(b);
        break;
    }
    const std::vector<RectF> scans = Scans(region);
    // Must stop the test on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(scans.size(), c.scans.size()) << c.mode;
    for (size_t i = 0; i < scans.size(); ++i) EXPECT_EQ(scans[i], c.scans[i]) << c.mode << " " << i;
    EXPECT_EQ(RegionBounds(region), c.bounds) << c.mode;
    // Point tests agree with the scans at unit samples.
    for (int y = -1; y <= 16; ++y) {
      // The samples run from -1 to 16, one unit beyond the joint extent of 0 to 15, so area
      // leaking past an outer edge shows up too.
      for (int x = -1; x <= 16; ++x) {
        bool scanned = false;
        for (const RectF& r : scans) scanned = scanned || r.Contains(float(x), float(y));
        EXPECT_EQ(region.IsVisible(float(x), float(y)), scanned) << c.mode << " " << x << "," << y;
      }
    }
  }
}

TEST(Region, EdgesFollowTheRectangleRuleAndFractionsSnapToUnits) {
  // Spans x 0.5 to 10.5 and y 0.5 to 5.5. Left and top edges belong to the region, right and
  // bottom edges do not.
  const Region region(RectF(0.5f, 0.5f, 10, 5));
  EXPECT_TRUE(region.IsVisible(0.5f, 0.5f));
  EXPECT_FALSE(region.IsVisible(10.5f, 0.5f));
  EXPECT_FALSE(region.IsVisible(0.5f, 5.5f));
  // A scan holds the whole units inside the edges: x from 1 to 10 and y from 1 to 5, hence 10 by 5
  // starting at (1, 1). The bounds below keep the fractions.
  EXPECT_EQ(Scans(region), (std::vector<RectF>{{1, 1, 10, 5}}));
  EXPECT_EQ(RegionBounds(region), RectF(0.5f, 0.5f, 10, 5));
  EXPECT_TRUE(Region(RectF(0.2f, 0.2f, 0.5f, 0.5f)).IsEmpty());  // no whole-unit sample inside
  // The rectangle touches the region at its own corner (10, 5), which is inside; the next one
  // starts at x = 11, past the right edge at 10.5.
  EXPECT_TRUE(region.IsVisible(RectF(10, 5, 3, 3)));
  EXPECT_FALSE(region.IsVisible(RectF(11, 0, 3, 3)));
}

TEST(Region, InfiniteAndEmptyFoldAway) {
  Region region;
  EXPECT_TRUE(region.IsInfinite());
  EXPECT_FALSE(region.IsEmpty());
  EXPECT_TRUE(region.IsVisible(-1e6f, 1e6f));
  // An infinite region still reports finite bounds, a square from -4194304 to 4194304 on both
  // axes.
  EXPECT_EQ(RegionBounds(region), RectF(-4194304, -4194304, 8388608, 8388608));
  // Taking away an empty rectangle must not turn the region into a finite combination.
  region.Exclude(RectF(0, 0, 0, 0));
  EXPECT_TRUE(region.IsInfinite());
  region.Exclude(RectF(0, 0, 10, 10));
  EXPECT_FALSE(region.IsInfinite());
  EXPECT_FALSE(region.IsVisible(5, 5));
  // The right edge of the excluded square is not part of it, so x = 10 stays visible.
  EXPECT_TRUE(region.IsVisible(10, 5));
  const Region infinite;
  // The region has a hole by now; joining it with everything must be recognised as infinite again,
  // not just as a larger area.
  region.Union(&infinite);
  EXPECT_TRUE(region.IsInfinite());
  region.Intersect(RectF(1, 2, 3, 4));
  EXPECT_EQ(Scans(region), (std::vector<RectF>{{1, 2, 3, 4}}));

  region.MakeEmpty();
  EXPECT_TRUE(region.IsEmpty());
  EXPECT_EQ(RegionBounds(region), RectF());
  EXPECT_TRUE(Scans(region).empty());
  region.Union(RectF(0, 0, 2, 2));
  EXPECT_FALSE(region.IsEmpty());
  // The squares 0 to 2 and 5 to 7 share nothing, so the result has to count as empty and its
  // bounds return to the zero rectangle.
  region.Intersect(RectF(5, 5, 2, 2));  // disjoint
  EXPECT_TRUE(region.IsEmpty());
  EXPECT_EQ(RegionBounds(region), RectF());
}

TEST(Region, PathsFillInTheirModeAndScanConsistently) {
  GraphicsPath circle;
  circle.AddEllipse(0, 0, 20, 20);
  Region region(&circle);
  EXPECT_TRUE(region.IsVisible(10, 10));
  // The point (1, 1) lies in the ellipse's bounding box but about 12.7 from the centre, beyond the
  // radius of 10.
  EXPECT_FALSE(region.IsVisible(1, 1));
  const std::vector<RectF> scans = Scans(region);
  double area = 0;
  // For a scan, the first and last units must be inside and the units just left and right of its
  // top row outside. That proves the scans are as wide as they can be and do not stop short of the
  // edge.
  for (const RectF& r : scans) {
    area += r.Width * r.Height;
    EXPECT_TRUE(region.IsVisible(r.X, r.Y));
    EXPECT_TRUE(region.IsVisible(r.GetRight() - 1, r.GetBottom() - 1));
    EXPECT_FALSE(region.IsVisible(r.GetRight(), r.Y));
    EXPECT_FALSE(region.IsVisible(r.X - 1, r.Y));
  }
  // The exact area is about 314.16; the tolerance leaves room for the whole-unit steps along the
  // curve.
  EXPECT_NEAR(area, M_PI * 100, 15);
  EXPECT_EQ(RegionBounds(region), RectF(0, 0, 20, 20));

  // Two overlapping squares in one path: alternate leaves the overlap out.
  GraphicsPath squares;
  // The squares overlap from x = 5 to 10. Alternate counts that strip as crossed twice and drops
  // it, while winding keeps it and the two merge into one scan 15 wide.
  squares.AddRectangle(RectF(0, 0, 10, 10));
  squares.AddRectangle(RectF(5, 0, 10, 10));
  EXPECT_EQ(Scans(Region(&squares)), (std::vector<RectF>{{0, 0, 5, 10}, {10, 0, 5, 10}}));
  squares.SetFillMode(Gdiplus::FillModeWinding);
  EXPECT_EQ(Scans(Region(&squares)), (std::vector<RectF>{{0, 0, 15, 10}}));
}

TEST(Region, ScansFollowTheMatrix) {
  Region region(RectF(0, 0, 10, 10));
  Gdiplus::Matrix turn;
  turn.Rotate(90);
  // The quarter turn maps (x, y) to (-y, x), so the square lands on x -10 to 0. Only the scans are
  // transformed; the next check starts from the same untouched region.
  EXPECT_EQ(Scans(region, &turn), (std::vector<RectF>{{-10, 0, 10, 10}}));
  // Maps x to 2x + 1 and y to -y: x 0 to 10 becomes 1 to 21, and y 0 to 10 becomes -10 to 0. The
  // flipped height must still come out positive.
  const Gdiplus::Matrix scale(2, 0, 0, -1, 1, 0);
  EXPECT_EQ(Scans(region, &scale), (std::vector<RectF>{{1, -10, 20, 10}}));
  // The region needs one scan and the stated capacity is zero, so the call must refuse even though
  // the pointer is valid.
  INT small = 0;
  RectF one;
  EXPECT_EQ(region.GetRegionScans(nullptr, &one, &small), Gdiplus::InsufficientBuffer);
}

// Whether the scans cover exactly the unit points the region contains, in a
// window of whole units.
::testing::AssertionResult ScansMatchPointTests(const Region& region, int from, int to) {
  // The window takes in from and leaves out to. The scans are fetched once, and the first unit
  // that disagrees ends the check with its position.
  const std::vector<RectF> scans = Scans(region);
  for (int y = from; y < to; ++y) {
    for (int x = from; x < to; ++x) {
      bool inScans = false;
      for (const RectF& r : scans) inScans = inScans || r.Contains(REAL(x), REAL(y));
      if (inScans != region.IsVisible(REAL(x), REAL(y)))
        return ::testing::AssertionFailure() << "unit (" << x << ", " << y << ") scans " << inScans;
    }
  }
  return ::testing::AssertionSuccess();
}

// Slanted edges plan only the rows where they enter another whole unit;
// the scans still match the point tests everywhere.
TEST(Region, SteepAndShallowEdgesScanExactly) {
  const std::vector<std::vector<PointF>> shapes = {
      {{0.5f, 0}, {3.2f, 40}, {1, 55}},                     // steep edges
      {{0, 10.5f}, {50, 12.7f}, {40, 30.1f}, {2, 28}},      // shallow edges
      {{25, 0}, {50, 50}, {0, 50}},                         // both
      {{5.5f, 3.25f}, {45.75f, 44.5f}, {30, 1}, {10, 47}},  // crossing edges
  };
  for (const auto& points : shapes) {
    for (Gdiplus::FillMode mode : {Gdiplus::FillModeAlternate, Gdiplus::FillModeWinding}) {
      GraphicsPath path(mode);
      path.AddPolygon(points.data(), int(points.size()));
      Region region(&path);
      EXPECT_TRUE(ScansMatchPointTests(region, -2, 58));
      // The cut spans x 10 to 17.5, so unit 17 goes and unit 18 stays: a fractional edge meets the
      // slanted ones.
      region.Exclude(RectF(10, 10, 7.5f, 20));
      EXPECT_TRUE(ScansMatchPointTests(region, -2, 58));
    }
  }
}

// Coordinates far beyond the infinite square cost no more than the region's
// real extent: a thin spike to 1e30 is one scan, a huge triangle cut to a
// small box is scanned within the box, and one whose detail truly spans the
// square is refused as too detailed instead of taking seconds.
TEST(Region, FarCoordinatesKeepScansSmall) {
  const PointF spike[] = {{0, 0}, {10, 0}, {0, 1e30f}};
  GraphicsPath spikePath;
  spikePath.AddPolygon(spike, 3);
  const Region thin(&spikePath);
  EXPECT_FALSE(thin.IsEmpty());
  const std::vector<RectF> scans = Scans(thin);
  // The slanted edge stays just under x = 10 for the rows in reach, so they all hold units 0 to 9
  // and merge into one scan. The height is not checked.
  ASSERT_EQ(scans.size(), 1u);
  EXPECT_EQ(scans[0].X, 0);
  EXPECT_EQ(scans[0].Y, 0);
  EXPECT_EQ(scans[0].Width, 10);
  Region nothing(&spikePath);
  nothing.Exclude(&spikePath);
  EXPECT_TRUE(nothing.IsEmpty());

  const PointF diagonal[] = {{0, 0}, {1e30f, 1e30f}, {0, 1e30f}};
  GraphicsPath diagonalPath;
  diagonalPath.AddPolygon(diagonal, 3);
  Region cut(&diagonalPath);
  cut.Intersect(RectF(0, 0, 10, 10));
  EXPECT_TRUE(ScansMatchPointTests(cut, -2, 12));
  // Row y holds the units with x below y. Row 0 is therefore empty, and rows 1 to 9 differ in
  // width and cannot merge, giving nine scans.
  EXPECT_EQ(Scans(cut).size(), 9u);

  const Region whole(&diagonalPath);
  EXPECT_FALSE(whole.IsEmpty());
  RectF rect;
  INT count = 1;
  // The refusal is for the amount of detail, so it is reported apart from a buffer that is merely
  // too small. IsEmpty above still answers for the same region.
  EXPECT_EQ(whole.GetRegionScans(nullptr, &rect, &count), Gdiplus::ValueOverflow);
}

TEST(Region, BadInputNeverCrashes) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The cast picks the path overload. A null path makes an empty region here but is an error when
  // combined.
  Region region(static_cast<const GraphicsPath*>(nullptr));
  EXPECT_TRUE(region.IsEmpty());
  EXPECT_EQ(region.Union(static_cast<const GraphicsPath*>(nullptr)), Gdiplus::InvalidParameter);
  region.Union(RectF(nan, 0, 10, 10));
  region.Union(RectF(0, 0, 1e30f, 1e30f));
  region.Xor(RectF(-1e30f, -1e30f, 1e30f, 1e30f));
  // Results are dropped on purpose here and below; the calls only have to return.
  Scans(region);
  RegionBounds(region);

  GraphicsPath poisoned;
  poisoned.AddRectangle(RectF(0, 0, 10, 10));
  const Gdiplus::Matrix nanMatrix(nan, 0, 0, 1, 0, 0);
  poisoned.Transform(&nanMatrix);
  Region fromPoison(&poisoned);
  fromPoison.IsVisible(1, 1);
  Scans(fromPoison);
  Scans(fromPoison, &nanMatrix);

  // Deeply nested combinations evaluate without recursion.
  Region nested(RectF(0, 0, 1, 1));
  // Each step wraps the whole previous region as the operand of a new Xor, so the nesting deepens
  // with every pass.
  for (int i = 0; i < 200; ++i) {
    Region step(RectF(float(i), 0, 1, 1));
    step.Xor(&nested);
    nested = step;
  }
  EXPECT_FALSE(nested.IsInfinite());
  nested.IsVisible(0.5f, 0.5f);
  RegionBounds(nested);
}

TEST(Region, TranslateAndTransformMoveTheAreaAndKeepInfinity) {
  Gdiplus::Region region(Gdiplus::RectF(0, 0, 10, 10));
  // The square moves to x 5 to 15 and y 2 to 12. The turn then carries the sample (14.5, 11.5) to
  // (-11.5, 14.5).
  ASSERT_EQ(region.Translate(5, 2), Gdiplus::Ok);
  EXPECT_TRUE(region.IsVisible(14.5f, 11.5f));
  EXPECT_FALSE(region.IsVisible(4.5f, 1.5f));
  Gdiplus::Matrix turn;
  turn.Rotate(90);
  ASSERT_EQ(region.Transform(&turn), Gdiplus::Ok);  // (x, y) -> (-y, x)
  EXPECT_TRUE(region.IsVisible(-11.5f, 14.5f));
  EXPECT_EQ(region.Transform(nullptr), Gdiplus::InvalidParameter);
  // Clone hands over ownership, hence the unique_ptr.
  std::unique_ptr<Gdiplus::Region> copy(region.Clone());
  EXPECT_TRUE(copy->IsVisible(-11.5f, 14.5f));
  Gdiplus::Region infinite;
  infinite.Transform(&turn);
  EXPECT_TRUE(infinite.IsInfinite());
}

}  // namespace
