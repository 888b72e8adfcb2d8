#include <fstream>

#include "platform/core/Paths.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/imaging/BitmapLock.h"
#include "platform/gdiplus/imaging/ImageCodec.h"

namespace Gdiplus {

namespace {

// No picture file we read comes near this; larger files are refused before
// they are read.
constexpr std::streamoff MaxFileBytes = std::streamoff(1) << 30;

}  // namespace

Status ReadFileBytes(const WCHAR* filename, Bytes* bytes) {
  if (!filename) return InvalidParameter;
  std::ifstream file(Platform::PathFromWide(filename), std::ios::binary | std::ios::ate);
  if (!file) return FileNotFound;
  const std::streamoff size = file.tellg();
  if (size < 0) return Win32Error;
  if (size > MaxFileBytes) return OutOfMemory;
  bytes->resize(size_t(size));
  file.seekg(0);
  if (!file.read(reinterpret_cast<char*>(bytes->data()), size)) return Win32Error;
  return Ok;
}

void Image::Load(const BYTE* data, size_t size) {
  DecodedImage decoded;
  const Status status = DecodeImage(data, size, &decoded);
  if (status != Ok) {
    SetStatus(status);
    return;
  }
  if (AdoptSurface(std::move(decoded.surface)) != Ok) return;
  m_type = ImageTypeBitmap;
  m_pixelFormat = decoded.pixelFormat;
  m_palette = std::move(decoded.palette);
  m_paletteFlags = decoded.paletteFlags;
  m_rawFormat = decoded.rawFormat;
  m_dpiX = decoded.dpiX;
  m_dpiY = decoded.dpiY;
}

void Image::LoadFile(const WCHAR* filename) {
  Bytes bytes;
  const Status status = ReadFileBytes(filename, &bytes);
  if (status != Ok) {
    SetStatus(status);
    return;
  }
  Load(bytes.data(), bytes.size());
}

// Metafile files become metafiles, as their bytes do.
Image* Image::FromFile(const WCHAR* filename, bool useEmbeddedColorManagement) {
  Bytes bytes;
  if (ReadFileBytes(filename, &bytes) != Ok) return Bitmap::FromFile(filename, useEmbeddedColorManagement);
  return FromMemory(bytes.data(), bytes.size());
}

// Metafile bytes become a metafile that keeps them; everything else is
// decoded into pixels.
Image* Image::FromMemory(const BYTE* data, size_t size) {
  const GUID format = SniffImageFormat(data, size);
  if (format == ImageFormatEMF || format == ImageFormatWMF) return new Metafile(data, size);
  return Bitmap::FromMemory(data, size);
}

// Colour profiles are not applied: pictures are drawn in the colours their
// files store.
Bitmap::Bitmap(const WCHAR* filename, bool /*useEmbeddedColorManagement*/) { LoadFile(filename); }

Bitmap::Bitmap(const BYTE* data, size_t size) { Load(data, size); }

Bitmap* Bitmap::FromFile(const WCHAR* filename, bool useEmbeddedColorManagement) {
  return new Bitmap(filename, useEmbeddedColorManagement);
}

Bitmap* Bitmap::FromMemory(const BYTE* data, size_t size) { return new Bitmap(data, size); }

}  // namespace Gdiplus
