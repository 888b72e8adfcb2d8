#include "base/FileHelpers.h"

#include <filesystem>

#include "platform/core/Files.h"
#include "platform/core/Paths.h"

namespace fs = std::filesystem;

namespace {

constexpr wchar_t kDocumentExtension[] = L".dgdx";

size_t LastSeparator(const std::wstring& path) {
  const size_t backslash = path.rfind(L'\\');
  return backslash != std::wstring::npos ? backslash : path.rfind(L'/');
}

wchar_t Lower(wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; }

// True when text starts with prefix, ignoring the case of ASCII letters.
bool StartsWithNoCase(const wchar_t* text, const wchar_t* prefix) {
  for (; *prefix; ++text, ++prefix)
    if (Lower(*text) != *prefix) return false;
  return true;
}

void DeleteTree(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;  // a file that cannot go stays; the walk goes on
    if (it->is_directory(ignored) && !it->is_symlink(ignored))
      DeleteTree(it->path());
    else
      fs::remove(it->path(), ignored);
  }
  std::error_code ignored;  // the folder stays, silently, when something in it survived
  fs::remove(folder, ignored);
}

}  // namespace

bool CreateFolder(const std::wstring& path) {
  std::error_code ignored;  // the caller learns only whether a folder was made
  return fs::create_directory(Platform::PathFromWide(path), ignored);
}

void DeleteFolder(const std::wstring& path) {
  // Without its trailing separators, so that a link to a folder is not followed.
  std::string native = Platform::PathFromWide(path).native();
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  const fs::path folder(native);
  std::error_code error;
  if (!fs::is_directory(fs::symlink_status(folder, error))) return;
  DeleteTree(folder);
}

std::wstring GetFileTitleFromFileName(const std::wstring& path, int keepExtension) {
  const size_t separator = LastSeparator(path);
  std::wstring title = separator == std::wstring::npos ? path : path.substr(separator + 1);
  const size_t dot = title.rfind(L'.');
  if (keepExtension == 0 && dot != std::wstring::npos) title.erase(dot);
  return title;
}

std::wstring GetFilePathFromFileName(const std::wstring& path) {
  const size_t separator = LastSeparator(path);
  return separator == std::wstring::npos ? std::wstring(1, L'/') : path.substr(0, separator + 1);
}

int CheckPath(const std::wstring& path) {
  std::error_code error;
  const fs::file_status status = fs::status(Platform::PathFromWide(path), error);
  if (status.type() == fs::file_type::not_found) return 0;  // also a file where a folder was expected
  if (error) return -1;
  return fs::is_directory(status) ? 2 : 1;
}

bool IsFileExist(const std::wstring& path) { return Platform::IsReadableFile(Platform::PathFromWide(path)); }

bool IsFolderExist(const std::wstring& path) {
  std::error_code error;
  return fs::is_directory(Platform::PathFromWide(path), error);
}

bool RenameFolder(const std::wstring& oldPath, const std::wstring& newName) {
  const int kind = CheckPath(oldPath);
  const size_t separator = LastSeparator(oldPath);
  if ((kind != 1 && kind != 2) || separator == std::wstring::npos) return false;
  std::wstring newPath = oldPath.substr(0, separator + 1) + newName;
  if (kind == 1) newPath += kDocumentExtension;
  // A POSIX rename silently replaces an existing file or empty folder; the
  // move this stands for refuses, and so do we, so no document is lost.
  const fs::path target = Platform::PathFromWide(newPath);
  std::error_code error;
  if (fs::exists(fs::symlink_status(target, error))) return false;
  fs::rename(Platform::PathFromWide(oldPath), target, error);
  return !error;
}

bool LooksLikeLocalFile(const wchar_t* text) {
  if (!text) return false;
  const bool drive = ((text[0] >= L'A' && text[0] <= L'Z') || (text[0] >= L'a' && text[0] <= L'z')) &&
                     text[1] == L':' && text[2] == L'\\';
  const bool native = text[0] == L'/' && text[1] != L'/' && text[1] != L'\0';
  return drive || native;
}

bool LooksLikeHTTP(const wchar_t* text) {
  return text && (StartsWithNoCase(text, L"http:") || StartsWithNoCase(text, L"https:"));
}

bool LooksLikeFTP(const wchar_t* text) { return text && StartsWithNoCase(text, L"ftp:"); }
