/*
 * Checks the file download against a local HTTP server, with a test folder as the place of the
 * target. The tests look at the outcome and at what is left on disk: the whole body after a
 * success, and after a failure either an empty folder or the earlier content. The folder's entries
 * are counted as well, since a leftover partial file would not show under the target's name.
 */
#include "app/download/DownloadToFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/testing/LocalHttpServer.h"
#include "platform/testing/TestFolder.h"

namespace {

using namespace std::chrono_literals;
using Platform::HttpFailure;

// The iterator skips only the dot and dot-dot entries, so a partial file, whose name begins with a
// dot, is counted too.
size_t FilesIn(const std::filesystem::path& folder) {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

class DownloadToFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_server.IsRunning()); }

  LocalHttpServer m_server;
  TestFolder m_folder;
  std::filesystem::path m_target = m_folder.Path() / "library.dgt";
};

TEST_F(DownloadToFileTest, AWholeBodyBecomesTheFileAndNothingElseIsLeft) {
  const Platform::HttpOutcome outcome = Download::ToFile(m_server.Url("/bytes/5000"), m_target);
  EXPECT_TRUE(outcome.IsCompleteWithStatus200());
  EXPECT_EQ(TestFolder::Read(m_target), std::string(5000, 'q'));
  EXPECT_EQ(FilesIn(m_folder.Path()), 1u);
}

// Each failure leaves no file at all, partial or not.
TEST_F(DownloadToFileTest, AFailedOrStoppedDownloadLeavesNoFile) {
  Platform::HttpLimits quick = Download::FileLimits();
  quick.receiveTimeout = 1000ms;
  Platform::HttpLimits small = Download::FileLimits();
  small.maxBytes = 255;
  struct Case {
    const char* path;
    Platform::HttpLimits limits;
    HttpFailure failure;
    long status;
  };
  // A status of 0 goes with no answer at all, while 404 and 500 are whole transfers without a
  // failure that still must not become the file. The last two cases send 300 bytes against a limit
  // of 255, with the length announced and without.
  const Case cases[] = {
      {"/cut/20000", Download::FileLimits(), HttpFailure::kCut, 200},
      {"/stall-body/20000", quick, HttpFailure::kTimedOut, 200},
      {"/stall", quick, HttpFailure::kTimedOut, 0},
      {"/status/404", Download::FileLimits(), HttpFailure::kNone, 404},
      {"/status/500", Download::FileLimits(), HttpFailure::kNone, 500},
      {"/bytes/300", small, HttpFailure::kTooLarge, 200},
      {"/unsized/300", small, HttpFailure::kTooLarge, 200},
  };
  for (const Case& c : cases) {
    const Platform::HttpOutcome outcome = Download::ToFile(m_server.Url(c.path), m_target, {}, c.limits);
    EXPECT_FALSE(outcome.IsCompleteWithStatus200()) << c.path;
    EXPECT_EQ(outcome.failure, c.failure) << c.path;
    EXPECT_EQ(outcome.status, c.status) << c.path;
    EXPECT_EQ(FilesIn(m_folder.Path()), 0u) << c.path;
  }
  // The hook refuses from 3000 bytes on, well before the 100000 asked for, so the transfer ends as
  // aborted.
  const Platform::HttpOutcome stopped = Download::ToFile(
      m_server.Url("/slow/100000"), m_target, [](std::uint64_t received, std::uint64_t) { return received < 3000; });
  EXPECT_EQ(stopped.failure, HttpFailure::kAborted);
  EXPECT_EQ(FilesIn(m_folder.Path()), 0u);
}

TEST_F(DownloadToFileTest, AFailedDownloadLeavesAnEarlierFileAsItWas) {
  m_folder.Write("library.dgt", "kept");
  EXPECT_FALSE(Download::ToFile(m_server.Url("/cut/20000"), m_target).IsCompleteWithStatus200());
  EXPECT_EQ(TestFolder::Read(m_target), "kept");
  EXPECT_TRUE(Download::ToFile(m_server.Url("/bytes/3"), m_target).IsCompleteWithStatus200());
  EXPECT_EQ(TestFolder::Read(m_target), "qqq");
}

TEST_F(DownloadToFileTest, AFolderThatCannotBeWrittenIsReported) {
  // No folder of that name was made, so the download fails before any transfer, when the partial
  // file is to be created.
  const Platform::HttpOutcome outcome =
      Download::ToFile(m_server.Url("/bytes/10"), m_folder.Path() / "missing" / "library.dgt");
  EXPECT_EQ(outcome.failure, HttpFailure::kSinkFailed);
  EXPECT_FALSE(outcome.message.empty());
}

TEST_F(DownloadToFileTest, OnlyWebAddressesAreDownloaded) {
  const Platform::HttpOutcome outcome = Download::ToFile("file:///etc/hostname", m_target);
  EXPECT_EQ(outcome.failure, HttpFailure::kNotWebAddress);
  // The partial file is created before the address is handed to the transfer, so the empty folder
  // shows that it was removed again.
  EXPECT_EQ(FilesIn(m_folder.Path()), 0u);
}

TEST(DownloadLimitsTest, FilesAreCappedAndALongerOneFails) {
  const Platform::HttpLimits limits = Download::FileLimits();
  EXPECT_EQ(limits.maxBytes, Download::kMaxFileBytes);
  EXPECT_EQ(limits.overflow, Platform::HttpLimits::Overflow::kFail);
}

}  // namespace
