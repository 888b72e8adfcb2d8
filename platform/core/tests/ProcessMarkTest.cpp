/*
 * Checks that a process mark, made of a process id and a start time, tells whether its owner still
 * runs. The own process and a forked child serve as running owners; killing the child, or altering
 * the start time, must turn the answer to gone. Text of any other shape must be reported as no
 * mark.
 */
#include "platform/core/ProcessMark.h"

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using Platform::MarkOwner;

// A child process that tells its mark and then waits until it is killed;
// it is reaped when the test is done with it.
class WaitingChild {
 public:
  // If the pipe or the fork fails, the mark stays empty and m_pid is not positive, so the test's
  // assertion reports it and Kill does nothing.
  WaitingChild() {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return;
    m_pid = ::fork();
    if (m_pid == 0) {
      const std::string mark = Platform::OwnProcessMark();
      // _exit skips the exit handlers and buffered output inherited from the test process.
      if (::write(pipeEnds[1], mark.data(), mark.size()) != static_cast<ssize_t>(mark.size())) ::_exit(1);
      ::close(pipeEnds[1]);
      for (;;) ::pause();
    }
    ::close(pipeEnds[1]);
    // The parent had to close its own write end first; otherwise the pipe would keep a writer and
    // the read below would never end.
    char buffer[64];
    // The child closes its end once the mark is written, so the read ends there.
    for (ssize_t count; (count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
      m_mark.append(buffer, static_cast<size_t>(count));
    ::close(pipeEnds[0]);
  }
  ~WaitingChild() { Kill(); }
  // A copy would kill and reap the same process id a second time.
  WaitingChild(const WaitingChild&) = delete;
  WaitingChild& operator=(const WaitingChild&) = delete;

  const std::string& Mark() const { return m_mark; }
  // Waits for the child after killing it, because an unreaped child keeps its process id. The
  // guard matters: kill with -1 would signal every process the user may reach.
  void Kill() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    // Makes a second call, such as the destructor's after an explicit Kill, do nothing.
    m_pid = -1;
  }

 private:
  pid_t m_pid = -1;
  std::string m_mark;
};

TEST(ProcessMark, OwnMarkIsOfARunningProcess) {
  const std::string mark = Platform::OwnProcessMark();
  EXPECT_TRUE(mark.starts_with(std::to_string(::getpid()) + "-")) << mark;
  EXPECT_NE(mark.substr(mark.find('-') + 1), "0") << "the start time is read";
  EXPECT_EQ(Platform::OwnerOfMark(mark), MarkOwner::kRunning);
}

TEST(ProcessMark, AProcessIdReusedByALaterProcessDoesNotKeepTheMarkAlive) {
  const std::string mark = Platform::OwnProcessMark();
  // The id is in use, but by a process that started at another time than 1.
  EXPECT_EQ(Platform::OwnerOfMark(std::to_string(::getpid()) + "-1"), MarkOwner::kGone);
  EXPECT_EQ(Platform::OwnerOfMark(mark + "0"), MarkOwner::kGone);
}

TEST(ProcessMark, AChildRunsUntilItIsKilled) {
  WaitingChild child;
  ASSERT_FALSE(child.Mark().empty());
  EXPECT_NE(child.Mark(), Platform::OwnProcessMark());
  EXPECT_EQ(Platform::OwnerOfMark(child.Mark()), MarkOwner::kRunning);
  child.Kill();
  EXPECT_EQ(Platform::OwnerOfMark(child.Mark()), MarkOwner::kGone);
}

TEST(ProcessMark, TextThatIsNoMarkIsSaidToBeNone) {
  // Both parts must be plain digits with one dash between them, and the id must not be zero;
  // signs, blanks and a third part are refused.
  for (const char* text : {"", "12", "12-", "-5", "0-5", "a-1", "12-x", "12-3-4", "+1-2", "1-+2", " 1-2", "_20260703"})
    EXPECT_EQ(Platform::OwnerOfMark(text), MarkOwner::kNoMark) << text;
}

TEST(ProcessMark, AnIdNoProcessCanHaveIsGone) { EXPECT_EQ(Platform::OwnerOfMark("999999999-1"), MarkOwner::kGone); }

}  // namespace
