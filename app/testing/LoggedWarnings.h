#pragma once
// Collects the warnings and criticals that GLib, GObject and GTK log while
// an object of this class lives, so that a test can fail on them. The
// messages are still written out as usual.
#include <string>
#include <vector>

namespace QuilloGuiTest {

class LoggedWarnings {
 public:
  LoggedWarnings();
  ~LoggedWarnings();
  LoggedWarnings(const LoggedWarnings&) = delete;
  LoggedWarnings& operator=(const LoggedWarnings&) = delete;

  // Each message as "domain: text", in the order logged.
  std::vector<std::string> Messages() const;

 private:
  friend struct LogWriter;
  std::vector<std::string> m_messages;
};

}  // namespace QuilloGuiTest
