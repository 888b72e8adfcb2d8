/*
 * Builds a null-terminated argument vector, spawns the program with this process's environment and
 * gives each started child its own detached thread to wait for it.
 */
#include "platform/core/DetachedProcess.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace Platform {

namespace {

// The helper outlives the call; a waiting thread keeps it from lingering as
// a zombie once it ends.
void ReapInBackground(pid_t child) {
  std::thread([child] {
    int status = 0;
    // Only a wait interrupted by a signal is repeated; any other failure ends the thread.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

bool StartDetached(const std::string& program, const std::vector<std::string>& arguments, std::error_code& error) {
  std::vector<std::string> owned;
  owned.reserve(arguments.size() + 1);
  owned.push_back(program);
  owned.insert(owned.end(), arguments.begin(), arguments.end());
  std::vector<char*> vector;
  vector.reserve(owned.size() + 1);
  // These pointers reach into owned, which must stay unchanged until the spawn returns.
  for (std::string& argument : owned) vector.push_back(argument.data());
  vector.push_back(nullptr);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, vector.data(), environ);
  if (failure != 0) {
    // posix_spawnp returns the error number itself, so errno is not consulted.
    error = std::error_code(failure, std::generic_category());
    return false;
  }
  ReapInBackground(child);
  error.clear();
  return true;
}

}  // namespace Platform
