/*
 * Keeps the recent symbols and the symbol colour and turns them into the bytes of their file and
 * back. Load and Save only move bytes; Encode and Decode know the layout and must change together.
 * Reading goes through Add as well, so the limit of twelve holds for stored symbols too.
 */
#include "app/view/symbol/RecentSymbols.h"

#include <system_error>

#include "base/ArchiveBytes.h"
#include "platform/core/Files.h"

namespace {

// The fewest bytes a stored symbol takes: a one-byte length of an empty
// name and the code.
constexpr size_t kLeastSymbolBytes = 1 + 4;
// Twelve symbols of the longest names take far less: a longer file is
// damaged and is not read whole.
constexpr size_t kMaxFileBytes = 64 * 1024;

}  // namespace

// A symbol already in the strip is added again, not moved.
bool RecentSymbols::Add(const std::wstring& font, int code) {
  const bool full = m_symbols.size() >= kMaxSymbols;
  if (full) m_symbols.erase(m_symbols.begin());
  m_symbols.push_back({font, code});
  return full;
}

std::string RecentSymbols::Encode() const {
  std::string out;
  AppendLittleEndian(out, static_cast<uint32_t>(m_symbols.size()), 4);
  for (const Symbol& symbol : m_symbols) {
    AppendArchiveString(out, symbol.font);
    AppendLittleEndian(out, static_cast<uint32_t>(symbol.code), 4);
  }
  AppendLittleEndian(out, m_color, 4);
  return out;
}

bool RecentSymbols::Decode(std::string_view bytes) {
  m_symbols.clear();
  m_color = 0;
  ArchiveReader in(bytes);
  uint32_t count;
  // Each symbol takes at least 5 bytes, so 10 remaining bytes allow a count of 2 at most. This
  // bounds the loop before a damaged count can drive it.
  if (!in.Dword(count) || count > in.Remaining() / kLeastSymbolBytes) return false;
  // Filled apart from this object, so that a failure halfway leaves the cleared state and not some
  // of the symbols.
  RecentSymbols read;
  for (uint32_t i = 0; i < count; ++i) {
    std::wstring font;
    uint32_t code;
    if (!in.String(font) || font.size() > kMaxFontName || !in.Dword(code)) return false;
    read.Add(font, static_cast<int>(code));
  }
  if (!in.Dword(read.m_color)) return false;
  *this = std::move(read);
  return true;
}

std::filesystem::path RecentSymbols::FileIn(const std::filesystem::path& folder) { return folder / kFileName; }

bool RecentSymbols::Load(const std::filesystem::path& file) {
  // The one byte beyond the limit tells a file of exactly 64 KiB from a longer one.
  const std::string bytes = Platform::ReadFileStart(file, kMaxFileBytes + 1);
  return bytes.size() <= kMaxFileBytes ? Decode(bytes) : Decode({});
}

bool RecentSymbols::Save(const std::filesystem::path& file) const {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  return Platform::ReplaceFileContent(file, Encode(), error);
}
