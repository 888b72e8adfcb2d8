#pragma once
// A gzip file opened for writing or for reading, over zlib's gzip file
// functions. Compressed documents are gzip files of the single-file form.
// A file without a gzip header reads as it is, so a plain document under the
// compressed extension still loads. Nothing throws: calls in the wrong mode
// return false (or 0 bytes).
#include <cstdint>
#include <string>

#include "archive/CZipper.h"

namespace zlib {

class CGZip final : public CZipper {
 public:
  enum Mode { modeNone = 0, modeWrite = 1, modeRead = 2 };

  CGZip() = default;
  ~CGZip() override;
  CGZip(const CGZip&) = delete;
  CGZip& operator=(const CGZip&) = delete;

  // False when a file is open already, or the file cannot be opened in mode.
  bool Open(const std::wstring& path, int mode);
  // Finishes a file being written (its trailer) and closes it; false when
  // nothing was open or zlib reports a failure.
  bool Close() override;
  bool HasFile() const override { return m_file != nullptr; }
  bool WriteBytes(const void* bytes, size_t count) override;
  // The text's UTF-16LE code units, without a terminator.
  bool WriteWideText(const std::wstring& text) override;
  // The number of bytes read, 0 at the end, -1 on an error.
  int ReadBytes(void* buffer, size_t count) override;
  // The whole content; false when it is empty, unreadable, or would inflate
  // beyond the limits of ZipLimits.h.
  bool ReadAll(std::string& content) override;
  bool ApplyParams() override;

  void SetLevel(int level) { m_level = level; }
  void SetStrategy(int strategy) { m_strategy = strategy; }

 private:
  int m_mode = modeNone;
  int m_level = -1;        // zlib's default level
  int m_strategy = 0;      // zlib's default strategy
  void* m_file = nullptr;  // the gzFile
  uint64_t m_fileLength = 0;
};

}  // namespace zlib
