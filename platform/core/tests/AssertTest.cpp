// A broken contract stops the strict build where it is broken and names the
// place and the condition; a kept one costs nothing and changes nothing.
#include "platform/core/Assert.h"

#include <gtest/gtest.h>

namespace {

int IndexChecked(int index, int count) {
  QUILLO_ASSERT(index >= 0 && index < count);
  return index;
}

TEST(AssertTest, KeptContractLetsTheCallGoOn) { EXPECT_EQ(IndexChecked(2, 3), 2); }

#ifdef QUILLO_ASSERTIONS
TEST(AssertDeathTest, BrokenContractAbortsWithFileLineAndCondition) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(IndexChecked(3, 3), "Assert(Test)?\\.cpp:[0-9]+: assertion failed: index >= 0 && index < count");
}
#else
TEST(AssertTest, ConditionIsNotEvaluatedOutsideTheStrictBuild) {
  int evaluations = 0;
  QUILLO_ASSERT(++evaluations > 0);
  EXPECT_EQ(evaluations, 0);
}
#endif

}  // namespace
