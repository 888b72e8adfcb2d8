// GIF files through giflib: gdk-pixbuf reads GIF but loses its palette and
// writes none. Only the first frame is read; a file is written as one frame
// of 8 bits a pixel with at most one transparent colour.
#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "platform/gdiplus/imaging/Image.h"
#include "platform/gdiplus/imaging/ImageCodec.h"
#include "platform/gdiplus/imaging/PixelConverter.h"

namespace Gdiplus {

namespace {

constexpr int NoTransparency = -1;
constexpr int MaxColors = 256;
// The most pixels one byte of LZW data can stand for: a code is at least
// one bit wide, so a byte holds at most eight codes, and a code stands for
// one string of the 4096-entry table, which is shorter than 4096 pixels.
constexpr int64_t MaxPixelsPerByte = 8 * 4096;

struct ByteReader {
  const BYTE* data;
  size_t size;
  size_t position = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* buffer, int length) {
  auto* reader = static_cast<ByteReader*>(gif->UserData);
  const size_t count = std::min(size_t(std::max(length, 0)), reader->size - reader->position);
  std::memcpy(buffer, reader->data + reader->position, count);
  reader->position += count;
  return static_cast<int>(count);
}

int WriteBytes(GifFileType* gif, const GifByteType* buffer, int length) {
  auto* bytes = static_cast<Bytes*>(gif->UserData);
  bytes->insert(bytes->end(), buffer, buffer + length);
  return length;
}

struct GifReadCloser {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// The transparent index of a graphic control extension, or NoTransparency.
int ReadExtension(GifFileType* gif, int* transparent) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return GIF_ERROR;
  if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
    *transparent = (block[1] & 0x01) ? block[4] : NoTransparency;
  while (block)
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return GIF_ERROR;
  return GIF_OK;
}

// Interlaced rows arrive in four passes: every 8th from 0, every 8th from
// 4, every 4th from 2, every 2nd from 1.
std::vector<int> RowOrder(int height, bool interlaced) {
  std::vector<int> order;
  if (!interlaced) {
    for (int y = 0; y < height; ++y) order.push_back(y);
    return order;
  }
  const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = starts[pass]; y < height; y += steps[pass]) order.push_back(y);
  return order;
}

// Whether so many bytes could paint a width by height area. A frame larger
// than its remaining bytes can paint is damaged; a picture larger than its
// whole file can paint would let a few bytes make us allocate and fill
// gigabytes before the data runs out.
bool CanPaint(size_t bytes, int width, int height) {
  const int64_t bytesNeeded = (int64_t{width} * height + MaxPixelsPerByte - 1) / MaxPixelsPerByte;
  return uint64_t(bytesNeeded) <= bytes;
}

Status ReadFrame(GifFileType* gif, int transparent, DecodedImage* image) {
  if (DGifGetImageDesc(gif) == GIF_ERROR) return InvalidParameter;
  const GifImageDesc& frame = gif->Image;
  const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
  if (frame.Width <= 0 || frame.Height <= 0 || frame.Left < 0 || frame.Top < 0) return InvalidParameter;
  const int width = std::max(gif->SWidth, frame.Left + frame.Width);
  const int height = std::max(gif->SHeight, frame.Top + frame.Height);
  if (width > Image::MaxSide || height > Image::MaxSide) return OutOfMemory;
  const auto* reader = static_cast<const ByteReader*>(gif->UserData);
  if (!CanPaint(reader->size - reader->position, frame.Width, frame.Height) || !CanPaint(reader->size, width, height))
    return InvalidParameter;

  std::vector<ARGB> palette;
  if (map)
    for (int i = 0; i < map->ColorCount; ++i)
      palette.push_back(0xFF000000 | ARGB(map->Colors[i].Red) << 16 | ARGB(map->Colors[i].Green) << 8 |
                        map->Colors[i].Blue);
  else
    palette = PixelConverter::DefaultPalette(PixelFormat8bppIndexed);
  if (transparent >= 0 && size_t(transparent) < palette.size()) {
    palette[size_t(transparent)] &= 0x00FFFFFF;
    image->paletteFlags = PaletteFlagsHasAlpha;
  } else {
    transparent = NoTransparency;
  }
  auto color = [&palette](size_t index) {
    return PixelConverter::Premultiply(palette[index < palette.size() ? index : 0]);
  };

  image->surface = NewImageSurface(width, height);
  if (!image->surface) return OutOfMemory;
  cairo_surface_t* surface = image->surface.get();
  // Outside the frame: the transparent colour, else the background colour.
  const uint32_t uncovered = color(size_t(transparent != NoTransparency ? transparent : gif->SBackGroundColor));
  for (int y = 0; y < height; ++y) std::fill_n(SurfaceRow(surface, y), width, uncovered);
  std::vector<GifPixelType> line(size_t(frame.Width));
  for (const int y : RowOrder(frame.Height, frame.Interlace)) {
    if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR) return InvalidParameter;
    uint32_t* row = SurfaceRow(surface, frame.Top + y) + frame.Left;
    for (int x = 0; x < frame.Width; ++x) row[x] = color(line[size_t(x)]);
  }
  cairo_surface_mark_dirty(surface);
  image->palette = std::move(palette);
  image->pixelFormat = PixelFormat8bppIndexed;
  return Ok;
}

// The palette a picture is written with and its pixels' indices: its own
// palette when it has one; else its exact colours when there are at most
// 256 (alpha below half counts as transparent); else the nearest colours of
// the 8-bit halftone palette.
struct IndexedPicture {
  std::vector<ARGB> palette;
  std::vector<GifPixelType> indices;
};

ARGB GifColor(uint32_t pixel) {
  const ARGB color = PixelConverter::Unpremultiply(pixel);
  return (color >> 24) < 0x80 ? 0 : color | 0xFF000000;
}

bool ExactPalette(const EncodeSource& source, IndexedPicture* picture) {
  std::unordered_map<ARGB, GifPixelType> slots;
  picture->indices.clear();
  for (int y = 0; y < source.Height(); ++y) {
    const uint32_t* row = SurfaceRow(source.surface, y);
    for (int x = 0; x < source.Width(); ++x) {
      const ARGB color = GifColor(row[x]);
      auto slot = slots.find(color);
      if (slot == slots.end()) {
        if (slots.size() == MaxColors) return false;
        slot = slots.emplace(color, GifPixelType(slots.size())).first;
        picture->palette.push_back(color);
      }
      picture->indices.push_back(slot->second);
    }
  }
  return true;
}

IndexedPicture IndexPicture(const EncodeSource& source) {
  IndexedPicture picture;
  const bool indexed = IsIndexedPixelFormat(source.pixelFormat) && source.palette && !source.palette->empty();
  if (!indexed && ExactPalette(source, &picture)) return picture;
  if (indexed) {
    picture.palette = *source.palette;
  } else {
    // The halftone palette ends in spare black entries; the last one
    // becomes the transparent colour.
    picture.palette = PixelConverter::DefaultPalette(PixelFormat8bppIndexed);
    picture.palette.back() = 0;
  }
  picture.indices.clear();
  const PixelConverter converter(PixelFormat8bppIndexed, picture.palette);
  for (int y = 0; y < source.Height(); ++y) {
    const uint32_t* row = SurfaceRow(source.surface, y);
    for (int x = 0; x < source.Width(); ++x)
      picture.indices.push_back(
          converter.NearestIndex(indexed ? PixelConverter::Unpremultiply(row[x]) : GifColor(row[x])));
  }
  return picture;
}

}  // namespace

Status DecodeGif(const BYTE* data, size_t size, DecodedImage* image) {
  ByteReader reader{data, size};
  std::unique_ptr<GifFileType, GifReadCloser> gif(DGifOpen(&reader, ReadBytes, nullptr));
  if (!gif) return InvalidParameter;
  int transparent = NoTransparency;
  GifRecordType record;
  do {
    if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) return InvalidParameter;
    if (record == EXTENSION_RECORD_TYPE && ReadExtension(gif.get(), &transparent) == GIF_ERROR) return InvalidParameter;
    if (record == IMAGE_DESC_RECORD_TYPE) return ReadFrame(gif.get(), transparent, image);
  } while (record != TERMINATE_RECORD_TYPE);
  return InvalidParameter;  // no frame at all
}

Status EncodeGif(const EncodeSource& source, const EncoderParameters* /*params*/, Bytes* bytes) {
  const IndexedPicture picture = IndexPicture(source);
  int mapSize = 2;
  while (mapSize < int(picture.palette.size())) mapSize *= 2;
  std::vector<GifColorType> colors(size_t(mapSize), GifColorType{0, 0, 0});
  int transparent = NoTransparency;
  for (size_t i = 0; i < picture.palette.size() && i < MaxColors; ++i) {
    const ARGB color = picture.palette[i];
    colors[i] = GifColorType{GifByteType(color >> 16), GifByteType(color >> 8), GifByteType(color)};
    if (transparent == NoTransparency && (color >> 24) < 0x80) transparent = int(i);
  }
  ColorMapObject* map = GifMakeMapObject(mapSize, colors.data());
  if (!map) return OutOfMemory;
  Bytes file;
  GifFileType* gif = EGifOpen(&file, WriteBytes, nullptr);
  if (!gif) {
    GifFreeMapObject(map);
    return OutOfMemory;
  }
  EGifSetGifVersion(gif, true);
  const int width = source.Width(), height = source.Height();
  bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
  if (ok && transparent != NoTransparency) {
    const GifByteType control[4] = {0x01, 0, 0, GifByteType(transparent)};
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK;
  }
  ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < height; ++y)
    ok = EGifPutLine(gif, const_cast<GifPixelType*>(picture.indices.data() + size_t(y) * size_t(width)), width) ==
         GIF_OK;
  ok = EGifCloseFile(gif, nullptr) == GIF_OK && ok;
  GifFreeMapObject(map);
  if (!ok) return GenericError;
  bytes->insert(bytes->end(), file.begin(), file.end());
  return Ok;
}

}  // namespace Gdiplus
