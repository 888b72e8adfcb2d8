// The graph's own check: a graph as a build leaves it passes, and one whose
// links were broken afterwards stops the strict build.
#include <gtest/gtest.h>

#include <vector>

#include "model/connect/OrthogonalVisibilityGraph.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Two ends on either side of one box: lines of sight pass above, below and
// beside it.
class VisibilityGraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_begin = m_graph.AddConnectorEnd(PointF(0, 50), RouteDirections::kRight);
    m_end = m_graph.AddConnectorEnd(PointF(200, 50), RouteDirections::kLeft);
    ASSERT_TRUE(m_graph.Build({RectF(80, 20, 40, 60)}));
  }

  OrthogonalVisibilityGraph m_graph;
  OrtVertex* m_begin = nullptr;
  OrtVertex* m_end = nullptr;
};

TEST_F(VisibilityGraphTest, BuiltGraphKeepsItsPromises) {
  ASSERT_FALSE(m_begin->edges.empty());
  ASSERT_FALSE(m_end->edges.empty());
  m_graph.Validate();
}

#ifdef QUILLO_ASSERTIONS
using VisibilityGraphDeathTest = VisibilityGraphTest;

TEST_F(VisibilityGraphDeathTest, EdgeListedOnOneSideOnlyIsCaught) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  m_begin->edges.clear();
  EXPECT_DEATH(m_graph.Validate(), "assertion failed: std::find\\(end->edges");
}

TEST_F(VisibilityGraphDeathTest, EndLeavingAgainstItsDirectionsIsCaught) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  m_begin->directions = RouteDirections::kLeft;
  EXPECT_DEATH(m_graph.Validate(), "assertion failed: end->kind != OrtVertex::kConnectorEnd");
}
#endif

}  // namespace
