#include "platform/core/CrtRandom.h"

#include <gtest/gtest.h>

namespace {

// The runtime's documented sequence for the default seed 1 and for seed 42.
TEST(CrtRandom, RepeatsTheRuntimeSequence) {
  Platform::CrtSrand(1);
  EXPECT_EQ(Platform::CrtRand(), 41);
  EXPECT_EQ(Platform::CrtRand(), 18467);
  EXPECT_EQ(Platform::CrtRand(), 6334);
  Platform::CrtSrand(42);
  EXPECT_EQ(Platform::CrtRand(), 175);
  EXPECT_EQ(Platform::CrtRand(), 400);
}

TEST(CrtRandom, StaysInRange) {
  Platform::CrtSrand(7);
  for (int i = 0; i < 10000; ++i) {
    const int value = Platform::CrtRand();
    ASSERT_GE(value, 0);
    ASSERT_LE(value, Platform::kCrtRandMax);
  }
}

}  // namespace
