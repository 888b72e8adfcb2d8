#pragma once
// The test HTTP server (http_test_server.py, which lists what it answers)
// run by Debian's Python for as long as the object lives. The server reads
// its standard input and ends when that closes, so even a test that dies
// leaves no server behind. The binary that uses it gets the script's path
// as QUILLO_HTTP_TEST_SERVER.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

extern char** environ;

class LocalHttpServer {
 public:
  LocalHttpServer() {
    int input[2], output[2];
    if (pipe(input) != 0 || pipe(output) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    char python[] = "/usr/bin/python3";
    char script[] = QUILLO_HTTP_TEST_SERVER;
    char* arguments[] = {python, script, nullptr};
    const bool started = posix_spawn(&m_pid, python, &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    m_input = input[1];
    if (!started) {
      m_pid = -1;
      close(output[0]);
      return;
    }
    FILE* out = fdopen(output[0], "r");
    if (out && fscanf(out, "%d", &m_port) != 1) m_port = 0;
    if (out) fclose(out);
  }
  ~LocalHttpServer() {
    if (m_input >= 0) close(m_input);
    if (m_pid > 0) {
      kill(m_pid, SIGTERM);
      waitpid(m_pid, nullptr, 0);
    }
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  bool IsRunning() const { return m_port > 0; }
  // The address of a path on the server, such as "/bytes/10".
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

 private:
  pid_t m_pid = -1;
  int m_input = -1;
  int m_port = 0;
};
