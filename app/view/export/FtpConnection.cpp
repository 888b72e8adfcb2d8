/*
 * Keeps the FTP connection in a small binary file and holds the rules for ports, file types and
 * remote names. Write encodes four strings one after the other; Read takes them back in the same
 * order through ArchiveReader and gives nothing if one of them fails. Both the dialog and Read
 * judge a port by PortOfText, so a damaged port in the file falls back to 21 while the other
 * fields are kept.
 */
#include "app/view/export/FtpConnection.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <system_error>

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Utf.h"

namespace FtpConnection {
namespace {

struct TypeRow {
  const wchar_t* caption;
  const wchar_t* extension;
};

// Indexed by FileType, so the rows must stay in the order of that enum.
constexpr std::array<TypeRow, kFileTypeCount> kTypes{{
    {L"Quillo Diagram File(*.dgdx)", L".dgdx"},
    {L"Quillo XML File(*.dgx)", L".dgx"},
    {L"Web Pages(*.html)", L".html"},
    {L"Adobe PDF(*.pdf)", L".pdf"},
    {L"Windows Bitmap(*.bmp;*.dib)", L".bmp"},
    {L"JPEG File Interchange Format(*.jpg)", L".jpg"},
    {L"Graphics Interchange Format(*.gif)", L".gif"},
    {L"Tag Image File Format(*.tif)", L".tif"},
    {L"Portable Network Graphics(*.png)", L".png"},
    {L"Windows Metafile Format(*.wmf)", L".wmf"},
    {L"Windows Enhance Metafile Format(*.emf)", L".emf"},
    {L"Scalable Vector Graphics Format(*.svg)", L".svg"},
}};

// Four short strings take well under this; a larger file is not ours.
constexpr size_t kMaxFileBytes = 16 * 1024;
// The longest string kept, in UTF-16 units: a host name, a path, a name.
constexpr uint32_t kMaxStringUnits = 2048;
constexpr unsigned char kStringMark = 0xFF;

// Reads the archive strings one after the other from the file's bytes.
class ArchiveReader {
 public:
  explicit ArchiveReader(std::string_view bytes) : m_bytes(bytes) {}

  // Gives the next string and moves past it, or nothing when the mark, the length or the
  // characters do not fit. After a failure the position is somewhere inside the string, so the
  // reader is of no further use.
  std::optional<std::wstring> NextString() {
    if (Byte() != kStringMark || Word() != 0xFFFE) return std::nullopt;
    // The length has three sizes: one byte, a word after the byte 0xFF, and a double word after
    // the word 0xFFFF.
    uint32_t units = Byte();
    if (units == 0xFF) units = Word();
    if (units == 0xFFFF) units = DoubleWord();
    // The unit limit is tested before the doubling, so units * 2 cannot overflow, and m_at never
    // exceeds the size, so the subtraction cannot wrap.
    if (!m_good || units > kMaxStringUnits || units * 2 > m_bytes.size() - m_at) return std::nullopt;
    const std::wstring text = Platform::DecodeUtf16LE(m_bytes.substr(m_at, units * 2));
    m_at += units * 2;
    for (const wchar_t c : text)
      if (c < 0x20 || c == 0x7F) return std::nullopt;
    return text;
  }

 private:
  uint32_t Byte() {
    // Reading past the end gives 0 and clears m_good for good, so NextString can check once after
    // several reads.
    if (m_at >= m_bytes.size()) {
      m_good = false;
      return 0;
    }
    return static_cast<unsigned char>(m_bytes[m_at++]);
  }
  uint32_t Word() { return Byte() | Byte() << 8; }
  uint32_t DoubleWord() { return Word() | Word() << 16; }

  std::string_view m_bytes;
  size_t m_at = 0;
  bool m_good = true;
};

// Five units get the length byte 05; 300 units, 0x12C, get FF 2C 01; from 0xFFFE units on, four
// length bytes follow FF FF FF.
void AppendArchiveString(std::string& out, const std::wstring& text) {
  const std::string units = Platform::EncodeUtf16LE(text);
  const size_t length = units.size() / 2;
  out += "\xFF\xFE\xFF";
  const auto appendLittleEndian = [&out](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  };
  if (length < 0xFF) {
    appendLittleEndian(static_cast<uint32_t>(length), 1);
  } else if (length < 0xFFFE) {
    out.push_back('\xFF');
    appendLittleEndian(static_cast<uint32_t>(length), 2);
  } else {
    out += "\xFF\xFF\xFF";
    appendLittleEndian(static_cast<uint32_t>(length), 4);
  }
  out += units;
}

}  // namespace

const wchar_t* Caption(int type) { return type >= 0 && type < kFileTypeCount ? kTypes[type].caption : L""; }

const wchar_t* Extension(int type) { return type >= 0 && type < kFileTypeCount ? kTypes[type].extension : L""; }

std::filesystem::path DefaultFile() { return Platform::ConfigFolder() / "FtpInfo.cfg"; }

std::optional<Settings> Read(const std::filesystem::path& file) {
  // One byte more than allowed is asked for, so that a file over the limit can be told from one
  // that just fills it.
  const std::string bytes = Platform::ReadFileStart(file, kMaxFileBytes + 1);
  if (bytes.empty() || bytes.size() > kMaxFileBytes) return std::nullopt;
  ArchiveReader reader(bytes);
  std::optional<std::wstring> fields[4];
  for (auto& field : fields)
    if (!(field = reader.NextString())) return std::nullopt;
  // The same order as the list in Write; changing one without the other would mix up the fields of
  // stored files.
  Settings settings{*fields[0], *fields[1], *fields[2], *fields[3]};
  if (!PortOfText(settings.port)) settings.port = L"21";
  return settings;
}

bool Write(const std::filesystem::path& file, const Settings& settings) {
  std::string bytes;
  for (const std::wstring* field : {&settings.server, &settings.remotePath, &settings.user, &settings.port})
    AppendArchiveString(bytes, *field);
  // This error is not looked at: if the folder could not be made, replacing the file decides the
  // result.
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  return Platform::ReplaceFileContent(file, bytes, error);
}

std::optional<int> PortOfText(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return std::nullopt;
  const size_t last = text.find_last_not_of(L" \t");
  const std::wstring_view digits = std::wstring_view(text).substr(first, last - first + 1);
  // Five digits are at most 99999, so the sum cannot overflow. Leading zeros count: "00021" is 21,
  // but "000021" is refused.
  if (digits.size() > 5) return std::nullopt;
  int port = 0;
  for (const wchar_t c : digits) {
    if (c < L'0' || c > L'9') return std::nullopt;
    port = port * 10 + (c - L'0');
  }
  if (port < 1 || port > 65535) return std::nullopt;
  return port;
}

std::wstring WithExtension(const std::wstring& remotePath, int type) {
  return remotePath.find(L'.') == std::wstring::npos ? remotePath + Extension(type) : remotePath;
}

}  // namespace FtpConnection
