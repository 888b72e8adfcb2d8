#pragma once
// An FTP server on the loopback interface for the upload tests: Debian's
// pyftpdlib, run by /usr/bin/python3 as "-m pyftpdlib" for as long as the
// object lives, serving a fresh root folder to one user with the right to
// write. It takes a free port and announces it on its log; a small watcher
// ends it when its standard input closes, so even a test that dies leaves
// no server behind.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/testing/PythonChild.h"
#include "platform/testing/TestFolder.h"

class LocalFtpServer {
 public:
  static constexpr const char* kUser = "ann";
  static constexpr const char* kPassword = "s3cret";

  LocalFtpServer() : m_server({"-c", Program(), m_root.Path().string()}, 2) {
    // The log is read up to the port only; the server's later lines meet a
    // closed pipe, which its logging ignores.
    if (m_server.Output()) m_port = PortOfLog(m_server.Output());
    m_server.CloseOutput();
  }

  bool IsRunning() const { return m_port > 0; }
  int Port() const { return m_port; }
  // The folder the server shows as its root.
  const std::filesystem::path& Root() const { return m_root.Path(); }

 private:
  static std::string Program() {
    return std::string(
               "import os, runpy, sys, threading\n"
               "threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()\n"
               // A refused login is answered at once, not after the usual pause.
               "from pyftpdlib.handlers import FTPHandler\n"
               "FTPHandler.auth_failed_timeout = 0\n"
               "sys.argv = ['pyftpdlib', '-i', '127.0.0.1', '-p', '0', '-w', '-d', sys.argv[1], '-u', '") +
           kUser + "', '-P', '" + kPassword +
           "']\n"
           "runpy.run_module('pyftpdlib', run_name='__main__', alter_sys=True)\n";
  }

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
  PythonChild m_server;
  int m_port = 0;
};
