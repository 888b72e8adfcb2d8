#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdlib>

#include "platform/gdiplus/imaging/BmpFile.h"
#include "platform/gdiplus/imaging/Image.h"
#include "platform/gdiplus/imaging/ImageCodec.h"
#include "platform/gdiplus/imaging/PixelConverter.h"

namespace Gdiplus {

namespace {

struct LoadState {
  bool tooLarge = false;
};

// Pictures above the size limit are stopped before the loader allocates
// their pixels: a requested size of 0 tells it to give up.
void OnSizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer data) {
  if (width <= 0 || height <= 0 || width > Image::MaxSide || height > Image::MaxSide) {
    static_cast<LoadState*>(data)->tooLarge = true;
    gdk_pixbuf_loader_set_size(loader, 0, 0);
  }
}

REAL PixbufResolution(GdkPixbuf* pixbuf, const char* key) {
  const char* value = gdk_pixbuf_get_option(pixbuf, key);
  const int dpi = value ? std::atoi(value) : 0;
  return dpi > 0 ? static_cast<REAL>(dpi) : 96.0F;
}

CairoSurfacePtr SurfaceFromPixbuf(GdkPixbuf* pixbuf) {
  const int width = gdk_pixbuf_get_width(pixbuf);
  const int height = gdk_pixbuf_get_height(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  if (gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || (channels != 3 && channels != 4)) return nullptr;
  CairoSurfacePtr surface = NewImageSurface(width, height);
  if (!surface) return nullptr;
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guint8* pixels = gdk_pixbuf_read_pixels(pixbuf);
  for (int y = 0; y < height; ++y) {
    const guint8* from = pixels + ptrdiff_t(y) * stride;
    uint32_t* to = SurfaceRow(surface.get(), y);
    if (channels == 3) {
      // Opaque pixels are their own premultiplied form.
      for (int x = 0; x < width; ++x, from += 3)
        to[x] = 0xFF000000 | ARGB(from[0]) << 16 | ARGB(from[1]) << 8 | from[2];
      continue;
    }
    for (int x = 0; x < width; ++x, from += 4)
      to[x] = PixelConverter::Premultiply(ARGB(from[3]) << 24 | ARGB(from[0]) << 16 | ARGB(from[1]) << 8 | from[2]);
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

}  // namespace

Status DecodeImage(const BYTE* data, size_t size, DecodedImage* image) {
  if (!data || size == 0) return InvalidParameter;
  image->rawFormat = SniffImageFormat(data, size);
  const GUID& format = image->rawFormat;
  if (format == ImageFormatGIF) return DecodeGif(data, size, image);
  if (format == ImageFormatPNG) return DecodeWithPixbuf("png", data, size, image);
  if (format == ImageFormatJPEG) return DecodeWithPixbuf("jpeg", data, size, image);
  if (format == ImageFormatTIFF) return DecodeTiff(data, size, image);
  if (format == ImageFormatIcon) return DecodeWithPixbuf("ico", data, size, image);
  if (format == ImageFormatBMP) {
    // gdk-pixbuf takes a short file for a whole one; the header says how
    // long it must be.
    BmpHeader header;
    Status status = ReadBmpHeader(data, size, &header);
    if (status == Ok) status = DecodeWithPixbuf("bmp", data, size, image);
    if (status == Ok) ApplyBmpHeader(header, image);
    return status;
  }
  // Metafiles are no raster pictures; a metafile object reads them.
  if (format == ImageFormatEMF || format == ImageFormatWMF) return NotImplemented;
  return UnknownImageFormat;
}

Status DecodeWithPixbuf(const char* loaderName, const BYTE* data, size_t size, DecodedImage* image) {
  LoadState state;
  GObjectPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type(loaderName, nullptr));
  if (!loader) return UnknownImageFormat;
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(OnSizePrepared), &state);
  const bool written = gdk_pixbuf_loader_write(loader.get(), data, size, nullptr);
  // Closing always, so the loader lets go of what it holds; an error on
  // either step means a truncated or corrupt file.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
  if (state.tooLarge) return OutOfMemory;
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
  if (!written || !closed || !pixbuf) return InvalidParameter;
  image->surface = SurfaceFromPixbuf(pixbuf);
  if (!image->surface) return OutOfMemory;
  image->pixelFormat = gdk_pixbuf_get_has_alpha(pixbuf) ? PixelFormat32bppARGB : PixelFormat24bppRGB;
  image->dpiX = PixbufResolution(pixbuf, "x-dpi");
  image->dpiY = PixbufResolution(pixbuf, "y-dpi");
  return Ok;
}

}  // namespace Gdiplus
