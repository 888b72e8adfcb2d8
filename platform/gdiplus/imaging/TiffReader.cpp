// TIFF files read through libtiff rather than gdk-pixbuf: libtiff gives
// premultiplied pixels, as pictures keep them, and its size is known before
// anything is allocated. The first page is read.
#include <tiffio.h>

#include <algorithm>

#include "platform/gdiplus/imaging/Image.h"
#include "platform/gdiplus/imaging/TiffStream.h"

namespace Gdiplus {

namespace {

constexpr REAL CentimetresPerInch = 2.54F;

struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

REAL TiffResolution(TIFF* tiff, ttag_t tag) {
  float value = 0;
  uint16_t unit = RESUNIT_INCH;
  if (!TIFFGetField(tiff, tag, &value) || !(value > 0)) return 96;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
  return unit == RESUNIT_CENTIMETER ? value * CentimetresPerInch : value;
}

bool HasAlpha(TIFF* tiff) {
  uint16_t count = 0;
  uint16_t* kinds = nullptr;
  return TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &count, &kinds) && count > 0;
}

}  // namespace

Status DecodeTiff(const BYTE* data, size_t size, DecodedImage* image) {
  TiffStream stream{Bytes(data, data + size)};
  const std::unique_ptr<TIFF, TiffCloser> tiff(OpenTiff(&stream, "r"));
  if (!tiff) return InvalidParameter;
  uint32_t width = 0, height = 0;
  TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
  if (width == 0 || height == 0) return InvalidParameter;
  if (width > uint32_t(Image::MaxSide) || height > uint32_t(Image::MaxSide)) return OutOfMemory;
  CairoSurfacePtr surface = NewImageSurface(int(width), int(height));
  if (!surface) return OutOfMemory;
  // An ARGB32 surface has rows of exactly 4 × width bytes, so libtiff can
  // fill it directly; its words (red lowest) are then put in cairo's order.
  auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()));
  if (cairo_image_surface_get_stride(surface.get()) != int(4 * width) ||
      !TIFFReadRGBAImageOriented(tiff.get(), width, height, pixels, ORIENTATION_TOPLEFT, 1))
    return InvalidParameter;
  std::transform(pixels, pixels + size_t(width) * height, pixels, [](uint32_t p) {
    const uint32_t a = TIFFGetA(p);
    return a << 24 | std::min(TIFFGetR(p), a) << 16 | std::min(TIFFGetG(p), a) << 8 | std::min(TIFFGetB(p), a);
  });
  cairo_surface_mark_dirty(surface.get());
  image->surface = std::move(surface);
  image->pixelFormat = HasAlpha(tiff.get()) ? PixelFormat32bppARGB : PixelFormat24bppRGB;
  image->dpiX = TiffResolution(tiff.get(), TIFFTAG_XRESOLUTION);
  image->dpiY = TiffResolution(tiff.get(), TIFFTAG_YRESOLUTION);
  return Ok;
}

}  // namespace Gdiplus
