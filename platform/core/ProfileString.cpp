/*
 * Reads and sets single values in INI text. Both directions load the whole file through ReadText,
 * which picks the decoding by the byte-order mark, and then work line by line. A read scans views
 * into that text and copies out only the value it finds. A write rebuilds the list of lines with
 * one entry replaced or added, joins them and hands the bytes to ReplaceFileContent. No state is
 * kept here between calls, so each one loads the file afresh.
 */
#include "platform/core/ProfileString.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/core/AnsiCodePage.h"
#include "platform/core/Files.h"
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
  // The marks are cut off, since a leading mark character would keep a header on the first line
  // from starting with '['.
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

// Strips one pair only, and a lone quote stays. FindValue trims before this call, so blanks inside
// the quotes survive: " a " keeps both of its blanks.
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
    // A CRLF break is cut after the CR; the LF left over reads as an empty line, which the next
    // check skips.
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

std::vector<std::wstring_view> SplitLines(std::wstring_view text) {
  std::vector<std::wstring_view> lines;
  while (!text.empty()) {
    const size_t end = text.find_first_of(L"\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::wstring_view::npos) break;
    // CRLF must count as one break here, because these lines are written back and each break would
    // otherwise add an empty line.
    const size_t next = text.compare(end, 2, L"\r\n") == 0 ? end + 2 : end + 1;
    text = text.substr(next);
  }
  return lines;
}

// The section a line opens, when it opens one.
std::optional<std::wstring_view> SectionOf(std::wstring_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != L'[') return std::nullopt;
  const size_t close = line.find(L']');
  // A header without ']' gives an empty name rather than nothing, so it still ends the section
  // before it. WriteProfileString refuses blank section names, so the empty one matches none.
  return close == std::wstring_view::npos ? std::wstring_view() : Trim(line.substr(1, close - 1));
}

bool IsKeyLine(std::wstring_view line, std::wstring_view key) {
  line = Trim(line);
  const size_t equals = line.find(L'=');
  return !line.empty() && line.front() != L';' && equals != std::wstring_view::npos &&
         SameName(Trim(line.substr(0, equals)), key);
}

// The lines with the key set: replaced in the first matching section,
// added after that section's last non-blank line, or added with a new
// section at the end.
std::vector<std::wstring> WithValue(std::wstring_view text, std::wstring_view section, std::wstring_view key,
                                    std::wstring_view value) {
  const std::wstring entry = std::wstring(key) + L"=" + std::wstring(value);
  std::vector<std::wstring> lines;
  std::optional<size_t> insertAt;  // set while in the first matching section
  bool sectionSeen = false;
  bool inSection = false;
  for (const std::wstring_view line : SplitLines(text)) {
    if (const auto opened = SectionOf(line)) {
      inSection = !sectionSeen && SameName(*opened, section);
      sectionSeen = sectionSeen || inSection;
      if (inSection) insertAt = lines.size() + 1;
    } else if (inSection && IsKeyLine(line, key)) {
      lines.push_back(entry);
      // Leaving the section keeps later lines with the same key as they are, and the reset stops a
      // second entry from being inserted.
      inSection = false;
      insertAt.reset();
      continue;
    } else if (inSection && !Trim(line).empty()) {
      // With [A], x=1, a blank line and [B], a new key of A gets index 2, before the blank line.
      insertAt = lines.size() + 1;
    }
    lines.emplace_back(line);
  }
  if (insertAt) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*insertAt), entry);
  } else if (!sectionSeen) {
    lines.push_back(L"[" + std::wstring(section) + L"]");
    lines.push_back(entry);
  }
  return lines;
}

bool IsAscii(std::wstring_view text) {
  for (const wchar_t c : text)
    if (c > 0x7F) return false;
  return true;
}

}  // namespace

std::wstring ReadProfileString(const std::filesystem::path& file, std::wstring_view section, std::wstring_view key,
                               std::wstring_view fallback, size_t bufferChars) {
  std::wstring value(fallback);
  if (const auto text = ReadText(file))
    if (auto found = FindValue(*text, section, key)) value = std::move(*found);
  // The fallback is cut as well. A buffer of 4 keeps "abc" of "abcde"; 0 is handled apart because
  // 0 - 1 would wrap to a huge size.
  value.resize(std::min(value.size(), bufferChars == 0 ? 0 : bufferChars - 1));
  return value;
}

bool WriteProfileString(const std::filesystem::path& file, std::wstring_view section, std::wstring_view key,
                        std::wstring_view value) {
  constexpr std::wstring_view kBreaks = L"\r\n";
  constexpr std::wstring_view kNameBreakers = L"=[]\r\n";
  if (Trim(section).empty() || Trim(key).empty() || section.find_first_of(kNameBreakers) != std::wstring_view::npos ||
      key.find_first_of(kNameBreakers) != std::wstring_view::npos || key.front() == L';' ||
      value.find_first_of(kBreaks) != std::wstring_view::npos)
    return false;
  std::error_code error;
  const bool exists = std::filesystem::exists(file, error);
  // A missing file starts as empty text, but one that exists and cannot be read ends the call, so
  // its content is not replaced.
  const std::optional<std::wstring> text = exists ? ReadText(file) : std::wstring();
  if (!text) return false;
  std::wstring written;
  for (const std::wstring& line : WithValue(*text, section, key, value)) written += line + L"\r\n";
  // ASCII needs no mark to be read back; without one, ReadText would decode the UTF-8 bytes of
  // other characters by the ANSI code page.
  const std::string bytes = IsAscii(written) ? WideToUtf8(written) : "\xEF\xBB\xBF" + WideToUtf8(written);
  return ReplaceFileContent(file, bytes, error);
}

}  // namespace Platform
