// The router's step, its gaps and the org mode.
#include <gtest/gtest.h>

#include "model/connect/DGRouter.h"

namespace {

TEST(RouterSettingsTest, GapsAreFractionsOfTheStepWithChannelsOf1Point4Gaps) {
  const DGRouter router(nullptr, 32);
  const RouteGaps& gaps = router.GetGaps();
  const float distances[4] = {32, 16, 8, 4};
  // Each limit is 1.4 times the distance at its index, from 32 * 1.4 = 44.8 down to 4 * 1.4 = 5.6,
  // written out as floats because EXPECT_EQ allows no tolerance.
  const float limits[4] = {44.799999237060546875f, 22.3999996185302734375f, 11.19999980926513671875f,
                           5.599999904632568359375f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(gaps.distance[i], distances[i]);
    EXPECT_EQ(gaps.limit[i], limits[i]);
  }
}

TEST(RouterSettingsTest, SettingTheCurrentStepKeepsTheOrgMode) {
  DGRouter router(nullptr, 32);
  router.SetOrtStepDist(32, true);
  EXPECT_FALSE(router.IsOrgCon());
  router.SetOrtStepDist(40, true);
  EXPECT_TRUE(router.IsOrgCon());
  EXPECT_EQ(router.GetGaps().distance[1], 20);
  // The step is already 40, so the false is ignored here just as the true was at 32.
  router.SetOrtStepDist(40, false);
  EXPECT_TRUE(router.IsOrgCon());
  router.ClearOrtVisGraph();
  EXPECT_FALSE(router.IsOrgCon());
}

TEST(RouterSettingsTest, CopyKeepsStepAndMode) {
  DGRouter router(nullptr, 24);
  // A new router starts with the mode off, so the copy can have it only from its source.
  router.SetAsOrgCon();
  const DGRouter copy(router);
  EXPECT_EQ(copy.GetStepDist(), 24);
  EXPECT_TRUE(copy.IsOrgCon());
}

}  // namespace
