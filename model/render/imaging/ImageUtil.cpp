/*
 * Turns pictures into encoded files, base64 text and BMP data, and turns picture text back into
 * bitmaps. Saving a picture looks up an encoder by MIME type and then lets the image write itself
 * to memory or to a path. Formats are matched against one constant table that ties identifier,
 * MIME type and extension together. Device bitmaps take a separate route: they are converted to a
 * BMP file in memory, which is then written out or stripped to its packed form. Failures come back
 * as null, false, -1 or an empty result.
 */
#include "model/render/imaging/ImageUtil.h"

#include <cstring>
#include <fstream>

#include "base/Base64Util.h"
#include "platform/core/Paths.h"
#include "platform/core/ScreenDpi.h"
#include "platform/core/Utf.h"
#include "platform/gdiplus/imaging/ImageEncoders.h"

using namespace Gdiplus;

namespace {

struct FormatName {
  const GUID* format;
  const char* mimeType;
  const char* extension;
};

const FormatName FormatNames[] = {
    {&ImageFormatJPEG, "image/jpeg", "jpeg"},    {&ImageFormatGIF, "image/gif", "gif"},
    {&ImageFormatTIFF, "image/tiff", "tiff"},    {&ImageFormatWMF, "image/x-wmf", "wmf"},
    {&ImageFormatEMF, "image/x-emf", "emf"},     {&ImageFormatBMP, "image/bmp", "bmp"},
    {&ImageFormatMemoryBMP, "image/bmp", "bmp"}, {&ImageFormatPNG, "image/png", "png"},
    {&ImageFormatEXIF, "image/exif", "exif"},    {&ImageFormatIcon, "image/x-icon", "icon"},
};

// The pointer returned refers into the static table, so it stays valid and nobody frees it.
const FormatName* NameOf(const GUID& format) {
  for (const FormatName& name : FormatNames)
    if (*name.format == format) return &name;
  return nullptr;
}

GUID RawFormatOf(const Image* image) {
  // Starting from the undefined identifier makes a null image read the same as an image of
  // undefined format.
  GUID raw = ImageFormatUndefined;
  if (image) image->GetRawFormat(&raw);
  return raw;
}

// The device bitmap as a BMP file of that depth: indexed depths take the
// format's standard palette as colour table.
std::vector<BYTE> BmpBytes(const DeviceBitmap& bits, int bitCount) {
  const PixelFormat format = bitCount == 1   ? PixelFormat1bppIndexed
                             : bitCount == 4 ? PixelFormat4bppIndexed
                             : bitCount == 8 ? PixelFormat8bppIndexed
                                             : PixelFormat24bppRGB;
  std::vector<BYTE> bytes;
  const Bitmap bitmap(bits);
  const std::unique_ptr<Bitmap> converted(bitmap.Clone(0, 0, bits.Width, bits.Height, format));
  CLSID bmp;
  // Empty bytes are the one failure signal here: a null clone or a missing encoder never fills
  // them, and a failed save has its partial output cleared.
  if (converted && GetEncoderClsid(L"image/bmp", &bmp) >= 0 && converted->Save(&bytes, &bmp) != Ok) bytes.clear();
  return bytes;
}

// Depths at or below 1, 4 and 8 bits are written at those; deeper ones at 24.
int DepthFor(int bitsPerPixel) {
  // A depth between two steps goes up to the next: 2 becomes 4, 5 becomes 8, and both 16 and 32
  // become 24.
  if (bitsPerPixel <= 1) return 1;
  if (bitsPerPixel <= 4) return 4;
  if (bitsPerPixel <= 8) return 8;
  return 24;
}

}  // namespace

int GetEncoderClsid(const wchar_t* mimeType, CLSID* clsid) {
  UINT count = 0, size = 0;
  if (!mimeType || !clsid || GetImageEncodersSize(&count, &size) != Ok || count == 0) return -1;
  std::vector<ImageCodecInfo> encoders(count);
  if (GetImageEncoders(count, size, encoders.data()) != Ok) return -1;
  for (UINT i = 0; i < count; ++i)
    if (std::wcscmp(encoders[i].MimeType, mimeType) == 0) {
      *clsid = encoders[i].Clsid;
      // Zero is a valid index, so callers must test for a negative result rather than for zero.
      return int(i);
    }
  return -1;
}

// The leading :: picks the free function; without it the member would call itself without end.
int ImageUtil::GetEncoderClsid(const wchar_t* mimeType, CLSID* clsid) { return ::GetEncoderClsid(mimeType, clsid); }

Bitmap* ImageUtil::LoadBitmapFromString(const char* text) {
  if (!text || !*text) return nullptr;
  const std::string bytes = Base64Util::Decode(text, int(std::strlen(text)));
  auto bitmap = std::make_unique<Bitmap>(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
  // The constructor cannot return an error, so the status tells whether the bytes decoded. A
  // failed bitmap is freed here, a good one passes to the caller.
  return bitmap->GetLastStatus() == Ok ? bitmap.release() : nullptr;
}

std::unique_ptr<DeviceBitmap> ImageUtil::LoadHBitmapFromString(const char* text) {
  const std::unique_ptr<Bitmap> bitmap(LoadBitmapFromString(text));
  auto bits = std::make_unique<DeviceBitmap>();
  // Color(0) is the transparent black background. A null or undecodable text has already become a
  // null bitmap, which the first test catches before it is used.
  if (!bitmap || bitmap->GetHBITMAP(Color(0), bits.get()) != Ok) return nullptr;
  return bits;
}

std::string ImageUtil::SaveImageToString(Image* image, const char* mimeType) {
  const std::string bytes = SaveImageToBytes(image, mimeType);
  return Base64Util::Encode(bytes.data(), int(bytes.size()));
}

std::string ImageUtil::SaveImageToBytes(Image* image, const char* mimeType) {
  CLSID encoder;
  // The identifier is only set when the lookup succeeds, so the function must return before using
  // it otherwise.
  if (!image || !mimeType || ::GetEncoderClsid(Platform::Utf8ToWide(mimeType).c_str(), &encoder) < 0) return {};
  std::vector<BYTE> bytes;
  if (image->Save(&bytes, &encoder) != Ok) return {};
  return std::string(bytes.begin(), bytes.end());
}

std::vector<uint8_t> ImageUtil::DDBToDIB(const DeviceBitmap& bits) {
  constexpr size_t FileHeaderSize = 14;
  std::vector<BYTE> file = BmpBytes(bits, 24);
  // Also catches the empty result of a failed conversion; without it the range below would start
  // beyond the end. A 70-byte file yields its last 56 bytes.
  if (file.size() <= FileHeaderSize) return {};
  return std::vector<uint8_t>(file.begin() + FileHeaderSize, file.end());
}

std::string ImageUtil::SaveBMPToString(const DeviceBitmap& bits) {
  if (bits.Pixels.empty()) return {};
  std::string bytes;
  bytes.reserve(bits.Pixels.size() * 4);
  // Shifting sends the lowest byte first whatever the host's byte order: 0x00112233 is written as
  // 33 22 11 00.
  for (const uint32_t pixel : bits.Pixels)
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(char((pixel >> shift) & 0xFF));
  return Base64Util::Encode(bytes.data(), int(bytes.size()));
}

std::string ImageUtil::GetImageFormatStr(Image* image, const GUID& format) {
  if (format == ImageFormatUndefined) {
    const GUID raw = RawFormatOf(image);
    // The recursion goes one level deep at most, since it is entered only with a format that is
    // not undefined.
    return raw == ImageFormatUndefined ? "image/png" : GetImageFormatStr(image, raw);
  }
  const FormatName* name = NameOf(format);
  return name ? name->mimeType : "";
}

std::string ImageUtil::GetImageExt(const std::string& mimeType) {
  // Two rows share image/bmp; the first match wins, and both carry the same extension.
  for (const FormatName& name : FormatNames)
    if (mimeType == name.mimeType) return name.extension;
  return "png";
}

bool ImageUtil::SaveImageToFile(Image* image, const std::wstring& path, std::wstring& extension, const GUID& format) {
  if (!image) return false;
  const bool fromImage = format == ImageFormatUndefined;
  GUID chosen = fromImage ? RawFormatOf(image) : format;
  if (chosen == ImageFormatMemoryBMP) chosen = ImageFormatBMP;
  // Must come before the next line, which uses the table row without a null check; PNG is in the
  // table.
  if (!NameOf(chosen)) chosen = ImageFormatPNG;
  // Set before the checks below, so the caller receives an extension even when they fail; a null
  // image alone leaves it untouched.
  extension = Platform::Utf8ToWide(NameOf(chosen)->extension);
  // Metafile formats are recorded drawings, not encoded pixels.
  if (chosen == ImageFormatWMF || chosen == ImageFormatEMF || chosen == ImageFormatEXIF) return false;
  const std::string mimeType = GetImageFormatStr(image, fromImage ? ImageFormatUndefined : chosen);
  CLSID encoder;
  // No encoder means nothing was written, which is no success.
  if (::GetEncoderClsid(Platform::Utf8ToWide(mimeType).c_str(), &encoder) < 0) return false;
  const std::wstring file = path + L"." + extension;
  return image->Save(file.c_str(), &encoder) == Ok;
}

bool SaveBmp(const DeviceBitmap& bits, const std::wstring& path) {
  const auto screen = Platform::Screen();
  // Without a screen the depth counts as 32, which is written at 24 bits.
  const std::vector<BYTE> bytes = BmpBytes(bits, DepthFor(screen ? screen->bitsPerPixel : 32));
  // Tested before the file is opened, because opening truncates: a failed conversion leaves an
  // existing file intact.
  if (bytes.empty()) return false;
  std::ofstream file(Platform::PathFromWide(path), std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Closing flushes what is still buffered, so a full disk may show up only now; the stream is
  // therefore tested afterwards. A failed open also ends in false.
  file.close();
  return bool(file);
}

bool IsImageGDIPLUSValid(const std::wstring& path) {
  const Bitmap bitmap(path.c_str());
  // Non-zero image flags are taken as the sign that the file loaded; the last status is not asked.
  return bitmap.GetFlags() != 0;
}
