/*
 * Checks a store of named values in sections that is filled in memory, saved to an XML file and
 * loaded back. Each read takes a fallback, which is returned when the section or name is missing
 * or, for a number, when the text is not entirely one.
 */
#include "app/shell/CRegistryFile.h"

#include <gtest/gtest.h>

#include "platform/testing/TestFolder.h"

namespace {

TEST(CRegistryFile, ValuesSurviveASaveAndALoad) {
  TestFolder folder;
  // Nothing here creates the config folder, so Save has to make it.
  const auto file = folder.Path() / "config" / "registry.xml";
  CRegistryFile written;
  written.WriteProfileInt(L"Settings", L"ShowDevTab", 1);
  written.WriteProfileInt(L"Settings", L"IsRTL", -4);
  written.WriteProfileString(L"Recent File List", L"File1", L"/home/u/\u00e9t\u00e9 <&>.dgdx");
  ASSERT_TRUE(written.Save(file));

  CRegistryFile read;
  ASSERT_TRUE(read.Load(file));
  EXPECT_EQ(read.GetProfileInt(L"Settings", L"ShowDevTab", 0), 1);
  EXPECT_EQ(read.GetProfileInt(L"Settings", L"IsRTL", 0), -4);
  EXPECT_EQ(read.GetProfileString(L"Recent File List", L"File1", L""), L"/home/u/\u00e9t\u00e9 <&>.dgdx");
}

TEST(CRegistryFile, MissingOrMalformedValuesGiveTheFallback) {
  CRegistryFile registry;
  // The trailing x spoils the whole value: the leading 30411 is not used and the read gives the
  // fallback 7.
  registry.WriteProfileString(L"Settings", L"Look", L"30411x");
  registry.WriteProfileString(L"Settings", L"Empty", L"");
  EXPECT_EQ(registry.GetProfileInt(L"Settings", L"Look", 7), 7);
  EXPECT_EQ(registry.GetProfileInt(L"Settings", L"Empty", 7), 7);
  EXPECT_EQ(registry.GetProfileInt(L"Settings", L"Missing", 7), 7);
  EXPECT_EQ(registry.GetProfileInt(L"Other", L"Look", 7), 7);
  EXPECT_EQ(registry.GetProfileString(L"Other", L"Look", L"fallback"), L"fallback");
}

TEST(CRegistryFile, ABrokenFileLoadsAsEmpty) {
  TestFolder folder;
  CRegistryFile registry;
  registry.WriteProfileInt(L"Settings", L"ShowDevTab", 1);
  for (const char* bytes : {"", "<Registry><Section Name=\"Settings\">", "<Other/>"}) {
    SCOPED_TRACE(bytes);
    EXPECT_FALSE(registry.Load(folder.Write("registry.xml", bytes)));
    // A failed load empties the store: the 1 written before the loop is already gone after the
    // first one.
    EXPECT_EQ(registry.GetProfileInt(L"Settings", L"ShowDevTab", 0), 0);
  }
  EXPECT_FALSE(registry.Load(folder.Path() / "missing.xml"));
}

}  // namespace
