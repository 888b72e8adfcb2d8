/*
 * Turns an archive file into icons appended to a list. The file is checked for size and loaded
 * whole, then an ArchiveReader steps through the count and the entries, moving its position only
 * when a read succeeds.
 */
#include "model/library/ThumbnailArchive.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/render/imaging/ImageUtil.h"
#include "platform/core/Utf.h"

namespace {

// Archives are a few megabytes; a larger file is not one.
constexpr std::uintmax_t kMaxArchiveSize = 256u << 20;

// Holds a reference to the bytes, not a copy, so the string must outlive the reader.
class ArchiveReader {
 public:
  explicit ArchiveReader(const std::string& bytes) : m_bytes(bytes) {}

  bool ReadUint32(uint32_t& value) {
    // The position never passes the size, so this subtraction cannot wrap.
    if (m_bytes.size() - m_at < 4) return false;
    value = 0;
    // The last byte goes in first: 2C 01 00 00 gives 0x12C, or 300. The cast keeps bytes from 0x80
    // up from being taken as negative.
    for (int i = 3; i >= 0; --i) value = value << 8 | uint8_t(m_bytes[m_at + i]);
    m_at += 4;
    return true;
  }
  // Lengths are checked against what is left before anything is copied.
  bool ReadBytes(uint32_t length, std::string& out) {
    if (m_bytes.size() - m_at < length) return false;
    out.assign(m_bytes, m_at, length);
    m_at += length;
    return true;
  }

 private:
  const std::string& m_bytes;
  size_t m_at = 0;
};

}  // namespace

bool ReadThumbnailArchive(const std::wstring& path, ImageList& icons, std::string& error) {
  const std::string native = Platform::WideToUtf8(path);
  std::ifstream file(native, std::ios::binary);
  std::error_code sizeError;
  const std::uintmax_t size = std::filesystem::file_size(native, sizeError);
  if (!file || sizeError || size > kMaxArchiveSize) {
    error = native + ": " + (sizeError ? sizeError.message() : std::string("cannot be read as a thumbnail archive"));
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ArchiveReader reader(bytes);
  uint32_t count = 0;
  // A file shorter than four bytes, even an empty one, counts as an archive without pictures.
  if (!reader.ReadUint32(count)) return true;
  std::string picture;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t length = 0;
    if (!reader.ReadUint32(length) || !reader.ReadBytes(length, picture)) break;
    if (std::unique_ptr<Gdiplus::Bitmap> icon = ImageUtil::LoadListIcon(picture)) icons.push_back(std::move(icon));
  }
  return true;
}
