/*
 * Sends GLib's structured log through one writer, which copies errors, criticals and warnings to
 * the living collector and hands every message on to GLib's default writer. A collector's
 * constructor installs the writer if needed and registers itself; its destructor only unregisters,
 * and the writer stays. One mutex guards both the pointer and the messages, as GLib can log from
 * any thread.
 */
#include "app/testing/LoggedWarnings.h"

#include <glib.h>

#include <cassert>
#include <mutex>
#include <string_view>

namespace QuilloGuiTest {

// GLib takes one log writer per process: it is installed once and reports
// to whichever collector lives.
struct LogWriter {
  static std::mutex mutex;
  static LoggedWarnings* collector;

  static void Install() {
    // The comma expression gives the call a value for a static local, whose initializer runs once
    // however many collectors are made.
    static const bool installed = (g_log_set_writer_func(Write, nullptr, nullptr), true);
    (void)installed;
  }

  static std::string_view Field(const GLogField* fields, gsize count, std::string_view key) {
    for (gsize i = 0; i < count; ++i) {
      if (key != fields[i].key || fields[i].value == nullptr) continue;
      const auto* text = static_cast<const char*>(fields[i].value);
      // A negative length marks text ended by a null; otherwise the length counts the bytes.
      return fields[i].length < 0 ? std::string_view(text) : std::string_view(text, fields[i].length);
    }
    return {};
  }

  static GLogWriterOutput Write(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
    if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) {
      std::lock_guard lock(mutex);
      if (collector)
        collector->m_messages.push_back(std::string(Field(fields, count, "GLIB_DOMAIN")) + ": " +
                                        std::string(Field(fields, count, "MESSAGE")));
    }
    return g_log_writer_default(level, fields, count, data);
  }
};

std::mutex LogWriter::mutex;
LoggedWarnings* LogWriter::collector = nullptr;

LoggedWarnings::LoggedWarnings() {
  LogWriter::Install();
  std::lock_guard lock(LogWriter::mutex);
  assert(LogWriter::collector == nullptr && "one collector at a time");
  LogWriter::collector = this;
}

LoggedWarnings::~LoggedWarnings() {
  std::lock_guard lock(LogWriter::mutex);
  LogWriter::collector = nullptr;
}

std::vector<std::string> LoggedWarnings::Messages() const {
  std::lock_guard lock(LogWriter::mutex);
  return m_messages;
}

}  // namespace QuilloGuiTest
