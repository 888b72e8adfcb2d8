/*
 * Converts entry names between stored bytes and wide text and judges whether a name may serve as a
 * path. Decode turns backslashes into slashes after conversion, Encode and IsSafe before their own
 * work, so IsSafe sees the same parts whichever separator the name uses.
 */
#include "archive/ZipEntryName.h"

#include <algorithm>

#include "archive/ZipFormat.h"
#include "platform/core/AnsiCodePage.h"
#include "platform/core/Utf.h"

namespace ZipEntryName {

namespace {

std::wstring WithSlashes(std::wstring name) {
  std::replace(name.begin(), name.end(), L'\\', L'/');
  return name;
}

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

}  // namespace

std::wstring Decode(std::string_view stored, uint16_t flags) {
  const bool utf8 = (flags & ZipFormat::kFlagUtf8Name) != 0;
  return WithSlashes(utf8 ? Platform::Utf8ToWide(stored) : Platform::AnsiToWide(stored));
}

std::string Encode(std::wstring_view name, uint16_t& flags) {
  std::string stored = Platform::WideToUtf8(WithSlashes(std::wstring(name)));
  // This assigns rather than adds, so bits the caller already had in flags are lost.
  flags = IsAscii(stored) ? 0 : ZipFormat::kFlagUtf8Name;
  return stored;
}

bool IsSafe(std::wstring_view name) {
  const std::wstring path = WithSlashes(std::wstring(name));
  if (path.empty() || path.front() == L'/' || path.find(L'\0') != std::wstring::npos) return false;
  if (path.size() >= 2 && path[1] == L':' && IsDriveLetter(path[0])) return false;
  size_t start = 0;
  // Each part is compared whole: "a/../b" is refused, while "a..b" passes.
  while (start <= path.size()) {
    const size_t end = std::min(path.find(L'/', start), path.size());
    if (path.compare(start, end - start, L"..") == 0) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace ZipEntryName
