// PNG and JPEG files written by gdk-pixbuf from a picture's straight
// colours.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/gdiplus/imaging/ImageCodec.h"
#include "platform/gdiplus/imaging/PixelConverter.h"

namespace Gdiplus {

namespace {

constexpr long DefaultJpegQuality = 75;

using PixbufPtr = GObjectPtr<GdkPixbuf>;

// Copies the surface into a new pixbuf, or returns null if that cannot be allocated. Colours are
// unpremultiplied even when alpha is dropped: a stored 0x80800000 is straight 0x80FF0000, giving
// bytes FF 00 00, followed by 80 only with alpha.
PixbufPtr PixbufFromSource(const EncodeSource& source, bool alpha) {
  const int width = source.Width(), height = source.Height();
  PixbufPtr pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, alpha, 8, width, height));
  if (!pixbuf) return nullptr;
  const int channels = alpha ? 4 : 3;
  const int stride = gdk_pixbuf_get_rowstride(pixbuf.get());
  guint8* pixels = gdk_pixbuf_get_pixels(pixbuf.get());
  for (int y = 0; y < height; ++y) {
    const uint32_t* from = SurfaceRow(source.surface, y);
    // Rows may be padded, so each start comes from the stride: 5 pixels of 3 bytes take 15, but
    // the next row can begin at 16. Widening y first keeps the product from overflowing int.
    guint8* to = pixels + ptrdiff_t(y) * stride;
    for (int x = 0; x < width; ++x, to += channels) {
      const ARGB color = PixelConverter::Unpremultiply(from[x]);
      to[0] = guint8(color >> 16);
      to[1] = guint8(color >> 8);
      to[2] = guint8(color);
      if (alpha) to[3] = guint8(color >> 24);
    }
  }
  return pixbuf;
}

Status Save(GdkPixbuf* pixbuf, const char* type, const std::vector<std::pair<std::string, std::string>>& options,
            Bytes* bytes) {
  // The arrays run in parallel and only borrow the strings in options, which must live until the
  // save call returns. The nulls added below mark their ends.
  std::vector<char*> keys, values;
  for (const auto& [key, value] : options) {
    keys.push_back(const_cast<char*>(key.c_str()));
    values.push_back(const_cast<char*>(value.c_str()));
  }
  keys.push_back(nullptr);
  values.push_back(nullptr);
  gchar* saved = nullptr;
  gsize size = 0;
  if (!gdk_pixbuf_save_to_bufferv(pixbuf, &saved, &size, type, keys.data(), values.data(), nullptr))
    return GenericError;
  const GMemoryPtr<gchar> buffer(saved);
  // Appends, so bytes already in the caller's buffer stay in front.
  bytes->insert(bytes->end(), buffer.get(), buffer.get() + size);
  return Ok;
}

// Rounds before limiting: 95.99 gives "96", while 0.3 rounds to 0 and is raised to "1".
std::vector<std::pair<std::string, std::string>> ResolutionOptions(const EncodeSource& source) {
  // The savers take whole dots per inch from 1 to 65535.
  auto dpi = [](REAL value) { return std::to_string(std::clamp(std::lround(value), 1L, 65535L)); };
  return {{"x-dpi", dpi(source.dpiX)}, {"y-dpi", dpi(source.dpiY)}};
}

}  // namespace

// Indexed formats lack the alpha flag, yet their pixels may be transparent through the palette, so
// they are written with alpha too. The PNG then holds full colours, not palette indexes.
Status EncodePng(const EncodeSource& source, const EncoderParameters* /*params*/, Bytes* bytes) {
  const PixbufPtr pixbuf =
      PixbufFromSource(source, IsAlphaPixelFormat(source.pixelFormat) || IsIndexedPixelFormat(source.pixelFormat));
  if (!pixbuf) return OutOfMemory;
  return Save(pixbuf.get(), "png", ResolutionOptions(source), bytes);
}

// Quality from the quality parameter (0 to 100), 75 without one. JPEG has
// no alpha: pixels keep their straight colour.
Status EncodeJpeg(const EncodeSource& source, const EncoderParameters* params, Bytes* bytes) {
  long quality = DefaultJpegQuality;
  // The default stands when no quality is given. An out-of-range value is refused before the
  // picture is copied.
  if (FindLongParameter(params, EncoderQuality, &quality) && (quality < 0 || quality > 100)) return InvalidParameter;
  const PixbufPtr pixbuf = PixbufFromSource(source, false);
  if (!pixbuf) return OutOfMemory;
  auto options = ResolutionOptions(source);
  options.emplace_back("quality", std::to_string(quality));
  return Save(pixbuf.get(), "jpeg", options, bytes);
}

}  // namespace Gdiplus
