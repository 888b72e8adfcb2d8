#pragma once
// A text file that reads and writes UTF-16 as well as ANSI text. Opening for
// reading recognises a UTF-16 byte-order mark (FF FE little-endian, FE FF
// big-endian) and then serves 16-bit units from a read-ahead buffer; a file
// without the mark is ANSI (Windows-1252) text read line by line, with CR LF
// line ends as in a Windows text file. Writing chooses per call: UTF-16LE
// (with its mark at the start of the file) or ANSI.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class CUTF16File {
 public:
  enum OpenFlags : unsigned {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
  };
  enum SeekPosition { begin = SEEK_SET, current = SEEK_CUR, end = SEEK_END };

  CUTF16File() = default;
  // Throws DGException when the file cannot be opened.
  CUTF16File(const std::wstring& fileName, unsigned openFlags);
  ~CUTF16File();
  CUTF16File(const CUTF16File&) = delete;
  CUTF16File& operator=(const CUTF16File&) = delete;

  bool Open(const std::wstring& fileName, unsigned openFlags);
  void Close();

  // UTF-16: all the remaining text at once, line ends included; false when
  // nothing is left. ANSI: the next line without its line end.
  bool ReadString(std::wstring& text);
  // At most size - 1 characters and a terminating 0 (an ANSI line stops after
  // its line end); null when nothing was read. A size below 2 returns the
  // buffer untouched.
  wchar_t* ReadString(wchar_t* buffer, unsigned size);
  // unicode 1 writes UTF-16LE without line-end translation, anything else ANSI.
  void WriteString(const std::wstring& text, int unicode);
  // The new position, or -1 when the move fails.
  long Seek(long offset, int origin);

  bool IsUnicode() const { return m_bUnicode != 0; }

 private:
  void RecogniseMark(unsigned openFlags);
  void FillBuffer();
  bool NextUnit(uint16_t& unit);
  // One character from the UTF-16 buffer; surrogate pairs combine.
  bool NextChar(wchar_t& c);
  bool ReadAnsiLine(std::string& line, size_t maxBytes);
  void WriteUnicodeString(const std::wstring& text);
  void WriteANSIString(const std::wstring& text);

  std::FILE* m_file = nullptr;
  int m_bUnicode = 0;
  int m_bBigEndian = 0;
  std::vector<uint16_t> m_buffer;
  size_t m_next = 0;
};
