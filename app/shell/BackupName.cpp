/*
 * Builds unique names for backup files and reads titles back out of them for display. Unique joins
 * folder, prefix, title and time stamp, then adds a number until neither the disk nor the names
 * already issued hold the result. ListText goes the other way, taking the title through
 * TitleOfBackup and adding the file's change time.
 */
#include "app/shell/BackupName.h"

#include <chrono>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>

#include "platform/core/LocalTime.h"
#include "platform/core/Paths.h"

namespace {

constexpr std::wstring_view kPrefix = L"backup_";
constexpr std::wstring_view kExtension = L".dgdx";

std::wstring Formatted(std::time_t moment, const wchar_t* format) {
  std::tm fields{};
  if (!Platform::LocalTime(moment, fields)) return {};
  wchar_t text[32] = {};
  // wcsftime returns 0 when the text and its terminator do not fit. The longest format used here
  // gives 16 characters, well within 32.
  return std::wcsftime(text, std::size(text), format, &fields) ? std::wstring(text) : std::wstring();
}

bool IsTaken(const std::wstring& path) {
  std::error_code error;
  return std::filesystem::exists(Platform::PathFromWide(path), error) || error;
}

// The file's last change; none when it cannot be read.
std::optional<std::time_t> ChangeTime(const std::wstring& path) {
  std::error_code error;
  const std::filesystem::file_time_type changed = std::filesystem::last_write_time(Platform::PathFromWide(path), error);
  if (error) return std::nullopt;
  // The file clock may count from another epoch than the system clock, so the time is converted
  // before it becomes a time_t.
  return std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(changed));
}

constexpr size_t kShownTitleLength = 14;

}  // namespace

namespace BackupName {

std::wstring TitleOfFile(const std::wstring& path) {
  const size_t separator = path.find_last_of(L'/');
  const size_t start = separator == std::wstring::npos ? 0 : separator + 1;
  const size_t dot = path.find_last_of(L'.');
  // A dot before the name belongs to a folder: in "/a.b/plan" the dot is at 2 and the name starts
  // at 5, so the title is empty.
  if (dot == std::wstring::npos || dot < start) return {};
  return path.substr(start, dot - start);
}

std::wstring Unique(const std::wstring& folder, const std::wstring& title, std::time_t moment) {
  // Names handed out but not yet written stay taken for the whole run.
  static std::mutex lock;
  static std::set<std::wstring> issued;
  const std::wstring stem = folder + std::wstring(kPrefix) + title + Formatted(moment, L"_%y%m%d%H%M%S");
  // Held over both the check and the insert, so that two threads cannot be given the same name.
  const std::scoped_lock guard(lock);
  std::wstring path = stem + std::wstring(kExtension);
  for (int n = 2; issued.contains(path) || IsTaken(path); ++n)
    path = stem + L"-" + std::to_wstring(n) + std::wstring(kExtension);
  issued.insert(path);
  return path;
}

std::wstring TitleOfBackup(const std::wstring& path) {
  const size_t separator = path.find_last_of(L'/');
  const std::wstring name = separator == std::wstring::npos ? path : path.substr(separator + 1);
  const size_t prefix = name.find(kPrefix);
  if (prefix == std::wstring::npos) return {};
  const size_t start = prefix + kPrefix.size();
  const size_t underscore = name.find_last_of(L'_');
  // An underscore before the start is the prefix's own. In "backup_My_Plan_240305101500.dgdx" the
  // start is 7 and the last underscore 14, which gives "My_Plan"; a "-2" after the stamp is
  // dropped with it.
  if (underscore == std::wstring::npos || underscore < start) return name.substr(start);
  return name.substr(start, underscore - start);
}

std::wstring ListText(const std::wstring& path, const std::wstring& timeLabel) {
  const std::wstring title = TitleOfBackup(path);
  // A title of exactly 14 characters is shown whole; one of 15 loses its last character and gains
  // the dots.
  std::wstring text = title.size() > kShownTitleLength ? title.substr(0, kShownTitleLength) + L"..." : title;
  text += L"\n";
  if (const std::optional<std::time_t> changed = ChangeTime(path))
    text += timeLabel + Formatted(*changed, L"%Y-%m-%d %H:%M");
  return text;
}

}  // namespace BackupName
