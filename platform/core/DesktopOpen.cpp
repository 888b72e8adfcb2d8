#include "platform/core/DesktopOpen.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace Platform {

namespace {

constexpr const char* kOpener = "xdg-open";

// The opener outlives the call; a waiting thread keeps it from lingering as
// a zombie once it ends.
void ReapInBackground(pid_t child) {
  std::thread([child] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

bool OpenWithDesktop(const std::string& target, std::error_code& error) {
  if (target.empty() || target.front() == '-') {
    error = std::make_error_code(std::errc::invalid_argument);
    return false;
  }
  std::string opener(kOpener);
  std::string argument(target);
  char* arguments[] = {opener.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int failure = posix_spawnp(&child, kOpener, nullptr, nullptr, arguments, environ);
  if (failure != 0) {
    error = std::error_code(failure, std::generic_category());
    return false;
  }
  ReapInBackground(child);
  error.clear();
  return true;
}

}  // namespace Platform
