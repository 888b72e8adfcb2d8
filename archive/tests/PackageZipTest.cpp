#include "archive/PackageZip.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "archive/tests/ZipTestSupport.h"
#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// A package folder with its content-type list, one part in "ppt" and one in
// "ppt/slides".
class PackageZipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder.Write("package/[Content_Types].xml", "<Types/>");
    m_folder.Write("package/ppt/presentation.xml", "<p/>");
    m_folder.Write("package/ppt/slides/slide1.xml", "<s/>");
    m_folder.Write("package/stray.txt", "not named by the caller");
  }
  std::wstring Root() const { return Platform::WideFromPath(m_folder.Path() / "package") + L"/"; }
  fs::path Target() const { return m_folder.Path() / "out" / "deck.pptx"; }
  size_t EntriesBesideTarget() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(Target().parent_path()), {}));
  }

  TestFolder m_folder;
};

TEST_F(PackageZipTest, ZipsTheContentTypesFirstThenTheNamedFolders) {
  fs::create_directories(Target().parent_path());
  std::string reason;
  ASSERT_TRUE(ZipPackageFolder(Root(), {L"ppt"}, Platform::WideFromPath(Target()), reason)) << reason;
  const std::vector<std::pair<std::wstring, std::string>> entries = ReadZipEntries(Platform::WideFromPath(Target()));
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0], std::make_pair(std::wstring(L"[Content_Types].xml"), std::string("<Types/>")));
  EXPECT_EQ(entries[1].first, L"ppt/presentation.xml");
  EXPECT_EQ(entries[2].first, L"ppt/slides/slide1.xml");
  EXPECT_EQ(EntriesBesideTarget(), 1u) << "no scratch file is left";
}

TEST_F(PackageZipTest, AFailureLeavesTheOldTargetAndNoScratchFile) {
  fs::create_directories(Target().parent_path());
  m_folder.Write("out/deck.pptx", "the earlier export");
  std::string reason;
  EXPECT_FALSE(ZipPackageFolder(Root(), {L"ppt", L"docProps"}, Platform::WideFromPath(Target()), reason));
  EXPECT_NE(reason.find("docProps"), std::string::npos) << reason;
  EXPECT_EQ(TestFolder::Read(Target()), "the earlier export");
  EXPECT_EQ(EntriesBesideTarget(), 1u);

  fs::remove(m_folder.Path() / "package" / "[Content_Types].xml");
  EXPECT_FALSE(ZipPackageFolder(Root(), {L"ppt"}, Platform::WideFromPath(Target()), reason));
  EXPECT_EQ(reason, "the package has no content-type list");
  EXPECT_EQ(TestFolder::Read(Target()), "the earlier export");
}

TEST_F(PackageZipTest, ATargetInAFolderThatDoesNotExistIsRefusedWithAReason) {
  std::string reason;
  EXPECT_FALSE(ZipPackageFolder(Root(), {L"ppt"}, Platform::WideFromPath(Target()), reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(fs::exists(Target().parent_path()));
}

}  // namespace
