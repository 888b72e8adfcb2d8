/*
 * Checks reading INI values through a path that SetFileName stores once for the whole process, so
 * objects built before and after the call read the same file. A test that sets the path clears it
 * again at its end, because the first test expects that none is set.
 */
#include "app/shell/CConfigFile.h"

#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(CConfigFile, ReadsNothingBeforeAPathIsSet) {
  const CConfigFile file;
  EXPECT_EQ(file.ReadString(L"GENERAL", L"lang"), L"");
}

TEST(CConfigFile, EveryObjectReadsTheProcessWidePath) {
  TestFolder folder;
  const auto first = folder.Write("first.ini", "[GENERAL]\r\nlang=cn\r\nempty=\r\n");
  const auto second = folder.Write("second.ini", "[GENERAL]\r\nlang=de\r\n");
  const CConfigFile early;
  CConfigFile::SetFileName(Platform::WideFromPath(first));
  const CConfigFile late;
  EXPECT_EQ(early.ReadString(L"GENERAL", L"lang"), L"cn");
  EXPECT_EQ(late.ReadString(L"GENERAL", L"lang"), L"cn");
  EXPECT_EQ(late.ReadString(L"GENERAL", L"empty"), L"");
  EXPECT_EQ(late.ReadString(L"GENERAL", L"missing"), L"");
  EXPECT_EQ(late.ReadString(L"OTHER", L"lang"), L"");
  // A new path takes effect on the next read, even for an object built earlier: early goes from cn
  // to de.
  CConfigFile::SetFileName(Platform::WideFromPath(second));
  EXPECT_EQ(early.ReadString(L"GENERAL", L"lang"), L"de");
  CConfigFile::SetFileName(Platform::WideFromPath(folder.Path() / "missing.ini"));
  EXPECT_EQ(early.ReadString(L"GENERAL", L"lang"), L"");
  CConfigFile::SetFileName(L"");
}

TEST(CConfigFile, LongValuesAreCutToTheBuffer) {
  TestFolder folder;
  const auto path = folder.Write("long.ini", "[S]\nk=" + std::string(5000, 'v') + "\n");
  CConfigFile::SetFileName(Platform::WideFromPath(path));
  // The 5000 characters come back as 4095, one less than 4096.
  EXPECT_EQ(CConfigFile().ReadString(L"S", L"k"), std::wstring(4095, L'v'));
  CConfigFile::SetFileName(L"");
}

}  // namespace
