#pragma once
// The test HTTP server (http_test_server.py, which lists what it answers)
// run by Debian's Python for as long as the object lives. The server reads
// its standard input and ends when that closes, so even a test that dies
// leaves no server behind. The binary that uses it gets the script's path
// as QUILLO_HTTP_TEST_SERVER.
#include <cstdio>
#include <string>

#include "platform/testing/PythonChild.h"

class LocalHttpServer {
 public:
  LocalHttpServer() : m_server({QUILLO_HTTP_TEST_SERVER}, 1) {
    // The server's first line is its port.
    if (m_server.Output() && fscanf(m_server.Output(), "%d", &m_port) != 1) m_port = 0;
    m_server.CloseOutput();
  }

  bool IsRunning() const { return m_port > 0; }
  // The address of a path on the server, such as "/bytes/10".
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

 private:
  PythonChild m_server;
  int m_port = 0;
};
