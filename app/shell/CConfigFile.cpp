/*
 * Looks up strings in the INI file whose path all objects share.
 */
#include "app/shell/CConfigFile.h"

#include "platform/core/Paths.h"
#include "platform/core/ProfileString.h"

namespace {

constexpr size_t kBufferChars = 4096;

// A local static is built on first use, so the path can be set even during static initialization.
std::wstring& IniPath() {
  static std::wstring path;
  return path;
}

}  // namespace

void CConfigFile::SetFileName(const std::wstring& path) { IniPath() = path; }

std::wstring CConfigFile::ReadString(const std::wstring& section, const std::wstring& key) const {
  if (IniPath().empty()) return {};
  return Platform::ReadProfileString(Platform::PathFromWide(IniPath()), section, key, L"", kBufferChars);
}
