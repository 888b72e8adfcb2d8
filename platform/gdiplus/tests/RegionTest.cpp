/*
 * Checks regions built from rectangles and paths: how they combine, what their scans and bounds
 * are, and how matrices move them. Scans reduces a region to a list of whole-unit rectangles and
 * Bounds gives its extent, so most tests compare these with expected values and cross-check them
 * with IsVisible. A unit belongs to a scan when its integer sample point lies in the area, while
 * bounds keep their fractions.
 */
#include "platform/gdiplus/Region.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdiplus/Matrix.h"

namespace {

using Gdiplus::CombineMode;
using Gdiplus::GraphicsPath;
using Gdiplus::INT;
using Gdiplus::RectF;
using Gdiplus::Region;

std::vector<RectF> Scans(const Region& region, const Gdiplus::Matrix* matrix = nullptr) {
  // The count must be taken with the same matrix as the scans, since the matrix changes them.
  // GetRegionScans then receives the count as the capacity of the buffer, and the vector is cut to
  // the number it leaves there.
  INT count = static_cast<INT>(region.GetRegionScansCount(matrix));
  std::vector<RectF> rects(count);
  if (count > 0) {
    EXPECT_EQ(region.GetRegionScans(matrix, rects.data(), &count), Gdiplus::Ok);
  }
  rects.resize(count);
  return rects;
}

RectF Bounds(const Region& region) {
  RectF bounds;
  region.GetBounds(&bounds);
  return bounds;
}

struct CombineCase {
  CombineMode mode;
  std::vector<RectF> scans;
  RectF bounds;
};

TEST(Region, CombinesRectanglesIntoBandsOfWholeUnits) {
  const RectF a(0, 0, 10, 10), b(5, 5, 10, 10);
  // Scans come in bands from top to bottom, and from left to right within a band. For the union,
  // rows 0 to 5 hold only a, rows 5 to 10 merge both into 0 to 15, and rows 10 to 15 hold only b.
  // Exclude leaves a without b, Complement b without a.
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
      case Gdiplus::CombineModeUnion: region.Union(b); break;
      case Gdiplus::CombineModeIntersect: region.Intersect(b); break;
      case Gdiplus::CombineModeXor: region.Xor(b); break;
      case Gdiplus::CombineModeExclude: region.Exclude(b); break;
      default: region.Complement(b); break;
    }
    const std::vector<RectF> scans = Scans(region);
    ASSERT_EQ(scans.size(), c.scans.size()) << c.mode;
    for (size_t i = 0; i < scans.size(); ++i) EXPECT_EQ(scans[i], c.scans[i]) << c.mode << " " << i;
    EXPECT_EQ(Bounds(region), c.bounds) << c.mode;
    // Point tests agree with the scans at unit samples.
    for (int y = -1; y <= 16; ++y) {
      for (int x = -1; x <= 16; ++x) {
        bool scanned = false;
        for (const RectF& r : scans) scanned = scanned || r.Contains(float(x), float(y));
        EXPECT_EQ(region.IsVisible(float(x), float(y)), scanned) << c.mode << " " << x << "," << y;
      }
    }
  }
}

TEST(Region, EdgesFollowTheRectangleRuleAndFractionsSnapToUnits) {
  const Region region(RectF(0.5f, 0.5f, 10, 5));
  EXPECT_TRUE(region.IsVisible(0.5f, 0.5f));
  EXPECT_FALSE(region.IsVisible(10.5f, 0.5f));
  EXPECT_FALSE(region.IsVisible(0.5f, 5.5f));
  // The area runs from 0.5 to 10.5 and 0.5 to 5.5. Integer samples inside are x = 1 to 10 and y =
  // 1 to 5, hence ten columns and five rows starting at 1.
  EXPECT_EQ(Scans(region), (std::vector<RectF>{{1, 1, 10, 5}}));
  EXPECT_EQ(Bounds(region), RectF(0.5f, 0.5f, 10, 5));
  EXPECT_TRUE(Region(RectF(0.2f, 0.2f, 0.5f, 0.5f)).IsEmpty());  // no whole-unit sample inside
  // This rectangle overlaps the area at sample (10, 5); the next one starts at 11, past the right
  // edge.
  EXPECT_TRUE(region.IsVisible(RectF(10, 5, 3, 3)));
  EXPECT_FALSE(region.IsVisible(RectF(11, 0, 3, 3)));
}

TEST(Region, InfiniteAndEmptyFoldAway) {
  Region region;
  EXPECT_TRUE(region.IsInfinite());
  EXPECT_FALSE(region.IsEmpty());
  EXPECT_TRUE(region.IsVisible(-1e6f, 1e6f));
  // An infinite region reports finite bounds, from -2^22 with a side of 2^23.
  EXPECT_EQ(Bounds(region), RectF(-4194304, -4194304, 8388608, 8388608));
  // Taking away an empty rectangle must leave the region recognised as infinite.
  region.Exclude(RectF(0, 0, 0, 0));
  EXPECT_TRUE(region.IsInfinite());
  region.Exclude(RectF(0, 0, 10, 10));
  EXPECT_FALSE(region.IsInfinite());
  EXPECT_FALSE(region.IsVisible(5, 5));
  EXPECT_TRUE(region.IsVisible(10, 5));
  const Region infinite;
  region.Union(&infinite);
  EXPECT_TRUE(region.IsInfinite());
  region.Intersect(RectF(1, 2, 3, 4));
  EXPECT_EQ(Scans(region), (std::vector<RectF>{{1, 2, 3, 4}}));

  region.MakeEmpty();
  EXPECT_TRUE(region.IsEmpty());
  EXPECT_EQ(Bounds(region), RectF());
  EXPECT_TRUE(Scans(region).empty());
  region.Union(RectF(0, 0, 2, 2));
  EXPECT_FALSE(region.IsEmpty());
  region.Intersect(RectF(5, 5, 2, 2));  // disjoint
  EXPECT_TRUE(region.IsEmpty());
  EXPECT_EQ(Bounds(region), RectF());
}

TEST(Region, PathsFillInTheirModeAndScanConsistently) {
  GraphicsPath circle;
  circle.AddEllipse(0, 0, 20, 20);
  Region region(&circle);
  EXPECT_TRUE(region.IsVisible(10, 10));
  // (1, 1) is about 12.7 from the centre, outside the radius of 10 though inside the bounding
  // square.
  EXPECT_FALSE(region.IsVisible(1, 1));
  const std::vector<RectF> scans = Scans(region);
  double area = 0;
  for (const RectF& r : scans) {
    area += r.Width * r.Height;
    // The first and last units of each scan are inside and the units just left and right of it are
    // outside, so scans neither overshoot nor split a run. The sum comes near pi * 100, about 314,
    // with room for the stepped edge.
    EXPECT_TRUE(region.IsVisible(r.X, r.Y));
    EXPECT_TRUE(region.IsVisible(r.GetRight() - 1, r.GetBottom() - 1));
    EXPECT_FALSE(region.IsVisible(r.GetRight(), r.Y));
    EXPECT_FALSE(region.IsVisible(r.X - 1, r.Y));
  }
  EXPECT_NEAR(area, M_PI * 100, 15);
  EXPECT_EQ(Bounds(region), RectF(0, 0, 20, 20));

  // Two overlapping squares in one path: alternate leaves the overlap out.
  GraphicsPath squares;
  squares.AddRectangle(RectF(0, 0, 10, 10));
  squares.AddRectangle(RectF(5, 0, 10, 10));
  EXPECT_EQ(Scans(Region(&squares)), (std::vector<RectF>{{0, 0, 5, 10}, {10, 0, 5, 10}}));
  // Both squares run in the same direction, so winding fills the overlap from 5 to 10 and one scan
  // remains.
  squares.SetFillMode(Gdiplus::FillModeWinding);
  EXPECT_EQ(Scans(Region(&squares)), (std::vector<RectF>{{0, 0, 15, 10}}));
}

TEST(Region, ScansFollowTheMatrix) {
  Region region(RectF(0, 0, 10, 10));
  Gdiplus::Matrix turn;
  turn.Rotate(90);
  // The turn maps (x, y) to (-y, x), so the square moves to x from -10 to 0.
  EXPECT_EQ(Scans(region, &turn), (std::vector<RectF>{{-10, 0, 10, 10}}));
  const Gdiplus::Matrix scale(2, 0, 0, -1, 1, 0);
  // x becomes 2x + 1, from 1 to 21, and y changes sign; the scan still has positive width and
  // height, with its top at -10.
  EXPECT_EQ(Scans(region, &scale), (std::vector<RectF>{{1, -10, 20, 10}}));
  INT small = 0;
  RectF one;
  // A capacity of 0 is too small for the single scan.
  EXPECT_EQ(region.GetRegionScans(nullptr, &one, &small), Gdiplus::InsufficientBuffer);
}

TEST(Region, BadInputNeverCrashes) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The cast picks the path overload for a null pointer. Such a region is empty, while Union
  // reports the null as an error.
  Region region(static_cast<const GraphicsPath*>(nullptr));
  EXPECT_TRUE(region.IsEmpty());
  EXPECT_EQ(region.Union(static_cast<const GraphicsPath*>(nullptr)), Gdiplus::InvalidParameter);
  // From here most results are ignored: the calls need only return with NaN and huge coordinates.
  region.Union(RectF(nan, 0, 10, 10));
  region.Union(RectF(0, 0, 1e30f, 1e30f));
  region.Xor(RectF(-1e30f, -1e30f, 1e30f, 1e30f));
  Scans(region);
  Bounds(region);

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
  // Each pass xors a new unit square with everything gathered so far and copies the result back,
  // so the combination grows one level deeper each time.
  for (int i = 0; i < 200; ++i) {
    Region step(RectF(float(i), 0, 1, 1));
    step.Xor(&nested);
    nested = step;
  }
  EXPECT_FALSE(nested.IsInfinite());
  nested.IsVisible(0.5f, 0.5f);
  Bounds(nested);
}

TEST(Region, TranslateAndTransformMoveTheAreaAndKeepInfinity) {
  Gdiplus::Region region(Gdiplus::RectF(0, 0, 10, 10));
  ASSERT_EQ(region.Translate(5, 2), Gdiplus::Ok);
  // The area is now 5 to 15 by 2 to 12. After the turn, (14.5, 11.5) is found at (-11.5, 14.5).
  EXPECT_TRUE(region.IsVisible(14.5f, 11.5f));
  EXPECT_FALSE(region.IsVisible(4.5f, 1.5f));
  Gdiplus::Matrix turn;
  turn.Rotate(90);
  ASSERT_EQ(region.Transform(&turn), Gdiplus::Ok);  // (x, y) -> (-y, x)
  EXPECT_TRUE(region.IsVisible(-11.5f, 14.5f));
  // The refused call must leave the region as it was, which the check on the clone also confirms.
  EXPECT_EQ(region.Transform(nullptr), Gdiplus::InvalidParameter);
  std::unique_ptr<Gdiplus::Region> copy(region.Clone());
  EXPECT_TRUE(copy->IsVisible(-11.5f, 14.5f));
  Gdiplus::Region infinite;
  infinite.Transform(&turn);
  EXPECT_TRUE(infinite.IsInfinite());
}

}  // namespace
