/*
 * Converts wide text to a UTF-8 path and back, using characters that take two and three bytes.
 */
#include "platform/core/Paths.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, WidePathsTravelAsUtf8WhateverTheLocale) {
  const std::wstring wide = L"/tmp/B\u00FCro/\u56FE.dgdx";
  const auto path = Platform::PathFromWide(wide);
  EXPECT_EQ(path.native(), "/tmp/B\xC3\xBCro/\xE5\x9B\xBE.dgdx");
  EXPECT_EQ(Platform::WideFromPath(path), wide);
}

}  // namespace
