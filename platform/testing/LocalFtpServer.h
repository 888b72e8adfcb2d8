#pragma once
// An FTP server on the loopback interface for the upload tests: Debian's
// pyftpdlib, run by /usr/bin/python3 as "-m pyftpdlib" for as long as the
// object lives, serving a fresh root folder to one user with the right to
// write. It takes a free port and announces it on its log; a small watcher
// ends it when its standard input closes, so even a test that dies leaves
// no server behind.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/testing/TestFolder.h"

extern char** environ;

class LocalFtpServer {
 public:
  static constexpr const char* kUser = "ann";
  static constexpr const char* kPassword = "s3cret";

  LocalFtpServer() {
    int input[2], log[2];
    if (pipe(input) != 0 || pipe(log) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, log[1], 2);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, log[0]);
    const std::string program =
        "import os, runpy, sys, threading\n"
        "threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()\n"
        // A refused login is answered at once, not after the usual pause.
        "from pyftpdlib.handlers import FTPHandler\n"
        "FTPHandler.auth_failed_timeout = 0\n"
        "sys.argv = ['pyftpdlib', '-i', '127.0.0.1', '-p', '0', '-w', '-d', sys.argv[1], '-u', '" +
        std::string(kUser) + "', '-P', '" + kPassword +
        "']\n"
        "runpy.run_module('pyftpdlib', run_name='__main__', alter_sys=True)\n";
    std::string python = "/usr/bin/python3", option = "-c", code = program, root = m_root.Path().string();
    char* arguments[] = {python.data(), option.data(), code.data(), root.data(), nullptr};
    const bool started = posix_spawn(&m_pid, python.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(log[1]);
    m_input = input[1];
    if (!started) {
      m_pid = -1;
      close(log[0]);
      return;
    }
    // The log is read up to the port only; the server's later lines meet a
    // closed pipe, which its logging ignores.
    FILE* serverLog = fdopen(log[0], "r");
    if (serverLog) {
      m_port = PortOfLog(serverLog);
      fclose(serverLog);
    }
  }
  ~LocalFtpServer() {
    if (m_input >= 0) close(m_input);
    if (m_pid > 0) {
      kill(m_pid, SIGTERM);
      waitpid(m_pid, nullptr, 0);
    }
  }
  LocalFtpServer(const LocalFtpServer&) = delete;
  LocalFtpServer& operator=(const LocalFtpServer&) = delete;

  bool IsRunning() const { return m_port > 0; }
  int Port() const { return m_port; }
  // The folder the server shows as its root.
  const std::filesystem::path& Root() const { return m_root.Path(); }

 private:
  // The log's line ">>> starting FTP server on 127.0.0.1:<port>, ..." tells
  // that the server listens, and where; the log's end tells that it failed.
  static int PortOfLog(FILE* serverLog) {
    static constexpr char kMark[] = "starting FTP server on 127.0.0.1:";
    char line[512];
    while (std::fgets(line, sizeof line, serverLog)) {
      const std::string text(line);
      const size_t at = text.find(kMark);
      if (at != std::string::npos) return std::atoi(text.c_str() + at + sizeof kMark - 1);
    }
    return 0;
  }

  TestFolder m_root;
  pid_t m_pid = -1;
  int m_input = -1;
  int m_port = 0;
};
