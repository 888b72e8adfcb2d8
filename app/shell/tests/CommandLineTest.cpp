// The command line: files to open, and the options that answer on the
// terminal, tried on the program itself without a display, where any
// window it tried to open would fail.
#include "app/shell/CommandLine.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "platform/testing/TestFolder.h"

namespace {

using Action = CommandLine::Action;

TEST(CommandLine, TellsFilesFromOptions) {
  // Arguments are read from left to right, and the first option that decides the action ends the
  // reading. So --help before --bogus gives help, the other order gives an error, and a file after
  // --version is not collected. A single dash counts as a file, and after a double dash everything
  // does, even --help.
  const struct {
    std::vector<std::wstring> arguments;
    Action action;
    std::vector<std::wstring> files;
    std::wstring unknown;
  } cases[] = {
      {{}, Action::kRun, {}, L""},
      {{L"a.dgdx", L"b c.vdx"}, Action::kRun, {L"a.dgdx", L"b c.vdx"}, L""},
      {{L"a.dgdx", L"--help", L"--bogus"}, Action::kHelp, {L"a.dgdx"}, L""},
      {{L"-h"}, Action::kHelp, {}, L""},
      {{L"--version", L"a.dgdx"}, Action::kVersion, {}, L""},
      {{L"--bogus", L"--help"}, Action::kError, {}, L"--bogus"},
      {{L"a.dgdx", L"-x"}, Action::kError, {L"a.dgdx"}, L"-x"},
      {{L"-", L"--", L"--help", L"-x"}, Action::kRun, {L"-", L"--help", L"-x"}, L""},
  };
  for (const auto& c : cases) {
    const CommandLine line = CommandLine::Parse(c.arguments);
    EXPECT_EQ(line.action, c.action) << testing::PrintToString(c.arguments);
    EXPECT_EQ(line.files, c.files) << testing::PrintToString(c.arguments);
    EXPECT_EQ(line.unknownOption, c.unknown) << testing::PrintToString(c.arguments);
  }
}

class ProgramOptionsTest : public ::testing::Test {
 protected:
  struct Run {
    int status = -1;
    std::string out;
    std::string err;
  };
  // The program run with the arguments and no display.
  Run RunProgram(const std::string& arguments) {
    // The arguments are left unquoted so that one string can hold several of them, while the
    // quoted paths may contain spaces.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(QUILLO_PROGRAM) + "' " + arguments +
                                " >'" + (m_folder.Path() / "out").string() + "' 2>'" +
                                (m_folder.Path() / "err").string() + "'";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not an exit code, and WEXITSTATUS is valid only after a
    // normal exit. Otherwise the result is -1, which no test expects.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TestFolder::Read(m_folder.Path() / "out"),
            TestFolder::Read(m_folder.Path() / "err")};
  }

  // Each run overwrites out and err in this folder, so RunProgram reads both into strings before
  // it returns.
  TestFolder m_folder;
};

TEST_F(ProgramOptionsTest, HelpAndVersionAnswerOnTheTerminal) {
  for (const char* help : {"--help", "-h", "drawing.dgdx --help"}) {
    const Run run = RunProgram(help);
    EXPECT_EQ(run.status, 0) << help << run.err;
    EXPECT_EQ(run.out, CommandLine::Usage()) << help;
    EXPECT_EQ(run.err, "") << help;
  }
  const Run run = RunProgram("--version");
  EXPECT_EQ(run.status, 0) << run.err;
  // The newline is added when the version is printed, while the usage text above is printed
  // exactly as Usage returns it.
  EXPECT_EQ(run.out, CommandLine::Version() + "\n");
  EXPECT_TRUE(CommandLine::Version().starts_with("Quillo 7.")) << CommandLine::Version();
  EXPECT_EQ(run.err, "");
}

TEST_F(ProgramOptionsTest, AnUnknownOptionIsAnErrorWithTheUsage) {
  const Run run = RunProgram("--bogus drawing.dgdx");
  // Status 2 and the usage on the error stream set this apart from --help, which gives 0 and
  // prints the same usage on standard output.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Quillo: unknown option '--bogus'\n" + CommandLine::Usage());
}

}  // namespace
