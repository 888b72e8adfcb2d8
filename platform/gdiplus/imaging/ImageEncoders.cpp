/*
 * Keeps one table that pairs each encoder's public description with the function that writes its
 * format. The two query functions hand out the descriptions, a caller picks one, and FindEncoder
 * turns the chosen identifier back into the writing function. FindLongParameter is the shared
 * reader of parameter lists for the encoders and the save code. The BMP encoder itself is here as
 * well: it chooses a layout and lets WriteBmp pull converted rows through a callback.
 */
#include "platform/gdiplus/imaging/ImageEncoders.h"

#include <algorithm>
#include <iterator>

#include "platform/gdiplus/imaging/BmpFile.h"
#include "platform/gdiplus/imaging/ImageCodec.h"
#include "platform/gdiplus/imaging/PixelConverter.h"

namespace Gdiplus {

namespace {

constexpr CLSID EncoderClsid(uint32_t data1) {
  return CLSID{data1, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
}

struct Encoder {
  ImageCodecInfo info;
  EncodeFunction encode;
};

// The TIFF identifier is written out again in ImageSave.cpp; the two must stay equal, or a
// multi-page save would refuse this TIFF entry.
const Encoder Encoders[] = {
    {{EncoderClsid(0x557cf400), ImageFormatBMP, L"Built-in BMP Codec", L"BMP", L"*.BMP;*.DIB;*.RLE", L"image/bmp"},
     EncodeBmp},
    {{EncoderClsid(0x557cf401), ImageFormatJPEG, L"Built-in JPEG Codec", L"JPEG", L"*.JPG;*.JPEG;*.JPE;*.JFIF",
      L"image/jpeg"},
     EncodeJpeg},
    {{EncoderClsid(0x557cf402), ImageFormatGIF, L"Built-in GIF Codec", L"GIF", L"*.GIF", L"image/gif"}, EncodeGif},
    {{EncoderClsid(0x557cf405), ImageFormatTIFF, L"Built-in TIFF Codec", L"TIFF", L"*.TIF;*.TIFF", L"image/tiff"},
     EncodeTiff},
    {{EncoderClsid(0x557cf406), ImageFormatPNG, L"Built-in PNG Codec", L"PNG", L"*.PNG", L"image/png"}, EncodePng},
};

// An indexed format carries its own depth in bits 8 to 15: 0x00030402 gives 4. Of the others only
// 24-bit RGB keeps its depth; a 16-bit format comes out as 32.
int BitCount(PixelFormat format) {
  if (IsIndexedPixelFormat(format)) return int(GetPixelFormatSize(format));
  return format == PixelFormat24bppRGB ? 24 : 32;
}

}  // namespace

Status GetImageEncodersSize(UINT* count, UINT* size) {
  if (!count || !size) return InvalidParameter;
  *count = UINT(std::size(Encoders));
  *size = UINT(sizeof(Encoders) / sizeof(Encoder) * sizeof(ImageCodecInfo));
  return Ok;
}

Status GetImageEncoders(UINT count, UINT size, ImageCodecInfo* encoders) {
  // The count must match the table exactly, while size may be larger, because the copy below
  // writes the whole table whatever was asked for.
  if (!encoders || count != std::size(Encoders) || size < count * sizeof(ImageCodecInfo)) return InvalidParameter;
  std::transform(std::begin(Encoders), std::end(Encoders), encoders, [](const Encoder& e) { return e.info; });
  return Ok;
}

EncodeFunction FindEncoder(const CLSID& clsid) {
  for (const Encoder& encoder : Encoders)
    if (encoder.info.Clsid == clsid) return encoder.encode;
  return nullptr;
}

// The first entry with the right category, type and a value wins. Without one, value stays
// untouched, so callers can preset a default. The value is read as 32 unsigned bits: a stored -1
// arrives as 4294967295 where long has 64 bits.
bool FindLongParameter(const EncoderParameters* params, const GUID& category, long* value) {
  if (!params) return false;
  for (UINT i = 0; i < params->Count; ++i) {
    const EncoderParameter& param = params->Parameter[i];
    if (param.Guid == category && param.Type == EncoderParameterValueTypeLong && param.NumberOfValues >= 1 &&
        param.Value) {
      *value = long(*static_cast<const uint32_t*>(param.Value));
      return true;
    }
  }
  return false;
}

// BMP keeps the reported format's depth: indexed pictures with their
// palette as colour table, 24-bit RGB as such, the 32-bit formats with
// their straight alpha in the fourth byte.
Status EncodeBmp(const EncodeSource& source, const EncoderParameters* /*params*/, Bytes* bytes) {
  BmpLayout layout;
  layout.width = source.Width();
  layout.height = source.Height();
  layout.bitCount = BitCount(source.pixelFormat);
  layout.dpiX = source.dpiX;
  layout.dpiY = source.dpiY;
  // Rows must have the depth the layout announces, so a 16-bit source, written as 32 bits, has to
  // be converted to ARGB and not to its own format.
  const PixelFormat rowFormat = layout.bitCount == 32 ? PixelFormat32bppARGB : source.pixelFormat;
  const std::vector<ARGB> noPalette;
  const std::vector<ARGB>& palette = source.palette ? *source.palette : noPalette;
  if (layout.bitCount <= 8) layout.colorTable = palette;
  const PixelConverter converter(rowFormat, palette);
  const Bytes file = WriteBmp(
      layout, [&](int y, BYTE* row) { converter.ToFormat(SurfaceRow(source.surface, y), UINT(layout.width), row); });
  bytes->insert(bytes->end(), file.begin(), file.end());
  return Ok;
}

}  // namespace Gdiplus
