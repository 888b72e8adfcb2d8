/*
 * Checks that two generated identifiers differ and carry the version and variant bits of random
 * GUIDs, reading the top bits of Data3 and Data4[0].
 */
#include "platform/core/Guid.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

TEST(Guid, EveryCallGivesANewRandomIdentifier) {
  const auto first = Platform::NewGuid();
  const auto second = Platform::NewGuid();
  ASSERT_TRUE(first && second);
  EXPECT_NE(std::memcmp(&*first, &*second, sizeof(Platform::Guid)), 0);
  EXPECT_EQ(first->Data3 >> 12, 4) << "the version of random identifiers";
  EXPECT_EQ(first->Data4[0] >> 6, 2) << "the variant of standard identifiers";
}

}  // namespace
