#pragma once
// The plumbing between pictures and file bytes: what a decoder produces,
// what an encoder reads, and the codecs behind the format identifiers.
// Internal to the drawing layer.
#include <vector>

#include "platform/gdiplus/imaging/ImageSurface.h"
#include "platform/gdiplus/imaging/ImagingTypes.h"

namespace Gdiplus {

// A decoded picture: its pixels and the attributes the file gave it.
struct DecodedImage {
  CairoSurfacePtr surface;
  PixelFormat pixelFormat = PixelFormat32bppARGB;
  std::vector<ARGB> palette;
  UINT paletteFlags = 0;
  GUID rawFormat;
  REAL dpiX = 96;
  REAL dpiY = 96;
};

// A picture to encode, as its owner shows it.
struct EncodeSource {
  cairo_surface_t* surface = nullptr;
  PixelFormat pixelFormat = PixelFormat32bppARGB;
  const std::vector<ARGB>* palette = nullptr;
  REAL dpiX = 96;
  REAL dpiY = 96;

  int Width() const { return cairo_image_surface_get_width(surface); }
  int Height() const { return cairo_image_surface_get_height(surface); }
};

using Bytes = std::vector<BYTE>;

// The format of a file from its first bytes; ImageFormatUndefined when it
// is none we know.
GUID SniffImageFormat(const BYTE* data, size_t size);
// The whole file; FileNotFound when it cannot be opened, OutOfMemory when
// it is larger than any picture file we read.
Status ReadFileBytes(const WCHAR* filename, Bytes* bytes);

// Decodes the first picture of a file. Sides above Image::MaxSide fail with
// OutOfMemory before the pixels are allocated; truncated or corrupt files
// fail with InvalidParameter, formats we do not read with
// UnknownImageFormat.
Status DecodeImage(const BYTE* data, size_t size, DecodedImage* image);
Status DecodeGif(const BYTE* data, size_t size, DecodedImage* image);
Status DecodeTiff(const BYTE* data, size_t size, DecodedImage* image);
Status DecodeWithPixbuf(const char* loaderName, const BYTE* data, size_t size, DecodedImage* image);

// Encoders append a whole file to bytes.
Status EncodeBmp(const EncodeSource& source, const EncoderParameters* params, Bytes* bytes);
Status EncodeGif(const EncodeSource& source, const EncoderParameters* params, Bytes* bytes);
Status EncodeJpeg(const EncodeSource& source, const EncoderParameters* params, Bytes* bytes);
Status EncodePng(const EncodeSource& source, const EncoderParameters* params, Bytes* bytes);
Status EncodeTiff(const EncodeSource& source, const EncoderParameters* params, Bytes* bytes);

using EncodeFunction = Status (*)(const EncodeSource& source, const EncoderParameters* params, Bytes* bytes);
// The encoder of that identifier, or null.
EncodeFunction FindEncoder(const CLSID& clsid);

// The value of a long-valued parameter of that category, if given.
bool FindLongParameter(const EncoderParameters* params, const GUID& category, long* value);

}  // namespace Gdiplus
