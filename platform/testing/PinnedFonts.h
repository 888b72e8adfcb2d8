#pragma once
// The fixture of text tests: the fonts are those of fonts/pinned.conf beside
// this file (with the program's aliases), whose path the test's build passes
// as QUILLO_PINNED_FONTS, so that measures and pictures are the same on every
// machine that ran setup.
#include <gtest/gtest.h>

#include "platform/gdiplus/text/FontSystem.h"

class PinnedFonts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS)); }
};
