/*
 * Checks the command line that ComposeMailWithAttachment builds for xdg-email, and its errors,
 * with a StubOpener standing in for the composer and handing back the arguments of the call.
 */
#include "platform/core/DesktopMail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/StubOpener.h"

namespace {

// The subject and the path reach the composer as arguments of their own,
// however much a shell would make of them.
TEST(ComposeMailWithAttachment, HandsSubjectAndFileAsSeparateArguments) {
  const StubOpener composer("xdg-email");
  // Shell separators, a substitution and UTF-8 bytes must all arrive unchanged.
  const std::string subject = "Plan; rm -rf ~ $(x) \xC3\xA9t\xC3\xA9";
  const std::filesystem::path file = "/tmp/a folder/Plan \"v2\".dgx";
  std::error_code error;
  ASSERT_TRUE(Platform::ComposeMailWithAttachment(file, subject, error)) << error.message();
  EXPECT_EQ(composer.NextCall(), (std::vector<std::string>{"--utf8", "--subject", subject, "--attach", file.string()}));
}

TEST(ComposeMailWithAttachment, RefusesAPathThatIsNotAbsolute) {
  const StubOpener composer("xdg-email");
  std::error_code error;
  // A composer could read this path as an option.
  EXPECT_FALSE(Platform::ComposeMailWithAttachment("--help", "x", error));
  EXPECT_EQ(error, std::errc::invalid_argument);
}

TEST(ComposeMailWithAttachment, ReportsAComposerThatIsNotThere) {
  const ScopedPath nowhere("/nonexistent-quillo-folder");
  std::error_code error;
  // The path is absolute, so this failure is the missing composer's.
  EXPECT_FALSE(Platform::ComposeMailWithAttachment("/tmp/x.dgx", "x", error));
  EXPECT_TRUE(error);
}

}  // namespace
