/*
 * Reads and appends little-endian integers and length-prefixed strings. ArchiveReader moves m_pos
 * through a view of the caller's bytes, which must outlive it, and checks what remains before it
 * takes anything; String builds on the smaller reads and leaves the characters to the Platform
 * decoders.
 */
#include "base/ArchiveBytes.h"

#include "platform/core/AnsiCodePage.h"
#include "platform/core/Utf.h"

bool ArchiveReader::Read(int size, uint32_t& value) {
  if (Remaining() < static_cast<size_t>(size)) return false;
  value = 0;
  for (int i = 0; i < size; ++i)
    value |= static_cast<uint32_t>(static_cast<unsigned char>(m_bytes[m_pos++])) << (8 * i);
  return true;
}

bool ArchiveReader::Bytes(size_t count, std::string_view& out) {
  if (Remaining() < count) return false;
  out = m_bytes.substr(m_pos, count);
  m_pos += count;
  return true;
}

// The length after a first byte: the byte itself, or 16 or 32 bits more.
bool ArchiveReader::Length(uint32_t first, uint32_t& length) {
  // 0xFF is the escape to 16 bits, and 0xFFFF there the escape to 32: the bytes FF 2C 01 give 300.
  if (first < 0xFF) return length = first, true;
  uint32_t word;
  if (!Word(word)) return false;
  if (word < 0xFFFF) return length = word, true;
  return Dword(length);
}

bool ArchiveReader::String(std::wstring& out) {
  uint32_t first, length;
  if (!Byte(first)) return false;
  bool wide = false;
  if (first == 0xFF) {
    uint32_t mark;
    if (!Word(mark)) return false;
    // The bytes FE FF read little-endian are 0xFFFE, so this is the Unicode marker and the real
    // length starts after it.
    if (mark == 0xFFFE) {
      wide = true;
      if (!Byte(first) || !Length(first, length)) return false;
    } else if (mark == 0xFFFF) {
      if (!Dword(length)) return false;
    } else {
      length = mark;
    }
  } else {
    length = first;
  }
  std::string_view data;
  // Widened before doubling, so that with a 64-bit size_t a length of 0x80000000 or more does not
  // wrap.
  if (!Bytes(wide ? size_t{length} * 2 : length, data)) return false;
  out = wide ? Platform::DecodeUtf16LE(data) : Platform::AnsiToWide(data);
  return true;
}

void AppendLittleEndian(std::string& out, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void AppendArchiveString(std::string& out, std::wstring_view text) {
  const std::string units = Platform::EncodeUtf16LE(text);
  // Counts UTF-16 units, so a character beyond 0xFFFF counts as two.
  const auto length = static_cast<uint32_t>(units.size() / 2);
  out += "\xFF\xFE\xFF";
  if (length < 0xFF) {
    AppendLittleEndian(out, length, 1);
  } else if (length < 0xFFFE) {
    out += '\xFF';
    AppendLittleEndian(out, length, 2);
  } else {
    out += "\xFF\xFF\xFF";
    AppendLittleEndian(out, length, 4);
  }
  out += units;
}
