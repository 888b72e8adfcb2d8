#include "platform/core/ProfileString.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "platform/core/AnsiCodePage.h"
#include "platform/core/Utf.h"

namespace Platform {
namespace {

std::optional<std::wstring> ReadText(const std::filesystem::path& file) {
  // A folder opens as a stream on Linux but throws on the first read.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.starts_with("\xFF\xFE")) return DecodeUtf16LE(std::string_view(bytes).substr(2));
  if (bytes.starts_with("\xEF\xBB\xBF")) return Utf8ToWide(std::string_view(bytes).substr(3));
  return AnsiToWide(bytes);
}

std::wstring_view Trim(std::wstring_view text) {
  const size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring_view::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

wchar_t Fold(wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; }

bool SameName(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

std::wstring_view Unquote(std::wstring_view value) {
  if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// Walks the lines; the value of the first matching key of the first matching section.
std::optional<std::wstring> FindValue(std::wstring_view text, std::wstring_view section, std::wstring_view key) {
  bool inSection = false;
  while (!text.empty()) {
    const size_t end = text.find_first_of(L"\r\n");
    const std::wstring_view line = Trim(text.substr(0, end));
    text = end == std::wstring_view::npos ? std::wstring_view() : text.substr(end + 1);
    if (line.empty() || line.front() == L';') continue;
    if (line.front() == L'[') {
      const size_t close = line.find(L']');
      inSection = close != std::wstring_view::npos && SameName(Trim(line.substr(1, close - 1)), section);
      continue;
    }
    const size_t equals = line.find(L'=');
    if (!inSection || equals == std::wstring_view::npos) continue;
    if (SameName(Trim(line.substr(0, equals)), key)) return std::wstring(Unquote(Trim(line.substr(equals + 1))));
  }
  return std::nullopt;
}

}  // namespace

std::wstring ReadProfileString(const std::filesystem::path& file, std::wstring_view section, std::wstring_view key,
                               std::wstring_view fallback, size_t bufferChars) {
  std::wstring value(fallback);
  if (const auto text = ReadText(file))
    if (auto found = FindValue(*text, section, key)) value = std::move(*found);
  value.resize(std::min(value.size(), bufferChars == 0 ? 0 : bufferChars - 1));
  return value;
}

}  // namespace Platform
