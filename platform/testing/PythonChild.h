#pragma once
// Debian's Python (/usr/bin/python3, where the test packages are installed)
// run with the given arguments for as long as the object lives, for the
// test servers. Its standard input is a pipe the object holds: a server
// that ends when it closes never outlives its test, even one that dies.
// One of its outputs (1 or 2) is a pipe the test reads until it has what
// it waits for, then closes.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

class PythonChild {
 public:
  PythonChild(std::vector<std::string> arguments, int readFrom) {
    int input[2], output[2];
    if (pipe(input) != 0) return;
    if (pipe(output) != 0) {
      close(input[0]);
      close(input[1]);
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], readFrom);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    arguments.insert(arguments.begin(), kPython);
    std::vector<char*> vector;
    for (std::string& argument : arguments) vector.push_back(argument.data());
    vector.push_back(nullptr);
    const bool started = posix_spawn(&m_pid, kPython, &actions, nullptr, vector.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    m_input = input[1];
    if (!started) {
      m_pid = -1;
      close(output[0]);
      return;
    }
    m_output = fdopen(output[0], "r");
  }
  ~PythonChild() {
    CloseOutput();
    if (m_input >= 0) close(m_input);
    if (m_pid > 0) {
      kill(m_pid, SIGTERM);
      waitpid(m_pid, nullptr, 0);
    }
  }
  PythonChild(const PythonChild&) = delete;
  PythonChild& operator=(const PythonChild&) = delete;

  // The output read; null when the child did not start.
  FILE* Output() const { return m_output; }
  // Everything the child writes to that output until it closes it; empty
  // when the child did not start.
  std::string ReadOutput() {
    std::string read;
    if (!m_output) return read;
    for (int c = std::fgetc(m_output); c != EOF; c = std::fgetc(m_output)) read += static_cast<char>(c);
    return read;
  }
  // The child's later writes to that output meet a closed pipe.
  void CloseOutput() {
    if (m_output) fclose(m_output);
    m_output = nullptr;
  }

 private:
  static constexpr const char* kPython = "/usr/bin/python3";

  pid_t m_pid = -1;
  int m_input = -1;
  FILE* m_output = nullptr;
};
