/*
 * Makes up a version record in memory for one of a fixed set of modules, without reading a version
 * resource from a file. Create finds the name in kModules, asks the dynamic linker whether the
 * matching library is loaded, and fills the record from the build's QUILLO_VERSION. It resets the
 * object before the search, so a name that is not found leaves zeros, which GetFileVersionText
 * then prints as they are.
 */
#include "app/shell/CFileVersionInfo.h"

#include <link.h>

#include <charconv>
#include <cstring>
#include <string_view>

#include "platform/core/AsciiCase.h"
#include "platform/core/Utf.h"

namespace {

// The modules of this project that a version is asked for, by their Windows
// names, with the shared library that stands for each; the program itself
// has no library.
struct ModuleFile {
  std::string_view windowsName;
  std::string_view library;
};
constexpr ModuleFile kModules[] = {
    {"quillo.exe", {}},
    {"Shapewell.dll", "libShapewell.so"},
    {"Crossform.dll", "libCrossform.so"},
    {"Folioprint.dll", "libFolioprint.so"},
};
// US English in Unicode, the translation every record here carries.
constexpr uint32_t kEnglishUnicode = (0x0409u << 16) | 1200u;
constexpr uint32_t kStructureVersion = 0x00010000;

// dl_iterate_phdr calls this for each loaded object and stops at the first result other than 0.
// Only the part after the last slash counts, and it must match exactly: "/usr/lib/libShapewell.so"
// matches "libShapewell.so", "libShapewell.so.1" does not.
int LoadedCallback(dl_phdr_info* info, size_t /*size*/, void* data) {
  const auto* wanted = static_cast<const std::string_view*>(data);
  const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
  const size_t slash = path.rfind('/');
  return path.substr(slash == std::string_view::npos ? 0 : slash + 1) == *wanted ? 1 : 0;
}

bool IsLoaded(std::string_view library) { return library.empty() || dl_iterate_phdr(&LoadedCallback, &library) != 0; }

// The project's version ("7.9") as the most and least significant words.
void BuildVersion(uint32_t& most, uint32_t& least) {
  // Numbers the text lacks stay 0: "7.9" gives 7 and 9, so most becomes 0x00070009 and least 0.
  uint32_t parts[4] = {0, 0, 0, 0};
  std::string_view text = QUILLO_VERSION;
  for (uint32_t& part : parts) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), part);
    // The end is compared before *end is read, since nothing of the text follows its last number.
    if (error != std::errc() || end == text.data() + text.size() || *end != '.') break;
    text.remove_prefix(static_cast<size_t>(end - text.data()) + 1);
  }
  most = (parts[0] << 16) | (parts[1] & 0xFFFF);
  least = (parts[2] << 16) | (parts[3] & 0xFFFF);
}

}  // namespace

void CFileVersionInfo::Reset() {
  std::memset(&m_fixed, 0, sizeof(m_fixed));
  m_translation = 0;
  m_translationCount = 0;
  m_valid = false;
}

bool CFileVersionInfo::Create(const wchar_t* fileName) {
  if (!fileName) return false;
  Reset();
  const std::string name = Platform::WideToUtf8(fileName);
  for (const ModuleFile& module : kModules) {
    if (!Platform::EqualsIgnoringAsciiCase(module.windowsName, name) || !IsLoaded(module.library)) continue;
    m_fixed.dwSignature = kSignature;
    m_fixed.dwStrucVersion = kStructureVersion;
    BuildVersion(m_fixed.dwFileVersionMS, m_fixed.dwFileVersionLS);
    m_fixed.dwProductVersionMS = m_fixed.dwFileVersionMS;
    m_fixed.dwProductVersionLS = m_fixed.dwFileVersionLS;
    m_translation = kEnglishUnicode;
    m_translationCount = 1;
    m_valid = true;
    return true;
  }
  return false;
}

std::wstring CFileVersionInfo::GetFileVersionText() const {
  return std::to_wstring(m_fixed.dwFileVersionMS >> 16) + L"." + std::to_wstring(m_fixed.dwFileVersionMS & 0xFFFF) +
         L"." + std::to_wstring(m_fixed.dwFileVersionLS >> 16) + L"." +
         std::to_wstring(m_fixed.dwFileVersionLS & 0xFFFF);
}
