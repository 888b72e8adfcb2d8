#include "model/document/support/TempFileManager.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "base/FileHelpers.h"
#include "model/document/support/ProductStrings.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Paths.h"
#include "platform/core/ProcessMark.h"

namespace fs = std::filesystem;

std::list<std::wstring> TempFileManager::tempFiles;

namespace {

using Clock = std::chrono::system_clock;

std::optional<Clock::time_point>& FrozenNow() {
  static std::optional<Clock::time_point> now;
  return now;
}

Clock::time_point Now() { return FrozenNow() ? *FrozenNow() : Clock::now(); }

// Shared by every unique name; each collision takes its value and moves it on.
std::list<std::wstring>& FoldersKeptUntilExit() {
  static std::list<std::wstring> folders;
  return folders;
}

int& Counter() {
  static int counter = 1;
  return counter;
}

std::wstring NextCounter() { return std::to_wstring(Counter()++); }

std::wstring Widen(const char* text) { return Platform::WideFromPath(fs::path(text)); }

std::wstring WithSeparator(const fs::path& folder) { return Platform::WideFromPath(folder) + L"/"; }

// The folder that holds the temporary folders of every running process.
fs::path SharedTempDir() { return Platform::TempFolder() / "quillo" / "temp"; }

// This process's temporary folder, every level created on demand.
fs::path TempDir() {
  const fs::path folder = SharedTempDir() / Platform::OwnProcessMark();
  std::error_code ignored;  // a folder that cannot be made shows when it is used
  fs::create_directories(folder, ignored);
  return folder;
}

// The per-user folder with an optional sub-folder, created on every request.
std::wstring UserDir(const char* sub) {
  fs::path folder = Platform::DocumentsFolder() / Platform::PathFromWide(GetProductFullName());
  if (*sub) folder /= sub;
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return WithSeparator(folder);
}

enum class Claim { Taken, Busy, Failed };

// Creates the file only when no file of that name exists, so two callers never
// share a name, even across processes.
Claim ClaimFile(const std::wstring& path) {
  std::error_code error;
  if (Platform::CreateNewFile(Platform::PathFromWide(path), error)) return Claim::Taken;
  return error == std::errc::file_exists ? Claim::Busy : Claim::Failed;
}

Claim ClaimFolder(const std::wstring& path) {
  std::error_code error;
  if (fs::create_directory(Platform::PathFromWide(path), error)) return Claim::Taken;
  // No error means a folder of that name was there already.
  return !error || error == std::errc::file_exists ? Claim::Busy : Claim::Failed;
}

// stem + suffix, then stem + counter + suffix until the claim is not busy.
template <typename ClaimFunction>
std::wstring ClaimUnique(const std::wstring& stem, const std::wstring& suffix, ClaimFunction claim, Claim& result) {
  std::wstring candidate = stem + suffix;
  while ((result = claim(candidate)) == Claim::Busy) candidate = stem + NextCounter() + suffix;
  return candidate;
}

// The C library's own unique name in the system temporary folder.
std::wstring SystemTempName(const std::wstring& prefix) {
  const fs::path file = Platform::CreateUniqueFile(Platform::TempFolder(), Platform::PathFromWide(prefix).native());
  return file.empty() ? std::wstring() : Platform::WideFromPath(file);
}

}  // namespace

std::wstring TempFileManager::TimeStamp() {
  const Clock::time_point now = Now();
  const std::time_t seconds = Clock::to_time_t(now);
  const int millis =
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm local{};
  int year = 0, month = 0, day = 0, hour = -1, minute = -1, second = -1;
  if (Platform::LocalTime(seconds, local)) {
    year = local.tm_year + 1900, month = local.tm_mon + 1, day = local.tm_mday;
    hour = local.tm_hour, minute = local.tm_min, second = local.tm_sec;
  }
  char text[64];
  std::snprintf(text, sizeof text, "_%04d%02d%02d%02d%02d%02d%3d", year, month, day, hour, minute, second, millis);
  return Widen(text);
}

void TempFileManager::FreezeClock(std::optional<Clock::time_point> now) { FrozenNow() = now; }

std::wstring TempFileManager::GetTmpFileName(const std::wstring& prefix) {
  Claim claim;
  std::wstring path = ClaimUnique(WithSeparator(TempDir()) + prefix + TimeStamp(), L"", ClaimFile, claim);
  if (claim == Claim::Failed) path = SystemTempName(prefix);
  if (!path.empty()) tempFiles.push_back(path);
  return path;
}

std::wstring TempFileManager::GenTempFileName(const std::wstring& name) {
  const size_t dot = name.rfind(L'.');
  std::wstring base = dot == std::wstring::npos ? name : name.substr(0, dot);
  const std::wstring suffix = dot == std::wstring::npos ? L"" : name.substr(dot);
  if (name.empty()) base = L"temp";
  Claim ignored;  // an unwritable folder shows when the caller writes the file
  return ClaimUnique(WithSeparator(TempDir()) + base + TimeStamp(), suffix, ClaimFile, ignored);
}

std::wstring TempFileManager::GenTempFolder() {
  Claim ignored;
  return ClaimUnique(WithSeparator(TempDir()) + TimeStamp(), L"", ClaimFolder, ignored) + L"/";
}

std::wstring TempFileManager::CreateTempFileName(const std::wstring& prefix) { return prefix + TimeStamp(); }

void TempFileManager::DeleteAllTmpFiles() {
  std::error_code ignored;  // a file already gone, or held open elsewhere, is simply left
  for (const std::wstring& file : tempFiles) fs::remove(Platform::PathFromWide(file), ignored);
  tempFiles.clear();
}

void TempFileManager::KeepFolderUntilExit(const std::wstring& folder) { FoldersKeptUntilExit().push_back(folder); }

void TempFileManager::DeleteFoldersKeptUntilExit() {
  for (const std::wstring& folder : FoldersKeptUntilExit()) DeleteFolder(folder);
  FoldersKeptUntilExit().clear();
}

void TempFileManager::DeleteStaleTempFolders() {
  std::error_code error;  // a folder that cannot be listed has nothing to delete
  for (const auto& entry : fs::directory_iterator(SharedTempDir(), error)) {
    // A link is never followed into: only a real folder was made here.
    if (entry.is_symlink(error) || !entry.is_directory(error)) continue;
    if (Platform::OwnerOfMark(entry.path().filename().native()) == Platform::MarkOwner::kGone)
      DeleteFolder(Platform::WideFromPath(entry.path()));
  }
}

std::wstring TempFileManager::GetUserDirName() { return UserDir(""); }

std::wstring TempFileManager::GetAutoSaveDirName() { return UserDir("Auto Save"); }

std::wstring TempFileManager::GetUserConfigDirName() { return UserDir("Config"); }

std::wstring TempFileManager::GetExportFileDirName() { return UserDir("Export Files"); }

std::wstring TempFileManager::GetExportPPTPath(const std::wstring& name) {
  const std::time_t seconds = Clock::to_time_t(Now());
  std::tm local{};
  char stamp[32] = "";
  if (Platform::LocalTime(seconds, local)) std::strftime(stamp, sizeof stamp, "_%y%m%d%H%M%S", &local);
  const std::wstring folder = GetExportFileDirName() + name + Widen(stamp);
  std::error_code ignored;
  fs::create_directories(Platform::PathFromWide(folder), ignored);
  return folder + L"/";
}

std::wstring TempFileManager::GetLocConfigDirName() { return WithSeparator(Platform::ProgramFolder() / "Config"); }

std::wstring TempFileManager::GetSettingPathName(bool userOnly) {
  const std::wstring user = GetUserConfigDirName() + L"settings.xml";
  if (userOnly || IsFileExist(user)) return user;
  return GetLocConfigDirName() + L"settings.xml";
}

std::wstring TempFileManager::GetProgramSettingPathName() {
  return Platform::WideFromPath(Platform::WritableProgramFile(std::filesystem::path("config") / "settings.xml"));
}

std::wstring TempFileManager::GetRecentTempPathName() { return GetUserConfigDirName() + L"RecentTemplates.xml"; }

std::wstring TempFileManager::GetLangPathName() {
  return Platform::WideFromPath(Platform::ProgramFolder() / "Config" / "lang.ini");
}

std::wstring TempFileManager::GetUserDocDir() { return Platform::WideFromPath(Platform::DocumentsFolder()); }
