// The thumbnailer command as the desktop runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/testing/LetterNames.h"
#include "thumbnail/ThumbnailPicture.h"
#include "thumbnail/tests/GlimpserTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Starts the real program through the shell, so argument parsing, exit status and messages are
// tested along with the extraction.
class GlimpserCommandTest : public ::testing::Test {
 protected:
  // The exit status of Glimpser run with arguments, under the locale when
  // one is named; its standard error goes to Message().
  int Run(const std::string& arguments, const std::string& locale = {}) {
    // Written before the command, the assignment sets the locale for that one process; the test's
    // own locale stays as it is.
    const std::string environment = locale.empty() ? "" : "LC_ALL=" + locale + " ";
    const std::string command =
        environment + GLIMPSER_PROGRAM + " " + arguments + " 2>'" + (m_folder.Path() / "stderr").string() + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code. A program ended by a signal gives -1,
    // which matches none of the expected 0, 1 or 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Each run overwrites the file, so this is the message of the latest Run only.
  std::string Message() const { return TestFolder::Read(m_folder.Path() / "stderr"); }
  // Keeps a name with a space, such as "a document.dgx", one argument. The path must not contain a
  // single quote, which would end the quoting.
  std::string Quoted(const fs::path& path) const { return "'" + path.string() + "'"; }

  TestFolder m_folder;
};

TEST_F(GlimpserCommandTest, WritesAPngThatFitsTheSizeForEveryForm) {
  const std::string preview = Base64(PictureBytes(64, 32, "png"), 76);
  const fs::path inputs[] = {
      m_folder.Write("a document.dgx", SingleFileDocument(preview)),
      WriteCompressed(m_folder, "doc.dgxz", SingleFileDocument(preview)),
      WritePackage(m_folder, "doc.dgdx", PictureBytes(64, 32, "jpeg")),
  };
  for (const fs::path& input : inputs) {
    const fs::path output = m_folder.Path() / "thumb.png";
    // 64 x 32 shrunk to fit 32 has the scale 0.5 and gives 32 x 16.
    ASSERT_EQ(0, Run("-s 32 " + Quoted(input) + " " + Quoted(output))) << Message();
    const auto picture = ThumbnailPicture::FromBytes(TestFolder::Read(output));
    ASSERT_TRUE(picture) << input;
    EXPECT_EQ(32, picture->Width());
    EXPECT_EQ(16, picture->Height());
    // The package stores a JPEG, so this shows that the output is encoded as PNG whatever the
    // preview was.
    EXPECT_EQ("\x89PNG", TestFolder::Read(output).substr(0, 4));
    // All inputs share one output path; without the removal a later run that wrote nothing could
    // pass on the earlier picture.
    fs::remove(output);
  }
}

// The desktop hands over files in folders named in any language, under
// whichever locale it runs.
TEST_F(GlimpserCommandTest, WritesThePngOfFilesNamedInEveryLanguage) {
  for (const char* locale : TestLocales()) {
    for (const LetterName& name : LetterNames()) {
      // The letters appear in the folder, the input and the output name, so both reading and
      // writing meet them. The locale's name on top keeps the files of each round apart.
      const fs::path folder = fs::path(locale) / name.Path();
      fs::create_directories(m_folder.Path() / folder);
      const fs::path input =
          WritePackage(m_folder, (folder / (std::string(name.utf8) + ".dgdx")).string(), PictureBytes(64, 32, "jpeg"));
      const fs::path output = m_folder.Path() / folder / (std::string(name.utf8) + ".png");
      ASSERT_EQ(0, Run("-s 32 " + Quoted(input) + " " + Quoted(output), locale))
          << name.language << " under " << locale << ": " << Message();
      const auto picture = ThumbnailPicture::FromBytes(TestFolder::Read(output));
      ASSERT_TRUE(picture) << name.language << " under " << locale;
      EXPECT_EQ(32, picture->Width());
    }
  }
}

TEST_F(GlimpserCommandTest, FailsWithOneLineAndNoOutput) {
  const fs::path output = m_folder.Path() / "thumb.png";
  const std::string to = " " + Quoted(output);
  // The last three cases are refused while the arguments are parsed, so their files need not
  // exist. A missing ".dgxz" is reported by main's own check before any extraction, so it reads
  // like a missing ".dgx".
  const struct {
    std::string arguments;
    int status;
    const char* says;
  } cases[] = {
      {"-s 128 " + Quoted(m_folder.Write("bare.dgx", "<Document/>")) + to, 1, "no preview picture"},
      {"-s 128 " + Quoted(m_folder.Write("junk.dgdx", "junk")) + to, 1, "no preview picture"},
      {"-s 128 " + Quoted(m_folder.Path() / "missing.dgxz") + to, 1, "missing.dgxz: the file does not exist"},
      {"-s 128 " + Quoted(m_folder.Path() / "missing.dgx") + to, 1, "missing.dgx: the file does not exist"},
      {"-s 128 " + Quoted(WritePackage(m_folder, "cut.dgdx", CutPicture("jpeg"))) + to, 1,
       "cut.dgdx: the preview picture is damaged"},
      {"-s 128 " + Quoted(m_folder.Write("cut.dgx", SingleFileDocument(Base64(CutPicture("jpeg"))))) + to, 1,
       "cut.dgx: the preview picture is damaged"},
      {"-s 0 in.dgx out.png", 2, "usage"},
      {"-s big in.dgx out.png", 2, "usage"},
      {"in.dgx out.png", 2, "usage"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.status, Run(c.arguments)) << c.arguments;
    const std::string message = Message();
    // Position 0 means that the message begins with the prefix. This also catches an empty
    // message, which the newline check below would let through, as size() - 1 then wraps round to
    // npos.
    EXPECT_EQ(0u, message.find("Glimpser: ")) << message;
    EXPECT_NE(std::string::npos, message.find(c.says)) << message;
    // The first newline must be the last character, so there is exactly one line.
    EXPECT_EQ(message.size() - 1, message.find('\n')) << message;
    EXPECT_FALSE(fs::exists(output));
  }
}

}  // namespace
