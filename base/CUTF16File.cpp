/*
 * Reads and writes one stdio stream as UTF-16 or ANSI text. Open picks the mode, then
 * RecogniseMark settles m_bUnicode and m_bBigEndian, which decide how ReadString works: UTF-16
 * goes through FillBuffer, NextUnit and NextChar, while ANSI comes straight from the stream
 * through ReadAnsiLine. The read-ahead in m_buffer puts the stream's position beyond the text
 * handed out, so Seek and Close empty the buffer. Writing ignores both flags and takes its form
 * from the call.
 */
#include "base/CUTF16File.h"

#include "base/DGException.h"
#include "platform/core/AnsiCodePage.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

namespace {

// Has to stay even: a full read of an odd size would end in half a unit, which FillBuffer drops.
constexpr size_t kReadAhead = 4096;
constexpr uint16_t kMark = 0xFEFF;
constexpr uint16_t kSwappedMark = 0xFFFE;
constexpr wchar_t kReplacement = 0xFFFD;

bool FileExists(const std::string& path) {
  if (std::FILE* probe = std::fopen(path.c_str(), "rb")) {
    std::fclose(probe);
    return true;
  }
  return false;
}

// All files are opened binary: line ends are translated here, for ANSI only.
const char* OpenMode(unsigned flags, const std::string& path) {
  if (flags & CUTF16File::modeCreate) {
    // fopen has no mode that creates a missing file, keeps an existing one and lets it be written
    // at any position, so the probe decides.
    if ((flags & CUTF16File::modeNoTruncate) && FileExists(path)) return "r+b";
    return "w+b";
  }
  return flags & (CUTF16File::modeWrite | CUTF16File::modeReadWrite) ? "r+b" : "rb";
}

bool IsHighSurrogate(uint16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(uint16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

CUTF16File::CUTF16File(const std::wstring& fileName, unsigned openFlags) {
  if (!Open(fileName, openFlags)) throw DGException(("Cannot open the file " + Platform::WideToUtf8(fileName)).c_str());
}

CUTF16File::~CUTF16File() { Close(); }

bool CUTF16File::Open(const std::wstring& fileName, unsigned openFlags) {
  Close();
  const std::string path = Platform::PathFromWide(fileName).native();
  m_file = std::fopen(path.c_str(), OpenMode(openFlags, path));
  if (!m_file) return false;
  RecogniseMark(openFlags);
  return true;
}

void CUTF16File::Close() {
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
  m_bUnicode = m_bBigEndian = 0;
  m_buffer.clear();
  m_next = 0;
}

void CUTF16File::RecogniseMark(unsigned openFlags) {
  // Nothing is read here, so the position stays at 0 and WriteUnicodeString still puts its mark
  // there.
  if (openFlags & modeWrite) return;
  unsigned char mark[2];
  if (std::fread(mark, 1, 2, m_file) == 2) {
    const uint16_t value = mark[0] | (mark[1] << 8);
    if (value == kMark || value == kSwappedMark) {
      m_bUnicode = 1;
      m_bBigEndian = value == kSwappedMark;
      FillBuffer();
      return;
    }
  }
  // There is no mark, or there are fewer than two bytes: what was read is text and has to be read
  // again.
  std::rewind(m_file);
}

void CUTF16File::FillBuffer() {
  m_buffer.erase(m_buffer.begin(), m_buffer.begin() + m_next);
  m_next = 0;
  unsigned char bytes[kReadAhead];
  const size_t count = std::fread(bytes, 1, sizeof bytes, m_file);
  for (size_t i = 0; i + 1 < count; i += 2)  // a trailing odd byte is dropped
    m_buffer.push_back(m_bBigEndian ? (bytes[i] << 8) | bytes[i + 1] : bytes[i] | (bytes[i + 1] << 8));
}

bool CUTF16File::NextUnit(uint16_t& unit) {
  if (m_next == m_buffer.size()) FillBuffer();
  if (m_next == m_buffer.size()) return false;
  unit = m_buffer[m_next++];
  return true;
}

bool CUTF16File::NextChar(wchar_t& c) {
  uint16_t unit;
  if (!NextUnit(unit)) return false;
  c = unit;
  if (IsLowSurrogate(unit)) c = kReplacement;
  if (!IsHighSurrogate(unit)) return true;
  uint16_t low;
  // The high half may be the last unit in the buffer, so more is fetched before the next unit is
  // looked at. A unit that is no low half stays in the buffer for the next call.
  if (m_next == m_buffer.size()) FillBuffer();
  if (m_next < m_buffer.size() && IsLowSurrogate(m_buffer[m_next])) {
    NextUnit(low);
    // The units D83D DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    c = static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
  } else {
    c = kReplacement;
  }
  return true;
}

bool CUTF16File::ReadAnsiLine(std::string& line, size_t maxBytes) {
  line.clear();
  int c = 0;
  // The size is tested first, since a byte taken by fgetc beyond the limit would be lost to the
  // next call.
  while (line.size() < maxBytes && (c = std::fgetc(m_file)) != EOF) {
    // CR LF becomes one line feed and counts as one byte; a CR alone is kept and does not end the
    // line.
    if (c == '\r') {
      const int next = std::fgetc(m_file);
      if (next == '\n')
        c = '\n';
      else if (next != EOF)
        std::ungetc(next, m_file);
    }
    line += static_cast<char>(c);
    if (c == '\n') break;
  }
  return !line.empty();
}

bool CUTF16File::ReadString(std::wstring& text) {
  text.clear();
  if (!m_file) return false;
  if (!m_bUnicode) {
    std::string line;
    if (!ReadAnsiLine(line, std::string::npos)) return false;
    // An empty line is still a success: ReadAnsiLine returned its line feed, so it differs from
    // the end of the file.
    if (line.back() == '\n') line.pop_back();
    text = Platform::AnsiToWide(line);
    return true;
  }
  wchar_t c;
  while (NextChar(c)) text += c;
  return !text.empty();
}

wchar_t* CUTF16File::ReadString(wchar_t* buffer, unsigned size) {
  if (!buffer || size < 2 || !m_file) return size < 2 ? buffer : nullptr;
  size_t count = 0;
  if (m_bUnicode) {
    while (count + 1 < size && NextChar(buffer[count])) ++count;
  } else {
    std::string line;
    ReadAnsiLine(line, size - 1);
    const std::wstring wide = Platform::AnsiToWide(line);
    count = wide.copy(buffer, size - 1);
  }
  buffer[count] = 0;
  return count > 0 ? buffer : nullptr;
}

void CUTF16File::WriteString(const std::wstring& text, int unicode) {
  if (!m_file) return;
  if (unicode == 1)
    WriteUnicodeString(text);
  else
    WriteANSIString(text);
}

void CUTF16File::WriteUnicodeString(const std::wstring& text) {
  if (std::ftell(m_file) == 0) std::fwrite("\xFF\xFE", 1, 2, m_file);
  const std::string bytes = Platform::EncodeUtf16LE(text);
  std::fwrite(bytes.data(), 1, bytes.size(), m_file);
}

void CUTF16File::WriteANSIString(const std::wstring& text) {
  std::string bytes;
  for (char c : Platform::WideToAnsi(text)) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  std::fwrite(bytes.data(), 1, bytes.size(), m_file);
}

long CUTF16File::Seek(long offset, int origin) {
  if (!m_file || std::fseek(m_file, offset, origin) != 0) return -1;
  // Taken before FillBuffer, whose read moves the stream past the place the caller asked for.
  const long position = std::ftell(m_file);
  m_buffer.clear();
  m_next = 0;
  if (m_bUnicode) FillBuffer();
  return position;
}
