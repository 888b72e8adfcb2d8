#pragma once
// The fixture of text tests: the fonts are those of tests/data/fonts/
// pinned.conf (with the program's aliases), so that measures and pictures
// are the same on every machine that ran setup.
#include <gtest/gtest.h>

#include <string>

#include "platform/gdiplus/FontSystem.h"

class PinnedFonts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_TEST_DATA_DIR "/fonts/pinned.conf"));
  }
  static std::wstring TestDataDir() { return L"" QUILLO_TEST_DATA_DIR; }
};
