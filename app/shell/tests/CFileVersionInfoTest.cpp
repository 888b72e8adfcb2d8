// The version records of the program's modules and the file that lists
// them beside the program.
#include "app/shell/CFileVersionInfo.h"

#include <gtest/gtest.h>

#include "app/shell/CEditorApp.h"
#include "platform/core/Folders.h"
#include "platform/core/ProfileString.h"
#include "platform/core/Utf.h"
#include "platform/testing/TestFolder.h"

namespace {

TEST(CFileVersionInfoTest, LoadedModulesOfTheProjectHaveTheBuildsVersion) {
  // The program itself, and the model library this binary has loaded.
  for (const wchar_t* module : {L"quillo.exe", L"Shapewell.dll", L"SHAPEWELL.DLL"}) {
    CFileVersionInfo info;
    ASSERT_TRUE(info.Create(module)) << Platform::WideToUtf8(module);
    EXPECT_TRUE(info.IsValid());
    EXPECT_EQ(info.GetFixedFileInfo().dwSignature, CFileVersionInfo::kSignature);
    EXPECT_EQ(info.GetFileVersionText(), L"7.9.0.0");
    // The high word holds the major number and the low word the minor one, so 7.9 is 7 * 65536 + 9
    // = 458761.
    EXPECT_EQ(info.GetFixedFileInfo().dwFileVersionMS, (7u << 16) | 9u);
    EXPECT_NE(info.GetTranslation(), 0u);
  }
}

TEST(CFileVersionInfoTest, ModulesWithoutARecordAreReset) {
  CFileVersionInfo info;
  // A valid record is loaded first so that the first failing Create below has something to clear;
  // a fresh object could not show that.
  ASSERT_TRUE(info.Create(L"quillo.exe"));
  for (const wchar_t* module : {L"VurIzu.dll", L"Updater.exe", L"Glimpser.dll", L"", L"libc.so.6"}) {
    EXPECT_FALSE(info.Create(module)) << Platform::WideToUtf8(module);
    EXPECT_FALSE(info.IsValid());
    EXPECT_EQ(info.GetFileVersionText(), L"0.0.0.0");
    EXPECT_EQ(info.GetTranslation(), 0u);
  }
  ASSERT_TRUE(info.Create(L"quillo.exe"));
  // A null name is refused without clearing the object, unlike the empty and unknown names above,
  // which reset it.
  EXPECT_FALSE(info.Create(nullptr));
  EXPECT_TRUE(info.IsValid()) << "a null name leaves the object as it was";
}

TEST(CFileVersionInfoTest, TheVersionFileListsEachModule) {
  TestFolder program;
  // WriteVersionInfo writes to the program folder, so that is pointed at the test's own folder
  // before the first write.
  Platform::SetProgramFolder(program.Path());
  program.Write("VersionInfo.txt", "[VersionInfo]\r\nquillo.exe=1.0.0.0\r\n[Other]\r\nkept=1\r\n");
  for (const wchar_t* module : {L"quillo.exe", L"Shapewell.dll", L"VurIzu.dll"})
    EXPECT_TRUE(CEditorApp::WriteVersionInfo(module));
  // Cleared before the checks so that the setting does not outlast the test.
  Platform::SetProgramFolder({});
  EXPECT_EQ(
      TestFolder::Read(program.Path() / "VersionInfo.txt"),
      "[VersionInfo]\r\nquillo.exe=7.9.0.0\r\nShapewell.dll=7.9.0.0\r\nVurIzu.dll=0.0.0.0\r\n[Other]\r\nkept=1\r\n");
}

}  // namespace
