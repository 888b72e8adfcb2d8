// The sorted alignment positions answer as a walk over the positions in the
// order given would: the nearest within reach, the first given of equally
// near ones, nothing for positions or edges that are no number.
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "model/tools/AlignmentIndex.h"

namespace {

constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();
constexpr float kEndless = std::numeric_limits<float>::infinity();

// The walk the index stands in for.
std::optional<float> NearestByWalk(const std::vector<float>& positions, float edge, float reach) {
  float best = reach;
  std::optional<float> found;
  for (const float x : positions) {
    const float d = x - edge;
    if (std::fabs(d) < std::fabs(best)) {
      best = d;
      found = x;
    }
  }
  return found;
}

struct NearestCase {
  const char* name;
  std::vector<float> positions;
  float edge;
  float reach;
  std::optional<float> expected;
};

TEST(AlignmentIndexTest, FindsWhatAWalkInTheGivenOrderFinds) {
  const NearestCase cases[] = {
      {"nearest of several", {100, 140, 120, 10}, 123, 5, 120},
      {"equally near: the first given, above", {126, 120}, 123, 5, 126},
      {"equally near: the first given, below", {120, 126}, 123, 5, 120},
      {"exactly at the reach is out", {128}, 123, 5, std::nullopt},
      {"a negative reach reaches as far", {121}, 123, -5, 121},
      {"nothing near", {10, 500}, 123, 5, std::nullopt},
      {"no positions", {}, 123, 5, std::nullopt},
      {"positions that are no number are passed over", {kNoNumber, 124, kNoNumber}, 123, 5, 124},
      {"an edge that is no number meets nothing", {124}, kNoNumber, 5, std::nullopt},
      {"endless positions are never within reach", {kEndless, -kEndless}, 123, 5, std::nullopt},
      {"an endless edge meets nothing", {kEndless, 3e38f}, kEndless, kEndless, std::nullopt},
      {"duplicates answer alike", {130, 122, 122, 124}, 123, 5, 122},
  };
  for (const NearestCase& c : cases) {
    AlignmentIndex index;
    index.Assign(c.positions);
    EXPECT_EQ(index.Nearest(c.edge, c.reach), c.expected) << c.name;
    EXPECT_EQ(NearestByWalk(c.positions, c.edge, c.reach), c.expected) << c.name << " (the walk)";
  }
}

TEST(AlignmentIndexTest, PositionsThatRoundToEqualDistancesKeepTheOrderGiven) {
  // Far from zero neighbouring floats are 2 apart at 2^24 and more, so
  // several positions lie at the same rounded distance from the edge.
  const float edge = 16777216.0f;
  std::vector<float> positions;
  for (int i = 12; i >= -12; --i) positions.push_back(edge + static_cast<float>(i) * 0.75f);
  AlignmentIndex index;
  index.Assign(positions);
  for (const float reach : {1.0f, 3.0f, 9.0f})
    EXPECT_EQ(index.Nearest(edge + 0.5f, reach), NearestByWalk(positions, edge + 0.5f, reach)) << reach;
}

TEST(AlignmentIndexTest, AssigningAgainForgetsThePositionsBefore) {
  AlignmentIndex index;
  index.Assign({100});
  index.Assign({300});
  EXPECT_EQ(index.Nearest(101, 5), std::nullopt);
  EXPECT_EQ(index.Nearest(301, 5), 300);
  index.Clear();
  EXPECT_EQ(index.Nearest(301, 5), std::nullopt);
}

}  // namespace
