// The document types on the desktop: the install step puts the program's
// entry and the MIME types of its four document forms in place, the
// desktop's own checkers accept both, and the MIME database built from
// them knows each extension.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/testing/TestFolder.h"

namespace {

class FileTypesInstallTest : public ::testing::Test {
 protected:
  // The command's exit status, its output and errors in "out".
  int Run(const std::string& command) {
    const int status = std::system((command + " >'" + Out().string() + "' 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::filesystem::path Out() const { return m_folder.Path() / "out"; }
  std::string Quoted(const std::filesystem::path& path) const { return "'" + path.string() + "'"; }
  std::filesystem::path Prefix() const { return m_folder.Path() / "prefix"; }

  TestFolder m_folder;
};

TEST_F(FileTypesInstallTest, InstallingPutsTheEntryAndTheTypesInPlace) {
  ASSERT_EQ(Run(std::string("'") + QUILLO_CMAKE + "' --install '" + QUILLO_BUILD_DIR +
                "' --component desktop --prefix " + Quoted(Prefix())),
            0)
      << TestFolder::Read(Out());
  const std::filesystem::path entry = Prefix() / "share/applications/quillo.desktop";
  const std::filesystem::path types = Prefix() / "share/mime/packages/quillo.xml";
  ASSERT_TRUE(std::filesystem::is_regular_file(entry));
  ASSERT_TRUE(std::filesystem::is_regular_file(types));

  // desktop-file-validate reports hints too; any output is a finding.
  EXPECT_EQ(Run("desktop-file-validate " + Quoted(entry)), 0) << TestFolder::Read(Out());
  EXPECT_EQ(TestFolder::Read(Out()), "");
  EXPECT_EQ(Run("xmllint --noout " + Quoted(types)), 0) << TestFolder::Read(Out());
  const std::string text = TestFolder::Read(entry);
  EXPECT_NE(text.find("Exec=Quillo %F\n"), std::string::npos);
  EXPECT_NE(text.find("MimeType=application/x-quillo-xml-document;application/x-quillo-document;\n"),
            std::string::npos);

  // The MIME database built from the installed types maps every extension.
  ASSERT_EQ(Run("update-mime-database " + Quoted(Prefix() / "share/mime")), 0) << TestFolder::Read(Out());
  const std::string globs = TestFolder::Read(Prefix() / "share/mime/globs2");
  for (const char* glob : {":application/x-quillo-xml-document:*.dgx", ":application/x-quillo-template:*.dgt",
                           ":application/x-quillo-document:*.dgdx", ":application/x-quillo-compressed-document:*.dgxz"})
    EXPECT_NE(globs.find(glob), std::string::npos) << glob << "\n" << globs;
}

}  // namespace
