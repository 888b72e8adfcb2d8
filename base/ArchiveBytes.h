#pragma once
// The byte forms of the class-library archives that some of the program's
// small files keep: little-endian integers, and strings behind a length
// prefix. A string is written as UTF-16 after the Unicode marker FF FE FF,
// its length in UTF-16 units one byte below 0xFF, else 0xFF and 16 bits
// below 0xFFFE, else 0xFF FF FF and 32 bits; strings without the marker
// hold bytes of the ANSI code page behind the same kind of length.
#include <cstdint>
#include <string>
#include <string_view>

class ArchiveReader {
 public:
  explicit ArchiveReader(std::string_view bytes) : m_bytes(bytes) {}

  // Each false, reading nothing, when the bytes end first.
  bool Byte(uint32_t& value) { return Read(1, value); }
  bool Word(uint32_t& value) { return Read(2, value); }
  bool Dword(uint32_t& value) { return Read(4, value); }
  bool Bytes(size_t count, std::string_view& out);
  // A string of either form; false when its bytes end before its length.
  bool String(std::wstring& out);
  size_t Remaining() const { return m_bytes.size() - m_pos; }

 private:
  bool Read(int size, uint32_t& value);
  bool Length(uint32_t first, uint32_t& length);

  std::string_view m_bytes;
  size_t m_pos = 0;
};

void AppendLittleEndian(std::string& out, uint32_t value, int size);
// The text in the Unicode form.
void AppendArchiveString(std::string& out, std::wstring_view text);
