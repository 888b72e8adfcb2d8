/*
 * Wraps one zlib gzip handle that is either writing or reading. Open sets the handle and the mode
 * together, and the other calls test the mode before they touch the handle. Opening for reading
 * also records the compressed length, against which ReadAll measures the growing output.
 */
#include "archive/CGZip.h"

#include <climits>
#include <filesystem>

#include <zlib.h>

#include "archive/ZipLimits.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

namespace fs = std::filesystem;

namespace zlib {

namespace {

constexpr size_t kReadChunk = 65536;

gzFile File(void* file) { return static_cast<gzFile>(file); }

}  // namespace

CGZip::~CGZip() { Close(); }

bool CGZip::Open(const std::wstring& path, int mode) {
  if (m_file) return false;
  const fs::path native = Platform::PathFromWide(path);
  if (mode == modeWrite) {
    m_file = gzopen(native.c_str(), "wb");
    m_mode = modeWrite;
    // Needs m_mode set first, since ApplyParams checks it. A level or strategy set before Open
    // takes effect here; one set later needs its own ApplyParams call.
    if (m_file) ApplyParams();
  } else if (mode == modeRead) {
    std::error_code error;
    if (!fs::is_regular_file(native, error)) return false;
    m_fileLength = fs::file_size(native, error);
    if (error) return false;
    m_file = gzopen(native.c_str(), "rb");
    m_mode = modeRead;
  }
  // The mode was set before the result of gzopen was known; resetting it keeps a mode other than
  // modeNone tied to a valid handle.
  if (!m_file) m_mode = modeNone;
  return m_file != nullptr;
}

bool CGZip::Close() {
  if (!m_file) return false;
  const int status = gzclose(File(m_file));
  // gzclose releases the handle even when it reports an error, so it is dropped whatever the
  // status.
  m_file = nullptr;
  m_mode = modeNone;
  return status == Z_OK;
}

bool CGZip::WriteBytes(const void* bytes, size_t count) {
  if (m_mode != modeWrite) return false;
  // gzwrite takes an unsigned count, so a huge buffer goes in pieces.
  const auto* next = static_cast<const char*>(bytes);
  while (count > 0) {
    // The cap is INT_MAX because gzwrite returns the count as an int, which is compared with the
    // piece.
    const auto piece = static_cast<unsigned>(std::min<size_t>(count, INT_MAX));
    if (gzwrite(File(m_file), next, piece) != static_cast<int>(piece)) return false;
    next += piece;
    count -= piece;
  }
  return true;
}

bool CGZip::WriteWideText(const std::wstring& text) {
  const std::string units = Platform::EncodeUtf16LE(text);
  return WriteBytes(units.data(), units.size());
}

int CGZip::ReadBytes(void* buffer, size_t count) {
  if (m_mode != modeRead) return 0;
  return gzread(File(m_file), buffer, static_cast<unsigned>(std::min<size_t>(count, INT_MAX)));
}

bool CGZip::ReadAll(std::string& content) {
  content.clear();
  if (m_mode != modeRead || m_fileLength == 0) return false;
  for (;;) {
    const size_t size = content.size();
    content.resize(size + kReadChunk);
    const int count = ReadBytes(content.data() + size, kReadChunk);
    // Trims the chunk to what arrived; an error's -1 counts as 0, as it would otherwise shrink the
    // content.
    content.resize(size + static_cast<size_t>(std::max(count, 0)));
    // Testing after each chunk stops an oversized stream at most 64 KiB past the limit.
    if (count < 0 || !IsInflatedSizeAllowed(m_fileLength, content.size())) {
      content.clear();
      return false;
    }
    if (count == 0) break;
  }
  // A stream cut short ends like a complete one; zlib notes the difference.
  int status = Z_OK;
  gzerror(File(m_file), &status);
  if (status != Z_OK) content.clear();
  return !content.empty();
}

bool CGZip::ApplyParams() {
  if (m_mode != modeWrite) return false;
  return gzsetparams(File(m_file), m_level, m_strategy) == Z_OK;
}

}  // namespace zlib
