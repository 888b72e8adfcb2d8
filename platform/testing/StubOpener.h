#pragma once
// PATH changed for a test, and a stand-in for a desktop helper (the opener
// xdg-open unless another is named, such as xdg-email): a script of that
// name in a folder put first on PATH while the stub lives. Each start
// writes its argument count and its arguments, one a line, into a named
// pipe that NextCall reads, so a test waits for the start itself rather
// than for a time.
//
// The stub holds the pipe open for reading and writing all its life: a
// reader that opened it anew for each call could meet the last start's
// writer still closing and read an empty end instead of the next call.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
  explicit StubOpener(const std::string& program = "xdg-open") {
    const std::filesystem::path pipe = m_folder.Path() / "calls";
    mkfifo(pipe.c_str(), 0600);
    const std::filesystem::path script = m_folder.Write(
        program, "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" + pipe.string() + "'\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    m_path.emplace(m_folder.Path().string() + ":" + (path ? path : ""));
    m_calls = fdopen(open(pipe.c_str(), O_RDWR), "r");
  }
  ~StubOpener() {
    if (m_calls) fclose(m_calls);
  }
  StubOpener(const StubOpener&) = delete;
  StubOpener& operator=(const StubOpener&) = delete;

  // The arguments of the next start; blocks until the opener writes them.
  std::vector<std::string> NextCall() const {
    const int count = std::stoi(ReadLine());
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(ReadLine());
    return arguments;
  }

 private:
  std::string ReadLine() const {
    std::string line;
    for (int c = std::fgetc(m_calls); c != EOF && c != '\n'; c = std::fgetc(m_calls))
      line.push_back(static_cast<char>(c));
    return line;
  }

  TestFolder m_folder;
  FILE* m_calls = nullptr;
  std::optional<ScopedPath> m_path;
};
