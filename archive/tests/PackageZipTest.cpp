#include "archive/PackageZip.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <random>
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

// Runs the export in a child process with a mount of its own: a small
// file system over the target's folder with `room` bytes left, as on a full
// disk. The reason comes back with "left behind" after it when the export
// left anything beside the filler; nullopt where no mount of one's own can
// be made (without the right to, say).
std::optional<std::string> ReasonOnFullDisk(const std::wstring& root, const fs::path& folder, off_t room) {
  fs::create_directories(folder);
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    constexpr int kNoMount = 3;
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
      ::_exit(kNoMount);
    const fs::path filler = folder / "filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string block(4096, 'x');
    off_t size = 0;
    while (::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size())) size += 4096;
    static_cast<void>(::ftruncate(fd, size - room));
    ::close(fd);
    std::string reason;
    const bool written = ZipPackageFolder(root, {L"ppt"}, Platform::WideFromPath(folder / "deck.pptx"), reason);
    std::error_code error;
    const auto entries = std::distance(fs::directory_iterator(folder, error), {});
    const std::string answer = (written ? "written" : reason) + (entries != 1 ? " left behind" : "");
    static_cast<void>(::write(channel[1], answer.data(), answer.size()));
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string answer;
  char buffer[256];
  for (ssize_t count; (count = ::read(channel[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, count);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return answer;
}

// An export into a full file system was reported as "the package has no
// content-type list" or, with a little room, as a package folder that
// "could not be read whole".
TEST_F(PackageZipTest, AFullDiskIsToldAsSuchAndLeavesNothing) {
  std::string picture(200000, '\0');
  std::mt19937 random(7);
  for (char& c : picture) c = static_cast<char>(random());
  m_folder.Write("package/ppt/media/image1.png", picture);
  for (const off_t room : {off_t{0}, off_t{6000}}) {
    const std::optional<std::string> reason = ReasonOnFullDisk(Root(), m_folder.Path() / "full", room);
    if (!reason) GTEST_SKIP() << "no mount of this test's own can be made here";
    EXPECT_EQ(*reason, "the disk is full (No space left on device)") << room << " bytes free";
  }
}

}  // namespace
