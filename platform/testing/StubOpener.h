#pragma once
// PATH changed for a test, and a stand-in for the desktop's opener: a
// script named xdg-open in a folder put first on PATH while the stub
// lives. Each start writes its argument count and its arguments, one a
// line, into a named pipe that NextCall reads, so a test waits for the
// start itself rather than for a time.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/TestFolder.h"

// PATH set to a value while the object lives, then put back.
class ScopedPath {
 public:
  explicit ScopedPath(const std::string& path) {
    const char* saved = std::getenv("PATH");
    m_saved = saved ? saved : "";
    setenv("PATH", path.c_str(), 1);
  }
  ~ScopedPath() { setenv("PATH", m_saved.c_str(), 1); }
  ScopedPath(const ScopedPath&) = delete;
  ScopedPath& operator=(const ScopedPath&) = delete;

 private:
  std::string m_saved;
};

class StubOpener {
 public:
  StubOpener() {
    const std::filesystem::path pipe = m_folder.Path() / "calls";
    mkfifo(pipe.c_str(), 0600);
    const std::filesystem::path script = m_folder.Write(
        "xdg-open", "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" + pipe.string() + "'\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    m_path.emplace(m_folder.Path().string() + ":" + (path ? path : ""));
    m_pipe = pipe;
  }
  StubOpener(const StubOpener&) = delete;
  StubOpener& operator=(const StubOpener&) = delete;

  // The arguments of the next start; blocks until the opener writes them.
  std::vector<std::string> NextCall() const {
    std::ifstream in(m_pipe);
    std::string line;
    std::getline(in, line);
    const int count = std::stoi(line);
    std::vector<std::string> arguments;
    for (int i = 0; i < count && std::getline(in, line); ++i) arguments.push_back(line);
    return arguments;
  }

 private:
  TestFolder m_folder;
  std::filesystem::path m_pipe;
  std::optional<ScopedPath> m_path;
};
