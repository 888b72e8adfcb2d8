#include "platform/core/ProcessMark.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <optional>
#include <string>
#include <sys/types.h>
#include <unistd.h>

#include "platform/core/Files.h"

namespace Platform {
namespace {

// The 22nd field of /proc/<pid>/stat: the process's start in clock ticks
// since boot. The fields are counted after the command name's closing
// parenthesis, since the name itself may hold blanks and parentheses.
constexpr int kStartTimeField = 22;
constexpr int kFieldAfterName = 3;

std::optional<unsigned long long> StartTime(pid_t pid) {
  const std::optional<std::string> stat = ReadFileContent("/proc/" + std::to_string(pid) + "/stat");
  if (!stat) return std::nullopt;
  const size_t nameEnd = stat->rfind(')');
  if (nameEnd == std::string::npos) return std::nullopt;
  std::string_view rest = std::string_view(*stat).substr(nameEnd + 1);
  for (int field = kFieldAfterName;; ++field) {
    const size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(start);
    const size_t end = std::min(rest.find(' '), rest.size());
    if (field == kStartTimeField) {
      unsigned long long ticks = 0;
      const auto [last, error] = std::from_chars(rest.data(), rest.data() + end, ticks);
      if (error != std::errc() || last != rest.data() + end) return std::nullopt;
      return ticks;
    }
    rest.remove_prefix(end);
  }
}

// A whole decimal number, nothing around it.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || last != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string OwnProcessMark() {
  const pid_t pid = ::getpid();
  const std::optional<unsigned long long> start = StartTime(pid);
  return std::to_string(pid) + "-" + std::to_string(start.value_or(0));
}

MarkOwner OwnerOfMark(std::string_view text) {
  const size_t dash = text.find('-');
  if (dash == std::string_view::npos) return MarkOwner::kNoMark;
  const std::optional<pid_t> pid = ParseNumber<pid_t>(text.substr(0, dash));
  const std::optional<unsigned long long> start = ParseNumber<unsigned long long>(text.substr(dash + 1));
  if (!pid || !start || *pid <= 0) return MarkOwner::kNoMark;
  // Signal 0 only asks whether the process exists; a process of another
  // user answers EPERM, and it runs.
  if (::kill(*pid, 0) != 0 && errno == ESRCH) return MarkOwner::kGone;
  const std::optional<unsigned long long> running = StartTime(*pid);
  return running && *running != *start ? MarkOwner::kGone : MarkOwner::kRunning;
}

}  // namespace Platform
