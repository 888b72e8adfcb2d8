// Routes cleaned before they are stored: points in the middle of straight
// runs, duplicates and jogs too short to see go; a glued begin keeps its
// place.
#include <gtest/gtest.h>

#include <vector>

#include "model/connect/DGConnectLine.h"
#include "model/document/page/DGPage.h"
#include "model/testing/GeometryPredicates.h"

using Gdiplus::PointF;
using Points = std::vector<PointF>;

namespace {

// Reaches the single-jog step, which only the cleaning itself calls.
struct JogRemover : DGConnectLine {
  using DGConnectLine::RemoveInvalidPoint;
};

struct JogCase {
  const char* name;
  Points route;
  bool beginGlued;
  bool endGlued;
  bool changed;
  Points expected;
};

class RemoveInvalidPointTest : public ::testing::TestWithParam<JogCase> {};

// Segments shorter than 5 are jogs.
TEST_P(RemoveInvalidPointTest, RemovesTheFirstShortSegment) {
  const JogCase& row = GetParam();
  Points route = row.route;
  EXPECT_EQ(JogRemover::RemoveInvalidPoint(route, 5, row.beginGlued, row.endGlued), row.changed);
  EXPECT_EQ(route, row.changed ? row.expected : row.route);
}

INSTANTIATE_TEST_SUITE_P(
    Jogs, RemoveInvalidPointTest,
    ::testing::Values(
        JogCase{"MiddleJog",
                {{0, 0}, {0, 40}, {3, 40}, {3, 80}, {60, 80}},
                false,
                false,
                true,
                {{0, 0}, {0, 80}, {60, 80}}},
        JogCase{"NoJog", {{0, 0}, {0, 40}, {30, 40}, {30, 80}}, false, false, false, {}},
        // Both ends glued: only routes of five points or more.
        JogCase{"GluedFourPoints", {{0, 0}, {0, 40}, {3, 40}, {3, 80}}, true, true, false, {}},
        // A jog at the end: the corner before it comes in line with the end.
        JogCase{"LastSegment", {{0, 0}, {0, 40}, {50, 40}, {50, 42}}, false, false, true, {{0, 0}, {0, 42}, {50, 42}}},
        // A free begin moves in line with the leg after the jog.
        JogCase{"LastButOne", {{0, 0}, {0, 40}, {3, 40}, {3, 80}}, false, false, true, {{3, 0}, {3, 80}}},
        // A glued begin keeps its place; the end comes in line with the
        // first corner.
        JogCase{"LastButOneGluedBegin", {{0, 0}, {0, 40}, {3, 40}, {3, 80}}, true, false, true, {{0, 0}, {0, 80}}},
        JogCase{"LastGluedBegin", {{0, 0}, {40, 0}, {40, 3}}, true, false, true, {{0, 0}, {40, 0}}},
        // With three points and a short first segment the begin itself moves.
        JogCase{"FirstOfThree", {{0, 0}, {3, 0}, {3, 50}}, false, false, true, {{3, 0}, {3, 50}}}),
    [](const ::testing::TestParamInfo<JogCase>& row) { return row.param.name; });

class RemoveInvalidPointsTest : public ::testing::Test {
 protected:
  RemoveInvalidPointsTest() : m_page(*new DGPage(nullptr)) {
    m_page.AddRef();
    m_shortest = m_page.GetPickDist(ePickConLineMin);
  }
  ~RemoveInvalidPointsTest() override { m_page.Release(); }

  DGPage& m_page;
  float m_shortest;
};

TEST_F(RemoveInvalidPointsTest, CollinearPointWithinAHundredthGoes) {
  Points route{{0, 0}, {0, 50}, {0.005f, 50}, {100, 50}};
  DGConnectLine::RemoveInvalidPoints(&m_page, route, true, true, eConLineRightAngle);
  EXPECT_EQ(route, (Points{{0, 0}, {0.005f, 50}, {100, 50}}));
}

TEST_F(RemoveInvalidPointsTest, JogShorterThanThePickDistanceGoes) {
  const float jog = m_shortest / 2;
  Points route{{0, 0}, {0, 100}, {jog, 100}, {jog, 200}, {300, 200}};
  DGConnectLine::RemoveInvalidPoints(&m_page, route, false, false, eConLineRightAngle);
  EXPECT_EQ(route, (Points{{0, 0}, {0, 200}, {300, 200}}));
}

TEST_F(RemoveInvalidPointsTest, DuplicateEndGoesAndItsPredecessorEnds) {
  Points route{{0, 0}, {50, 50}, {50.001f, 50.001f}};
  DGConnectLine::RemoveInvalidPoints(&m_page, route, true, true, eConLineRightAngle);
  EXPECT_EQ(route, (Points{{0, 0}, {50, 50}}));
}

// A straight route is judged in the frame of its first segment, within 1.
TEST_F(RemoveInvalidPointsTest, StraightRouteLosesPointsOnItsLine) {
  Points route{{0, 0}, {100, 100}, {150.3f, 150}, {300, 300}, {300, 400}};
  DGConnectLine::RemoveInvalidPoints(&m_page, route, false, false, eConLineStraight);
  ASSERT_EQ(route.size(), 3u);
  EXPECT_TRUE(PointNear(route[0], PointF(0, 0)));
  EXPECT_TRUE(PointNear(route[1], PointF(300, 300), 0.01f));
  EXPECT_TRUE(PointNear(route[2], PointF(300, 400), 0.01f));
}

TEST_F(RemoveInvalidPointsTest, CurvedAndShortRoutesStay) {
  const Points curve{{0, 0}, {0, 0}, {0, 50}, {0, 100}};
  Points route = curve;
  DGConnectLine::RemoveInvalidPoints(&m_page, route, false, false, eConLineCurve);
  EXPECT_EQ(route, curve);
  Points two{{0, 0}, {0, 0}};
  DGConnectLine::RemoveInvalidPoints(&m_page, two, false, false, eConLineRightAngle);
  EXPECT_EQ(two, (Points{{0, 0}, {0, 0}}));
  Points unpaged = curve;
  DGConnectLine::RemoveInvalidPoints(nullptr, unpaged, false, false, eConLineRightAngle);
  EXPECT_EQ(unpaged, curve);
}

}  // namespace
