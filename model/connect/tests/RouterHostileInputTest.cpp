// Routes from damaged input: ends that are not numbers, pages far beyond
// the graph-size limit, routes of one point or of very many.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/connect/DGConnectLine.h"
#include "model/connect/tests/RouterPage.h"
#include "model/document/page/DGPage.h"

using Gdiplus::PointF;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST_F(RouterPage, EndsThatAreNotFinitePointsTakeOneCorner) {
  AddBox({100, 100, 50, 50});
  for (const PointF bad : {PointF(kNaN, 10), PointF(10, kNaN), PointF(kInfinity, 0), PointF(0, -kInfinity)}) {
    for (DGConLineType type : {eConLineRightAngle, eConLineCurve}) {
      const std::vector<PointF> route = Route(Free(bad), Free({300, 300}), type);
      EXPECT_LE(route.size(), 7u);
      const std::vector<PointF> back = Route(Free({300, 300}), Free(bad), type);
      EXPECT_LE(back.size(), 7u);
    }
  }
}

// Ends and shapes at the far edge of the float range: sums overflow to
// infinity on the way, and the router still answers.
TEST_F(RouterPage, EndsFarApartStillGetARoute) {
  constexpr float kFar = 3e38f;
  AddBox({-1e38f, -1e38f, 2e38f, 2e38f});
  AddBox({0, 0, 100, 100});
  for (DGConLineType type : {eConLineRightAngle, eConLineCurve}) {
    const std::vector<PointF> route = Route(Free({-kFar, -kFar}), Free({kFar, kFar}), type);
    ASSERT_GE(route.size(), 2u);
    EXPECT_EQ(route.front(), PointF(-kFar, -kFar));
  }
}

TEST_F(RouterPage, ShapesOfNoSizeOrNoNumberAreNoObstacles) {
  AddBox({200, 100, 0, 0});
  AddBox({200, 100, kNaN, 50});
  const DGConnectTo begin = Free({100, 100});
  const DGConnectTo end = Free({400, 120});
  EXPECT_TRUE(IsClearRightAngleRoute(Route(begin, end), begin, end));
}

// Fifty thousand shapes in the routing area: the router counts them and
// falls back instead of sweeping them.
TEST_F(RouterPage, PageOfFiftyThousandShapesTakesOneCorner) {
  for (int i = 0; i < 50000; ++i)
    AddBox({static_cast<float>(150 + (i % 250) * 3), static_cast<float>(150 + (i / 250) * 3), 2, 2});
  const std::vector<PointF> route = Route(Free({100, 100}), Free({1000, 900}));
  EXPECT_EQ(route, (std::vector<PointF>{{100, 100}, {1000, 100}, {1000, 900}}));
}

TEST_F(RouterPage, CleaningCopesWithRoutesOfOnePointAndOfVeryMany) {
  std::vector<PointF> one{{1, 1}};
  DGConnectLine::RemoveInvalidPoints(&m_page, one, true, true, eConLineRightAngle);
  EXPECT_EQ(one, (std::vector<PointF>{{1, 1}}));
  std::vector<PointF> many;
  for (int i = 0; i < 100000; ++i) many.emplace_back(static_cast<float>(i / 2), static_cast<float>((i + 1) / 2));
  const std::vector<PointF> before = many;
  DGConnectLine::RemoveInvalidPoints(&m_page, many, false, false, eConLineRightAngle);
  EXPECT_EQ(many, before);
  // Up to the cap a staircase of jogs too short to see is cleaned until
  // every step is long enough to see.
  many.resize(4096);
  DGConnectLine::RemoveInvalidPoints(&m_page, many, false, false, eConLineRightAngle);
  const float shortest = m_page.GetPickDist(ePickConLineMin);
  ASSERT_GE(many.size(), 2u);
  for (std::size_t i = 1; i < many.size(); ++i)
    EXPECT_GE(std::fmax(std::fabs(many[i].X - many[i - 1].X), std::fabs(many[i].Y - many[i - 1].Y)), shortest);
}

TEST_F(RouterPage, CleaningRoutesWithPointsThatAreNotNumbersEnds) {
  for (DGConLineType type : {eConLineRightAngle, eConLineStraight}) {
    std::vector<PointF> route{{0, 0}, {kNaN, 50}, {100, kNaN}, {100, 100}, {kInfinity, 100}};
    DGConnectLine::RemoveInvalidPoints(&m_page, route, false, false, type);
    EXPECT_FALSE(route.empty());
  }
}

}  // namespace
