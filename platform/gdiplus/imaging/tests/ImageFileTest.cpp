/*
 * Checks the picture codecs by saving generated bitmaps to memory or disk, reading the result back
 * and comparing pixels, format, palette and resolution. Sample draws the source picture, Encode
 * finds an encoder through EncoderFor and saves into a byte vector, a Bitmap is built from those
 * bytes, and SamePixels compares the two. The failure tests cut or patch encoded bytes with small
 * byte-order helpers and check the status the decoder leaves behind. An icon and several malformed
 * GIFs are assembled by hand. The tests share no state.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/imaging/ImageEncoders.h"
#include "platform/testing/TestFolder.h"

namespace Gdiplus {
namespace {

using Bytes = std::vector<BYTE>;

// Asks for the count and byte size first, then fetches the list into a vector of that count. If no
// encoder has the MIME type, the test is marked failed and a zero CLSID is returned, so the caller
// carries on rather than stopping here.
CLSID EncoderFor(const std::wstring& mimeType) {
  UINT count = 0, size = 0;
  EXPECT_EQ(GetImageEncodersSize(&count, &size), Ok);
  std::vector<ImageCodecInfo> encoders(count);
  EXPECT_EQ(GetImageEncoders(count, size, encoders.data()), Ok);
  for (const ImageCodecInfo& encoder : encoders)
    if (mimeType == encoder.MimeType) return encoder.Clsid;
  ADD_FAILURE() << "no encoder";
  return CLSID();
}

// A picture with many colours, a transparent corner and a translucent
// stripe: what the lossless formats must keep.
std::unique_ptr<Bitmap> Sample(INT width, INT height, PixelFormat format = PixelFormat32bppARGB) {
  auto bitmap = std::make_unique<Bitmap>(width, height, format);
  for (INT y = 0; y < height; ++y)
    for (INT x = 0; x < width; ++x) {
      // The corner is tested before the last row, so a pixel in both is fully transparent; a 2 x 2
      // picture is transparent throughout.
      const ARGB alpha = x < 2 && y < 2 ? 0 : y == height - 1 ? 0x80 : 0xFF;
      // Red grows with x and green with y, so for sides up to 255 no two pixels outside the corner
      // share a colour. At 12 x 9, pixel (11, 8) gets red 11 * 255 / 12 = 233 and green 8 * 255 /
      // 9 = 226, giving 0x80E9E240. Transparent pixels are written as 0 because a colour under
      // zero alpha does not survive being stored.
      const ARGB color =
          alpha == 0 ? 0 : alpha << 24 | ARGB(x * 255 / width) << 16 | ARGB(y * 255 / height) << 8 | 0x40;
      EXPECT_EQ(bitmap->SetPixel(x, y, Color(color)), Ok);
    }
  return bitmap;
}

// A failed save only marks the test; the bytes are returned regardless, so callers still assert
// the status of the Bitmap they build from them.
Bytes Encode(Image& image, const std::wstring& mimeType, const EncoderParameters* params = nullptr) {
  Bytes bytes;
  const CLSID clsid = EncoderFor(mimeType);
  EXPECT_EQ(image.Save(&bytes, &clsid, params), Ok);
  return bytes;
}

::testing::AssertionResult SamePixels(Bitmap& a, Bitmap& b, int tolerance = 0) {
  // Sizes must match first, because the loops below run over the size of a and would otherwise
  // read outside b.
  if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
    return ::testing::AssertionFailure() << "sizes differ";
  for (UINT y = 0; y < a.GetHeight(); ++y)
    for (UINT x = 0; x < a.GetWidth(); ++x) {
      Color ca, cb;
      a.GetPixel(INT(x), INT(y), &ca);
      b.GetPixel(INT(x), INT(y), &cb);
      // Walks blue, green, red and alpha in turn, so alpha must match as well. The channels are
      // converted to int before subtracting, which keeps the difference signed, and a difference
      // equal to the tolerance still passes.
      for (int shift = 0; shift < 32; shift += 8) {
        const int d = int((ca.GetValue() >> shift) & 0xFF) - int((cb.GetValue() >> shift) & 0xFF);
        if (d > tolerance || -d > tolerance)
          return ::testing::AssertionFailure()
                 << "pixel (" << x << ", " << y << "): " << std::hex << ca.GetValue() << " against " << cb.GetValue();
      }
    }
  return ::testing::AssertionSuccess();
}

GUID RawFormat(const Image& image) {
  GUID format;
  image.GetRawFormat(&format);
  return format;
}

TEST(ImageEncodersTest, ListsTheEncodersByMimeTypeInOrder) {
  UINT count = 0, size = 0;
  ASSERT_EQ(GetImageEncodersSize(&count, &size), Ok);
  ASSERT_EQ(count, 5U);
  std::vector<ImageCodecInfo> encoders(count);
  ASSERT_EQ(GetImageEncoders(count, size, encoders.data()), Ok);
  const wchar_t* expected[] = {L"image/bmp", L"image/jpeg", L"image/gif", L"image/tiff", L"image/png"};
  for (UINT i = 0; i < count; ++i) EXPECT_STREQ(encoders[i].MimeType, expected[i]);
  EXPECT_EQ(encoders[4].FormatID, ImageFormatPNG);
  // One byte less than the reported size must be refused, which shows that the size is checked and
  // not just the count.
  EXPECT_EQ(GetImageEncoders(count, size - 1, encoders.data()), InvalidParameter);
}

// Each lossless format keeps the pixels its reported format holds, and the
// picture read back names the file's format.
TEST(ImageFileTest, LosslessFormatsRoundTrip) {
  // The GIF case in 24 bits works because 12 x 9 gives 104 gradient colours plus the black corner,
  // 105 in all, which fit a 256-entry palette.
  const struct {
    const wchar_t* mimeType;
    PixelFormat format;
    GUID raw;
  } cases[] = {
      {L"image/png", PixelFormat32bppARGB, ImageFormatPNG},   {L"image/png", PixelFormat24bppRGB, ImageFormatPNG},
      {L"image/tiff", PixelFormat32bppARGB, ImageFormatTIFF}, {L"image/tiff", PixelFormat24bppRGB, ImageFormatTIFF},
      {L"image/bmp", PixelFormat24bppRGB, ImageFormatBMP},    {L"image/bmp", PixelFormat8bppIndexed, ImageFormatBMP},
      {L"image/bmp", PixelFormat1bppIndexed, ImageFormatBMP}, {L"image/gif", PixelFormat8bppIndexed, ImageFormatGIF},
      {L"image/gif", PixelFormat24bppRGB, ImageFormatGIF},  // few colours: an exact palette
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.format);
    auto original = Sample(12, 9, c.format);
    // The two resolutions differ so that swapped axes would show.
    original->SetResolution(150, 72);
    const Bytes bytes = Encode(*original, c.mimeType);
    Bitmap copy(bytes.data(), bytes.size());
    ASSERT_EQ(copy.GetLastStatus(), Ok);
    EXPECT_EQ(RawFormat(copy), c.raw);
    // The original is compared after SetPixel has already reduced its colours to the format, so
    // only losses in the file itself count.
    EXPECT_TRUE(SamePixels(*original, copy));
    // GIF has no field for dots per inch. PNG and BMP store whole pixels per metre, so 150 comes
    // back slightly rounded: 5906 per metre is about 150.01, hence the tolerance.
    if (c.raw != ImageFormatGIF) {
      EXPECT_NEAR(copy.GetHorizontalResolution(), 150.0F, 0.5F);
      EXPECT_NEAR(copy.GetVerticalResolution(), 72.0F, 0.5F);
    }
  }
}

TEST(ImageFileTest, BmpKeepsIndexedFormatAndColourTable) {
  auto original = Sample(5, 4, PixelFormat4bppIndexed);
  const Bytes bytes = Encode(*original, L"image/bmp");
  // Guards the index below. The 54 bytes are a 14-byte file header and a 40-byte info header, and
  // the 64 are 16 table entries of 4 bytes.
  ASSERT_GE(bytes.size(), 54U + 64U);
  EXPECT_EQ(bytes[10], 54 + 16 * 4);  // the bits follow a 16-entry colour table
  Bitmap copy(bytes.data(), bytes.size());
  ASSERT_EQ(copy.GetLastStatus(), Ok);
  EXPECT_EQ(copy.GetPixelFormat(), PixelFormat4bppIndexed);
  EXPECT_EQ(copy.GetPaletteSize(), original->GetPaletteSize());
  EXPECT_TRUE(SamePixels(*original, copy));
}

TEST(ImageFileTest, GifKeepsPaletteAndTransparency) {
  Bitmap original(4, 2, PixelFormat8bppIndexed);
  // ColorPalette already contains one entry, so three more make room for four.
  std::vector<BYTE> storage(sizeof(ColorPalette) + 3 * sizeof(ARGB));
  auto* palette = reinterpret_cast<ColorPalette*>(storage.data());
  palette->Count = 4;
  palette->Flags = PaletteFlagsHasAlpha;
  const ARGB entries[4] = {0xFF102030, 0x00000000, 0xFFFF8000, 0xFF00FF7F};
  std::memcpy(palette->Entries, entries, sizeof entries);
  ASSERT_EQ(original.SetPalette(palette), Ok);
  // Each pixel of row 1 takes a colour that is exactly in the palette, so no nearest-colour choice
  // can blur the comparison.
  for (INT x = 0; x < 4; ++x) ASSERT_EQ(original.SetPixel(x, 1, Color(entries[x])), Ok);
  const Bytes bytes = Encode(original, L"image/gif");
  Bitmap copy(bytes.data(), bytes.size());
  ASSERT_EQ(copy.GetLastStatus(), Ok);
  EXPECT_EQ(copy.GetPixelFormat(), PixelFormat8bppIndexed);
  std::vector<BYTE> readStorage(size_t(copy.GetPaletteSize()));
  auto* read = reinterpret_cast<ColorPalette*>(readStorage.data());
  ASSERT_EQ(copy.GetPalette(read, copy.GetPaletteSize()), Ok);
  // A GIF colour table holds a power of two entries, so four can come back as four without
  // padding.
  ASSERT_EQ(read->Count, 4U);
  EXPECT_EQ(std::vector<ARGB>(read->Entries, read->Entries + 4), std::vector<ARGB>(entries, entries + 4));
  EXPECT_TRUE(copy.GetFlags() & ImageFlagsHasAlpha);
  EXPECT_TRUE(SamePixels(original, copy));
}

TEST(ImageFileTest, ManyColoursGoToTheHalftonePalette) {
  auto original = Sample(40, 40);  // 1,600 colours
  const Bytes bytes = Encode(*original, L"image/gif");
  Bitmap copy(bytes.data(), bytes.size());
  ASSERT_EQ(copy.GetLastStatus(), Ok);
  // The structure's own entry plus 255 more means a full palette of 256.
  EXPECT_EQ(copy.GetPaletteSize(), INT(sizeof(ColorPalette) + 255 * sizeof(ARGB)));
  // Alpha below half becomes transparent, above it opaque: the last row
  // (half-transparent) is left out.
  std::unique_ptr<Bitmap> opaquePart(original->Clone(Rect(0, 0, 40, 39), PixelFormat32bppARGB));
  std::unique_ptr<Bitmap> copyPart(copy.Clone(Rect(0, 0, 40, 39), PixelFormat32bppARGB));
  // 0x33 is the distance between neighbouring levels of a six-level colour cube (0, 0x33, 0x66 and
  // so on), so each channel may be off by up to one level.
  EXPECT_TRUE(SamePixels(*opaquePart, *copyPart, 0x33));
  Color corner;
  ASSERT_EQ(copy.GetPixel(0, 0, &corner), Ok);
  EXPECT_EQ(corner.GetAlpha(), 0);
}

TEST(ImageFileTest, LargeJpegEncodesAndDecodesAtTheGivenQuality) {
  auto original = Sample(1000, 1000, PixelFormat24bppRGB);
  // Returns the encoded bytes, not their number. The parameter block points at the lambda's own
  // copy of quality, which lives until Encode has returned.
  auto size = [&original](long quality) {
    EncoderParameters params;
    params.Count = 1;
    params.Parameter[0] = {EncoderQuality, 1, EncoderParameterValueTypeLong, &quality};
    return Encode(*original, L"image/jpeg", &params);
  };
  const Bytes fine = size(95);
  const Bytes coarse = size(10);
  // Only the order of the sizes is checked, which proves that the quality value reaches the
  // encoder without fixing exact byte counts.
  EXPECT_LT(coarse.size(), fine.size());
  Bitmap copy(fine.data(), fine.size());
  ASSERT_EQ(copy.GetLastStatus(), Ok);
  EXPECT_EQ(RawFormat(copy), ImageFormatJPEG);
  EXPECT_EQ(copy.GetPixelFormat(), PixelFormat24bppRGB);
  // Away from the black corner the gradient survives closely.
  const Rect smooth(8, 8, 984, 984);
  std::unique_ptr<Bitmap> originalPart(original->Clone(smooth, PixelFormat24bppRGB));
  std::unique_ptr<Bitmap> copyPart(copy.Clone(smooth, PixelFormat24bppRGB));
  // The area starts at 8 because JPEG works in 8 x 8 blocks, and the sharp edge of the black
  // corner disturbs its whole block. Ten levels per channel are allowed for the lossy coding.
  EXPECT_TRUE(SamePixels(*originalPart, *copyPart, 10));
}

TEST(ImageFileTest, FilesRoundTripThroughTheFileSystem) {
  const TestFolder folder;
  const std::filesystem::path path = folder.Path() / "image.png";
  auto original = Sample(6, 6);
  const CLSID png = EncoderFor(L"image/png");
  ASSERT_EQ(original->Save(path.wstring().c_str(), &png), Ok);
  std::unique_ptr<Image> copy(Image::FromFile(path.wstring().c_str()));
  ASSERT_EQ(copy->GetLastStatus(), Ok);
  EXPECT_EQ(RawFormat(*copy), ImageFormatPNG);
  // The cast relies on FromFile having created a Bitmap for a PNG, so the status and format are
  // checked before it.
  EXPECT_TRUE(SamePixels(*original, static_cast<Bitmap&>(*copy)));
  std::filesystem::remove(path);
  // The file has just been deleted, so the same path now tests a missing file, which must be told
  // apart from an unreadable one.
  Bitmap missing(path.wstring().c_str());
  EXPECT_EQ(missing.GetLastStatus(), FileNotFound);
}

TEST(ImageFileTest, UnknownEncoderWritesNothing) {
  const TestFolder folder;
  const std::filesystem::path path = folder.Path() / "image.bin";
  auto bitmap = Sample(2, 2);
  // A format identifier is not an encoder's CLSID, although both are GUIDs. Saving must reject it
  // before the target file is created.
  const CLSID unknown = ImageFormatPNG;
  EXPECT_EQ(bitmap->Save(path.wstring().c_str(), &unknown), InvalidParameter);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ImageFileTest, MultiPageTiffTakesEveryPage) {
  const TestFolder folder;
  const std::filesystem::path path = folder.Path() / "pages.tiff";
  auto first = Sample(8, 8);
  Bitmap second(3, 3, PixelFormat24bppRGB);
  const CLSID tiff = EncoderFor(L"image/tiff");
  // The parameter block keeps a pointer to this variable, so assigning a new value to flag changes
  // what the next SaveAdd sees without rebuilding params.
  long flag = EncoderValueMultiFrame;
  EncoderParameters params;
  params.Count = 1;
  params.Parameter[0] = {EncoderSaveFlag, 1, EncoderParameterValueTypeLong, &flag};
  ASSERT_EQ(first->Save(path.wstring().c_str(), &tiff, &params), Ok);
  flag = EncoderValueFrameDimensionPage;
  ASSERT_EQ(first->SaveAdd(&second, &params), Ok);
  // Pages are collected until the flush, so nothing is on disk yet.
  EXPECT_FALSE(std::filesystem::exists(path));
  flag = EncoderValueFlush;
  ASSERT_EQ(first->SaveAdd(&params), Ok);
  Bitmap copy(path.wstring().c_str());
  ASSERT_EQ(copy.GetLastStatus(), Ok);
  // Opening the file shows its first page, the 8 x 8 picture and not the 3 x 3 one.
  EXPECT_TRUE(SamePixels(*first, copy));
  // The flush ended the multi-page save, so another SaveAdd has nothing to add to.
  EXPECT_EQ(first->SaveAdd(&params), WrongState);
  std::filesystem::remove(path);
}

// Icons are read (there is no icon encoder): a 2 x 2 icon of 32-bit pixels,
// rows bottom-up, followed by its (unused) mask.
TEST(ImageFileTest, IconsAreRead) {
  // The 64 bytes of image data are the 40-byte header, 16 bytes of pixels and 8 bytes of mask, two
  // rows padded to 4 bytes each. Pixels are stored as blue, green, red, alpha, so 0, 0, 0xFF, 0xFF
  // is opaque red.
  const Bytes icon = {
      0,  0,    1, 0,    1,    0,                                             // icon directory: one image
      2,  2,    0, 0,    1,    0, 32, 0,    64, 0, 0,    0,    22, 0, 0,  0,  // 2 x 2, 32 bits, 64 bytes at 22
      40, 0,    0, 0,    2,    0, 0,  0,    4,  0, 0,    0,    1,  0, 32, 0,  // info header: height counts the mask
      0,  0,    0, 0,    0,    0, 0,  0,    0,  0, 0,    0,    0,  0, 0,  0,
      0,  0,    0, 0,    0,    0, 0,  0,    0,  0, 0xFF, 0xFF, 0,  0, 0,  0,  // bottom row: red, transparent
      0,  0xFF, 0, 0xFF, 0xFF, 0, 0,  0xFF,                                   // top row: green, blue
      0,  0,    0, 0,    0,    0, 0,  0,                                      // mask
  };
  Bitmap bitmap(icon.data(), icon.size());
  ASSERT_EQ(bitmap.GetLastStatus(), Ok);
  EXPECT_EQ(RawFormat(bitmap), ImageFormatIcon);
  // Listed from the top row down, the reverse of the row order in the file: i = 2 is pixel (0, 1),
  // the red one.
  const ARGB expected[4] = {0xFF00FF00, 0xFF0000FF, 0xFFFF0000, 0};
  for (INT i = 0; i < 4; ++i) {
    Color color;
    ASSERT_EQ(bitmap.GetPixel(i % 2, i / 2, &color), Ok);
    EXPECT_EQ(color.GetValue(), expected[i]) << i;
  }
}

// Damaged files: what a decoder must refuse with a failed status.
Bytes Truncated(Bytes bytes) {
  // The first half still holds the signature, so the format is recognised and the failure is
  // InvalidParameter rather than UnknownImageFormat.
  bytes.resize(bytes.size() / 2);
  return bytes;
}

uint32_t Be32(const BYTE* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
// Most significant byte first, as PNG stores numbers: 40000 becomes 00 00 9C 40.
void PutBe32(BYTE* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = BYTE(v >> (24 - 8 * i));
}
// Writes the low 16 bits, least significant byte first, and drops any higher ones; PutLe32 is
// built from two such halves.
void PutLe16(BYTE* p, uint32_t v) {
  p[0] = BYTE(v);
  p[1] = BYTE(v >> 8);
}
void PutLe32(BYTE* p, uint32_t v) {
  PutLe16(p, v & 0xFFFF);
  PutLe16(p + 2, v >> 16);
}

// The CRC-32 that guards PNG chunks.
uint32_t Crc32(const BYTE* data, size_t size) {
  uint32_t crc = 0xFFFFFFFF;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // The subtraction gives all ones when the low bit is set and zero otherwise, so the polynomial
    // is applied only for a set bit, without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0U - (crc & 1)));
  }
  return ~crc;
}

constexpr uint32_t Huge = 40000;

Bytes HugePng(Bytes png) {  // IHDR follows the signature; its CRC covers type and data
  // After the 8-byte signature come a 4-byte length and the type at 12, so width is at 16, height
  // at 20 and the checksum at 29. The checksum covers 4 + 13 = 17 bytes; it is recomputed so that
  // the size, not a checksum mismatch, is what the decoder meets.
  PutBe32(png.data() + 16, Huge);
  PutBe32(png.data() + 20, Huge);
  PutBe32(png.data() + 29, Crc32(png.data() + 12, 17));
  return png;
}

Bytes HugeJpeg(Bytes jpeg) {
  // Starts after the two-byte start marker and looks for the baseline frame header. Past the
  // marker come a 2-byte length and a precision byte, so height is at i + 5 and width at i + 7,
  // high byte first. Without such a header the bytes are returned unchanged.
  for (size_t i = 2; i + 9 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      jpeg[i + 5] = jpeg[i + 7] = BYTE(Huge >> 8);
      jpeg[i + 6] = jpeg[i + 8] = BYTE(Huge);
      break;
    }
  return jpeg;
}

Bytes HugeGif(Bytes gif) {  // the screen and the first frame (after a 4-colour map and a control block)
  // The logical screen's width and height follow the six-byte signature directly.
  PutLe16(gif.data() + 6, Huge);
  PutLe16(gif.data() + 8, Huge);
  return gif;
}

Bytes HugeBmp(Bytes bmp) {
  // Width is at 18, after the 14-byte file header and the info header's own 4-byte size field;
  // height follows at 22.
  PutLe32(bmp.data() + 18, Huge);
  PutLe32(bmp.data() + 22, Huge);
  return bmp;
}

Bytes HugeTiff(Bytes tiff) {  // little-endian: patch the width and length entries of the first directory
  const uint32_t directory =
      uint32_t(tiff[4]) | uint32_t(tiff[5]) << 8 | uint32_t(tiff[6]) << 16 | uint32_t(tiff[7]) << 24;
  const uint32_t entries = uint32_t(tiff[directory]) | uint32_t(tiff[directory + 1]) << 8;
  for (uint32_t i = 0; i < entries; ++i) {
    // A directory is a 2-byte entry count followed by 12-byte entries: tag, type, value count,
    // then the value at 8. With the directory at 8, entry 1 starts at 8 + 2 + 12 = 22.
    BYTE* entry = tiff.data() + directory + 2 + 12 * i;
    const uint32_t tag = uint32_t(entry[0]) | uint32_t(entry[1]) << 8;
    if (tag == 256 || tag == 257) {
      // The type is set along with the value so that all four value bytes count, whichever integer
      // type the encoder chose.
      PutLe16(entry + 2, 4);  // LONG
      PutLe32(entry + 8, Huge);
    }
  }
  return tiff;
}

TEST(ImageFileTest, DamagedFilesFailWithoutCrashing) {
  auto sample = Sample(16, 16);
  Bitmap fewColours(16, 16, PixelFormat8bppIndexed);
  const Bytes png = Encode(*sample, L"image/png");
  const Bytes jpeg = Encode(*sample, L"image/jpeg");
  const Bytes gif = Encode(fewColours, L"image/gif");
  const Bytes bmp = Encode(*sample, L"image/bmp");
  const Bytes tiff = Encode(*sample, L"image/tiff");
  Bytes garbledPng = png;
  // Starts at 33, the first byte after the signature and the complete IHDR chunk (8 + 25), so the
  // header stays valid and the damage lies in the later chunks.
  for (size_t i = 33; i < garbledPng.size(); i += 3) garbledPng[i] ^= 0x5A;
  const Bytes unknown = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
  // The offsets used by HugePng hold only if IHDR is the first chunk, so this is asserted before
  // the table below is built.
  ASSERT_EQ(Be32(png.data() + 12), 0x49484452U);  // "IHDR"
  const struct {
    const char* name;
    Bytes bytes;
    Status expected;
  } cases[] = {
      {"empty", {}, InvalidParameter},
      {"unknown", unknown, UnknownImageFormat},
      {"truncated png", Truncated(png), InvalidParameter},
      {"truncated jpeg", Truncated(jpeg), InvalidParameter},
      {"truncated gif", Truncated(gif), InvalidParameter},
      {"truncated bmp", Truncated(bmp), InvalidParameter},
      {"truncated tiff", Truncated(tiff), InvalidParameter},
      {"garbled png", garbledPng, InvalidParameter},
      {"huge png", HugePng(png), OutOfMemory},
      {"huge jpeg", HugeJpeg(jpeg), OutOfMemory},
      {"huge gif", HugeGif(gif), OutOfMemory},
      {"huge bmp", HugeBmp(bmp), OutOfMemory},
      {"huge tiff", HugeTiff(tiff), OutOfMemory},
  };
  for (const auto& c : cases) {
    Bitmap bitmap(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(bitmap.GetLastStatus(), c.expected) << c.name;
    // A failed load must leave no partial picture: no surface, no flags and no file format.
    EXPECT_EQ(bitmap.GetCairoSurface(), nullptr) << c.name;
    EXPECT_EQ(bitmap.GetFlags(), ImageFlagsNone) << c.name;
    EXPECT_EQ(RawFormat(bitmap), ImageFormatUndefined) << c.name;
  }
}

// A GIF of one frame on a screen of two colours whose LZW data is a clear
// code, pixel 0 and the end code: one pixel, in 35 bytes.
struct GifShape {
  uint32_t screenWidth = 1, screenHeight = 1;
  uint32_t left = 0, top = 0, width = 1, height = 1;
  BYTE codeSize = 2;
};

Bytes SmallGif(const GifShape& shape) {
  // Signature, screen size to be filled in, flags 0x80 for a global table of two colours, two zero
  // bytes, then black and white.
  Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF};
  PutLe16(gif.data() + 6, shape.screenWidth);
  PutLe16(gif.data() + 8, shape.screenHeight);
  Bytes frame(10, 0);
  frame[0] = 0x2C;
  PutLe16(frame.data() + 1, shape.left);
  PutLe16(frame.data() + 3, shape.top);
  PutLe16(frame.data() + 5, shape.width);
  PutLe16(frame.data() + 7, shape.height);
  gif.insert(gif.end(), frame.begin(), frame.end());
  // Code size 2 means 3-bit codes, packed from the low bit up. The bytes 0x44 0x01 form 0x144,
  // binary 101 000 100, read from the right as 4 (clear), 0 (the pixel) and 5 (end). Then come the
  // empty block that ends the data and the trailer 0x3B.
  gif.insert(gif.end(), {shape.codeSize, 2, 0x44, 0x01, 0, 0x3B});
  return gif;
}

Bytes FixtureBytes(const char* name) {
  std::ifstream in(std::filesystem::path(QUILLO_TEST_DATA_DIR) / name, std::ios::binary);
  // A missing fixture marks the test failed and yields an empty vector.
  EXPECT_TRUE(in) << name;
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ImageFileTest, TheSmallestGifIsRead) {
  const Bytes gif = SmallGif({});
  Bitmap bitmap(gif.data(), gif.size());
  ASSERT_EQ(bitmap.GetLastStatus(), Ok);
  EXPECT_EQ(bitmap.GetWidth(), 1u);
  Color color;
  bitmap.GetPixel(0, 0, &color);
  EXPECT_EQ(color.GetValue(), 0xFF000000);
}

// A few bytes that claim a picture of hundreds of megapixels fail before
// its pixels are allocated: under the address sanitizer an allocation of
// gigabytes would end the run.
TEST(ImageFileTest, HostileGifsFailCleanly) {
  Bytes cut = SmallGif({});
  // Takes away the two data bytes, the end block and the trailer, so the remaining length byte
  // promises two bytes that are not there.
  cut.resize(cut.size() - 4);
  // One-pixel data stands behind each SmallGif case. A canvas stretched to reach a frame at 29000,
  // 29000 would need about 841 million pixels, and a 30000 x 30000 screen 900 million. LZW code
  // sizes above 8 are outside what GIF allows.
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"huge frame", FixtureBytes("faults/gif-huge-frame.gif")},
      {"huge logical screen", SmallGif({.screenWidth = 30000, .screenHeight = 30000})},
      {"frame outside the screen", SmallGif({.screenWidth = 5, .screenHeight = 3, .left = 29000, .top = 29000})},
      {"frame wider than its data", SmallGif({.width = 2})},
      {"LZW code size 9", SmallGif({.codeSize = 9})},
      {"LZW code size 12", SmallGif({.codeSize = 12})},
      {"LZW code size 255", SmallGif({.codeSize = 255})},
      {"truncated", cut},
  };
  for (const auto& c : cases) {
    Bitmap bitmap(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(bitmap.GetLastStatus(), InvalidParameter) << c.name;
    EXPECT_EQ(bitmap.GetCairoSurface(), nullptr) << c.name;
  }
}

}  // namespace
}  // namespace Gdiplus
